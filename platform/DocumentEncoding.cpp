/*
 * Decides a document's encoding from its bytes and converts text between Windows-1252 and UTF-8.
 * The META scan works on a lower-cased copy of the first 4 KB. It looks inside each <meta ...> tag
 * for the word charset and reads the value after its "=". decideEncoding then weighs the
 * byte-order mark, that declaration and a validity test of the bytes, in that order.
 */
#include "platform/DocumentEncoding.h"

#include <cctype>

namespace {

constexpr std::size_t kMetaWindow = 4096;

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// The charset named by "charset=" at pos in a META tag's text: quotes and spaces around it
// skipped, up to a quote, a space, ';' or the tag's end.
std::string charsetValueAt(std::string_view tag, std::size_t pos) {
    // Skips the seven letters of "charset"; pos is where find located them in the tag.
    pos += 7; // "charset"
    while (pos < tag.size() && isSpace(tag[pos]))
        ++pos;
    // A "charset" not followed by "=" gives an empty value, and declaredCharset then moves on to
    // the next META tag.
    if (pos >= tag.size() || tag[pos] != '=')
        return {};
    ++pos;
    while (pos < tag.size() && (isSpace(tag[pos]) || tag[pos] == '"' || tag[pos] == '\''))
        ++pos;
    const std::size_t start = pos;
    while (pos < tag.size() && !isSpace(tag[pos]) && tag[pos] != '"' && tag[pos] != '\'' &&
           tag[pos] != ';' && tag[pos] != '>' && tag[pos] != '/')
        ++pos;
    return std::string(tag.substr(start, pos - start));
}

bool hasMultiByteSequence(std::string_view bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

bool namesUtf8(const std::string& charset) {
    return charset == "utf-8" || charset == "utf8";
}

} // namespace

std::optional<std::string> declaredCharset(std::string_view bytes) {
    const std::string head = lowerCase(bytes.substr(0, kMetaWindow));
    for (std::size_t meta = head.find("<meta"); meta != std::string::npos;
         meta = head.find("<meta", meta + 5)) {
        const std::size_t end = head.find('>', meta);
        // Without a closing ">", the tag runs to the end of the 4 KB window.
        const std::string_view tag =
            std::string_view(head).substr(meta, end == std::string::npos ? end : end - meta);
        // Only the first "charset" in a tag is read: content="text/html; charset=UTF-8" gives
        // "utf-8", lower-cased because head is.
        const std::size_t charset = tag.find("charset");
        if (charset == std::string_view::npos)
            continue;
        std::string value = charsetValueAt(tag, charset);
        if (!value.empty())
            return value;
    }
    return std::nullopt;
}

bool declaresUtf8(std::string_view bytes) {
    const std::optional<std::string> charset = declaredCharset(bytes);
    return charset && namesUtf8(*charset);
}

EncodingDecision decideEncoding(std::string_view bytes) {
    EncodingDecision decision;
    // When the mark is present, neither the META tags nor the rest of the bytes are examined.
    if (bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
        decision.encoding = TextEncoding::Utf8;
        decision.byteOrderMark = true;
        return decision;
    }
    const std::optional<std::string> charset = declaredCharset(bytes);
    if (charset && namesUtf8(*charset)) {
        decision.encoding = TextEncoding::Utf8;
        return decision;
    }
    // Pure ASCII stays Windows-1252, where both encodings give the same bytes. A valid sequence
    // such as C3 A9 switches to UTF-8, and a META tag that named another charset is then marked as
    // overruled.
    if (hasMultiByteSequence(bytes) && utf8::isValid(bytes)) {
        decision.encoding = TextEncoding::Utf8;
        decision.metaOverruled = charset.has_value();
    }
    return decision;
}

std::string_view withoutByteOrderMark(std::string_view bytes) {
    if (bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    return bytes;
}

std::string utf8FromWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Only bytes 0x80 and above change, each to the two or three bytes of its UTF-8 form, so
        // the reserve is a lower bound.
        if (byte < 0x80)
            out += c;
        else
            out += utf8::encode(windows1252::codeOf(byte));
    }
    return out;
}

std::string windows1252FromUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf8::sequenceLength(text, pos);
        // Bytes for which sequenceLength gives 0 or 1 are copied unchanged, one at a time.
        if (length <= 1) {
            out += text[pos++];
            continue;
        }
        const char32_t code = utf8::decodeAt(text, pos);
        // U+3042, which Windows-1252 lacks, becomes "&#12354;".
        if (const std::optional<char> byte = windows1252::byteOf(code))
            out += *byte;
        else
            out += "&#" + std::to_string(static_cast<unsigned long>(code)) + ";";
        pos += length;
    }
    return out;
}
