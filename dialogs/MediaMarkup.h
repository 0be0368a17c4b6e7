#pragma once
// The media elements the banner, embedded module and spacer dialogs write: their fields, the
// rules that keep the typed numbers valid, the markup built from them, and the arithmetic of the
// banner's animated preview and of the spacer's sketch.

#include "editor/CharFormat.h"

#include <string>
#include <string_view>

namespace dialogs {

// An opening and a closing text written around the selection.
struct WrapMarkup {
    std::string opening;
    std::string closing;
};

// Banner (MARQUEE).

enum class MarqueeBehaviour { Scroll, Slide, Alternate };
enum class MarqueeDirection { Left, Right };

constexpr Colour kBannerText = 0;                           // black: no FONT tag
constexpr Colour kBannerBackground = rgb(0xC0, 0xC0, 0xC0); // silver: no BGCOLOR

struct MarqueeFields {
    MarqueeBehaviour behaviour = MarqueeBehaviour::Scroll;
    MarqueeDirection direction = MarqueeDirection::Left;
    int align = 0; // to the left, to the right, at the top, at the bottom, to the center
    std::string amount = "6";
    std::string delay = "16";
    std::string loop; // -1 (infinite) to 9999, never 0
    std::string width;
    bool widthPercent = true;
    std::string height;
    bool heightPercent = true;
    std::string hspace;
    std::string vspace;
    Colour text = kBannerText;
    Colour background = kBannerBackground;
};

// <FONT COLOR="#FF0000"><MARQUEE BGCOLOR=... BEHAVIOR=... ...> and its closing text; the defaults
// give <MARQUEE> and </MARQUEE>.
WrapMarkup buildMarquee(const MarqueeFields& fields);

// Input rules of the banner's boxes; each returns the text the box keeps.
// Width or height: a number from 1 to 100 with "%", to 9999 without; anything else empties.
std::string bannerSizeRule(std::string_view text, bool percent);
// Scroll amount and delay, horizontal and vertical space: a positive number, else empty.
std::string positiveRule(std::string_view text);
// Loop: -1 (infinite) or 1 to 9999, else empty.
std::string loopRule(std::string_view text);

// The banner preview's motion: the offset of the sample text and whether it is bouncing back.
struct MarqueeMotion {
    int offset = 0;
    bool bounce = false;
};

// Milliseconds to the next tick: the delay times 5 (80 times 5 without a number).
int marqueeInterval(std::string_view delay);
// Pixels per tick: the amount (4 without a number), at most 50.
int marqueeStep(std::string_view amount);
// One tick: updates motion and returns how far the sample moves (positive: to the right).
// range: the preview's horizontal scroll range; textWidth and boxWidth in pixels.
int marqueeTick(MarqueeMotion& motion, MarqueeBehaviour behaviour, MarqueeDirection direction,
                int step, int range, int textWidth, int boxWidth);

// Embedded module (EMBED) and background sound (BGSOUND).

enum class EmbedAlign { Bottom, Middle, Top };

struct EmbedFields {
    std::string source;
    std::string border;
    std::string width = "145";
    std::string height = "60";
    std::string volume = "60";
    EmbedAlign align = EmbedAlign::Bottom;
    bool repeat = false;
    bool autoStart = false;
    bool hidden = false;
    bool smallConsole = false;
};

struct BgSoundFields {
    std::string source;
    std::string loop = "1";
};

// The four values of the video extensions page, which the image dialog sets and reads back.
struct VideoExtensions {
    std::string source;
    std::string loop;
    bool controls = false; // visible control panel
    int startEvent = 0;    // 0 as soon as read, 1 on mouse over
};

// <EMBED SRC="..." BORDER=.. VOLUME=.. WIDTH=.. HEIGHT=.. ALIGN="middle" LOOP=true ...>
std::string buildEmbed(const EmbedFields& fields);
// <BGSOUND SRC="..." LOOP=..>
std::string buildBgSound(const BgSoundFields& fields);

// Border, width and height of an embedded module: a number of 0 or more, else empty.
std::string nonNegativeRule(std::string_view text);
// Volume: empty stays empty; a negative text or one that is not a number becomes "0", one
// above 100 becomes "100".
std::string volumeRule(std::string_view text);

// Spacer (SPACER TYPE=block).

enum class SpacerAlign {
    Bottom,
    Middle,
    Top,
    Left,
    Right,
    TextTop,
    AbsMiddle,
    AbsBottom,
    Baseline
};

struct SpacerFields {
    int width = 0; // pixels, 0 to 9999; 0 writes nothing
    int height = 0;
    SpacerAlign align = SpacerAlign::Bottom;
};

// A spacer needs a width or a height.
bool spacerHasSize(const SpacerFields& fields);
// <SPACER TYPE=block WIDTH=20 HEIGHT=10 ALIGN=left> and </SPACER>.
WrapMarkup buildSpacer(const SpacerFields& fields);

// Where the spacer sketch puts its pieces, each by its top-left corner.
struct SketchPoint {
    int x = 0;
    int y = 0;
    bool operator==(const SketchPoint& o) const { return x == o.x && y == o.y; }
};
struct SpacerSketchSizes {
    int rowHeight = 0; // the top and bottom rows of x characters
    int runWidth = 0;  // the left run of x characters
    int wordWidth = 0;
    int wordHeight = 0;
};
struct SpacerSketch {
    SketchPoint top, bottom, left, word, right;
};
// Lays out the sketch of fields from the top row's corner.
SpacerSketch layoutSpacerSketch(const SpacerFields& fields, SketchPoint top,
                                const SpacerSketchSizes& sizes);

} // namespace dialogs
