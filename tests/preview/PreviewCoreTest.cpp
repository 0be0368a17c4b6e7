/*
 * Table-driven checks of the preview helpers, which the tests call as plain functions: picking a
 * preview kind from a path, formatting picture dimensions, a capped back/forward page history,
 * reading nested framesets, sharing a length among frame sizes, and turning body colour attributes
 * into style rules. Each failing case streams its input into the message, so a table row names
 * itself. The history tests depend on call order, because visit, back and forward all move one
 * current position over one list.
 */
#include "preview/BodyColours.h"
#include "preview/Frameset.h"
#include "preview/PageHistory.h"
#include "preview/PreviewKind.h"

#include <gtest/gtest.h>

using preview::FrameSize;
using preview::Kind;

// The match is on the lower-cased text after the last dot of the last path component.
// "folder.gif/README" therefore has no extension. ".ht" and ".tml" are only parts of known
// extensions and give None. "trailingdot." and "" give None as well.
TEST(PreviewKind, ChosenByLowerCasedExtension) {
    const std::pair<const char*, Kind> cases[] = {
        {"/pics/a.GIF", Kind::Gif},        {"b.Jpg", Kind::Picture},
        {"c.png", Kind::Picture},          {"d.BMP", Kind::Picture},
        {"tune.MID", Kind::Sound},         {"ding.wav", Kind::Sound},
        {"page.HTML", Kind::Document},     {"page.htm", Kind::Document},
        {"a.shtml", Kind::Document},       {"x.asp", Kind::Document},
        {"x.cfm", Kind::Document},         {"notes.txt", Kind::Document},
        {"site.css", Kind::Document},      {"page.ht", Kind::None},
        {"page.tml", Kind::None},          {"archive.tar.gz", Kind::None},
        {"folder.gif/README", Kind::None}, {"noextension", Kind::None},
        {"trailingdot.", Kind::None},      {"", Kind::None},
    };
    for (const auto& [path, kind] : cases)
        EXPECT_EQ(preview::kindForPath(path), kind) << path;
}

TEST(PreviewKind, DimensionsText) {
    EXPECT_EQ(preview::dimensionsText(320, 240), "320x240");
    // The extension keeps its leading dot and is lower-cased, and a backslash counts as a
    // separator.
    EXPECT_EQ(preview::lowerExtension("C:\\Pics\\Photo.JPG"), ".jpg");
}

// Seven visits into a history that holds five pages drop "1" and "2". From "7", back() succeeds
// four times ("6", "5", "4", "3"), and then it returns null at the oldest entry.
TEST(PreviewHistory, KeepsTheLastFivePages) {
    preview::PageHistory history;
    for (const char* page : {"1", "2", "3", "4", "5", "6", "7"})
        history.visit(page);
    EXPECT_EQ(history.size(), 5u);
    int steps = 0;
    // back() returns the entry it moved to, or nullptr once there is nothing older, which ends the
    // loop.
    while (history.back())
        ++steps;
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(history.current()->location, "3");
}

TEST(PreviewHistory, VisitAfterBackDropsThePagesAhead) {
    preview::PageHistory history;
    history.visit("a");
    // The scroll position is stored on the current entry "a" before the next visit leaves it.
    history.setCurrentScroll(40);
    history.visit("b");
    history.visit("c");
    // The first back() lands on "b". The second, checked below, reaches "a" with its stored scroll
    // of 40.
    ASSERT_NE(history.back(), nullptr);
    const preview::HistoryEntry* first = history.back();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->location, "a");
    EXPECT_EQ(first->scroll, 40);
    // Visiting from "a" discards "b" and "c", which were ahead of it. Only "a" and "d" remain,
    // with "d" current.
    history.visit("d");
    EXPECT_FALSE(history.canGoForward());
    EXPECT_EQ(history.size(), 2u);
    EXPECT_EQ(history.back()->location, "a");
    EXPECT_EQ(history.forward()->location, "d");
    EXPECT_EQ(history.forward(), nullptr);
}

// The frameset inside the HTML comment must be ignored, and so must the noframes text. Tag and
// attribute names match in any case. Values may be double-quoted, single-quoted or bare. "80, *"
// has a blank after its comma, "/>" closes a tag, and a frame without src gets an empty src.
TEST(PreviewFrameset, ReadsNestedSetsAndFrames) {
    const std::string page = "<html><!-- <frameset cols=\"9,9\"> -->\r\n"
                             "<FRAMESET rows='80, *'>\n"
                             "  <frame src=\"top.htm\" name=top>\n"
                             "  <frameset COLS=\"25%,2*,*\">\n"
                             "    <FRAME SRC=left.htm NAME=\"menu\"/>\n"
                             "    <frame src=\"main page.htm\">\n"
                             "    <frame>\n"
                             "  </frameset>\n"
                             "</FRAMESET><noframes>old browser</noframes></html>";
    const auto root = preview::parseFrameset(page);
    ASSERT_TRUE(root.has_value());
    EXPECT_TRUE(root->isSet);
    EXPECT_TRUE(root->splitsRows);
    ASSERT_EQ(root->children.size(), 2u);
    EXPECT_EQ(root->children[0].src, "top.htm");
    EXPECT_EQ(root->children[0].name, "top");
    const preview::FrameNode& inner = root->children[1];
    EXPECT_TRUE(inner.isSet);
    EXPECT_FALSE(inner.splitsRows);
    ASSERT_EQ(inner.sizes.size(), 3u);
    // "25%" parses as a Percent size and "2*" as a Share with value 2.
    EXPECT_EQ(inner.sizes[0].unit, FrameSize::Unit::Percent);
    EXPECT_EQ(inner.sizes[1].unit, FrameSize::Unit::Share);
    EXPECT_EQ(inner.sizes[1].value, 2);
    ASSERT_EQ(inner.children.size(), 3u);
    EXPECT_EQ(inner.children[0].src, "left.htm");
    EXPECT_EQ(inner.children[0].name, "menu");
    EXPECT_EQ(inner.children[1].src, "main page.htm");
    EXPECT_TRUE(inner.children[2].src.empty());
}

TEST(PreviewFrameset, PageWithoutFramesetAndUnclosedSet) {
    // The word "frame" as page text is not a frame tag, so no frameset is found.
    EXPECT_FALSE(preview::parseFrameset("<html><body><p>frame</p></body></html>").has_value());
    EXPECT_FALSE(preview::parseFrameset("").has_value());
    // An unclosed set and an unterminated quote still give what was read: the second src runs to
    // the end of the input, giving "b".
    const auto cut =
        preview::parseFrameset("<frameset cols=\"*,*\"><frame src=a.htm><frame src=\"b");
    ASSERT_TRUE(cut.has_value());
    ASSERT_EQ(cut->children.size(), 2u);
    EXPECT_EQ(cut->children[1].src, "b");
}

// Traces: with "25%,*,2*" in 400, 25% gives 100, and the remaining 300 is split 1:2, giving 100
// and 200. With "*,*,*" in 100, each share gets 33 and the leftover 1 goes to the last. With
// "50%,50%,*" the percents use all 200, so the share gets 0. An empty list gives no lengths.
TEST(PreviewFrameset, DistributesTheWholeLength) {
    struct Case {
        const char* list;
        int total;
        std::vector<int> lengths;
    };
    const Case cases[] = {
        {"100,*", 400, {100, 300}},
        {"25%,*,2*", 400, {100, 100, 200}},
        {"*,*,*", 100, {33, 33, 34}},
        {"300,300", 400, {200, 200}}, // fixed parts that overflow shrink together
        {"100,100", 400, {200, 200}}, // and grow to fill when nothing is relative
        {"50%,50%,*", 200, {100, 100, 0}},
        {"0,*", 0, {0, 0}},
        {"", 300, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(preview::distributeLengths(preview::parseFrameSizes(c.list), c.total), c.lengths)
            << c.list;
}

// Only TEXT becomes the body colour and only LINK the anchor colour. VLINK, ALINK and BGCOLOR are
// ignored. Each rule ends with "; } ". A value that is not a colour, such as "red;}x{", gives no
// rule at all.
TEST(BodyColours, TextAndLinkColoursBecomeStyles) {
    struct Case {
        const char* page;
        const char* style;
    } cases[] = {
        {"<HTML><BODY TEXT=\"#000080\" LINK=#FF0000>",
         "body { color: #000080; } a { color: #FF0000; } "},
        {"<body vlink=#111111 alink=#222222 text=navy>", "body { color: navy; } "},
        {"<BODY BGCOLOR=\"#FFFFFF\">", ""},
        {"<BODY TEXT=\"red;}x{\">", ""}, // not a colour: nothing that could break the style sheet
        {"no body", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(preview::bodyColourStyle(c.page), c.style) << c.page;
}
