/*
 * Checks the conversion between "#RRGGBB" text and Colour values, which keep red in the low byte,
 * so "#0080FF" reads as 0xFF8000. Text that is not hex reads as 0, and a short text fills only the
 * bytes its pairs reach, so "0080" gives green 0x80.
 */
#include "dialogs/ColourHex.h"

#include <gtest/gtest.h>

using namespace dialogs;

TEST(ColourHex, ReadsRedGreenBlueIntoTheirBytes) {
    struct Case {
        const char* text;
        Colour colour;
    } cases[] = {
        {"#0080FF", 0xFF8000}, {"#ff0000", 0x0000FF}, {"FF0000", 0x0000FF}, {"red", 0}, {"", 0},
        {"#FFF", 0},                               // not hexadecimal
        {"FF", 0x0000FF},      {"0080", 0x008000}, // missing pairs count as nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexToColour(c.text), c.colour) << c.text;
}

TEST(ColourHex, WritesAndReadsBack) {
    EXPECT_EQ(ColourToHex(0xFF8000), "#0080FF");
    EXPECT_EQ(ColourToHex(0x00000A), "#0A0000");
    for (Colour colour : {0x000000u, 0xFFFFFFu, 0x123456u})
        EXPECT_EQ(HexToColour(ColourToHex(colour)), colour);
}

// Only empty text maps to kNoColour; any other text goes through HexToColour.
TEST(ColourHex, EmptyTextIsNoColour) {
    EXPECT_EQ(HexToColourOrNone(""), kNoColour);
    EXPECT_EQ(HexToColourOrNone("#00FF00"), 0x00FF00u);
    EXPECT_EQ(HexToColourOrNone("#FF00"), 0x00FFu);
}
