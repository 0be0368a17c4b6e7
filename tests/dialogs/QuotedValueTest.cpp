/*
 * Pins down markup::quotedValue and valueFromQuoted as an exact pair. Typed text is wrapped in
 * double quotes, with quote marks and ">" written as references. An ampersand is escaped only
 * where it begins a reference that reading would otherwise turn back into something else. The
 * second test checks that the body, link, sound and parameter builders all write their values
 * through this pair and read them back unchanged.
 */
#include "markup/QuotedValue.h"
#include "dialogs/BodyMarkup.h"
#include "dialogs/LinkMarkup.h"
#include "dialogs/MediaMarkup.h"
#include "dialogs/ObjectMarkup.h"

#include <gtest/gtest.h>

using namespace dialogs;

TEST(QuotedValue, QuotesAndTagEndsAreWrittenAsReferencesAndReadBackAsTyped) {
    struct Case {
        const char* typed;
        const char* written; // between the quotes
    } cases[] = {
        {"go()", "go()"},
        {"alert(\"hi\")", "alert(&quot;hi&quot;)"},
        {"\"", "&quot;"},
        {"Desc \"q\"", "Desc &quot;q&quot;"},
        {"if (a > b) go()", "if (a &gt; b) go()"},
        {"a && b", "a && b"},                 // a lone "&" stays as typed
        {"x = '&lt;'", "x = '&lt;'"},         // so do other references
        {"s = '&quot;'", "s = '&amp;quot;'"}, // typed references that reading would change
        {"&gt;", "&amp;gt;"},
        {"&amp;", "&amp;amp;"},
        {"&amp;quot;\"", "&amp;amp;quot;&quot;"},
        {"it's", "it's"},
        {"", ""},
    };
    // Each row is checked both ways: the quoted form, then the text between the quotes read back
    // as typed.
    for (const Case& c : cases) {
        EXPECT_EQ(markup::quotedValue(c.typed), "\"" + std::string(c.written) + "\"") << c.typed;
        EXPECT_EQ(markup::valueFromQuoted(c.written), c.typed) << c.written;
    }
    // An "&amp;" followed by anything else is left alone on reading.
    EXPECT_EQ(markup::valueFromQuoted("a?x=1&amp;y=2"), "a?x=1&amp;y=2")
        << "hand-written: as written";
}

TEST(QuotedValue, EveryDialogWritesItsValuesThroughIt) {
    // One value holding both a quote and ">" goes through every builder, so each must produce
    // exactly quotedValue's output.
    const std::string typed = "say \"hi\" > 1";
    const std::string written = markup::quotedValue(typed);

    BodyFields body;
    body.image = typed;
    body.onLoad = typed;
    const std::string bodyTag = buildBody(body);
    EXPECT_NE(bodyTag.find(" BACKGROUND=" + written), std::string::npos) << bodyTag;
    EXPECT_NE(bodyTag.find(" onLoad=" + written), std::string::npos) << bodyTag;
    // Reading the body tag back returns the typed handler text.
    const BodyFields bodyBack = readBody(bodyTag);
    EXPECT_EQ(bodyBack.onLoad, typed);

    LinkTagFields link;
    link.href = typed;
    link.onClick = typed;
    EXPECT_EQ(LinkStartTag(link), "<A HREF=" + written + " onClick=" + written + ">");
    // The link destination's NAME is quoted the same way.
    EXPECT_EQ(WrapInDestination("a\"b", "x"), "<A NAME=\"a&quot;b\">x</A>");

    EXPECT_EQ(buildBgSound({typed, ""}), "<BGSOUND SRC=" + written + ">");
    EXPECT_EQ(buildParam("n", typed), "<PARAM NAME=\"n\" VALUE=" + written + ">");
    EXPECT_EQ(readParam(buildParam("n", typed)).value, typed);
}
