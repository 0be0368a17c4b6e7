#include "platform/Utf8Case.h"

#include "platform/TextEncoding.h"

#include <algorithm>

namespace utf8 {
namespace {

bool isAsciiWordCharacter(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Latin letters with diacritics and their extensions, Greek, Cyrillic and the scripts after
// them; punctuation, symbols and spaces of the general blocks are not.
bool isLetterAboveAscii(char32_t c) {
    if (c == 0xD7 || c == 0xF7)
        return false;
    return (c >= 0xC0 && c <= 0x24F) || (c >= 0x370 && c <= 0x1FFF) ||
           (c >= 0x3040 && c <= 0xD7FF) || c >= 0xF900;
}

bool isWordCharacter(char32_t c) {
    return c < 0x80 ? isAsciiWordCharacter(c) : isLetterAboveAscii(c);
}

} // namespace

namespace {

// Ranges of letter pairs where the capital comes first and its small letter right after it.
struct PairRange {
    char32_t first;
    char32_t last;
};
constexpr PairRange kAlternatingPairs[] = {{0x100, 0x12F}, {0x132, 0x137}, {0x139, 0x148},
                                           {0x14A, 0x177}, {0x179, 0x17E}, {0x460, 0x481},
                                           {0x48A, 0x4BF}};

// 1 for a small letter of an alternating pair, 0 for a capital, -1 outside them.
int alternatingSmall(char32_t c) {
    for (const PairRange& range : kAlternatingPairs)
        if (c >= range.first && c <= range.last)
            return static_cast<int>((c - range.first) % 2);
    return -1;
}

// Small letters 0x20 above their capitals: ASCII, Latin-1, Greek and basic Cyrillic.
bool smallAbove(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) ||
           (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) || (c >= 0x430 && c <= 0x44F);
}
bool capitalBelow(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
           (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F);
}

// The text with mapping applied to each character whose mapped form has the same length.
template <typename Mapping> std::string mapped(std::string_view text, const Mapping& mapping) {
    std::string out(text);
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = std::max<std::size_t>(utf8::sequenceLength(text, pos), 1);
        if (utf8::sequenceLength(text, pos) > 0) {
            const char32_t code = utf8::decodeAt(text, pos);
            const char32_t to = mapping(code);
            if (to != code) {
                const std::string changed = utf8::encode(to);
                if (changed.size() == length)
                    out.replace(pos, length, changed);
            }
        }
        pos += length;
    }
    return out;
}

} // namespace

char32_t upperCaseLetter(char32_t c) {
    if (smallAbove(c))
        return c - 0x20;
    if (c < 0x80)
        return c;
    if (c == 0xFF)
        return 0x178;
    if (c == 0x3C2)
        return 0x3A3; // final sigma
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    return alternatingSmall(c) == 1 ? c - 1 : c;
}

char32_t lowerCaseLetter(char32_t c) {
    if (capitalBelow(c))
        return c + 0x20;
    if (c < 0x80)
        return c;
    if (c == 0x178)
        return 0xFF;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    return alternatingSmall(c) == 0 ? c + 1 : c;
}

std::string upperCase(std::string_view text) {
    return mapped(text, upperCaseLetter);
}

std::string lowerCase(std::string_view text) {
    return mapped(text, lowerCaseLetter);
}

std::string toggledCase(std::string_view text) {
    std::string upper = upperCase(text);
    return upper != text ? upper : lowerCase(text);
}

bool isWordCharacterAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size())
        return false;
    const std::size_t length = utf8::sequenceLength(text, pos);
    return length > 0 && isWordCharacter(utf8::decodeAt(text, pos));
}

bool isWordCharacterBefore(std::string_view text, std::size_t pos) {
    for (std::size_t back = 1; back <= 4 && back <= pos; ++back) {
        const auto byte = static_cast<unsigned char>(text[pos - back]);
        if ((byte & 0xC0) != 0x80)
            return utf8::sequenceLength(text, pos - back) == back &&
                   isWordCharacter(utf8::decodeAt(text, pos - back));
    }
    return false;
}

} // namespace utf8
