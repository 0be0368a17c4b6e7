#pragma once
// What the frame properties dialog keeps of the text typed into its number boxes.

#include <optional>
#include <string>

namespace designers {

// The whole text as a whole number (an optional "-" and digits), or nothing.
std::optional<int> frameNumber(const std::string& text);

// Margins and the frameset border: a negative or non-numeric entry becomes the default.
std::string nonNegativeOr(const std::string& text, int fallback);
// Frame spacing: a lone "-" stands while typing; any other text is rewritten as its number, or
// as "2" when it is not one.
std::string frameSpacingRule(const std::string& text);
// Sizes and spaces: a number from 1 to maximum stays, anything else empties the box.
std::string rangeOrEmpty(const std::string& text, int maximum);

} // namespace designers
