/*
 * Windows-1252 is mapped both ways with one 32-entry table for bytes 0x80 to 0x9F; every other
 * byte is its own code point. For UTF-8, sequenceLength checks the well-formedness of one
 * sequence. decodeAt and isValid build on that check, and encode produces the bytes of a code
 * point.
 */
#include "platform/TextEncoding.h"

#include <array>

const char* textEncodingName(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? "UTF-8" : "Windows-1252";
}

namespace windows1252 {
namespace {

// Unicode code points of bytes 0x80..0x9F; the five unassigned bytes map to themselves.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char32_t codeOf(unsigned char byte) {
    // Outside 0x80..0x9F the byte is its own code point, e.g. 0xE9 gives U+00E9.
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

std::optional<char> byteOf(char32_t code) {
    // These code points are identical to their bytes.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    // The table index i becomes byte 0x80 + i; the five self-mapped entries are found here too.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == code)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

} // namespace windows1252

namespace utf8 {
namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::size_t sequenceLength(std::string_view bytes, std::size_t pos) {
    const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(pos);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;  // bounds of the second byte, which rule out overlong forms,
    unsigned char high = 0xBF; // surrogates and code points beyond U+10FFFF
    // C0 and C1 could only start overlong two-byte forms, and F5 and above would exceed U+10FFFF,
    // so they fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 needs a second byte of at least A0 (below U+0800 is overlong); ED may not exceed 9F
        // (D800 to DFFF are surrogates).
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 needs at least 90 (below U+10000 is overlong); F4 may not exceed 8F, which keeps the
        // code point at most U+10FFFF.
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // Length is checked before any byte past pos is read; a second byte within low..high is a
    // continuation byte as well.
    if (bytes.size() - pos < length || at(pos + 1) < low || at(pos + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!isContinuation(at(pos + i)))
            return 0;
    return length;
}

char32_t decodeAt(std::string_view bytes, std::size_t pos) {
    const std::size_t length = sequenceLength(bytes, pos);
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    // For ASCII, and for an ill-formed byte, the lead byte itself is returned.
    if (length <= 1)
        return lead;
    // The mask keeps the payload bits of the lead byte: 0x1F for length 2, 0x0F for 3 and 0x07 for
    // 4. For example, C3 A9 gives (0x03 << 6) | 0x29 = U+00E9.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(bytes[pos + i]) & 0x3F);
    return code;
}

std::string encode(char32_t code) {
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        code = 0xFFFD;
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // For example, U+00E9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

bool isValid(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();) {
        // ASCII bytes skip the full sequence check.
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t length = sequenceLength(bytes, pos);
        // A single ill-formed sequence makes the whole text invalid; empty text is valid.
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

} // namespace utf8
