#include "app/SettingsCodec.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

namespace settingscodec {
namespace {

// The whole of text as a number of the given base, or false when any character is left over.
template <typename Number> bool parseWhole(std::string_view text, int base, Number& value) {
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    return ec == std::errc() && ptr == end;
}

bool parseInt(std::string_view text, int& value) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        unsigned long long hex = 0;
        if (!parseWhole(text.substr(2), 16, hex) || hex > static_cast<unsigned long long>(INT_MAX))
            return false;
        value = static_cast<int>(hex);
        return true;
    }
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    return parseWhole(text, 10, value);
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

void appendHexByte(std::string& out, unsigned byte) {
    out += kHexDigits[(byte >> 4) & 0xF];
    out += kHexDigits[byte & 0xF];
}

// One axis of the placement: the window keeps at least 4 pixels on a screen of the given extent.
// Computed in 64 bits because stored values may be anything.
int placeEdge(int start, int extent, int screenExtent) {
    const std::int64_t s = start, e = extent, screen = screenExtent;
    std::int64_t placed = s;
    if (s + e <= 3)
        placed = 4 - e;
    else if (s > screen - 4)
        placed = screen - 4;
    return static_cast<int>(std::clamp<std::int64_t>(placed, INT_MIN, INT_MAX));
}

// One axis of the size: a window smaller than any usable one gets the size of a first start,
// and none is larger than the screen.
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 400;
constexpr int kSmallestExtent = 100;

int fitExtent(int extent, int defaultExtent, int screenExtent) {
    if (extent < kSmallestExtent)
        extent = defaultExtent;
    return screenExtent > 0 ? std::min(extent, screenExtent) : extent;
}

} // namespace

int decodeInt(std::string_view text, int fallback) {
    int value = 0;
    return parseInt(text, value) ? value : fallback;
}

std::string encodeInt(int value) {
    return std::to_string(value);
}

bool decodeYesNo(std::string_view text, bool fallback) {
    int value = 0;
    return parseInt(text, value) ? value != 0 : fallback;
}

std::string encodeYesNo(bool value) {
    return value ? "1" : "0";
}

Colour decodeColour(std::string_view text) {
    const std::string_view digits = text.size() == 7 ? text.substr(1) : text.substr(0, 6);
    unsigned red = 0, green = 0, blue = 0;
    if (digits.size() != 6 || !parseWhole(digits.substr(0, 2), 16, red) ||
        !parseWhole(digits.substr(2, 2), 16, green) || !parseWhole(digits.substr(4, 2), 16, blue))
        return rgb(0, 0, 0);
    return rgb(red, green, blue);
}

std::string encodeColour(Colour colour) {
    std::string out = "#";
    appendHexByte(out, redOf(colour));
    appendHexByte(out, greenOf(colour));
    appendHexByte(out, blueOf(colour));
    return out;
}

WindowRect placeWindow(const WindowRect& stored, int screenWidth, int screenHeight) {
    WindowRect placed = stored;
    placed.width = fitExtent(stored.width, kDefaultWidth, screenWidth);
    placed.height = fitExtent(stored.height, kDefaultHeight, screenHeight);
    placed.left = placeEdge(stored.left, placed.width, screenWidth);
    placed.top = placeEdge(stored.top, placed.height, screenHeight);
    return placed;
}

} // namespace settingscodec
