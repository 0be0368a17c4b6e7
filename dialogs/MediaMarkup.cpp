/*
 * Builds the tags the media dialogs write: a scrolling MARQUEE with an optional FONT colour around
 * it, EMBED, BGSOUND and SPACER. Alongside are the rules that clean typed numbers before they are
 * written, and the arithmetic behind the marquee and spacer sketches. The builders write an
 * attribute only when its field is set, some only when it also differs from a fixed value, so an
 * untouched dialog gives a short tag. marqueeTick moves a MarqueeMotion one step per call, keeping
 * its offset between calls; layoutSpacerSketch places the parts of a spacer sketch from a top
 * point and measured sizes.
 */
#include "dialogs/MediaMarkup.h"

#include "dialogs/ColourHex.h"
#include "dialogs/WholeNumber.h"
#include "markup/QuotedValue.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace dialogs {

namespace {

// Text that reads as a whole number within low to high is kept exactly as typed; anything else
// becomes empty, which the builders take as not set. With 1 and 100, 50 stays while 0 or 150 gives
// empty text.
std::string inRange(std::string_view text, int low, int high) {
    const std::optional<int> value = readWholeNumber(text);
    return value && *value >= low && *value <= high ? std::string(text) : std::string();
}

} // namespace

WrapMarkup buildMarquee(const MarqueeFields& f) {
    WrapMarkup markup;
    // The FONT wrapper is written only for a text colour other than the banner's own and other
    // than none; its end tag then follows the MARQUEE's.
    const bool font = f.text != kBannerText && f.text != kNoColour;
    if (font)
        markup.opening = "<FONT COLOR=\"" + ColourToHex(f.text) + "\">";
    markup.opening += "<MARQUEE";
    if (f.background != kBannerBackground && f.background != kNoColour)
        markup.opening += " BGCOLOR=\"" + ColourToHex(f.background) + "\"";
    if (f.behaviour == MarqueeBehaviour::Slide)
        markup.opening += " BEHAVIOR=SLIDE";
    else if (f.behaviour == MarqueeBehaviour::Alternate)
        markup.opening += " BEHAVIOR=ALTERNATE";
    if (f.direction == MarqueeDirection::Right)
        markup.opening += " DIRECTION=RIGHT";
    static const char* const aligns[] = {"", " ALIGN=right", " ALIGN=top", " ALIGN=bottom",
                                         " ALIGN=center"};
    // align indexes the table: 1 to 4 write right, top, bottom or center, while 0 and any other
    // value write nothing.
    if (f.align > 0 && f.align < 5)
        markup.opening += aligns[f.align];
    // An amount of 6 or a delay of 16 is left out, like an empty one.
    if (!f.amount.empty() && f.amount != "6")
        markup.opening += " SCROLLAMOUNT=" + f.amount;
    if (!f.delay.empty() && f.delay != "16")
        markup.opening += " SCROLLDELAY=" + f.delay;
    if (!f.loop.empty())
        markup.opening += " LOOP=" + f.loop;
    // A percent size gets % after the number, so WIDTH=50% rather than WIDTH=50.
    if (!f.width.empty())
        markup.opening += " WIDTH=" + f.width + (f.widthPercent ? "%" : "");
    if (!f.height.empty())
        markup.opening += " HEIGHT=" + f.height + (f.heightPercent ? "%" : "");
    if (!f.hspace.empty())
        markup.opening += " HSPACE=" + f.hspace;
    if (!f.vspace.empty())
        markup.opening += " VSPACE=" + f.vspace;
    markup.opening += ">";
    markup.closing = font ? "</MARQUEE></FONT>" : "</MARQUEE>";
    return markup;
}

// The percent limit is 100, so 150 is kept for pixels but cleared for percent.
std::string bannerSizeRule(std::string_view text, bool percent) {
    return inRange(text, 1, percent ? 100 : 9999);
}

std::string positiveRule(std::string_view text) {
    return inRange(text, 1, 9999);
}

std::string loopRule(std::string_view text) {
    // -1 is kept as it is; any other loop count must be 1 to 9999.
    return text == "-1" ? std::string(text) : inRange(text, 1, 9999);
}

int marqueeInterval(std::string_view delay) {
    const std::optional<int> value = readWholeNumber(delay);
    // A delay is multiplied by 5, a negative one counting as 0 and unreadable text as 80: 16 gives
    // 80, -3 gives 0.
    return (value ? std::max(*value, 0) : 80) * 5;
}

int marqueeStep(std::string_view amount) {
    const std::optional<int> value = readWholeNumber(amount);
    // The step is kept within 0 to 50, and unreadable text gives 4: 60 gives 50.
    return value ? std::clamp(*value, 0, 50) : 4;
}

int marqueeTick(MarqueeMotion& m, MarqueeBehaviour behaviour, MarqueeDirection direction, int step,
                int range, int textWidth, int boxWidth) {
    int move = 0;
    // Leftwards the offset falls by step until it drops below 0, then jumps forward by range;
    // rightwards it rises by step until it passes range, then jumps back by range. With step 6 and
    // range 300 leftwards, an offset of 2 goes to -4, then to 296.
    if (behaviour != MarqueeBehaviour::Alternate) {
        if (direction == MarqueeDirection::Left)
            move = m.offset >= 0 ? -step : range; // past the start the text comes round again
        else
            move = m.offset <= range ? step : -range;
    } else {
        // The text swings between the two limits, turning round at each.
        move = step;
        // The first test turns the move backwards while the offset is above textWidth - 56 and
        // bounce is unset, and otherwise sets bounce; the second turns it forwards while the
        // offset is below boxWidth - 56 and bounce is set, and otherwise clears it. bounce stays
        // in m between ticks.
        if (m.offset > textWidth - 56 && !m.bounce)
            move = -step;
        else
            m.bounce = true;
        if (m.offset < boxWidth - 56 && m.bounce)
            move = std::abs(move);
        else
            m.bounce = false;
    }
    m.offset += move;
    return move;
}

std::string buildEmbed(const EmbedFields& f) {
    std::string tag = "<EMBED SRC=" + markup::quotedValue(f.source);
    if (!f.border.empty())
        tag += " BORDER=" + f.border;
    // A volume of 60 is left out, like an empty one.
    if (!f.volume.empty() && f.volume != "60")
        tag += " VOLUME=" + f.volume;
    if (!f.width.empty())
        tag += " WIDTH=" + f.width;
    if (!f.height.empty())
        tag += " HEIGHT=" + f.height;
    // Only middle and top write ALIGN; any other EmbedAlign writes none.
    if (f.align == EmbedAlign::Middle)
        tag += " ALIGN=\"middle\"";
    else if (f.align == EmbedAlign::Top)
        tag += " ALIGN=\"top\"";
    if (f.repeat)
        tag += " LOOP=true";
    if (f.autoStart)
        tag += " AUTOSTART=true";
    if (f.hidden)
        tag += " HIDDEN=true";
    if (f.smallConsole)
        tag += " CONTROLS=SMALLCONSOLE";
    return tag + ">";
}

std::string buildBgSound(const BgSoundFields& f) {
    std::string tag = "<BGSOUND SRC=" + markup::quotedValue(f.source);
    if (!f.loop.empty())
        tag += " LOOP=" + f.loop;
    return tag + ">";
}

std::string nonNegativeRule(std::string_view text) {
    return inRange(text, 0, 999999999);
}

// Empty stays empty; a negative or unreadable volume becomes 0 and one above 100 becomes 100,
// while 0 to 100 stays as typed: 150 gives 100.
std::string volumeRule(std::string_view text) {
    if (text.empty())
        return {};
    const std::optional<int> value = readWholeNumber(text);
    if (!value || *value < 0)
        return "0";
    if (*value > 100)
        return "100";
    return std::string(text);
}

bool spacerHasSize(const SpacerFields& f) {
    return f.width != 0 || f.height != 0;
}

WrapMarkup buildSpacer(const SpacerFields& f) {
    static const char* const aligns[] = {"bottom",  "middle",    "top",       "left",    "right",
                                         "texttop", "absmiddle", "absbottom", "baseline"};
    std::string tag = "<SPACER TYPE=block";
    if (f.width != 0)
        tag += " WIDTH=" + std::to_string(f.width);
    if (f.height != 0)
        tag += " HEIGHT=" + std::to_string(f.height);
    // align is clamped to 0 to 8 so it always indexes one of the nine names, and ALIGN is written
    // even for bottom.
    const int align = std::clamp(static_cast<int>(f.align), 0, 8);
    tag += std::string(" ALIGN=") + aligns[align] + ">";
    return {tag, "</SPACER>"};
}

SpacerSketch layoutSpacerSketch(const SpacerFields& f, SketchPoint top,
                                const SpacerSketchSizes& sizes) {
    SpacerSketch s;
    s.top = top;
    // For Left and Right the word follows the left run directly; otherwise a gap of the spacer's
    // width comes first. Only Left moves the bottom row's start by the width. With top.x 10,
    // runWidth 40 and width 30, the word starts at 54 for Left and 84 for Bottom.
    const bool sideways = f.align == SpacerAlign::Left || f.align == SpacerAlign::Right;
    const int afterLeftRun = top.x + sizes.runWidth + 4;

    s.left.x = top.x;
    s.bottom.x = f.align == SpacerAlign::Left ? top.x + f.width : top.x;
    s.word.x = sideways ? afterLeftRun : afterLeftRun + f.width;
    s.right.x = s.word.x + sizes.wordWidth + 4;

    const int belowTop = top.y + sizes.rowHeight;
    int above = 0; // gap between the top row and the word
    int below = 0; // gap between the word and the bottom row
    // The height is split by alignment: Bottom and TextTop put it all below the word, Middle and
    // AbsMiddle half above and half below, Left and Right nowhere, and every other alignment
    // above. A Middle height of 21 gives 10 above and 10 below.
    switch (f.align) {
    case SpacerAlign::Bottom:
    case SpacerAlign::TextTop:
        below = f.height;
        break;
    case SpacerAlign::Middle:
    case SpacerAlign::AbsMiddle:
        above = below = f.height / 2;
        break;
    case SpacerAlign::Left:
    case SpacerAlign::Right:
        break;
    default:
        above = f.height;
        break;
    }
    s.word.y = belowTop + above;
    // The bottom row sits below the word by the word's height plus the lower gap, and the left and
    // right parts share the word's row.
    s.bottom.y = s.word.y + sizes.wordHeight + below;
    s.left.y = s.right.y = s.word.y;
    return s;
}

} // namespace dialogs
