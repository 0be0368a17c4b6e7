/*
 * Parses text as a decimal int with an optional leading minus and nothing else; the unsigned
 * reader rejects any minus first, then delegates.
 */
#include "dialogs/WholeNumber.h"

namespace dialogs {

std::optional<int> readWholeNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    // Nine digits keep the value at most 999999999, so it fits an int.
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

std::optional<int> readUnsignedNumber(std::string_view text) {
    // "-0" fails here, though readWholeNumber would read it as 0.
    if (!text.empty() && text.front() == '-')
        return std::nullopt;
    return readWholeNumber(text);
}

} // namespace dialogs
