/*
 * Converts between document bytes and QString in both encodings, walking Qt strings by code point
 * so that a surrogate pair counts as one character. The Windows-1252 direction maps byte by byte
 * through windows1252::codeOf and byteOf. The UTF-8 direction uses Qt's decoder one way and
 * utf8::encode the other. One global encoding, set by setDocumentEncoding, decides what the
 * document* functions use, so it must be set before the active document's text passes through
 * them.
 */
#include "platform/Codec.h"

#include <optional>
#include <string>

namespace codec {
namespace {

// Stays Windows-1252 until setDocumentEncoding is first called.
TextEncoding g_documentEncoding = TextEncoding::Windows1252;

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

std::string utf8FromQt(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size();) {
        const char32_t code = nextCodePoint(text, i);
        // An ASCII code point is its own UTF-8 byte, so only the others go through utf8::encode.
        if (code < 0x80)
            out += static_cast<char>(code);
        else
            out += utf8::encode(code);
    }
    return out;
}

} // namespace

QString toQt(std::string_view cp1252) {
    // Each byte becomes exactly one UTF-16 unit, so the string is sized once and filled in place.
    QString out(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
    QChar* dst = out.data();
    for (unsigned char byte : cp1252)
        *dst++ = QChar(static_cast<char16_t>(windows1252::codeOf(byte)));
    return out;
}

std::string fromQt(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size();) {
        const char32_t code = nextCodePoint(text, i);
        // A character outside the BMP, such as U+1F600, arrives as one code point and is written
        // as "&#128512;", not as two references.
        if (const std::optional<char> byte = windows1252::byteOf(code))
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
        const std::optional<char> byte = windows1252::byteOf(nextCodePoint(text, i));
        if (!byte)
            return std::nullopt;
        out += *byte;
    }
    return out;
}

QString toQt(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Windows1252)
        return toQt(bytes);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string fromQt(const QString& text, TextEncoding encoding) {
    return encoding == TextEncoding::Windows1252 ? fromQt(text) : utf8FromQt(text);
}

void setDocumentEncoding(TextEncoding encoding) {
    g_documentEncoding = encoding;
}

TextEncoding documentEncoding() {
    return g_documentEncoding;
}

QString documentToQt(std::string_view bytes) {
    return toQt(bytes, g_documentEncoding);
}

std::string documentFromQt(const QString& text) {
    return fromQt(text, g_documentEncoding);
}

} // namespace codec
