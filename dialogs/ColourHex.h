#pragma once
// Colours as the tag dialogs write them into markup ("#RRGGBB") and read them back.

#include "editor/CharFormat.h"

#include <string>
#include <string_view>

namespace dialogs {

// Marks a colour that is not set.
constexpr Colour kNoColour = 0x1FFFFFFF;

// "#" and the red, green and blue bytes as two upper-case hexadecimal digits each.
std::string ColourToHex(Colour colour);

// Reads "#RRGGBB" (a first character is skipped only when the text has exactly 7) or "RRGGBB";
// pairs that are missing count as nothing, and text that is not hexadecimal (a colour name,
// say) gives black.
Colour HexToColour(std::string_view text);

// As HexToColour after dropping a leading "#", but an empty text is kNoColour.
Colour HexToColourOrNone(std::string_view text);

} // namespace dialogs
