/*
 * Tests the banner strip helpers. ScrollStripText repeats a short text joined by blanks, and
 * TickStrip either moves a scrolling strip's offset or grows a typewriter text by one character
 * per tick. StripInterval and StripPixels turn stored preview settings into usable values.
 */
#include "scripting/BannerStrip.h"

#include <gtest/gtest.h>

using namespace scripting;

TEST(BannerStrip, ScrollDoublesAShortTextAndJumpsBackAfterItsLength) {
    const std::string long72(72, 'x'); // 80 div 82: no doubling
    EXPECT_EQ(ScrollStripText(long72), long72);
    std::string sixtyFourTimes = "Hi"; // six doublings of a 2-character text
    for (int i = 1; i < 64; ++i)
        sixtyFourTimes += " Hi";
    EXPECT_EQ(ScrollStripText("Hi"), sixtyFourTimes);

    BannerStrip strip = StartStrip(long72, BannerBehaviour::Scroll);
    for (int tick = 1; tick < 72; ++tick)
        TickStrip(strip, "", BannerBehaviour::Scroll);
    // Starting at 0 and moving 8 per tick, 71 ticks give 568. The 72nd tick, one per character of
    // the text, returns the offset to 0.
    EXPECT_EQ(strip.offset, 71 * 8);
    TickStrip(strip, "", BannerBehaviour::Scroll);
    EXPECT_EQ(strip.offset, 0);
}

TEST(BannerStrip, TypewriterGrowsAndStartsAgainEmpty) {
    BannerStrip strip = StartStrip("ab", BannerBehaviour::Typewriter);
    std::string seen;
    for (int tick = 0; tick < 4; ++tick) {
        TickStrip(strip, "ab", BannerBehaviour::Typewriter);
        seen += "[" + strip.text + "]";
    }
    // Once the whole text has shown, the typewriter shows an empty text for one tick and then
    // starts again from the first character.
    EXPECT_EQ(seen, "[a][ab][][a]");
}

TEST(BannerStrip, PreviewFixUps) {
    EXPECT_EQ(StripInterval(0), 100);
    EXPECT_EQ(StripInterval(10), 10);
    EXPECT_EQ(StripPixels(0), 576);
    EXPECT_EQ(StripPixels(40), 320);
    EXPECT_EQ(StripPixels(100), 576);
}
