// Reading the tips file and the tip window's numbering, without a window.

#include "app/TipsOfTheDay.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// parseTips ends a line at CRLF, LF or a lone CR. A line end at the very end of the file adds no
// tip, yet a file holding only "\r\n" gives one empty tip. Bytes between line ends, NUL included,
// are kept unchanged.
TEST(TipsOfTheDay, SplitsOneTipPerLine) {
    const struct {
        const char* name;
        std::string bytes;
        Lines tips;
    } cases[] = {
        {"empty file", "", {}},
        {"one line without end", "only", {"only"}},
        {"final line end adds no tip", "a\r\nb\r\n", {"a", "b"}},
        {"LF and lone CR end lines too", "a\nb\rc", {"a", "b", "c"}},
        {"blank line is a tip of its own", "a\r\n\r\nc", {"a", "", "c"}},
        {"lone line end is one empty tip", "\r\n", {""}},
        {"markup and high bytes kept as written", "<B>x</B> \xE9\r\n", {"<B>x</B> \xE9"}},
        {"NUL inside a line kept", std::string("a\0b", 3), {std::string("a\0b", 3)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tips::parseTips(c.bytes), c.tips) << c.name;
}

// wrapTipNumber brings any number into 1..count: numbers above count give 1 and numbers below 1
// give count, so 31 of 30 gives 1 and -7 gives 30. stepTipNumber wraps first and then steps with
// wrapping, so 0 steps forward to 1 and back to 29. With count 0, every call returns the number
// unchanged.
TEST(TipsOfTheDay, NumbersWrapAroundAtBothEnds) {
    const struct {
        const char* name;
        int number, count;
        int wrapped, next, previous;
    } cases[] = {
        {"inside", 5, 30, 5, 6, 4},
        {"last goes on to first", 30, 30, 30, 1, 29},
        {"first goes back to last", 1, 30, 1, 2, 30},
        {"past the end shows the first", 31, 30, 1, 2, 30},
        {"zero shows the last", 0, 30, 30, 1, 29},
        {"negative shows the last", -7, 30, 30, 1, 29},
        {"largest stored number", INT_MAX, 30, 1, 2, 30},
        {"smallest stored number", INT_MIN, 30, 30, 1, 29},
        {"single tip", 1, 1, 1, 1, 1},
        {"no tips keeps the number", 4, 0, 4, 4, 4},
        {"no tips keeps even the largest", INT_MAX, 0, INT_MAX, INT_MAX, INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tips::wrapTipNumber(c.number, c.count), c.wrapped) << c.name;
        EXPECT_EQ(tips::stepTipNumber(c.number, c.count, +1), c.next) << c.name;
        EXPECT_EQ(tips::stepTipNumber(c.number, c.count, -1), c.previous) << c.name;
    }
}

// The line is the number, a slash and the count, without padding. A count of 0 gives an empty
// string.
TEST(TipsOfTheDay, PositionLineIsNumberSlashCount) {
    EXPECT_EQ(tips::positionLine(30, 30), "30/30");
    EXPECT_EQ(tips::positionLine(1, 18), "1/18");
    EXPECT_EQ(tips::positionLine(0, 0), "");
}

} // namespace
