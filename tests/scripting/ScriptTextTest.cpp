/*
 * Tests the text helpers used when scripts are written into a page. FirstFreeNumber finds the
 * smallest number not yet used after a prefix, and EscapeForScriptString keeps text from closing a
 * single-quoted script string. LinesToBlanks joins lines with blanks, PatchBodyTag adds load and
 * unload code to a BODY tag, and TemplateText ends every line with CR LF.
 */
#include "scripting/ScriptText.h"

#include <gtest/gtest.h>

using namespace scripting;

TEST(ScriptText, FirstFreeNumberCountsEveryNumberADigitRunStartsWith) {
    struct Case {
        const char* name;
        const char* document;
        const char* prefix;
        int expected;
    } cases[] = {
        {"empty page", "", "liste", 1},
        {"LISTE10 takes 1 and 10", "<SELECT NAME=\"LISTE10\">", "liste", 2},
        {"gaps are filled first", "liste1 liste3", "liste", 2},
        {"a prefix inside a longer word counts", "<B>myliste1</B>liste2", "liste", 3},
        {"no digits take nothing", "liste listeA", "liste", 1},
        {"image names", "listeimg1 listeimg2 listeimg4", "listeimg", 3},
        {"huge numbers are ignored", "img99999999 img1", "img", 2},
    };
    // Matching ignores case and where the prefix starts. Each digit run after the prefix marks as
    // used every number that is a leading part of it: "LISTE10" takes 1 and 10, so 2 is the first
    // free number. A run too large to count is ignored, and a prefix without digits takes nothing.
    for (const Case& c : cases)
        EXPECT_EQ(FirstFreeNumber(c.document, c.prefix), c.expected) << c.name;
    EXPECT_EQ(FirstFreeName("img1", "img"), "img2");
}

TEST(ScriptText, EscapeForScriptStringKeepsTheStringClosed) {
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    } cases[] = {
        {"double quotes", "He said \"hi\"", "He said \\'hi\\'"},
        {"single quote", "O'Brien.gif", "O\\'Brien.gif"},
        {"backslash", "C:\\new", "C:\\\\new"},
        {"trailing backslash", "end\\", "end\\\\"},
        {"end of script", "a</SCRIPT>b", "a<\\/SCRIPT>b"},
        {"plain", "Hello", "Hello"},
    };
    // Double quotes turn into escaped single quotes, and "</" gets a backslash so the text cannot
    // end the SCRIPT element early.
    for (const Case& c : cases)
        EXPECT_EQ(EscapeForScriptString(c.text), c.expected) << c.name;
}

TEST(ScriptText, LinesToBlanks) {
    EXPECT_EQ(LinesToBlanks("one\r\ntwo\nthree\r"), "one two three");
}

TEST(ScriptText, PatchBodyTagPutsCodeFirstOrAppendsTheAttribute) {
    const BodyEvents events{"go();", " onLoad=\"go();\"", "stop();", " onUnload=\"stop()\""};
    struct Case {
        const char* name;
        const char* tag;
        const char* expected;
    } cases[] = {
        {"no handlers", "<BODY BGCOLOR=\"#FFFFFF\">",
         "<BODY BGCOLOR=\"#FFFFFF\" onLoad=\"go();\" onUnload=\"stop()\">"},
        {"both handlers, any case", "<body OnLoad=\"init()\" ONUNLOAD=\"bye()\">",
         "<body OnLoad=\"go();init()\" ONUNLOAD=\"stop();bye()\">"},
        {"load only", "<BODY onLoad=\"init()\">",
         "<BODY onLoad=\"go();init()\" onUnload=\"stop()\">"},
    };
    // Missing attributes are added before the closing '>'. An attribute already present, found in
    // any letter case, gets the new code put in front of its value, and its own spelling is kept.
    for (const Case& c : cases)
        EXPECT_EQ(PatchBodyTag(c.tag, events), c.expected) << c.name;
}

TEST(ScriptText, TemplateTextEndsEveryLineInCrLf) {
    EXPECT_EQ(TemplateText(""), "");
    // A missing final line end is added, and an empty text stays empty.
    EXPECT_EQ(TemplateText("a\nb"), "a\r\nb\r\n");
    EXPECT_EQ(TemplateText("a\r\n\r\nb\r\n"), "a\r\n\r\nb\r\n");
}
