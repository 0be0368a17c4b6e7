/*
 * Checks how byte strings and QString convert into each other. By default each byte maps to one
 * character of a single-byte code page and back. Characters that page lacks become decimal numeric
 * character references, while exactFromQt returns std::nullopt for such text instead. A
 * TextEncoding argument picks UTF-8 or Windows-1252 for one call, and setDocumentEncoding sets the
 * encoding that documentFromQt and documentToQt use from then on.
 */
#include "platform/Codec.h"

#include <gtest/gtest.h>

TEST(Codec, RoundTripsEveryByte) {
    std::string all;
    // All 256 byte values go into one string, so the round trip shows the default code page gives
    // every byte a character of its own and maps it back.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(codec::fromQt(codec::toQt(all)), all);
    EXPECT_EQ(codec::exactFromQt(codec::toQt(all)), all);
}

// A character beyond the basic plane becomes one reference for the whole code point, not one per
// surrogate half, and a lone surrogate becomes the reference of the replacement character.
TEST(Codec, KeepsEveryCharacterTheCodePageCannotHold) {
    struct Case {
        const char* name;
        QString in;
        std::string out;
    } cases[] = {
        {"code page characters", QString::fromUtf8("€ é™"), "\x80 \xE9\x99"},
        {"Cyrillic and a snowman", QString::fromUtf8("Ж☃"), "&#1046;&#9731;"},
        {"CJK between text", QString::fromUtf8("a中b"), "a&#20013;b"},
        {"beyond the basic plane", QString::fromUtf8("x😀"), "x&#128512;"},
        {"a lone surrogate", QString(QChar(0xD800)) + "z", "&#65533;z"},
        {"NUL kept", QString(QChar(0)) + "a", std::string("\0a", 2)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codec::fromQt(c.in), c.out) << c.name;
}

TEST(Codec, ExactConversionRefusesWhatTheCodePageCannotHold) {
    EXPECT_EQ(codec::exactFromQt(QString::fromUtf8("caf\u00E9.html")), "caf\xE9.html");
    EXPECT_EQ(codec::exactFromQt(QString::fromUtf8("\u0416.html")), std::nullopt);
    EXPECT_EQ(codec::exactFromQt(QString::fromUtf8("a\U0001F600")), std::nullopt);
}

TEST(Codec, Utf8DocumentsCrossAsCharacters) {
    const std::string bytes = "\xD0\x96 \xE2\x80\x94 \xE2\x98\x83 \xF0\x9F\x98\x80";
    const QString text = codec::toQt(bytes, TextEncoding::Utf8);
    EXPECT_EQ(text, QString::fromUtf8("Ж — ☃ 😀"));
    EXPECT_EQ(codec::fromQt(text, TextEncoding::Utf8), bytes);
    EXPECT_EQ(codec::toQt("caf\xE9", TextEncoding::Utf8), QString::fromUtf8("caf\uFFFD"))
        << "an invalid byte shows as a replacement mark";
    EXPECT_EQ(codec::fromQt(QString(QChar(0xD800)), TextEncoding::Utf8), "\xEF\xBF\xBD");
    EXPECT_EQ(codec::fromQt(QString::fromUtf8("Ж"), TextEncoding::Windows1252), "&#1046;");
}

// The setting lasts past each call and past this test, which leaves it at Windows-1252.
TEST(Codec, DocumentTextFollowsTheActiveDocumentsEncoding) {
    codec::setDocumentEncoding(TextEncoding::Utf8);
    EXPECT_EQ(codec::documentFromQt(QString::fromUtf8("é")), "\xC3\xA9");
    EXPECT_EQ(codec::documentToQt("\xC3\xA9"), QString::fromUtf8("é"));
    codec::setDocumentEncoding(TextEncoding::Windows1252);
    EXPECT_EQ(codec::documentFromQt(QString::fromUtf8("é")), "\xE9");
    // Read as Windows-1252, the two UTF-8 bytes come out as two separate characters.
    EXPECT_EQ(codec::documentToQt("\xC3\xA9"), QString::fromUtf8("Ã©"));
}
