// Any bytes as a document file: the encoding decision agrees with the bytes, the UTF-8 walk steps
// forward inside the text and decodes what it encodes, case changes keep valid UTF-8 valid and
// every byte in its place, and references written for a UTF-8 page come back as the characters.

#include "markup/CharacterConversion.h"
#include "platform/DocumentEncoding.h"
#include "platform/TextEncoding.h"
#include "platform/Utf8Case.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool holds) {
    if (!holds)
        std::abort();
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

void checkDecision(std::string_view bytes) {
    const EncodingDecision decision = decideEncoding(bytes);
    const std::string_view body = withoutByteOrderMark(bytes);
    check(body.data() + body.size() == bytes.data() + bytes.size());
    check(decision.byteOrderMark == startsWith(bytes, kUtf8ByteOrderMark));
    check(decision.byteOrderMark == (body.size() + kUtf8ByteOrderMark.size() == bytes.size()));
    if (decision.byteOrderMark)
        check(decision.encoding == TextEncoding::Utf8);
    if (decision.encoding == TextEncoding::Utf8 && !decision.byteOrderMark)
        check(declaresUtf8(bytes) || utf8::isValid(bytes));
    if (decision.metaOverruled)
        check(decision.encoding == TextEncoding::Utf8 && declaredCharset(bytes).has_value());
    if (const auto charset = declaredCharset(bytes)) {
        check(!charset->empty());
        for (const char c : *charset)
            check(c < 'A' || c > 'Z');
    }
}

// Steps through the bytes one well-formed sequence (or one stray byte) at a time; returns whether
// every step was a well-formed sequence.
bool walkSequences(std::string_view bytes) {
    bool valid = true;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t length = utf8::sequenceLength(bytes, pos);
        check(length <= 4 && length <= bytes.size() - pos);
        utf8::isWordCharacterAt(bytes, pos);
        utf8::isWordCharacterBefore(bytes, pos + 1);
        if (length == 0) {
            valid = false;
            ++pos;
            continue;
        }
        check(utf8::encode(utf8::decodeAt(bytes, pos)) == bytes.substr(pos, length));
        pos += length;
    }
    return valid;
}

void checkCase(std::string_view bytes, bool valid) {
    for (const std::string& changed :
         {utf8::upperCase(bytes), utf8::lowerCase(bytes), utf8::toggledCase(bytes)}) {
        check(changed.size() == bytes.size());
        if (valid)
            check(utf8::isValid(changed));
    }
}

// A control character of U+0080 to U+009F, whose number the way back reads as a Windows-1252
// character or leaves alone, or a capital C with cedilla, whose "&Ccedil;" the return table does
// not hold.
bool hasCharacterNotReturned(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size(); pos += utf8::sequenceLength(bytes, pos)) {
        const char32_t code = utf8::decodeAt(bytes, pos);
        if ((code >= 0x80 && code <= 0x9F) || code == 0xC7)
            return true;
    }
    return false;
}

// A valid UTF-8 page comes back from its references as it was, unless it already held a
// reference of its own (an "&") or a character that is not returned.
void checkReferences(std::string_view bytes, bool valid) {
    const markup::TransformResult written = markup::ConvertCharactersUtf8(bytes);
    const markup::TransformResult returned = markup::ReturnToCharactersUtf8(written.text);
    if (!valid)
        return;
    check(utf8::isValid(written.text) && utf8::isValid(returned.text));
    if (bytes.find('&') == std::string_view::npos && !hasCharacterNotReturned(bytes)) {
        check(returned.text == bytes);
        check(returned.count == written.count);
    }
}

void checkWindows1252(std::string_view bytes) {
    const std::string utf8Text = utf8FromWindows1252(bytes);
    check(utf8::isValid(utf8Text));
    check(windows1252FromUtf8(utf8Text) == bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkDecision(bytes);
    const bool valid = walkSequences(bytes);
    check(valid == utf8::isValid(bytes));
    checkCase(bytes, valid);
    checkReferences(bytes, valid);
    checkWindows1252(bytes);
    return 0;
}
