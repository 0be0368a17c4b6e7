/*
 * Checks the text queries against a small page of CRLF lines whose start offsets are noted beside
 * them. Matching ignores case, so "<body" finds "<BODY". Range results hold offsets from zero. The
 * caret searches return one past where the match starts, and 0 when nothing matches.
 * FindBeforeCaret and FindAfterCaret look at one occurrence per line: the first on each line. On
 * the caret's own line, that first occurrence counts only if it lies on the searched side of the
 * caret.
 */
#include "markup/DocumentQueries.h"

#include <gtest/gtest.h>

using namespace markup;

namespace {

const char* const kPage = "<HTML>\r\n"                    // 0
                          "<HEAD><title>Home</TITLE>\r\n" // 8
                          "</HEAD>\r\n"                   // 35
                          "<BODY BGCOLOR=\"#FFFFFF\"\r\n" // 44
                          "  TEXT=\"#000000\">\r\n"       // 69
                          "<P>a <b>b</b></P>\r\n"         // 88
                          "</BODY>";                      // 107

} // namespace

TEST(DocumentQueries, ContainsAndSelectsBetweenMarkers) {
    EXPECT_TRUE(DocumentContains(kPage, "<body"));
    // "<BODY>" fails because a space follows BODY on the page, not ">".
    EXPECT_FALSE(DocumentContains(kPage, "<BODY>"));

    // With true, the range takes in both markers: it runs from "<title>" at 8+6=14 for 7+4+8=19
    // characters. With false, it covers only "Home", at 14+7=21 for 4 characters.
    const std::optional<TextRange> title = SelectBetween(kPage, "<TITLE>", "</TITLE>", true);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->start, 14);
    EXPECT_EQ(title->length, 19);
    const std::optional<TextRange> inner = SelectBetween(kPage, "<TITLE>", "</TITLE>", false);
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->start, 21);
    EXPECT_EQ(inner->length, 4);
    EXPECT_FALSE(SelectBetween(kPage, "<TITLE>", "</H1>", true));
}

TEST(DocumentQueries, ExtractsAnElementWithItsLineEndsAsSpaces) {
    EXPECT_EQ(ExtractBetween(kPage, "<TITLE>", "</TITLE>"), "<title>Home</TITLE>");
    // The CRLF after "#FFFFFF\"" becomes one space, and the next line's two leading spaces follow
    // it, which gives three spaces before TEXT.
    EXPECT_EQ(ExtractBetween(kPage, "<BODY", ">"), "<BODY BGCOLOR=\"#FFFFFF\"   TEXT=\"#000000\">");
    EXPECT_EQ(ExtractBetween(kPage, "<FRAMESET", ">"), "");
    // A start line with no end on any later line is passed over for the next start line.
    EXPECT_EQ(ExtractBetween("<META a\r\nb\r\n<META c>", "<META", ">"), "<META a b <META c>");
    // The text starts at the start marker itself, so the "x " before it is dropped.
    EXPECT_EQ(ExtractBetween("x <META a\r\n<META c>", "<META", "c>"), "<META a <META c>");
    EXPECT_EQ(ExtractBetween("<BASE a\r\nb <BASE c>", "<BASE", "d>"), "");
}

TEST(DocumentQueries, FindsAroundTheCaretLineByLine) {
    // true moves to the start of the matching line (44). false moves to its end before the CRLF:
    // 35+7=42.
    EXPECT_EQ(CaretToLineOf(kPage, "<BODY", true), 44);
    EXPECT_EQ(CaretToLineOf(kPage, "</HEAD>", false), 42);
    EXPECT_FALSE(CaretToLineOf(kPage, "<FRAMESET", true));

    const int caret = 96;                               // between "<b>" and "b</b>" on the P line
    // The first "<b" on the P line is at 93, which is before caret 96, so the result is 93+1=94.
    EXPECT_EQ(FindBeforeCaret(kPage, caret, "<B"), 94); // on the caret's line
    // The P line's first "</" is at 97, after the caret, so the search falls back to the "</HEAD>"
    // line: 35+1=36.
    EXPECT_EQ(FindBeforeCaret(kPage, caret, "</"), 36); // the line's first is after the caret
    EXPECT_EQ(FindBeforeCaret(kPage, caret, "<P>"), 89);
    EXPECT_EQ(FindAfterCaret(kPage, caret, "</B"), 98);
    // The P line's first "<" is at 88, before the caret, so the line is skipped even though "</b>"
    // follows the caret. The result is "</BODY>" at 107+1=108.
    EXPECT_EQ(FindAfterCaret(kPage, caret, "<"), 108); // the line's first is before the caret
    EXPECT_EQ(FindAfterCaret(kPage, caret, "<HTML"), 0);
    EXPECT_EQ(FindBeforeCaret(kPage, caret, "</BODY"), 0);
}
