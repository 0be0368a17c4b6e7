// The custom buttons' text core: comma texts, shortcut texts, the profile file and the ten
// slots kept in it.

#include "custom/CommaText.h"
#include "custom/CustomButtonsIni.h"
#include "custom/IniFile.h"
#include "custom/ShortcutText.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// One row of the round-trip table. text is the editor text and comma is what toCommaText must
// write for it. readBack is what joinLines must rebuild from comma; it differs from text only
// where line ends are normalised or a final one is dropped.
struct CommaCase {
    const char* name;
    std::string text;
    std::string comma;
    std::string readBack; // the text the comma text gives back
};

// Each row is checked three ways: the written comma text, the text rebuilt from it, and whether
// fromCommaText yields the same lines as textLines. Lines holding a quote, comma, tab or blank are
// quoted, with inner quotes doubled. Bare LF and bare CR each end a line as CR LF does. A final
// line end adds no empty line. A single empty line is written as two quotes, so it stays distinct
// from no lines. A byte above 127 alone does not cause quoting.
TEST(CommaText, WritesAndReadsBackEveryForm) {
    const CommaCase cases[] = {
        {"two lines", "<P ALIGN=center>\r\n</P>", "\"<P ALIGN=center>\",</P>",
         "<P ALIGN=center>\r\n</P>"},
        {"no lines", "", "", ""},
        {"one empty line", "\r\n", "\"\"", ""},
        {"inner quotes", "<FONT COLOR=\"red\">", "\"<FONT COLOR=\"\"red\"\">\"",
         "<FONT COLOR=\"red\">"},
        {"blank", "<CENTER>\r\ntwo words\r\n</CENTER>", "<CENTER>,\"two words\",</CENTER>",
         "<CENTER>\r\ntwo words\r\n</CENTER>"},
        {"comma", "a,b", "\"a,b\"", "a,b"},
        {"tab", "a\tb", "\"a\tb\"", "a\tb"},
        {"every line end", "a\nb\rc\r\nd", "a,b,c,d", "a\r\nb\r\nc\r\nd"},
        {"final line end", "x\r\n", "x", "x"},
        {"empty inner line", "a\r\n\r\nb", "a,,b", "a\r\n\r\nb"},
        {"high bytes stay bare", "caf\xe9", "caf\xe9", "caf\xe9"},
    };
    for (const CommaCase& row : cases) {
        EXPECT_EQ(toCommaText(row.text), row.comma) << row.name;
        EXPECT_EQ(joinLines(fromCommaText(row.comma)), row.readBack) << row.name;
        EXPECT_EQ(fromCommaText(row.comma), textLines(row.text)) << row.name;
    }
}

// Hand-edited values need not follow the writer's quoting. Text after a closing quote joins the
// same line, so "ab"cd gives abcd. An unterminated quote runs to the end and takes commas
// literally. A trailing comma or a lone comma adds an empty line. Four quotes read as one quote
// character.
TEST(CommaText, ReadsHandEditedValues) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"\"ab\"cd,ef", {"abcd", "ef"}},
        {"\"unterminated, still", {"unterminated, still"}},
        {"a,", {"a", ""}},
        {",", {"", ""}},
        {"\"\"\"\"", {"\""}},
    };
    for (const auto& [value, lines] : cases)
        EXPECT_EQ(fromCommaText(value), lines) << value;
}

// CTRL and SHIFT may come in either order, each at most once, joined by plus signs and followed by
// one upper-case letter or digit. Function keys, lower case, ALT, a bare key and a repeated
// modifier give no shortcut. The rows show the field order key, ctrl, shift: SHIFT+A gives {'A',
// false, true}.
TEST(ShortcutText, OnlyModifiersThenOneDigitOrLetterNameAKey) {
    struct Case {
        std::string text;
        std::optional<KeyShortcut> shortcut;
    };
    const Case cases[] = {
        {"CTRL+5", KeyShortcut{'5', true, false}},
        {"CTRL+SHIFT+K", KeyShortcut{'K', true, true}},
        {"SHIFT+CTRL+K", KeyShortcut{'K', true, true}},
        {"SHIFT+A", KeyShortcut{'A', false, true}},
        {"CTRL+0", KeyShortcut{'0', true, false}},
        {"F5", std::nullopt},
        {"CTRL+F5", std::nullopt},
        {"CTRL+", std::nullopt},
        {"", std::nullopt},
        {"K", std::nullopt},
        {"CTRL+k", std::nullopt},
        {"CTRL+CTRL+5", std::nullopt},
        {"ALT+5", std::nullopt},
    };
    for (const Case& row : cases)
        EXPECT_EQ(ParseShortcutText(row.text), row.shortcut) << row.text;
}

// A lower-case letter is shown upper case. With neither modifier held, or with a zero or
// punctuation key, the text is empty.
TEST(ShortcutText, TheFieldShowsTheHeldModifiersAndTheKey) {
    struct Case {
        bool ctrl, shift;
        char key;
        std::string text;
    };
    const Case cases[] = {
        {true, true, 'K', "CTRL+SHIFT+K"},
        {true, false, '5', "CTRL+5"},
        {false, true, 'k', "SHIFT+K"},
        {false, false, 'K', ""},
        {true, false, 0, ""},
        {true, false, '-', ""},
    };
    for (const Case& row : cases)
        EXPECT_EQ(shortcutTextForKey(row.ctrl, row.shift, row.key), row.text) << row.text;
}

// Section and key names match without case and are trimmed, while a value keeps everything after
// the first '=', spaces and quotes included. A repeated key keeps its first value. A repeated
// section is not merged, so Icon in the second [button1] is not found. Lines before any section
// and lines starting with a semicolon give no values. Only the first '=' splits, so Key=a=b gives
// a=b.
TEST(IniFile, ReadsNamesWithoutCaseAndValuesUnchanged) {
    const IniFile file = IniFile::parse("junk=1\r\n"
                                        "[Button1]\r\n"
                                        "; a comment=no\r\n"
                                        "  hint = \"quoted\", kept \r\n"
                                        "Hint=second\r\n"
                                        "no equals sign\n"
                                        "[button1]\n"
                                        "Icon=7\n"
                                        "[ Other ]\n"
                                        "Key=a=b");
    EXPECT_EQ(file.value("BUTTON1", "HINT"), " \"quoted\", kept ");
    EXPECT_EQ(file.value("Button1", "Icon"), std::nullopt); // the first section counts
    EXPECT_EQ(file.value("other", "key"), "a=b");
    EXPECT_EQ(file.value("Button1", "; a comment"), std::nullopt);
    EXPECT_EQ(file.value("", "junk"), std::nullopt);
}

// setValue matches section and key without case and replaces the value in place, keeping the
// written names and their order. A missing section is appended together with its key. The CR LF in
// a value becomes two spaces, so each key stays on one line and parsing the written text gives the
// same text back.
TEST(IniFile, SetValueKeepsTheRestAndValuesStayOneLine) {
    IniFile file = IniFile::parse("[A]\r\nx=1\r\ny=2\r\n");
    file.setValue("a", "X", "new");
    file.setValue("B", "z", "line\r\nbreak");
    EXPECT_EQ(file.text(), "[A]\r\nx=new\r\ny=2\r\n[B]\r\nz=line  break\r\n");
    EXPECT_EQ(IniFile::parse(file.text()).text(), file.text());
}

// Leading blanks and a sign are accepted, and reading stops at the first non-digit, so 12abc gives
// 12. No digits give 0. Numbers beyond int are clamped to INT_MAX or INT_MIN rather than wrapped.
TEST(IniFile, ProfileIntegers) {
    const std::pair<std::string, int> cases[] = {
        {"2", 2},
        {" 1", 1},
        {"x", 0},
        {"", 0},
        {"-3", -3},
        {"12abc", 12},
        {"+4", 4},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(profileInteger(text), number) << text;
}

// The three filled slots cover commas, quotes, CR LF, a title with outer blanks and a
// 5000-character line, and all must compare equal after writing, printing and parsing again.
// Content is stored as a comma text, so Button1's inner quotes are doubled. The empty slots 4 to
// 10 are still written, each with an empty Hint.
TEST(CustomButtonsIni, EveryFieldSurvivesTheFile) {
    CustomButtons buttons;
    buttons[0] = {"Red font", "CTRL+1", "<FONT COLOR=\"#FF0000\">", "</FONT>", kIconTagPair};
    buttons[1] = {"Centre, twice", "CTRL+SHIFT+K", "<CENTER>\r\ntwo words, \"quoted\"\r\n</CENTER>",
                  "", kIconCup};
    buttons[2] = {" Long ", "SHIFT+Z", std::string(5000, 'x') + " " + std::string(10, ','), "",
                  kIconKey};
    IniFile file;
    writeCustomButtons(file, buttons);
    const IniFile reread = IniFile::parse(file.text());
    EXPECT_EQ(readCustomButtons(reread), buttons);
    EXPECT_EQ(reread.value("Button1", "Content"), "\"<FONT COLOR=\"\"#FF0000\"\">\"");
    for (int slot = 4; slot <= 10; ++slot)
        EXPECT_EQ(reread.value("Button" + std::to_string(slot), "Hint"), "") << slot;
}

// Reading stops at the first slot whose Hint is missing or empty. Button3 has none, so Button4 is
// never read even though it has a hint. A non-numeric Icon reads as 0, as profileInteger gives.
// Button2's Content and ContentEnd each keep only their first line.
TEST(CustomButtonsIni, ReadingStopsAtTheFirstEmptyHintAndTakesIconsAsProfilesDo) {
    const IniFile file = IniFile::parse("[Button1]\nHint=one\nIcon=abc\nContent=a,b\n"
                                        "[Button2]\nHint=two\nIcon=2\nContent=\"<B>\",<I>\n"
                                        "ContentEnd=</B>,</I>\n"
                                        "[Button3]\nIcon=1\n"
                                        "[Button4]\nHint=never shown\n");
    const CustomButtons buttons = readCustomButtons(file);
    EXPECT_EQ(usedSlotCount(buttons), 2);
    EXPECT_EQ(buttons[0].icon, 0);
    EXPECT_EQ(buttons[0].content, "a\r\nb");
    EXPECT_EQ(buttons[1].content, "<B>"); // a tag pair keeps one line
    EXPECT_EQ(buttons[1].contentEnd, "</B>");
    EXPECT_EQ(buttons[3].title, "");
}

// Because 7919 is odd, i * 7919 modulo 256 runs through all 256 byte values every 256 steps. The
// 4096 bytes therefore hold each value 16 times, including line ends, brackets and '='. A quote
// left open at the end of the file still yields its text.
TEST(CustomButtonsIni, AnyBytesReadWithoutHarm) {
    std::string bytes;
    for (int i = 0; i < 4096; ++i)
        bytes += static_cast<char>((i * 7919) % 256);
    const CustomButtons fromJunk = readCustomButtons(IniFile::parse(bytes));
    EXPECT_LE(usedSlotCount(fromJunk), kCustomButtonCount);
    const CustomButtons unfinished =
        readCustomButtons(IniFile::parse("[Button1]\nHint=x\nContent=\"open"));
    EXPECT_EQ(unfinished[0].content, "open");
}

} // namespace
