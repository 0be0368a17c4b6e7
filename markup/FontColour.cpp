/*
 * Writes and reads the six-digit hexadecimal colour texts of the Font Color command and sorts a
 * selection into its action. A selection holding a "#" anywhere is HashColour at its first "#",
 * with the digits after it not checked here. Otherwise a selection of exactly six hexadecimal
 * digits gives BareDigits with those digits as the preset, and anything else gives Wrap.
 */
#include "markup/FontColour.h"

#include "markup/MarkupText.h"

namespace markup {
namespace {

// The colour of six hexadecimal digits red, green, blue; none when any is not a digit.
std::optional<Colour> readDigits(std::string_view digits) {
    // Callers pass exactly six characters. Each pair of digits fills one byte: "1A" gives 1 * 16 +
    // 10 = 26.
    unsigned bytes[3] = {0, 0, 0};
    for (std::size_t i = 0; i < 6; ++i) {
        const int value = hexDigitValue(digits[i]);
        if (value < 0)
            return std::nullopt;
        bytes[i / 2] = bytes[i / 2] * 16 + static_cast<unsigned>(value);
    }
    return rgb(bytes[0], bytes[1], bytes[2]);
}

} // namespace

std::string colourDigits(Colour colour) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned byte : {redOf(colour), greenOf(colour), blueOf(colour)}) {
        // The high four bits pick the first digit and the low four the second: 26 gives "1A".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

std::string fontColourOpening(Colour colour) {
    return "<FONT COLOR=\"#" + colourDigits(colour) + "\">";
}

std::optional<Colour> hashColour(std::string_view text) {
    if (text.size() != 7 || text.front() != '#')
        return std::nullopt;
    return readDigits(text.substr(1));
}

std::optional<Colour> bareColour(std::string_view text) {
    if (text.size() != 6)
        return std::nullopt;
    return readDigits(text);
}

FontColourTarget fontColourTarget(std::string_view selected) {
    FontColourTarget target;
    const std::size_t hash = selected.find('#');
    if (hash != std::string_view::npos) {
        target.action = FontColourAction::HashColour;
        target.hashOffset = static_cast<int>(hash);
    } else if (std::optional<Colour> colour = bareColour(selected)) {
        target.action = FontColourAction::BareDigits;
        target.preset = *colour;
    }
    return target;
}

} // namespace markup
