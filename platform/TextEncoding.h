#pragma once
// The two encodings a document's bytes can be in, and the UTF-8 facts the program needs about
// them. Plain C++: the text core reads these as well as the windows.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class TextEncoding { Windows1252, Utf8 };

// The encoding's name as the status bar shows it: "Windows-1252" or "UTF-8".
const char* textEncodingName(TextEncoding encoding);

namespace windows1252 {

// The code point of a byte; the five bytes the code page leaves unassigned stand for themselves.
char32_t codeOf(unsigned char byte);
// The byte of a code point, or nothing when the code page has no such character.
std::optional<char> byteOf(char32_t code);

} // namespace windows1252

namespace utf8 {

// The length of the well-formed sequence that starts at bytes[pos] (1 to 4), or 0 when the byte
// there does not start one (a stray continuation byte, an overlong form, a surrogate, a code
// point beyond U+10FFFF or a sequence cut short).
std::size_t sequenceLength(std::string_view bytes, std::size_t pos);

// The code point of the well-formed sequence at bytes[pos]; call only where sequenceLength > 0.
char32_t decodeAt(std::string_view bytes, std::size_t pos);

// The UTF-8 bytes of a code point (U+FFFD for a surrogate or one beyond U+10FFFF).
std::string encode(char32_t code);

bool isValid(std::string_view bytes);

} // namespace utf8
