#include "editor/LineEnds.h"

#include <gtest/gtest.h>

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
