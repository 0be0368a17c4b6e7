#pragma once
// Colour and bold/italic of characters, and text handed over with per-character formats.

#include <cstdint>
#include <string>
#include <vector>

// Colour value: red in the lowest byte, then green, then blue.
using Colour = std::uint32_t;

constexpr Colour rgb(unsigned red, unsigned green, unsigned blue) {
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}
constexpr unsigned redOf(Colour c) {
    return c & 0xFF;
}
constexpr unsigned greenOf(Colour c) {
    return (c >> 8) & 0xFF;
}
constexpr unsigned blueOf(Colour c) {
    return (c >> 16) & 0xFF;
}

struct CharFormat {
    Colour colour = 0;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const CharFormat& a, const CharFormat& b) {
        return a.colour == b.colour && a.bold == b.bold && a.italic == b.italic;
    }
    friend bool operator!=(const CharFormat& a, const CharFormat& b) { return !(a == b); }
};

// Text with one format per character: formats[i] indexes table for text[i].
struct StyledText {
    std::string text;
    std::vector<std::uint8_t> formats;
    std::vector<CharFormat> table;
};
