#include "designers/FrameBoxRules.h"

#include <cctype>
#include <climits>

namespace designers {

std::optional<int> frameNumber(const std::string& text) {
    std::size_t at = text.size() > 1 && text[0] == '-' ? 1 : 0;
    if (at == text.size())
        return std::nullopt;
    long long value = 0;
    for (; at < text.size(); ++at) {
        if (!std::isdigit(static_cast<unsigned char>(text[at])))
            return std::nullopt;
        value = value * 10 + (text[at] - '0');
        if (value > INT_MAX)
            return std::nullopt;
    }
    return static_cast<int>(text[0] == '-' ? -value : value);
}

std::string nonNegativeOr(const std::string& text, int fallback) {
    const std::optional<int> number = frameNumber(text);
    return number && *number >= 0 ? std::to_string(*number) : std::to_string(fallback);
}

std::string frameSpacingRule(const std::string& text) {
    if (text == "-")
        return text;
    const std::optional<int> number = frameNumber(text);
    return std::to_string(number ? *number : 2);
}

std::string rangeOrEmpty(const std::string& text, int maximum) {
    const std::optional<int> number = frameNumber(text);
    return number && *number >= 1 && *number <= maximum ? std::to_string(*number) : std::string();
}

} // namespace designers
