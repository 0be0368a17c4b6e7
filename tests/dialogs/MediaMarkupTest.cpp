/*
 * Checks the markup helpers behind the banner, embedded-media, background-sound and spacer dialogs
 * by handing each builder a fields struct and comparing its exact output string. The input rules
 * turn typed text into either the kept number or an empty string. The preview helpers turn typed
 * timing into an interval and a step, and marqueeTick moves a MarqueeMotion, whose offset each
 * call changes. The last test checks where layoutSpacerSketch places the word and the rows around
 * a 20 by 8 spacer for each alignment.
 */
#include "dialogs/MediaMarkup.h"

#include <gtest/gtest.h>

using namespace dialogs;

// Default fields give a bare MARQUEE pair. A text colour wraps the marquee in a FONT element, so
// the closing markup then holds both end tags, innermost first.
TEST(MediaMarkup, BannerWritesOnlyWhatDiffersFromTheDefaults) {
    EXPECT_EQ(buildMarquee({}).opening, "<MARQUEE>");
    EXPECT_EQ(buildMarquee({}).closing, "</MARQUEE>");

    MarqueeFields coloured;
    // Colours are written as upper-case #RRGGBB, so rgb(255, 0, 0) becomes #FF0000.
    coloured.text = rgb(255, 0, 0);
    coloured.background = rgb(255, 255, 0);
    coloured.behaviour = MarqueeBehaviour::Alternate;
    coloured.direction = MarqueeDirection::Right;
    coloured.width = "80";
    coloured.height = "40";
    // Width keeps its default percent flag and is written as 80%, while height, with heightPercent
    // cleared, is written as a plain 40.
    coloured.heightPercent = false;
    const WrapMarkup m = buildMarquee(coloured);
    EXPECT_EQ(m.opening, "<FONT COLOR=\"#FF0000\"><MARQUEE BGCOLOR=\"#FFFF00\" BEHAVIOR=ALTERNATE "
                         "DIRECTION=RIGHT WIDTH=80% HEIGHT=40>");
    EXPECT_EQ(m.closing, "</MARQUEE></FONT>");

    MarqueeFields all;
    all.behaviour = MarqueeBehaviour::Slide;
    // Align index 4 is written as center, and below, index 1 as right.
    all.align = 4;
    all.amount = "10";
    // An empty delay leaves SCROLLDELAY out of the tag altogether.
    all.delay = "";
    all.loop = "-1";
    all.hspace = "5";
    all.vspace = "7";
    EXPECT_EQ(buildMarquee(all).opening,
              "<MARQUEE BEHAVIOR=SLIDE ALIGN=center SCROLLAMOUNT=10 LOOP=-1 HSPACE=5 VSPACE=7>");
    all.align = 1;
    // An amount of 6 writes no SCROLLAMOUNT at all, while the delay of 20 now appears.
    all.amount = "6";
    all.delay = "20";
    EXPECT_EQ(buildMarquee(all).opening,
              "<MARQUEE BEHAVIOR=SLIDE ALIGN=right SCROLLDELAY=20 LOOP=-1 HSPACE=5 VSPACE=7>");
}

// Each rule returns the typed text unchanged, a bound, or an empty string. "150" fails the percent
// size, which stops at 100, but passes the pixel size. Volume turns it into "100" and turns
// anything unreadable into "0". Zero is refused by size and by the positive rule but kept by
// border and volume, leading zeros and all. "-1" is kept only by the loop rule.
TEST(MediaMarkup, InputRulesKeepOnlyValidNumbers) {
    struct Case {
        const char* typed;
        const char* size;     // width with "%"
        const char* pixels;   // width without "%"
        const char* positive; // amount, delay, spaces
        const char* loop;
        const char* border;
        const char* volume;
    } cases[] = {
        {"", "", "", "", "", "", ""},
        {"0", "", "", "", "", "0", "0"},
        {"00", "", "", "", "", "00", "00"},
        {"1", "1", "1", "1", "1", "1", "1"},
        {"100", "100", "100", "100", "100", "100", "100"},
        {"150", "", "150", "150", "150", "150", "100"},
        {"9999", "", "9999", "9999", "9999", "9999", "100"},
        {"-1", "", "", "", "-1", "", "0"},
        {"-5", "", "", "", "", "", "0"},
        {"abc", "", "", "", "", "", "0"},
        {"1a", "", "", "", "", "", "0"},
        {" 5", "", "", "", "", "", "0"},
        {"-", "", "", "", "", "", "0"},
    };
    // Every row is run through all six rules, and the typed text is streamed as the failure
    // message.
    for (const Case& c : cases) {
        EXPECT_EQ(bannerSizeRule(c.typed, true), c.size) << c.typed;
        EXPECT_EQ(bannerSizeRule(c.typed, false), c.pixels) << c.typed;
        EXPECT_EQ(positiveRule(c.typed), c.positive) << c.typed;
        EXPECT_EQ(loopRule(c.typed), c.loop) << c.typed;
        EXPECT_EQ(nonNegativeRule(c.typed), c.border) << c.typed;
        EXPECT_EQ(volumeRule(c.typed), c.volume) << c.typed;
    }
}

TEST(MediaMarkup, BannerPreviewTiming) {
    // A delay of 16 gives an interval of 80 and an empty delay gives 400. The step follows the
    // amount, is 4 when the box is empty, and is 50 for an amount of 200.
    EXPECT_EQ(marqueeInterval("16"), 80);
    EXPECT_EQ(marqueeInterval(""), 400);
    EXPECT_EQ(marqueeStep("6"), 6);
    EXPECT_EQ(marqueeStep(""), 4); // an amount typed as 0 empties the box
    EXPECT_EQ(marqueeStep("200"), 50);
}

TEST(MediaMarkup, BannerPreviewScrollsRoundAndSwingsBetweenLimits) {
    // Left: the text moves left until past the start, then comes round by the whole range.
    MarqueeMotion left{10, false};
    const auto scroll = [](MarqueeMotion& m, MarqueeDirection d) {
        // The arguments after the direction are the step of 6 and the three sizes 100, 80 and 200.
        // The return value is how far the offset moved on that tick.
        return marqueeTick(m, MarqueeBehaviour::Scroll, d, 6, 100, 80, 200);
    };
    // From offset 10, each tick subtracts 6, giving 4 and then -2. Now below zero, the next tick
    // adds the whole range of 100 instead, giving 98.
    EXPECT_EQ(scroll(left, MarqueeDirection::Left), -6);
    EXPECT_EQ(scroll(left, MarqueeDirection::Left), -6);
    EXPECT_EQ(left.offset, -2);
    EXPECT_EQ(scroll(left, MarqueeDirection::Left), 100);
    EXPECT_EQ(left.offset, 98);

    MarqueeMotion right{98, false};
    // Rightwards, 98 becomes 104, which is past 100, so the next tick subtracts 100 instead of
    // stepping and leaves 4.
    EXPECT_EQ(scroll(right, MarqueeDirection::Right), 6);
    EXPECT_EQ(scroll(right, MarqueeDirection::Right), -100);
    EXPECT_EQ(right.offset, 4);

    // Alternate: turns round at text width - 56 (24) and box width - 56 (144), whatever the
    // direction.
    MarqueeMotion swing{100, false};
    // The lowest and highest offsets are tracked over 200 ticks to find where the swing turns.
    int low = swing.offset, high = swing.offset;
    for (int i = 0; i < 200; ++i) {
        marqueeTick(swing, MarqueeBehaviour::Alternate, MarqueeDirection::Right, 10, 100, 80, 200);
        low = std::min(low, swing.offset);
        high = std::max(high, swing.offset);
    }
    // The offset moves in steps of 10 from 100, so going down it reaches 20 before passing the
    // limit of 24 and turning.
    EXPECT_EQ(low, 20);
    EXPECT_EQ(high, 160); // the turn is seen one tick late at the top
}

// With no size given, the default WIDTH=145 HEIGHT=60 is still written. AUTOSTART appears only
// because it is set.
TEST(MediaMarkup, EmbedAndBackgroundSound) {
    EmbedFields sound;
    sound.source = "sounds/tada.wav";
    sound.autoStart = true;
    EXPECT_EQ(buildEmbed(sound),
              "<EMBED SRC=\"sounds/tada.wav\" WIDTH=145 HEIGHT=60 AUTOSTART=true>");

    EmbedFields all;
    all.source = "a b.avi";
    all.border = "0";
    all.volume = "";
    all.width = "";
    all.height = "16";
    all.align = EmbedAlign::Middle;
    // Each flag set to true adds its attribute, and the small console flag writes
    // CONTROLS=SMALLCONSOLE. The empty volume and width are left out, the border of 0 is kept, and
    // the quoted source keeps its space.
    all.repeat = all.autoStart = all.hidden = all.smallConsole = true;
    EXPECT_EQ(buildEmbed(all),
              "<EMBED SRC=\"a b.avi\" BORDER=0 HEIGHT=16 ALIGN=\"middle\" LOOP=true "
              "AUTOSTART=true HIDDEN=true CONTROLS=SMALLCONSOLE>");
    // The fields are reset to their defaults, so the default size comes back in the tag.
    all = EmbedFields();
    all.source = "x.wrl";
    all.volume = "80";
    all.align = EmbedAlign::Top;
    EXPECT_EQ(buildEmbed(all), "<EMBED SRC=\"x.wrl\" VOLUME=80 WIDTH=145 HEIGHT=60 ALIGN=\"top\">");

    // A loop of "-1" is written as LOOP=-1, and an empty loop leaves LOOP out.
    EXPECT_EQ(buildBgSound({"sounds/tada.wav", "-1"}), "<BGSOUND SRC=\"sounds/tada.wav\" LOOP=-1>");
    EXPECT_EQ(buildBgSound({"a.mid", ""}), "<BGSOUND SRC=\"a.mid\">");
    // A double quote cannot end the attribute early.
    EXPECT_EQ(buildBgSound({"a\"b.wav", ""}), "<BGSOUND SRC=\"a&quot;b.wav\">");
}

TEST(MediaMarkup, Spacer) {
    // Default spacer fields have no size.
    EXPECT_FALSE(spacerHasSize({}));
    // A zero width or height is left out, TYPE=block always comes first, and the closing markup is
    // </SPACER>.
    EXPECT_EQ(buildSpacer({0, 10, SpacerAlign::Bottom}).opening,
              "<SPACER TYPE=block HEIGHT=10 ALIGN=bottom>");
    const WrapMarkup left = buildSpacer({20, 0, SpacerAlign::Left});
    EXPECT_EQ(left.opening, "<SPACER TYPE=block WIDTH=20 ALIGN=left>");
    EXPECT_EQ(left.closing, "</SPACER>");
    EXPECT_EQ(buildSpacer({5, 6, SpacerAlign::Baseline}).opening,
              "<SPACER TYPE=block WIDTH=5 HEIGHT=6 ALIGN=baseline>");
}

TEST(MediaMarkup, SpacerSketchPlacesTheWordAndRows) {
    // With these sketch sizes and a 20 by 8 spacer, the word's y is 10 for the bottom alignments,
    // 14 (half of 8 lower) for the middle ones, and 18 (the full 8 lower) for top and baseline.
    // For left and right, the bottom row rises by the height of 8 to 22.
    const SpacerSketchSizes sizes{10, 30, 40, 12};
    struct Case {
        SpacerAlign align;
        SketchPoint word, bottom, right;
    } cases[] = {
        // W = 20, H = 8; the word is just after the left run (x 34) unless pushed right by W.
        {SpacerAlign::Bottom, {54, 10}, {0, 30}, {98, 10}},
        {SpacerAlign::TextTop, {54, 10}, {0, 30}, {98, 10}},
        {SpacerAlign::Middle, {54, 14}, {0, 30}, {98, 14}},
        {SpacerAlign::AbsMiddle, {54, 14}, {0, 30}, {98, 14}},
        {SpacerAlign::Left, {34, 10}, {20, 22}, {78, 10}},
        {SpacerAlign::Right, {34, 10}, {0, 22}, {78, 10}},
        {SpacerAlign::Top, {54, 18}, {0, 30}, {98, 18}},
        {SpacerAlign::Baseline, {54, 18}, {0, 30}, {98, 18}},
    };
    for (const Case& c : cases) {
        const SpacerSketch s = layoutSpacerSketch({20, 8, c.align}, {0, 0}, sizes);
        // The alignment's enum value serves only as the row label in failure messages.
        const int row = static_cast<int>(c.align);
        EXPECT_EQ(s.word, c.word) << row;
        EXPECT_EQ(s.bottom, c.bottom) << row;
        EXPECT_EQ(s.right, c.right) << row;
        // In every alignment, the left run sits on the same line as the word.
        EXPECT_EQ(s.left.y, s.word.y) << row;
    }
}
