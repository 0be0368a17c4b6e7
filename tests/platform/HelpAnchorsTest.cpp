// Where a help page opens: topic anchors by number, keyword anchors by word or the nearest one.

#include "platform/HelpAnchors.h"

#include <gtest/gtest.h>

namespace {

const std::string kPage = "<html><body><h2><a name=\"116\"></a><a NAME='k-table'></a>TABLE</h2>"
                          "<h2 id=64><a name=\"k-h1\"></a><a name=\"k-h2\">H</a></h2>"
                          "<p>rename=\"7\" is not an anchor</p><a name=\"k-onclick\"></a>"
                          "</body></html>";

} // namespace

TEST(HelpAnchorsTest, TopicsAreAnchorsNamedAfterTheirNumbers) {
    const struct {
        int topic;
        std::optional<std::string> anchor;
    } cases[] = {{116, "116"}, {64, "64"}, {7, std::nullopt}, {11, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(helpanchors::topicAnchor(kPage, c.topic), c.anchor) << c.topic;
}

TEST(HelpAnchorsTest, KeywordsFindTheirAnchorOrTheNearestInTheIndex) {
    const struct {
        const char* keyword;
        const char* anchor;
    } cases[] = {
        {"ONCLICK", "k-onclick"}, // any case
        {"table", "k-table"},
        {"H15", "k-h2"},   // unknown: the next entry in alphabetical order
        {"A", "k-h1"},     // before every entry: the first
        {"ZZZ", "k-table"} // after every entry: the last
    };
    for (const auto& c : cases)
        EXPECT_EQ(helpanchors::keywordAnchor(kPage, c.keyword), c.anchor) << c.keyword;
    EXPECT_EQ(helpanchors::keywordAnchor("<a name=\"116\"></a>", "TABLE"), std::nullopt);
}
