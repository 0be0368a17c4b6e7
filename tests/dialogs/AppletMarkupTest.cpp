/*
 * Checks the applet markup helpers in both directions. buildApplet turns AppletFields into the
 * pieces of an APPLET element: the start tag, its line end as a piece of its own, one indented
 * line per PARAM, and the end tag. readApplet parses a captured element back, taking values it
 * cannot match from the fields passed as current. readAppletTree turns an indented list file into
 * nodes with a depth and an applet flag, and readAppletScript reads a script file's help number,
 * sub-folder and class files from its first two lines.
 */
#include "dialogs/AppletMarkup.h"

#include <gtest/gtest.h>

using namespace dialogs;

TEST(AppletMarkup, BuildsTheElement) {
    AppletFields clock;
    clock.code = "Clock.class";
    clock.name = "my clock";
    clock.params = {"<PARAM NAME=\"bg\" VALUE=\"FFFFFF\">"};
    // The blank in the name is dropped, so "my clock" becomes "myclock", and a width and height
    // left untouched come out as 320 and 240. Each PARAM is indented by two blanks and carries its
    // own CRLF.
    EXPECT_EQ(buildApplet(clock),
              (std::vector<std::string>{
                  "<APPLET CODE=\"Clock.class\" NAME=\"myclock\" WIDTH=320 HEIGHT=240>", "\r\n",
                  "  <PARAM NAME=\"bg\" VALUE=\"FFFFFF\">\r\n", "</APPLET>\r\n"}));

    AppletFields all;
    all.codeBase = "classes/";
    all.code = "A \"b\".class";
    all.alt = "No Java";
    all.align = 2;
    all.width = "";
    all.height = "50";
    all.hspace = "4";
    all.vspace = "6";
    all.mayScript = true;
    // An empty width is left out rather than written as WIDTH=, align 2 writes ALIGN=top, quotes
    // in CODE become &quot;, and MAYSCRIPT is a bare word with no value.
    EXPECT_EQ(buildApplet(all), (std::vector<std::string>{
                                    "<APPLET CODEBASE=\"classes/\" CODE=\"A &quot;b&quot;.class\" "
                                    "ALT=\"No Java\" ALIGN=top HEIGHT=50 HSPACE=4 VSPACE=6 "
                                    "MAYSCRIPT>",
                                    "\r\n", "</APPLET>\r\n"}));
}

TEST(AppletMarkup, ReadsACapturedElement) {
    AppletFields current;
    // Align 5 is the fallback. A value that matches no known keyword keeps it, while an element
    // with no ALIGN at all reads as kAlignToTheLeft.
    current.align = 5;
    struct Case {
        const char* row;
        const char* element;
        std::string code;
        std::string width;
        std::string height;
        int align;
    } cases[] = {
        {"quoted code", "<applet code=\"Clock.class\" width=100>\r\n</applet>", "Clock.class",
         "100", "", kAlignToTheLeft},
        {"unquoted code ends at the blank", "<applet code=Clock.class width=100></applet>",
         "Clock.class", "100", "", kAlignToTheLeft},
        {"known alignment", "<APPLET CODE=\"a b.class\" ALIGN=Middle></APPLET>", "a b.class", "",
         "", 1},
        {"unknown alignment keeps the list", "<APPLET CODE=a ALIGN=sideways></APPLET>", "a", "", "",
         5},
    };
    for (const Case& c : cases) {
        const AppletFields read = readApplet(c.element, current);
        EXPECT_EQ(read.code, c.code) << c.row;
        EXPECT_EQ(read.width, c.width) << c.row;
        EXPECT_EQ(read.height, c.height) << c.row;
        EXPECT_EQ(read.align, c.align) << c.row;
    }
    // PARAM elements are kept verbatim in either case, and NAME, ALT and a bare MAYSCRIPT are read
    // whether quoted or not.
    const AppletFields withParams = readApplet(
        "<APPLET CODE=\"c\" NAME=clk ALT=\"no java\" MAYSCRIPT>\r\n<param name=x value=y>\r\n"
        "<PARAM NAME=\"a\" VALUE=\"b\"></APPLET>");
    EXPECT_EQ(withParams.params, (std::vector<std::string>{"<param name=x value=y>",
                                                           "<PARAM NAME=\"a\" VALUE=\"b\">"}));
    EXPECT_EQ(withParams.name, "clk");
    EXPECT_EQ(withParams.alt, "no java");
    EXPECT_TRUE(withParams.mayScript);
}

TEST(AppletMarkup, TreeFileDepthsAndApplets) {
    // Each leading tab or blank is one level, but a line may be at most one level deeper than the
    // one before, so the four tabs of "Too deep" give depth 2. Empty and blank-only lines give no
    // node, and a bare "\n" ends a line as well as CRLF.
    const std::vector<AppletNode> nodes = readAppletTree("Clocks\r\n\tClock\r\n\t\t\t\tToo deep\r\n"
                                                         "\r\n  \r\nText effects\r\n Ticker\n"
                                                         " Fade\r\nLonely");
    const std::vector<std::pair<std::string, int>> expected = {
        {"Clocks", 0}, {"Clock", 1}, {"Too deep", 2}, {"Text effects", 0},
        {"Ticker", 1}, {"Fade", 1},  {"Lonely", 0}};
    ASSERT_EQ(nodes.size(), expected.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i].text, expected[i].first);
        EXPECT_EQ(nodes[i].depth, expected[i].second) << nodes[i].text;
    }
    // A node is an applet when the next node is not deeper than it, so the last line, "Lonely",
    // counts as one.
    EXPECT_FALSE(nodes[0].applet);
    EXPECT_FALSE(nodes[1].applet) << "a line too deep hangs under the line before";
    EXPECT_TRUE(nodes[2].applet);
    EXPECT_TRUE(nodes[4].applet);
    EXPECT_TRUE(nodes[6].applet);
    EXPECT_TRUE(readAppletTree("").empty());
}

// Line one is the help context, 0 when it is not a number. Line two names the class files, split
// on ";" with empty entries dropped. The folder part of the first file, with backslashes turned
// into slashes, becomes the sub-folder. Later lines are ignored, and missing lines leave the
// defaults.
TEST(AppletMarkup, ScriptFileContextAndClassList) {
    struct Case {
        const char* row;
        const char* text;
        int context;
        std::string subFolder;
        std::vector<std::string> classes;
    } cases[] = {
        {"sub-folder with a slash",
         "12\r\nclock/Clock.class;Hand.class\r\n<APPLET>",
         12,
         "clock/",
         {"Clock.class", "Hand.class"}},
        {"sub-folder with a backslash", "3\nfx\\fade\\Fade.class\n", 3, "fx/fade/", {"Fade.class"}},
        {"no sub-folder, no number", "help\r\nA.class;;B.class", 0, "", {"A.class", "B.class"}},
        {"one line only", "7", 7, "", {}},
        {"empty", "", 0, "", {}},
    };
    for (const Case& c : cases) {
        const AppletScript script = readAppletScript(c.text);
        EXPECT_EQ(script.helpContext, c.context) << c.row;
        EXPECT_EQ(script.subFolder, c.subFolder) << c.row;
        EXPECT_EQ(script.classFiles, c.classes) << c.row;
    }
}
