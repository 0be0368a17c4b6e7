/*
 * Checks that script text typed for event handlers survives a round trip. encodeHandler writes
 * each double quote as &quot; and escapes an ampersand only where it starts &quot; or &amp;, the
 * references that decoding would turn back. decodeHandler restores exactly what was typed.
 * buildBody, readBody and LinkStartTag are then shown to use the same rule, so a handler's quotes
 * never close its attribute early.
 */
#include "markup/HandlerText.h"
#include "dialogs/BodyMarkup.h"
#include "dialogs/LinkMarkup.h"

#include <gtest/gtest.h>

using namespace markup;
using namespace dialogs;

TEST(HandlerText, QuotesAreWrittenAsReferencesAndReadBackAsTyped) {
    struct Case {
        const char* typed;
        const char* written;
    } cases[] = {
        {"go()", "go()"},
        {"alert(\"hi\")", "alert(&quot;hi&quot;)"},
        {"\"", "&quot;"},
        {"a && b", "a && b"},                 // a lone "&" stays as typed
        {"x = '&lt;'", "x = '&lt;'"},         // so do other references
        {"s = '&quot;'", "s = '&amp;quot;'"}, // typed references that reading would change
        {"&amp;", "&amp;amp;"},
        {"&amp;quot;\"", "&amp;amp;quot;&quot;"},
        {"it's", "it's"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeHandler(c.typed), c.written) << c.typed;
        // Decoding every written form must give the typed text back, so each row also proves the
        // encoding can be undone for that input.
        EXPECT_EQ(decodeHandler(c.written), c.typed) << c.written;
    }
}

TEST(HandlerText, TagsKeepTheirQuotesWholeAndReEditingShowsWhatWasTyped) {
    BodyFields body;
    body.onLoad = "alert(\"hi\")";
    body.onUnload = "say(\"bye\", '&quot;')";
    const std::string tag = buildBody(body);
    // The quotes inside alert("hi") appear as &quot; inside the double-quoted onLoad value.
    EXPECT_NE(tag.find(" onLoad=\"alert(&quot;hi&quot;)\""), std::string::npos) << tag;
    const BodyFields read = readBody(tag);
    EXPECT_EQ(read.onLoad, body.onLoad);
    EXPECT_EQ(read.onUnload, body.onUnload);

    LinkTagFields link;
    link.href = "a.htm";
    link.onClick = "alert(\"hi\")";
    EXPECT_EQ(LinkStartTag(link), "<A HREF=\"a.htm\" onClick=\"alert(&quot;hi&quot;)\">");
}
