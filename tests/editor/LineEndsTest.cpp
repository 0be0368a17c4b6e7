/*
 * Checks the line-end rules. documentTextFromFile turns every LF, CR or CR LF into CR LF and
 * leaves every other byte untouched, NUL and high bytes included. lineEndStyleOf picks the style a
 * file uses most, textWithLineEnds writes the editor's CR LF text back in that style, and
 * lineEndStyleName gives each style's label.
 */
#include "editor/LineEnds.h"

#include <gtest/gtest.h>

// Each CR LF pair counts as one line end and each lone CR or LF as one more, so "a\r\r\nb" becomes
// two CR LF, and "\n\r" likewise becomes two.
TEST(LineEnds, EveryLineEndBecomesCrLfAndEveryOtherByteStays) {
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"a\r\nb", "a\r\nb"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\rb", "a\r\nb"},
        {"a\r\r\nb", "a\r\n\r\nb"},
        {"\n\r", "\r\n\r\n"},
        {"", ""},
        {std::string("ab\0cd\n\0", 7), std::string("ab\0cd\r\n\0", 8)},
        {"\xE9\t", "\xE9\t"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(documentTextFromFile(c.in), c.out);
}

// A file with no line end, or an empty one, falls back to CR LF. A tie between LF and CR LF goes
// to CR LF, and a tie between LF and CR goes to LF.
TEST(LineEnds, AFileKeepsItsMostFrequentLineEndStyle) {
    struct Case {
        const char* name;
        std::string bytes;
        LineEndStyle style;
        std::string written; // the editor's "a\r\nb\r\n" written back
    } cases[] = {
        {"unix", "a\nb\n", LineEndStyle::Lf, "a\nb\n"},
        {"dos", "a\r\nb\r\n", LineEndStyle::CrLf, "a\r\nb\r\n"},
        {"old mac", "a\rb\r", LineEndStyle::Cr, "a\rb\r"},
        {"mostly LF", "a\nb\nc\r\n", LineEndStyle::Lf, "a\nb\n"},
        {"mostly CR", "a\rb\rc\n", LineEndStyle::Cr, "a\rb\r"},
        {"tie goes to CR LF", "a\nb\r\n", LineEndStyle::CrLf, "a\r\nb\r\n"},
        {"tie of LF and CR", "a\nb\r", LineEndStyle::Lf, "a\nb\n"},
        {"no line end", "abc", LineEndStyle::CrLf, "a\r\nb\r\n"},
        {"empty", "", LineEndStyle::CrLf, "a\r\nb\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lineEndStyleOf(c.bytes), c.style) << c.name;
        EXPECT_EQ(textWithLineEnds("a\r\nb\r\n", c.style), c.written) << c.name;
    }
    // Writing in LF style also rewrites a lone CR and a lone LF, not only CR LF pairs.
    EXPECT_EQ(textWithLineEnds("x\ry\nz", LineEndStyle::Lf), "x\ny\nz") << "stray ends too";
    EXPECT_STREQ(lineEndStyleName(LineEndStyle::Lf), "LF");
    EXPECT_STREQ(lineEndStyleName(LineEndStyle::CrLf), "CRLF");
    EXPECT_STREQ(lineEndStyleName(LineEndStyle::Cr), "CR");
}
