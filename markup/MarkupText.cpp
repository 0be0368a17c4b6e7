/*
 * Answers letter and case questions about single Windows-1252 bytes through two 256-entry tables
 * built at compile time, and applies them byte by byte to whole strings. A byte not set in the
 * tables is not a letter and keeps its case. Hex digits and trimming work on plain ASCII ranges
 * and need no table.
 */
#include "markup/MarkupText.h"

#include "editor/TextModel.h"

#include <array>

namespace markup {
namespace {

constexpr std::array<bool, 256> makeLetterTable() {
    std::array<bool, 256> table{};
    for (int c = 'A'; c <= 'Z'; ++c)
        table[static_cast<std::size_t>(c)] = true;
    for (int c = 'a'; c <= 'z'; ++c)
        table[static_cast<std::size_t>(c)] = true;
    for (int c : {0x83, 0x8A, 0x8C, 0x8E, 0x9A, 0x9C, 0x9E, 0x9F, 0xAA, 0xB5, 0xBA})
        table[static_cast<std::size_t>(c)] = true;
    for (int c = 0xC0; c <= 0xFF; ++c)
        if (c != 0xD7 && c != 0xF7) // multiplication and division signs
            table[static_cast<std::size_t>(c)] = true;
    return table;
}

// The table starts as identity, so every byte without an upper case maps to itself. The c - 32
// ranges cover ASCII and the block from 0xE0, whose loop stops at 0xFE so that 0xFF takes its
// explicit entry below.
constexpr std::array<unsigned char, 256> makeUpperTable() {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
    for (int c = 'a'; c <= 'z'; ++c)
        table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 32);
    for (int c = 0xE0; c <= 0xFE; ++c)
        if (c != 0xF7)
            table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 32);
    table[0x9A] = 0x8A; // s caron
    table[0x9C] = 0x8C; // oe ligature
    table[0x9E] = 0x8E; // z caron
    table[0xFF] = 0x9F; // y diaeresis
    return table;
}

constexpr std::array<bool, 256> kLetters = makeLetterTable();
constexpr std::array<unsigned char, 256> kUpper = makeUpperTable();

} // namespace

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool isLetter1252(unsigned char c) {
    return kLetters[c];
}

unsigned char upperCase1252(unsigned char c) {
    return kUpper[c];
}

std::string upperCase1252(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(kUpper[static_cast<unsigned char>(c)]);
    return result;
}

std::string lowerCase1252(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(::lowerCase1252(static_cast<unsigned char>(c)));
    return result;
}

// Example: "abc" uppercases to "ABC", which differs, so "ABC" is returned. "ABC" is unchanged by
// uppercasing, so the lowercase "abc" comes back. Text without letters takes the lowercase path
// and returns unchanged.
std::string toggledCase(std::string_view text) {
    std::string upper = upperCase1252(text);
    return upper != text ? upper : lowerCase1252(text);
}

// Blank means any byte up to 0x20 read unsigned, so bytes above 127 are never trimmed. The result
// views the caller's text and is empty when all of it is blank.
std::string_view trimmed(std::string_view text) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace markup
