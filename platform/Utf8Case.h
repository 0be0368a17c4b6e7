#pragma once
// Case of UTF-8 text for searching: letters of the Latin, Greek and Cyrillic blocks are
// upper-cased where the capital has the same byte length, so a folded text keeps every byte
// position of the original.

#include <string>
#include <string_view>

namespace utf8 {

// The capital (small letter) of a code point, or the code point itself.
char32_t upperCaseLetter(char32_t code);
char32_t lowerCaseLetter(char32_t code);

// The text with each letter's capital (small letter) in its place; bytes that are not valid
// UTF-8 stay, sequences cut off by either end of the text included.
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);
// Upper case, or lower case when that changes nothing.
std::string toggledCase(std::string_view text);

// Whether the UTF-8 character that ends at pos (exclusive), or starts at pos, is a letter or a
// digit: ASCII ones, and every character of the letter blocks above ASCII.
bool isWordCharacterBefore(std::string_view text, std::size_t pos);
bool isWordCharacterAt(std::string_view text, std::size_t pos);

} // namespace utf8
