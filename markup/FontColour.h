#pragma once
// The texts of the Font Color command: a FONT COLOR pair around the selection, or a colour
// value in the selection replaced by the chosen colour.

#include "editor/CharFormat.h"

#include <optional>
#include <string>
#include <string_view>

namespace markup {

inline constexpr std::string_view kFontColourClosing = "</FONT>";

// Six upper-case hexadecimal digits: red, green, blue.
std::string colourDigits(Colour colour);
// <FONT COLOR="#RRGGBB">
std::string fontColourOpening(Colour colour);

// Exactly "#" and six hexadecimal digits (either case), read as red, green, blue.
std::optional<Colour> hashColour(std::string_view text);
// Exactly six hexadecimal digits (either case), read as red, green, blue.
std::optional<Colour> bareColour(std::string_view text);

// What Font Color does with a selection.
enum class FontColourAction {
    Wrap,       // a FONT COLOR pair around the selection (or at the caret)
    HashColour, // look at the seven characters from the "#" at hashOffset
    BareDigits, // the selection is six digits: replace them by the chosen colour's
};

struct FontColourTarget {
    FontColourAction action = FontColourAction::Wrap;
    int hashOffset = -1; // offset of the first "#" in the selection
    Colour preset = 0;   // for BareDigits
};

FontColourTarget fontColourTarget(std::string_view selected);

} // namespace markup
