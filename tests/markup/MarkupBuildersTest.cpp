// The pure builders of the markup commands: the tag command table, the Font Color texts, the tag
// name under the caret and the letter and case rules they use.

#include "markup/CaretTagName.h"
#include "markup/CommandIds.h"
#include "markup/FontColour.h"
#include "markup/MarkupText.h"
#include "markup/TagCommands.h"

#include <gtest/gtest.h>

#include <set>

using namespace markup;

// Each row pins one table entry by its id: the opening and closing text, and whether it wraps the
// selection or only inserts. Every Insert row here has an empty closing, and Paragraph inserts
// while ParagraphLeft wraps.
TEST(TagCommands, RowsOfTheTable) {
    struct Row {
        int id;
        const char* opening;
        const char* closing;
        EditKind kind;
    };
    const Row rows[] = {
        {cmd::Bold, "<B>", "</B>", EditKind::Wrap},
        {cmd::AlignLeft, "<DIV ALIGN=left>", "</DIV>", EditKind::Wrap},
        {cmd::Preformatted40, "<PRE WIDTH=40>", "</PRE>", EditKind::Wrap},
        {cmd::LineBreak, "<BR>", "", EditKind::Insert},
        {cmd::LineBreakClearAll, "<BR CLEAR=all>", "", EditKind::Insert},
        {cmd::NoLineBreak, "<NOBR>", "</NOBR>", EditKind::Wrap},
        {cmd::Paragraph, "<P>", "", EditKind::Insert},
        {cmd::ParagraphLeft, "<P ALIGN=left>", "</P>", EditKind::Wrap},
        {cmd::Comment, "<!-- ", " -->", EditKind::Wrap},
        {cmd::Heading1, "<H1>", "</H1>", EditKind::Wrap},
        {cmd::Heading6, "<H6>", "</H6>", EditKind::Wrap},
        {cmd::FontSizeMinus7, "<FONT SIZE=-7>", "</FONT>", EditKind::Wrap},
        {cmd::FontSizeMinus1, "<FONT SIZE=-1>", "</FONT>", EditKind::Wrap},
        {cmd::FontSizePlus1, "<FONT SIZE=+1>", "</FONT>", EditKind::Wrap},
        {cmd::FontSizePlus7, "<FONT SIZE=+7>", "</FONT>", EditKind::Wrap},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const TagCommand* command = findTagCommand(row.id);
        // ASSERT_NE returns from the whole test when an id has no entry, so command is never
        // dereferenced as null below.
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->opening, row.opening);
        EXPECT_EQ(command->closing, row.closing);
        EXPECT_EQ(command->kind, row.kind);
    }
}

TEST(TagCommands, OneRowPerMenuItemAndNoneForSubmenus) {
    std::set<int> ids;
    // insert().second is false for an id that was already seen, so a repeated row fails here and
    // names the id.
    for (const TagCommand& command : simpleTagCommands())
        EXPECT_TRUE(ids.insert(command.id).second) << "duplicate " << command.id;
    // The total is written as 22 other rows, plus the 6 headings, plus the 14 font sizes from
    // minus 7 to plus 7. The two loops below check that every id in those ranges has its row.
    EXPECT_EQ(ids.size(), 22u + 6u + 14u);
    for (int id = cmd::Heading1; id <= cmd::Heading6; ++id)
        EXPECT_TRUE(ids.count(id)) << id;
    for (int id = cmd::FontSizeMinus7; id <= cmd::FontSizePlus7; ++id)
        EXPECT_TRUE(ids.count(id)) << id;
    // Submenu ids have no row of their own, so findTagCommand gives nullptr for each of them.
    for (int submenu : {cmd::FontSizeMenu, cmd::HeadingMenu, cmd::PreformattedMenu,
                        cmd::LineBreakMenu, cmd::ParagraphMenu})
        EXPECT_EQ(findTagCommand(submenu), nullptr) << submenu;
}

TEST(FontColour, TextsAreUpperCaseRedGreenBlue) {
    // Each channel is two upper-case hex digits, in red, green, blue order: rgb(0x12, 0xAB, 0xEF)
    // gives 12ABEF.
    EXPECT_EQ(colourDigits(rgb(0x12, 0xAB, 0xEF)), "12ABEF");
    EXPECT_EQ(fontColourOpening(rgb(255, 0, 0)), "<FONT COLOR=\"#FF0000\">");
    // hashColour accepts '#' followed by exactly six hex digits in either case, and returns a
    // value that tests false when it refuses. The ASSERT guards the dereferences that follow.
    ASSERT_TRUE(hashColour("#00ff00"));
    EXPECT_EQ(*hashColour("#00ff00"), rgb(0, 255, 0));
    EXPECT_EQ(colourDigits(*hashColour("#00ff00")), "00FF00");
    EXPECT_EQ(*bareColour("0000Ff"), rgb(0, 0, 255));

    // Refused inputs: a non-hex digit, five or seven digits, a wrong or missing leading sign,
    // empty text, and a lone '#'.
    for (const char* refused : {"#00ff0g", "#00ff0", "#00ff000", "x00ff00", "", "#"})
        EXPECT_FALSE(hashColour(refused)) << refused;
    // bareColour wants exactly six hex digits and no '#'. So "#00ff0" fails even though it is six
    // characters long.
    for (const char* refused : {"00ff0", "00ff0g", "#00ff0", "00ff000"})
        EXPECT_FALSE(bareColour(refused)) << refused;
}

TEST(FontColour, WhatASelectionAsksFor) {
    struct Row {
        const char* selected;
        FontColourAction action;
        int hashOffset;
    };
    // An empty or plain selection wraps. Any '#' gives HashColour, with hashOffset at the first
    // '#', even with no digits after it. Exactly six hex characters give BareDigits. hashOffset is
    // -1 whenever there is no '#'.
    const Row rows[] = {
        {"", FontColourAction::Wrap, -1},
        {"some words", FontColourAction::Wrap, -1},
        {"COLOR=#00ff00", FontColourAction::HashColour, 6},
        {"#", FontColourAction::HashColour, 0},    // the digits may follow the selection
        {"a#b#", FontColourAction::HashColour, 1}, // the first "#"
        {"A0b1C2", FontColourAction::BareDigits, -1},
        {"A0b1C", FontColourAction::Wrap, -1},
        {"A0b1CX", FontColourAction::Wrap, -1},
        {"A0b1C2D", FontColourAction::Wrap, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.selected);
        const FontColourTarget target = fontColourTarget(row.selected);
        EXPECT_EQ(target.action, row.action);
        EXPECT_EQ(target.hashOffset, row.hashOffset);
    }
    // For BareDigits the preset is read from the selection itself: A0b1C2 gives red 0xA0, green
    // 0xB1 and blue 0xC2.
    EXPECT_EQ(fontColourTarget("A0b1C2").preset, rgb(0xA0, 0xB1, 0xC2));
}

TEST(CaretTagName, LettersAroundTheCaretAfterALessThanSign) {
    struct Row {
        const char* line;
        int column;
        const char* name;
    };
    // The name is the run of letters that touches the column, returned in upper case. It is given
    // only when a '<' sits directly before that run. An empty result means there is no tag name.
    const Row rows[] = {
        {"<table border=1>", 3, "TABLE"}, // inside the name
        {"<table border=1>", 6, "TABLE"}, // at its end
        {"<table border=1>", 1, "TABLE"}, // just after "<"
        {"x <a href=\"a\">", 4, "A"},     // a single letter
        {"<img src=x>", 11, ""},          // after ">"
        {"<IMG SRC=x>", 7, ""},           // an attribute name has no "<" before it
        {"TABLE", 3, ""},                 // a name at the line start
        {"<", 1, ""},                     // nothing after "<"
        {"<h1>", 2, "H"},                 // digits end the run
        {"<\xe9t\xe9>", 2, "\xc9T\xc9"},  // Windows-1252 letters, upper-cased
        {"<ul>", 99, ""},                 // a column past the line
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.line) + " @" + std::to_string(row.column));
        EXPECT_EQ(CaretTagName(row.line, row.column), row.name);
    }
}

TEST(CaretTagName, EditIsOfferedOnlyForWholeEditableNames) {
    // offersEditTag compares the whole name with a fixed set, so prefixes, suffixes, trailing
    // spaces, plurals and two names joined are all refused.
    for (const char* name : {"TABLE", "OBJECT", "HR", "IMG", "MAP", "APPLET", "BODY", "TITLE", "UL",
                             "OL", "MENU", "DL", "FORM", "INPUT", "SELECT", "TEXTAREA"})
        EXPECT_TRUE(offersEditTag(name)) << name;
    // Parts of those names, a run across two of them, and names no dialog edits.
    for (const char* name : {"", "P", "A", "B", "I", "U", "M", "BLE", "APP", "LE", "MG", "L",
                             "HR IMG", "DL ", "TABLES", "FONT", "TD", "FORMS", "OPTION"})
        EXPECT_FALSE(offersEditTag(name)) << name;
}

TEST(MarkupText, LettersAndCaseInWindows1252) {
    // ASCII letters and high bytes such as 0x8A, 0xAA and 0xB5 count as letters. 0x80, 0xA0, 0xD7
    // and 0xF7 do not.
    for (int c : {int('a'), int('Z'), 0x8A, 0x9F, 0xAA, 0xB5, 0xC0, 0xDF, 0xFF})
        EXPECT_TRUE(isLetter1252(static_cast<unsigned char>(c))) << c;
    for (int c : {int('1'), int('<'), int(' '), 0x80, 0xA0, 0xD7, 0xF7})
        EXPECT_FALSE(isLetter1252(static_cast<unsigned char>(c))) << c;

    // toggledCase upper-cases the whole text when any letter is lower case, and lower-cases it
    // only when every letter is already upper case. Non-letters stay as they are.
    EXPECT_EQ(toggledCase("abc"), "ABC");
    EXPECT_EQ(toggledCase("Abc"), "ABC");
    EXPECT_EQ(toggledCase("ABC"), "abc");
    EXPECT_EQ(toggledCase("<B> 1"), "<b> 1");
    EXPECT_EQ(toggledCase("\xe9t\xe9 \x9a\xff"), "\xc9T\xc9 \x8a\x9f");
    EXPECT_EQ(toggledCase("\xc9T\xc9 \x8a\x9f"), "\xe9t\xe9 \x9a\xff");
    EXPECT_EQ(toggledCase("\xdf"), "\xdf") << "sharp s has no upper case";

    // trimmed strips spaces and tabs at both ends, and text that is all blanks becomes empty.
    EXPECT_EQ(trimmed("  <!--\t"), "<!--");
    EXPECT_EQ(trimmed(" -->"), "-->");
    EXPECT_EQ(trimmed("   "), "");
}
