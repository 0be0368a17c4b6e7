/*
 * Rewrites the text of the frame dialog's number boxes into what each box keeps: every rule reads
 * the text with dialogs::readWholeNumber and returns either that number's digits or a fallback.
 */
#include "designers/FrameBoxRules.h"

#include "dialogs/WholeNumber.h"

#include <optional>

namespace designers {

std::string nonNegativeOr(const std::string& text, int fallback) {
    const std::optional<int> number = dialogs::readWholeNumber(text);
    return number && *number >= 0 ? std::to_string(*number) : std::to_string(fallback);
}

std::string frameSpacingRule(const std::string& text) {
    if (text == "-")
        return text;
    const std::optional<int> number = dialogs::readWholeNumber(text);
    return std::to_string(number ? *number : 2);
}

std::string rangeOrEmpty(const std::string& text, int maximum) {
    const std::optional<int> number = dialogs::readWholeNumber(text);
    // With a maximum of 100, "0" and "101" both empty the box while "100" stays.
    return number && *number >= 1 && *number <= maximum ? std::to_string(*number) : std::string();
}

} // namespace designers
