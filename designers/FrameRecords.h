#pragma once
// The properties of one frame, frameset or floating frame in the frameset designer. One record
// type serves all three: a frameset uses only the border fields and the spacing.

#include "dialogs/ColourHex.h"

#include <string>

namespace designers {

enum class FrameScrolling { Automatic = 0, Yes = 1, No = 2 };

// Floating-frame alignment; None writes no ALIGN.
enum class FrameAlignment { Top = 0, Middle = 1, Bottom = 2, Left = 3, Right = 4, None = 255 };

struct FrameProperties {
    bool frameBorder = true; // false writes FRAMEBORDER="No"
    Colour borderColour = dialogs::kNoColour;
    int marginWidth = 10;
    int marginHeight = 16;
    std::string name;
    bool noResize = false;
    FrameScrolling scrolling = FrameScrolling::Automatic;
    std::string source;
    int frameSpacing = 2;   // FRAMESPACING of a frameset
    int framesetBorder = 8; // BORDER of a frameset
    int width = 0;          // floating frame WIDTH, 0 writes none
    bool widthInPercent = true;
    int fixedHeight = 0; // a frame's height in pixels for ROWS, 0 for a percentage
    int height = 0;      // floating frame HEIGHT, 0 writes none
    bool heightInPercent = true;
    int horizontalSpace = 0;
    int fixedWidth = 0; // a frame's width in pixels for COLS, 0 for a percentage
    int verticalSpace = 0;
    FrameAlignment alignment = FrameAlignment::None;
};

// The scripts of the outermost frameset.
struct FramesetEvents {
    std::string onLoad;
    std::string onUnload;
};

} // namespace designers
