/*
 * Checks how a document's encoding is decided and how UTF-8 is handled byte by byte.
 * decideEncoding looks first for a UTF-8 byte-order mark, then for a META charset within the first
 * 4096 bytes, and last at whether the bytes form valid multi-byte UTF-8. Its EncodingDecision
 * reports the encoding, whether the mark was present, and whether a META was overruled by the
 * bytes. The utf8 helpers measure, decode and encode single sequences, and the two whole-text
 * converters move documents between UTF-8 and Windows-1252 without dropping characters.
 */
#include "platform/DocumentEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Valid multi-byte UTF-8, so the byte test can pick UTF-8 when no mark or META decides.
const std::string kCyrillic = "\xD0\x9F\xD1\x80\xD0\xB8"; // "При"

} // namespace

TEST(DocumentEncoding, DecidedFromMarkThenMetaThenBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
        bool byteOrderMark;
        bool metaOverruled;
    } cases[] = {
        {"byte-order mark", "\xEF\xBB\xBFplain", TextEncoding::Utf8, true, false},
        {"mark beats a Latin META", "\xEF\xBB\xBF<META charset=\"windows-1252\">\xE9",
         TextEncoding::Utf8, true, false},
        {"META charset", "<meta charset=\"utf-8\">plain", TextEncoding::Utf8, false, false},
        {"META http-equiv",
         "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">",
         TextEncoding::Utf8, false, false},
        {"spacing and quotes", "<Meta  Charset = 'Utf-8' >", TextEncoding::Utf8, false, false},
        {"unquoted, closed at once", "<meta charset=utf-8/>", TextEncoding::Utf8, false, false},
        {"UTF-8 META over invalid bytes", "<meta charset=utf-8>caf\xE9", TextEncoding::Utf8, false,
         false},
        {"META beyond the first 4 KB", std::string(4096, ' ') + "<meta charset=utf-8>",
         TextEncoding::Windows1252, false, false},
        {"valid multi-byte bytes", "<P>" + kCyrillic, TextEncoding::Utf8, false, false},
        {"invalid bytes", "caf\xE9 " + kCyrillic, TextEncoding::Windows1252, false, false},
        {"overlong form", "\xC0\xAF", TextEncoding::Windows1252, false, false},
        {"cut-off sequence at the end", "ab\xE2\x82", TextEncoding::Windows1252, false, false},
        {"pure ASCII", "<P>plain</P>", TextEncoding::Windows1252, false, false},
        {"empty", "", TextEncoding::Windows1252, false, false},
        {"Latin META over UTF-8 bytes",
         "<meta content=\"text/html; charset=iso-8859-1\">" + kCyrillic, TextEncoding::Utf8, false,
         true},
        {"Latin META over Latin bytes", "<meta charset=windows-1252>caf\xE9",
         TextEncoding::Windows1252, false, false},
    };
    for (const Case& c : cases) {
        // The cases fix these rules. A META naming UTF-8 is kept even over invalid bytes, while a
        // Latin META gives way to valid multi-byte UTF-8 and sets metaOverruled. A META starting
        // at offset 4096 is not seen. Text that is pure ASCII, empty, overlong or cut off
        // mid-sequence falls back to Windows-1252.
        const EncodingDecision decision = decideEncoding(c.bytes);
        EXPECT_EQ(decision.encoding, c.encoding) << c.name;
        EXPECT_EQ(decision.byteOrderMark, c.byteOrderMark) << c.name;
        EXPECT_EQ(decision.metaOverruled, c.metaOverruled) << c.name;
    }
    // Only the three-byte mark at the start is removed; text without it comes back unchanged.
    EXPECT_EQ(withoutByteOrderMark("\xEF\xBB\xBFx"), "x");
    EXPECT_EQ(withoutByteOrderMark("x"), "x");
}

TEST(DocumentEncoding, Utf8SequencesAreCheckedAndDecodedByCodePoint) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t length; // of the sequence at 0; 0 when none starts there
        char32_t code;
    } cases[] = {
        {"ASCII", "A", 1, 0x41},
        {"two bytes", "\xC3\xA9", 2, 0xE9},
        {"three bytes", "\xE2\x98\x83", 3, 0x2603},
        {"four bytes", "\xF0\x9F\x98\x80", 4, 0x1F600},
        {"stray continuation", "\xA9", 0, 0},
        {"surrogate", "\xED\xA0\x80", 0, 0},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
        {"overlong three bytes", "\xE0\x80\xAF", 0, 0},
        {"cut short", "\xE2\x98", 0, 0},
    };
    for (const Case& c : cases) {
        // sequenceLength gives 0 for every malformed start here: a stray continuation byte, an
        // encoded surrogate, a code point above U+10FFFF, an overlong form and a sequence cut off
        // by the end of the string.
        EXPECT_EQ(utf8::sequenceLength(c.bytes, 0), c.length) << c.name;
        if (c.length > 0) {
            EXPECT_EQ(utf8::decodeAt(c.bytes, 0), c.code) << c.name;
            // decodeAt and encode are only checked where a sequence is valid, and encode must give
            // back exactly the input bytes, so it always writes the shortest form.
            EXPECT_EQ(utf8::encode(c.code), c.bytes) << c.name;
        }
    }
}

TEST(DocumentEncoding, ConversionBetweenTheEncodingsLosesNoCharacter) {
    // Every byte maps to a character, so 0x81 still produces a two-byte sequence rather than being
    // dropped.
    EXPECT_EQ(utf8FromWindows1252("caf\xE9 \x80 \x81"), "caf\xC3\xA9 \xE2\x82\xAC \xC2\x81");
    // A character Windows-1252 cannot hold becomes a decimal reference, as in the codec.
    EXPECT_EQ(windows1252FromUtf8("caf\xC3\xA9 \xE2\x82\xAC \xD0\x96"), "caf\xE9 \x80 &#1046;");
    // Here a string holding an invalid UTF-8 byte comes back byte for byte.
    EXPECT_EQ(windows1252FromUtf8("bad \xE9 byte"), "bad \xE9 byte");
}
