#include "dialogs/WholeNumber.h"

#include <gtest/gtest.h>

#include <optional>

using dialogs::readUnsignedNumber;
using dialogs::readWholeNumber;

// Both readers take only a complete run of digits, and readWholeNumber also takes a single leading
// minus. Spaces, a plus sign, suffixes and exponents all give no value. Nine digits is the most
// accepted, so 1000000000 fails. readUnsignedNumber refuses any minus, even "-0".
TEST(WholeNumber, ReadsDigitsAndOnlyDigits) {
    struct Case {
        const char* typed;
        std::optional<int> whole;
        std::optional<int> unsignedNumber;
    } cases[] = {
        {"12", 12, 12},
        {"007", 7, 7},
        {"0", 0, 0},
        {"-3", -3, std::nullopt},
        {"-0", 0, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"--3", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt},
        {"5 ", std::nullopt, std::nullopt},
        {"+5", std::nullopt, std::nullopt},
        {"50%", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"999999999", 999999999, 999999999},
        {"-999999999", -999999999, std::nullopt},
        {"1000000000", std::nullopt, std::nullopt},
        {"99999999999", std::nullopt, std::nullopt},
    };
    // Each row is checked against both readers.
    for (const Case& c : cases) {
        EXPECT_EQ(readWholeNumber(c.typed), c.whole) << c.typed;
        EXPECT_EQ(readUnsignedNumber(c.typed), c.unsignedNumber) << c.typed;
    }
}
