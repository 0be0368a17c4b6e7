#include "designers/TableRecords.h"

#include "dialogs/MediaMarkup.h"

#include <optional>

namespace designers {
namespace {

// A whole decimal number, an optional "-" first; nothing for any other text.
std::optional<int> readNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

std::string nonNegativeOr(const std::string& text, const char* fallback) {
    const std::optional<int> value = readNumber(text);
    return value && *value >= 0 ? text : std::string(fallback);
}

} // namespace

std::string sizeRule(const std::string& text, bool percent) {
    return dialogs::bannerSizeRule(text, percent);
}

std::string percentCheckedRule(const std::string& text) {
    const std::optional<int> value = readNumber(text);
    return value && *value > 100 ? std::string("100") : text;
}

std::string borderRule(const std::string& text) {
    const std::optional<int> value = readNumber(text);
    return value && *value >= 0 && *value <= 100 ? text : std::string("0");
}

std::string paddingRule(const std::string& text) {
    return nonNegativeOr(text, "1");
}

std::string spacingRule(const std::string& text) {
    return nonNegativeOr(text, "2");
}

} // namespace designers
