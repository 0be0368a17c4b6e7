/*
 * Checks KeptAttributes, which returns the attributes of a captured start tag whose names the
 * dialog does not own, exactly as written and in their order, each with a leading space. It also
 * checks WithKeptAttributes, which puts those attributes into a freshly built tag so that
 * re-editing does not lose them.
 */
#include "dialogs/KeptAttributes.h"

#include <gtest/gtest.h>

using namespace dialogs;

// Owned names match regardless of case. Only the first start tag is scanned. An unclosed quote
// stops at ">", and a self-closing "/" or a stray "=" is not kept.
TEST(KeptAttributes, KeepsWhatTheDialogDoesNotOwnAsWrittenAndInOrder) {
    const std::vector<std::string_view> rule = {"WIDTH", "SIZE", "ALIGN", "NOSHADE", "COLOR"};
    struct Case {
        const char* name;
        const char* captured;
        const char* kept;
    } cases[] = {
        {"nothing captured", "", ""},
        {"only owned", "<HR WIDTH=50% noshade>", ""},
        {"quotes of both kinds and none", "<hr width=\"80%\" class=\"rule\" data-x=1 title='a b'>",
         " class=\"rule\" data-x=1 title='a b'"},
        {"a bare name", "<HR hidden WIDTH=2>", " hidden"},
        {"blanks around =", "<HR id = \"r1\"\r\nsize=3>", " id = \"r1\""},
        {"\">\" inside quotes", "<HR title=\"a>b\" style='x:>'>", " title=\"a>b\" style='x:>'"},
        {"only the start tag", "<HR>class=later", ""},
        {"an unclosed quote runs to \">\"", "<HR title=\"open>rest", " title=\"open"},
        {"self-closing", "<hr class=x />", " class=x"},
        {"a stray =", "<HR = lang=fr>", " lang=fr"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeptAttributes(c.captured, rule), c.kept) << c.name;
}

// Kept attributes go after the built ones and before ">" or " />". A ">" inside a quoted built
// value does not count as the tag's end.
TEST(KeptAttributes, GoAfterTheAttributesTheDialogWrites) {
    const std::vector<std::string_view> list = {"TYPE", "START", "COMPACT"};
    struct Case {
        const char* built;
        const char* captured;
        const char* written;
    } cases[] = {
        {"<OL TYPE=i>\r\n<LI>a\r\n</OL>", "<ol class=\"steps\" type=a>\r\n<li>a\r\n</ol>",
         "<OL TYPE=i class=\"steps\">\r\n<LI>a\r\n</OL>"},
        {"<BR>", "<br id=x />", "<BR id=x>"},
        {"<IMG SRC=\"a>b.gif\" />", "<img data-k=v>", "<IMG SRC=\"a>b.gif\" data-k=v />"},
        {"<OL>", "<OL START=3>", "<OL>"}, // an owned attribute the user cleared stays removed
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithKeptAttributes(c.built, c.captured, list), c.written) << c.built;
}
