#pragma once
// What the frame properties dialog keeps of the text typed into its number boxes (five
// characters at most, read by dialogs::readWholeNumber).

#include <string>

namespace designers {

// Margins and the frameset border: a negative or non-numeric entry becomes the default.
std::string nonNegativeOr(const std::string& text, int fallback);
// Frame spacing: a lone "-" stands while typing; any other text is rewritten as its number, or
// as "2" when it is not one.
std::string frameSpacingRule(const std::string& text);
// Sizes and spaces: a number from 1 to maximum stays, anything else empties the box.
std::string rangeOrEmpty(const std::string& text, int maximum);

} // namespace designers
