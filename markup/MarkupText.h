#pragma once
// Text helpers of the markup commands on Windows-1252 bytes: letters, letter case, trimming.

#include <string>
#include <string_view>

namespace markup {

// Letters as the Windows-1252 code page classifies them: A-Z, a-z and the accented and other
// letters above 127 (f hook, S/Z caron, OE, Y diaeresis, the ordinals, micro, Latin-1 letters).
bool isLetter1252(unsigned char c);

// Upper and lower case of every letter that has one in Windows-1252; other bytes stay.
unsigned char upperCase1252(unsigned char c);
std::string upperCase1252(std::string_view text);
std::string lowerCase1252(std::string_view text);

// The text in upper case, or in lower case when it already is upper case.
std::string toggledCase(std::string_view text);

// The value of a hexadecimal digit in either case, or -1 for any other character.
int hexDigitValue(char c);

// The text without control characters and spaces at both ends.
std::string_view trimmed(std::string_view text);

} // namespace markup
