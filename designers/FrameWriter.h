#pragma once
// What the frameset designer writes: a floating frame (IFRAME) around the selection while the
// area is one frame, else nested FRAMESET lines, and where those lines go in the page.

#include "designers/FrameRecords.h"
#include "designers/FrameTree.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace designers {

// The opening IFRAME tag of a floating frame; "</IFRAME>" closes it.
std::string floatingFrameTag(const FrameProperties& frame);

// Whether every frame (leaf) has both a name and a source.
bool everyFrameNamed(const FrameNode& root);

// The lines of the frameset, each ending with "\r\n", indented by two blanks per level. The
// events go on the outermost FRAMESET line only; in NOFRAMES mode the root closes with
// "<NOFRAMES>" instead of "</FRAMESET>".
std::vector<std::string> framesetLines(const FrameNode& root, const FramesetEvents& events,
                                       bool noFrames);

// Where the frameset lines go. With a BODY and a "</BODY>" they go before the first "<BODY" and
// the body is wrapped in NOFRAMES; otherwise on the line after "</HEAD>", else on the line after
// the "<HEAD" tag's line, else at the caret. A position at the end of a page whose last line has
// no line end needs one written first.
struct FramesetPlacement {
    int position = 0;
    bool noFrames = false;
    bool lineBreakFirst = false;
};
FramesetPlacement placeFrameset(std::string_view document, int caret);

// Where "\r\n</NOFRAMES>\r\n</FRAMESET>" goes: just after the first "</BODY>".
std::optional<int> noFramesClosingPosition(std::string_view document);
constexpr std::string_view kNoFramesClosing = "\r\n</NOFRAMES>\r\n</FRAMESET>";

} // namespace designers
