/*
 * Checks two text helpers. RemoveSpacesOutsideQuotes drops every space outside a double-quoted
 * run, and an unclosed quote keeps the rest of the text as it is. MakeIdentifier keeps letters,
 * digits and underscores, turns some accented letters into plain ones, leaves other high letters
 * alone and drops punctuation.
 */
#include "markup/IdentifierText.h"

#include <gtest/gtest.h>

using namespace markup;

TEST(IdentifierText, SpacesOutsideQuotesGo) {
    EXPECT_EQ(RemoveSpacesOutsideQuotes("<A NAME = \"a b\">"), "<ANAME=\"a b\">");
    EXPECT_EQ(RemoveSpacesOutsideQuotes("\"unclosed  quote"), "\"unclosed  quote");
}

TEST(IdentifierText, IdentifiersKeepLettersDigitsAndBaseLetters) {
    struct Case {
        const char* text;
        const char* identifier;
    } cases[] = {
        {"Chapter 1: intro", "Chapter1intro"},
        {"top_of_page", "top_of_page"},
        {"\xc9t\xe9 \xe0 la cr\xe8me", "Etealacreme"},
        {"\xc6\xd0\xde\xdf\xfe\xf0\xff\xd7\xf7", "ADDbbey"}, // Æ Ð Þ ß þ ð ÿ × ÷
        {"\x8a\x9c\xb5", "\x8a\x9c\xb5"},                    // other letters stay as they are
        {"a-b.c/d", "abcd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeIdentifier(c.text), c.identifier) << c.text;
}
