#include "platform/Codec.h"

#include <array>
#include <optional>
#include <string>

namespace codec {
namespace {

// Unicode code points of bytes 0x80..0x9F; the five unassigned bytes map to themselves.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte of a Windows-1252 character, or nothing when the code page has no such character.
std::optional<char> toByte(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == code)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// The code point starting at text[i], advancing i past it. A surrogate without its partner is
// not a character: it stands for the replacement character.
char32_t nextCodePoint(const QString& text, qsizetype& i) {
    const char16_t unit = text.at(i++).unicode();
    if (QChar::isHighSurrogate(unit) && i < text.size() &&
        QChar::isLowSurrogate(text.at(i).unicode()))
        return QChar::surrogateToUcs4(unit, text.at(i++).unicode());
    if (QChar::isSurrogate(unit))
        return 0xFFFD;
    return unit;
}

} // namespace

QString toQt(std::string_view cp1252) {
    QString out(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
    QChar* dst = out.data();
    for (unsigned char byte : cp1252)
        *dst++ = QChar(byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t(byte));
    return out;
}

std::string fromQt(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size();) {
        const char32_t code = nextCodePoint(text, i);
        if (const std::optional<char> byte = toByte(code))
            out += *byte;
        else
            out += "&#" + std::to_string(static_cast<unsigned long>(code)) + ";";
    }
    return out;
}

std::optional<std::string> exactFromQt(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size();) {
        const std::optional<char> byte = toByte(nextCodePoint(text, i));
        if (!byte)
            return std::nullopt;
        out += *byte;
    }
    return out;
}

} // namespace codec
