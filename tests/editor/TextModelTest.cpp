/*
 * Tests four parts of the text model: the line split of CR LF text, readWindow's fixed-size window
 * around a position, case-insensitive search over single-byte text, and the style palette's
 * handing out of style numbers. The window helper builds a TextLines from plain text, so each case
 * gives only the text, the position and the offset.
 */
#include "editor/TextModel.h"
#include "editor/StylePalette.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

std::string window(std::string_view text, int pos, int offset) {
    return readWindow(TextLines(text), pos, offset);
}

} // namespace

TEST(TextModelLines, SplitLikeTheEditor) {
    const TextLines lines("ab\r\ncd\r\n\r\nef");
    ASSERT_EQ(lines.lineCount(), 4);
    EXPECT_EQ(lines.lineStart(2), 8);
    EXPECT_EQ(lines.lineLength(2), 0);
    EXPECT_EQ(lines.lineOf(3), 0); // the LF of the first line end
    EXPECT_EQ(lines.lineOf(4), 1);
    EXPECT_EQ(lines.lineOf(99), 3);
    EXPECT_EQ(lines.lineStart(4), -1);
    // A trailing CR LF opens an empty last line, so this text has two lines.
    EXPECT_EQ(TextLines("ab\r\n").lineCount(), 2);
}

TEST(TextModelReadWindow, Cases) {
    struct Case {
        const char* name;
        std::string text;
        int pos;
        int offset;
        std::string expected;
    };
    // The window holds -2*offset bytes starting at pos+offset, so -5 gives ten bytes and -3 gives
    // six. Bytes before the text read as NUL, and every line end reads as CR LF, even the one
    // after the last line. Bytes beyond that read as NUL.
    const Case cases[] = {
        {"start of text", "abcdefgh", 0, -5, "\0\0\0\0\0abcde"s},
        {"line end between the halves", "ab\r\ncd", 4, -5, "\0ab\r\ncd\r\n\0"s},
        {"empty line counts as CR LF", "a\r\n\r\nb", 3, -3, "a\r\n\r\nb"s},
        {"offset -3 gives six", "abcdefgh", 4, -3, "bcdefg"s},
        {"window starting on a LF", "ab\r\ncd", 4, -1, "\nc"s},
        {"past the end", "ab", 2, -2, "ab\r\n"s},
        {"far past the end", "ab", 6, -2, "\0\0\0\0"s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window(c.text, c.pos, c.offset), c.expected) << c.name;
}

// Case folding covers the high single-byte letters as well as ASCII, but not the non-letter pair.
// An empty needle, or a needle longer than the text, gives -1. A match that fails partway from 0
// is still found at 1.
TEST(TextModelFind, IgnoresWindowsLatinCase) {
    EXPECT_EQ(findIgnoringCase("<html><BODY>", "body"), 7);
    EXPECT_EQ(findIgnoringCase("x caf\xC9 y", "CAF\xE9"), 2);               // E acute
    EXPECT_EQ(findIgnoringCase("\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF"), 0); // S, OE, Z, Y
    EXPECT_EQ(findIgnoringCase("\xD7", "\xF7"), -1); // multiply and divide are not letters
    EXPECT_EQ(findIgnoringCase("abc", ""), -1);
    EXPECT_EQ(findIgnoringCase("ab", "abc"), -1);
    EXPECT_EQ(findIgnoringCase("aaab", "AAB"), 1);
}

// The palette is filled to one below kCapacity with distinct formats. Every number handed out is
// at least 1 and skips 32 to 39. A further new format then gets -1, while a format already held
// gets its own number back, so rgb(6,0,0) with the third flag set gets styles[5].
TEST(StylePaletteTest, HandsOutStylesOutsideThePredefinedOnes) {
    StylePalette palette;
    std::vector<int> styles;
    for (int i = 0; i < StylePalette::kCapacity - 1; ++i) {
        const int style = palette.acquire(CharFormat{rgb(i + 1, 0, 0), false, i % 2 == 1});
        ASSERT_GE(style, 1);
        EXPECT_TRUE(style < 32 || style > 39) << style;
        styles.push_back(style);
    }
    EXPECT_EQ(palette.acquire(CharFormat{rgb(0, 0, 9), true, false}), -1);
    EXPECT_EQ(palette.acquire(CharFormat{rgb(6, 0, 0), false, true}), styles[5]);
    EXPECT_EQ(palette.formatOf(static_cast<std::uint8_t>(styles[7])),
              (CharFormat{rgb(8, 0, 0), false, true}));

    // Only styles[3] is marked as used, so keepOnly keeps its format and frees the rest.
    // rgb(5,0,0) is then unknown, and a new format fits again.
    std::vector<bool> used(256, false);
    used[static_cast<std::size_t>(styles[3])] = true;
    palette.keepOnly(used);
    EXPECT_EQ(palette.find(CharFormat{rgb(4, 0, 0), false, true}), styles[3]);
    EXPECT_EQ(palette.find(CharFormat{rgb(5, 0, 0), false, false}), -1);
    EXPECT_GE(palette.acquire(CharFormat{rgb(0, 0, 9), true, false}), 1);
}
