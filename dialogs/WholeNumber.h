#pragma once
// Reading what a number box holds.

#include <optional>
#include <string_view>

namespace dialogs {

// A decimal integer written as digits with an optional leading minus; nothing else (spaces,
// signs, letters) reads as a number. Nine digits at most, so it always fits an int.
std::optional<int> readWholeNumber(std::string_view text);

// The same without the minus: digits alone, nine at most. For the values that are never negative,
// where a signed text (even "-0") stands for no number at all.
std::optional<int> readUnsignedNumber(std::string_view text);

} // namespace dialogs
