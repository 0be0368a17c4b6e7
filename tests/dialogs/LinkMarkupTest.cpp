/*
 * Tests the link dialog's helpers. They find anchor destination names in a page, build an A start
 * tag from the dialog fields, and compose addresses with a fragment or a mail subject. They also
 * work out a browsed file's address from the server the user typed, split text into lines while
 * keeping each line's own ending, and move a selection across an insertion.
 */
#include "dialogs/LinkMarkup.h"

#include <gtest/gtest.h>

using namespace dialogs;
using Names = std::vector<std::string>;

// Only a double-quoted NAME that is the tag's first attribute counts; spacing and letter case
// around it do not matter, and a name with no closing quote is skipped.
TEST(LinkMarkup, ExternalDestinationsAreQuotedNamesWhateverTheSpacing) {
    struct Case {
        const char* name;
        const char* page;
        Names destinations;
    } cases[] = {
        {"plain", "<A NAME=\"top\">x</A>", {"top"}},
        {"spaced and lower case", "<a  name = \"Chapter 2\">", {"Chapter 2"}},
        {"unquoted is not listed", "<A NAME=x>", {}},
        {"other attribute first", "<A HREF=\"#a\" NAME=\"b\">", {}},
        {"several in order", "<A NAME=\"a\"></A>\r\n<A NAME=\"b\"></A>", {"a", "b"}},
        {"unterminated", "<A NAME=\"a", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExternalDestinations(c.page), c.destinations) << c.name;
}

// The match is literal except that uppercase <A may be followed by any run of spaces. Lowercase <a
// needs exactly one space, and no spaces may surround "=".
TEST(LinkMarkup, InternalDestinationsReduceOnlySpacesAfterCapitalA) {
    struct Case {
        const char* name;
        const char* document;
        Names destinations;
    } cases[] = {
        {"plain", "<A NAME=\"top\">", {"top"}},
        {"run of spaces after <A", "<A    NAME=\"x\">", {"x"}},
        {"lower case with one space", "<a name=\"y\">", {"y"}},
        {"lower case a keeps its spaces", "<a  name=\"y\">", {}},
        {"spaces around = do not match", "<A NAME = \"z\">", {}},
        {"name keeps its case", "<A NAME=\"Intro\"><A NAME=\"end\">", {"Intro", "end"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InternalDestinations(c.document), c.destinations) << c.name;
}

// The attributes come in the fixed order HREF, NAME, TARGET, onMouseOver, onMouseOut, onClick, and
// empty fields are left out.
TEST(LinkMarkup, StartTagWritesNonEmptyPartsInOrder) {
    LinkTagFields all{"page.htm#top", "menu", "_top", "on()", "off()", "go()"};
    EXPECT_EQ(LinkStartTag(all), "<A HREF=\"page.htm#top\" NAME=\"menu\" TARGET=\"_top\" "
                                 "onMouseOver=\"on()\" onMouseOut=\"off()\" onClick=\"go()\">");
    EXPECT_EQ(LinkStartTag({"page2.htm", "", "", "", "", ""}), "<A HREF=\"page2.htm\">");
    // Names and targets become identifiers; one with nothing left is not written.
    EXPECT_EQ(LinkStartTag({"#a", "my link", "my frame", "", "", ""}),
              "<A HREF=\"#a\" NAME=\"mylink\" TARGET=\"myframe\">");
    // "!!" has no identifier characters left, so NAME disappears entirely rather than being
    // written empty.
    EXPECT_EQ(LinkStartTag({"#a", "!!", "", "", "", "go()"}), "<A HREF=\"#a\" onClick=\"go()\">");
    // A quote cannot end the address early.
    EXPECT_EQ(LinkStartTag({"a\"b.htm", "", "", "", "", ""}), "<A HREF=\"a&quot;b.htm\">");
}

TEST(LinkMarkup, Addresses) {
    EXPECT_EQ(LinkWithDestination("page.htm", "top"), "page.htm#top");
    EXPECT_EQ(LinkWithDestination("page.htm", ""), "page.htm");
    EXPECT_EQ(EmailLink("mailto:me@x.org", "Hello there"), "mailto:me@x.org?subject=Hello there");
    EXPECT_EQ(EmailLink("mailto:me@x.org", ""), "mailto:me@x.org");
    // In the subject, ", %, & and # are percent-encoded, while spaces and the colon stay as typed.
    EXPECT_EQ(EmailLink("mailto:me@x.org", "Re: \"50% & #1\""),
              "mailto:me@x.org?subject=Re: %2250%25 %26 %231%22");
}

// Direct links take the browsed path as it is. For HTTP and FTP, the scheme and host of the typed
// address (user and password included) are kept and any path is dropped. A bare or empty scheme
// joins the path directly.
TEST(LinkMarkup, BrowsedFileFollowsTheServerOfAWebAddress) {
    struct Case {
        LinkType type;
        const char* typed;
        const char* text;
    } cases[] = {
        {LinkType::Direct, "anything", "pics/a.gif"},
        {LinkType::Http, "http://www.servername.com/", "http://www.servername.com/pics/a.gif"},
        {LinkType::Http, "http://host.org/old/page.htm", "http://host.org/pics/a.gif"},
        {LinkType::Http, "", "http://pics/a.gif"},
        {LinkType::Ftp, "ftp://user:pw@ftp.host.org/", "ftp://user:pw@ftp.host.org/pics/a.gif"},
        {LinkType::Ftp, "ftp://", "ftp://pics/a.gif"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BrowsedLinkText(c.type, c.typed, "pics/a.gif"), c.text) << c.typed;
}

TEST(LinkMarkup, DestinationWrapsTheLine) {
    EXPECT_EQ(WrapInDestination("top", "Contents"), "<A NAME=\"top\">Contents</A>");
    EXPECT_TRUE(IsWritableDestinationName("chapter 2"));
    // Quotes and angle brackets would break the NAME attribute or the tag, so such names are
    // refused; spaces are allowed.
    for (const char* bad : {"a\"b", "a<b", "a>b"})
        EXPECT_FALSE(IsWritableDestinationName(bad)) << bad;
}

TEST(LinkMarkup, LinesKeepTheirOwnLineEnds) {
    // LF, CR and CRLF endings, blank lines and a missing final ending must all join back to the
    // exact input.
    for (const char* text : {"", "one", "a\r\nb\r\n", "a\nb\rc\r\n\r\nd", "\r\n"}) {
        EXPECT_EQ(JoinTextLines(SplitTextLines(text)), text);
    }
    std::vector<TextLine> lines = SplitTextLines("a\nb\r\nc");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].text, "b");
    // Replacing one line's text leaves its CRLF and its neighbours' LF untouched.
    lines[1].text = WrapInDestination("x", lines[1].text);
    EXPECT_EQ(JoinTextLines(lines), "a\n<A NAME=\"x\">b</A>\r\nc");
}

// Four characters are inserted at "at". At or before the start, the span shifts by 4. Strictly
// inside, it grows to 9. At its end or after, it stays put. An empty caret at the insertion point
// shifts.
TEST(LinkMarkup, SelectionAfterAnInsertion) {
    struct Case {
        const char* name;
        Span span;
        int at;
        Span after;
    } cases[] = {
        {"before the selection", {10, 5}, 3, {14, 5}},
        {"at its start", {10, 5}, 10, {14, 5}},
        {"inside", {10, 5}, 12, {10, 9}},
        {"at its end", {10, 5}, 15, {10, 5}},
        {"after", {10, 5}, 20, {10, 5}},
        {"caret at the insertion", {10, 0}, 10, {14, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpanAfterInsertion(c.span, c.at, 4), c.after) << c.name;
}
