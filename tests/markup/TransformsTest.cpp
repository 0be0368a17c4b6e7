// The whole-document transforms: character conversion and its way back, tag compression, and the
// references of the special characters grid.

#include "markup/CharacterConversion.h"
#include "markup/CharsetTable.h"
#include "markup/TagCompression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <set>
#include <vector>

using namespace markup;

namespace {

// The way back as it reads step by step: each name's first occurrence replaced (with the
// semicolon after it) again and again, searching from the start every time.
TransformResult returnStepByStep(std::string text) {
    int count = 0;
    // Table order matters: every occurrence of one name is replaced before the next name is looked
    // for, and each search starts again from position 0.
    for (std::size_t i = 0; i < ReturnTableSize(); ++i) {
        const ReturnStep& step = ReturnTable()[i];
        for (std::size_t at = text.find(step.name); at != std::string::npos;
             at = text.find(step.name)) {
            std::size_t length = step.name.size();
            // At most one semicolon right after the name is taken. The size check keeps a name at
            // the very end of the text from reading past it.
            if (at + length < text.size() && text[at + length] == ';')
                ++length;
            // The name, and its semicolon when there is one, become the single byte
            // step.character, and each replacement adds one to count.
            text.replace(at, length, 1, step.character);
            ++count;
        }
    }
    return {text, count};
}

// Builds every byte from 128 to 255 once, in rising order.
std::string allHighCharacters() {
    std::string text;
    for (int code = 128; code < 256; ++code)
        text += static_cast<char>(code);
    return text;
}

} // namespace

TEST(CharacterConversion, TableOfReferences) {
    // Each row pairs a byte with its expected reference. An empty reference means the byte has
    // none and is kept as it is: 128, 152, 160 and plain ASCII, for example.
    const std::pair<int, const char*> rows[] = {
        {153, "&#153;"},  {161, "&#161;"},   {168, "&#168;"},  {169, "&copy;"},   {170, "&#170;"},
        {171, "&#171;"},  {174, "&reg;"},    {176, "&#176;"},  {191, "&#191;"},   {192, "&Agrave;"},
        {198, "&AElig;"}, {199, "&Ccedil;"}, {208, "&ETH;"},   {216, "&Oslash;"}, {222, "&THORN;"},
        {223, "&szlig;"}, {240, "&eth;"},    {254, "&thorn;"}, {255, "&yuml;"},   {128, ""},
        {152, ""},        {154, ""},         {160, ""},        {172, ""},         {173, ""},
        {175, ""},        {215, ""},         {247, ""},        {'a', ""},         {'&', ""},
    };
    for (const auto& [code, reference] : rows)
        EXPECT_EQ(CharacterReference(static_cast<unsigned char>(code)), reference) << code;
    // Every letter from 192 has a named reference, every kept symbol from 161 its number.
    for (int code = 161; code < 256; ++code) {
        const std::string_view reference = CharacterReference(static_cast<unsigned char>(code));
        // From 161 upward, only 172, 173, 175, 215 and 247 lack a reference. Bytes above 191 get a
        // named reference, and the rest get a numeric one, except 169 and 174, which are named.
        const bool kept = code == 172 || code == 173 || code == 175 || code == 215 || code == 247;
        EXPECT_EQ(reference.empty(), kept) << code;
        if (code > 191 && !kept) {
            // A named reference is '&', a letter and at least two more characters; &ETH; has five.
            EXPECT_TRUE(reference.size() > 3 &&
                        std::isalpha(static_cast<unsigned char>(reference[1])))
                << code;
        } else if (!kept && code != 169 && code != 174) {
            EXPECT_EQ(reference, "&#" + std::to_string(code) + ";");
        }
    }
}

TEST(CharacterConversion, CommentsAndExamplesAreLeftAlone) {
    struct Row {
        const char* name;
        std::string text;
        std::string converted;
        int count;
    };
    // Bytes inside comments and upper-case XMP blocks stay raw, even markup inside them, while
    // lower-case xmp guards nothing. An unclosed comment keeps everything after its opening. count
    // holds only the references that were written.
    const Row rows[] = {
        {"body", "caf\xe9", "caf&eacute;", 1},
        {"comment", "<!-- \xe9 -->\xe9", "<!-- \xe9 -->&eacute;", 1},
        {"example", "<XMP>\xe9<B>\xe9</B></XMP>\xe9", "<XMP>\xe9<B>\xe9</B></XMP>&eacute;", 1},
        {"lower-case xmp", "<xmp>\xe9</xmp>", "<xmp>&eacute;</xmp>", 1},
        {"comment right after another", "<!--\xe9--><!--\xe9-->\xa9",
         "<!--\xe9--><!--\xe9-->&copy;", 1},
        {"empty comment", "<!---->\xe9", "<!---->&eacute;", 1},
        {"unclosed comment", "\xe9<!-- \xe9\xe9", "&eacute;<!-- \xe9\xe9", 1},
        {"symbols", "\x99 \xae \xd7 \x80", "&#153; &reg; \xd7 \x80", 2},
        {"nothing to convert", "<P>plain &amp; simple</P>", "<P>plain &amp; simple</P>", 0},
        {"empty", "", "", 0},
    };
    for (const Row& row : rows) {
        const TransformResult result = ConvertCharacters(row.text);
        EXPECT_EQ(result.text, row.converted) << row.name;
        EXPECT_EQ(result.count, row.count) << row.name;
    }
}

TEST(CharacterConversion, ReturnGivesBackEveryCharacterButCCedilla) {
    // The leading x and the trailing comment frame all 128 high bytes. After converting and
    // returning, only the C-cedilla reference remains, because &Ccedil is not in the return table;
    // that is why back.count is one less.
    const std::string original = "x" + allHighCharacters() + "<!-- -->";
    const TransformResult converted = ConvertCharacters(original);
    const TransformResult back = ReturnToCharacters(converted.text);
    std::string expected = original;
    expected.replace(expected.find('\xc7'), 1, "&Ccedil;");
    EXPECT_EQ(back.text, expected);
    EXPECT_EQ(back.count, converted.count - 1);
}

TEST(CharacterConversion, ReturnCases) {
    struct Row {
        const char* name;
        std::string text;
        std::string returned;
        int count;
    };
    // Names match case-sensitively, with or without their semicolon, even inside comments and
    // longer words. Some numeric references such as &#146; and &#147; also return as characters,
    // while &amp;, &lt; and &#160; stay as written.
    const Row rows[] = {
        {"inside a comment", "<!-- &eacute; -->", "<!-- \xe9 -->", 1},
        {"code 146 never written by the conversion", "it&#146;s", "it's", 1},
        {"quotes", "&#147;a&#148;", "\"a\"", 2},
        {"without its semicolon", "&eacute x", "\xe9 x", 1},
        {"one semicolon only", "&copy;;", "\xa9;", 1},
        {"case matters", "&EACUTE; &Ccedil;", "&EACUTE; &Ccedil;", 0},
        {"name inside a longer word", "&regular", "\xaeular", 1},
        {"other references kept", "&amp; &lt; &#160; &#1", "&amp; &lt; &#160; &#1", 0},
        {"at the very end", "a&yuml", "a\xff", 1},
        {"adjacent", "&auml;&ouml&uuml;", "\xe4\xf6\xfc", 3},
    };
    for (const Row& row : rows) {
        const TransformResult result = ReturnToCharacters(row.text);
        EXPECT_EQ(result.text, row.returned) << row.name;
        EXPECT_EQ(result.count, row.count) << row.name;
    }
}

// The one-pass return must give what the table gives applied step by step.
TEST(CharacterConversion, ReturnMatchesTheStepByStepTable) {
    // The table holds 94 distinct names, and &Ccedil is not among them. The random texts mix these
    // names, each name without its last character, and bits of references, to hit near misses.
    ASSERT_EQ(ReturnTableSize(), 94u);
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < ReturnTableSize(); ++i)
        names.insert(ReturnTable()[i].name);
    EXPECT_EQ(names.size(), ReturnTableSize());
    EXPECT_EQ(names.count("&Ccedil"), 0u);

    std::vector<std::string> pieces = {"&", ";", "#", "1", "4", "x", " ", "E", "e", "&#14"};
    for (std::string_view name : names) {
        pieces.emplace_back(name);
        pieces.emplace_back(name.substr(0, name.size() - 1));
    }
    // A fixed seed makes the 2000 twelve-piece texts the same on every run, so a failing text can
    // be reproduced.
    std::mt19937 random(20261212);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = 0; i < 12; ++i)
            text += pieces[pick(random)];
        const TransformResult expected = returnStepByStep(text);
        const TransformResult result = ReturnToCharacters(text);
        // ASSERT stops at the first text that differs and prints it.
        ASSERT_EQ(result.text, expected.text) << text;
        ASSERT_EQ(result.count, expected.count) << text;
    }
}

TEST(CharacterConversion, Utf8PagesConvertByCodePointBothWays) {
    struct Row {
        const char* name;
        std::string text;      // UTF-8
        std::string converted; // ConvertCharactersUtf8 of text
        int count;
    };
    // ConvertCharactersUtf8 writes a named reference when the table has one and a decimal code
    // point otherwise, including code points above U+FFFF. ReturnToCharactersUtf8 must then give
    // back the exact original UTF-8 bytes.
    const Row rows[] = {
        {"named letter", "caf\xC3\xA9", "caf&eacute;", 1},
        {"Cyrillic by number", "\xD0\x96", "&#1046;", 1},
        {"em dash and snowman", "a\xE2\x80\x94\xE2\x98\x83", "a&#8212;&#9731;", 2},
        {"beyond the basic plane", "\xF0\x9F\x98\x80", "&#128512;", 1},
        {"named symbol", "\xC2\xA9", "&copy;", 1},
        {"comment kept", "<!-- \xD0\x96 -->\xD0\x96", "<!-- \xD0\x96 -->&#1046;", 1},
    };
    for (const Row& row : rows) {
        const TransformResult converted = ConvertCharactersUtf8(row.text);
        EXPECT_EQ(converted.text, row.converted) << row.name;
        EXPECT_EQ(converted.count, row.count) << row.name;
        const std::string back = ReturnToCharactersUtf8(row.converted).text;
        EXPECT_EQ(back, row.text) << row.name;
    }
}

TEST(CharacterConversion, Utf8ReturnWritesUtf8AndLeavesMarkupAlone) {
    struct Row {
        const char* name;
        std::string text;
        std::string returned;
    };
    // Hex and decimal references become UTF-8. References to ASCII code points, to surrogates, to
    // values past U+10FFFF, with no digits, or with overlong digit runs are kept as written.
    const Row rows[] = {
        {"hex reference", "&#x416;", "\xD0\x96"},
        {"without semicolon", "&#1046 x", "\xD0\x96 x"},
        {"named from the table", "&eacute;&#153;", "\xC3\xA9\xE2\x84\xA2"},
        {"ASCII references stay markup", "&#60;&#38;&#x3C;", "&#60;&#38;&#x3C;"},
        {"no code point", "&#xD800; &#1114112; &#;", "&#xD800; &#1114112; &#;"},
        {"more digits than are read", "&#x00000416A; &#000001046;", "&#x00000416A; &#000001046;"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ReturnToCharactersUtf8(row.text).text, row.returned) << row.name;
    // A byte that does not form valid UTF-8 is copied through unchanged.
    EXPECT_EQ(ConvertCharactersUtf8("bad \xE9 byte").text, "bad \xE9 byte")
        << "invalid bytes are kept exactly";
}

TEST(CharacterConversion, ProgressRisesToTheEnd) {
    const std::string text(1000, '\xe9');
    // Both byte-based transforms accept a progress callback. The values must start at 0, never
    // fall, reach at least 99, and number at most 101.
    for (auto transform : {&ConvertCharacters, &ReturnToCharacters}) {
        std::vector<int> seen;
        transform(text, [&](int percent) { seen.push_back(percent); });
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), 0);
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        EXPECT_GE(seen.back(), 99);
        EXPECT_LE(seen.size(), 101u);
    }
}

TEST(TagCompression, SqueezesBlanksBetweenTagsOnly) {
    // Worked rows: each CR LF outside a tag becomes one space, and a run of plain spaces shrinks
    // to one. A CR LF inside a tag and spaces inside braces stay as they are.
    const std::pair<std::string, std::string> rows[] = {
        {"a\r\nb", "a b"},
        {"two  spaces", "two spaces"},
        {"<A\r\nHREF=x>", "<A\r\nHREF=x>"},
        {"{  }", "{  }"},
        {"<P>\r\n   <B>x</B>  \r\n\r\n", "<P> <B>x</B>   "},
        {"\r\n\r\na", "  a"},
        {"<TD> </TD>", "<TD> </TD>"},
        {"", ""},
    };
    for (const auto& [text, compressed] : rows)
        EXPECT_EQ(CompressTags(text), compressed) << text;
}

TEST(CharsetTable, CellsAndTheirReferences) {
    std::set<std::string> texts;
    // Every cell of the kCharsetRows by kCharsetColumns grid must have a non-empty reference, and
    // the cell texts must give 96 distinct strings.
    for (int row = 0; row < kCharsetRows; ++row)
        for (int column = 0; column < kCharsetColumns; ++column) {
            const std::string text = CharsetCellText(row, column);
            texts.insert(text);
            EXPECT_FALSE(CellReference(text).empty()) << row << "," << column;
        }
    EXPECT_EQ(texts.size(), 96u);
    // Cell 0,0 holds a plain space, and its reference is the numeric &#160;.
    EXPECT_EQ(CharsetCellText(0, 0), " ");
    EXPECT_EQ(CellReference(" "), "&#160;");
    EXPECT_EQ(CellReference(CharsetCellText(0, 3)), "&amp;");
    EXPECT_EQ(CellReference(CharsetCellText(0, 4)), "&quot;");
    EXPECT_EQ(CellReference(CharsetCellText(0, 1)), "&lt;");
    // Some cells show a short text instead of a single character, such as tm at 11,3, which maps
    // to &#153;.
    EXPECT_EQ(CharsetCellText(11, 3), "tm");
    EXPECT_EQ(CellReference("tm"), "&#153;");
    EXPECT_EQ(CellReference(CharsetCellText(2, 1)), "&Eacute;");
    EXPECT_EQ(CellReference(CharsetCellText(9, 4)), "&szlig;");
    EXPECT_EQ(CellReference(CharsetCellText(11, 2)), "&copy;");
    EXPECT_EQ(CellReference(CharsetCellText(15, 5)), "&#184;");
    // Empty text has no reference, and row 16 gives an empty cell text.
    EXPECT_EQ(CellReference(""), "");
    EXPECT_EQ(CharsetCellText(16, 0), "");
}
