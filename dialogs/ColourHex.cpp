#include "dialogs/ColourHex.h"

#include "markup/FontColour.h"
#include "markup/MarkupText.h"

namespace dialogs {
namespace {

std::string_view pair(std::string_view text, std::size_t index) {
    const std::size_t at = index * 2;
    return at < text.size() ? text.substr(at, 2) : std::string_view();
}

} // namespace

std::string ColourToHex(Colour colour) {
    return "#" + markup::colourDigits(colour);
}

Colour HexToColour(std::string_view text) {
    if (text.size() == 7)
        text.remove_prefix(1);
    // The pairs read as one number written blue, green, red, so that red lands in the lowest
    // byte; a short text gives fewer pairs and so a smaller number.
    const std::string number =
        std::string(pair(text, 2)) + std::string(pair(text, 1)) + std::string(pair(text, 0));
    if (number.empty())
        return 0;
    Colour value = 0;
    for (const char c : number) {
        const int digit = markup::hexDigitValue(c);
        if (digit < 0)
            return 0;
        value = value * 16 + static_cast<Colour>(digit);
    }
    return value;
}

Colour HexToColourOrNone(std::string_view text) {
    if (text.empty())
        return kNoColour;
    if (text.front() == '#')
        text.remove_prefix(1);
    return HexToColour(text);
}

} // namespace dialogs
