/*
 * Checks the HTML writers for frames. floatingFrameTag writes a single IFRAME. framesetLines walks
 * a FrameTree and returns CR LF-ended FRAMESET and FRAME lines, indented two spaces per level; in
 * no-frames mode the root's closing tag becomes a NOFRAMES line. placeFrameset chooses where in a
 * page the frameset goes, and the box rules filter typed property values. Trees are built with
 * FrameTree splits, so the percentages written follow its pixel sizes.
 */
#include "designers/FrameWriter.h"
#include "designers/FrameBoxRules.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace designers;

namespace {

// Gives a frame a name and a source built from it, so everyFrameNamed holds and each FRAME line
// shows both.
void name(FrameNode& frame, const std::string& text) {
    frame.properties.name = text;
    frame.properties.source = text + ".htm";
}

// Each line already ends in CR LF, so plain concatenation rebuilds the text.
std::string joined(const std::vector<std::string>& lines) {
    return std::accumulate(lines.begin(), lines.end(), std::string());
}

// The root split once into columns, named left and main.
FrameTree twoColumns() {
    // 603 wide leaves two 300-pixel columns, so the first is written as 50%.
    FrameTree tree(603, 403);
    tree.splitCurrent(FrameSplit::Columns);
    name(*tree.root().first, "left");
    name(*tree.root().second, "main");
    return tree;
}

} // namespace

// Default properties write only SRC, then NAME. Each non-default field adds its attribute in the
// order shown. The width is written as a percentage, while the height, with heightInPercent
// cleared, is in pixels. A quote in a value becomes &quot; and > becomes &gt;.
TEST(FloatingFrame, WritesOnlyWhatDiffersFromTheDefaults) {
    FrameProperties defaults;
    defaults.name = "news";
    defaults.source = "news.htm";
    EXPECT_EQ(floatingFrameTag(defaults), "<IFRAME SRC=\"news.htm\" NAME=\"news\">");

    FrameProperties all = defaults;
    all.scrolling = FrameScrolling::No;
    all.marginWidth = 0;
    all.marginHeight = 4;
    all.frameBorder = false;
    all.alignment = FrameAlignment::Right;
    all.width = 50;
    all.height = 200;
    all.heightInPercent = false;
    all.verticalSpace = 3;
    all.horizontalSpace = 5;
    EXPECT_EQ(floatingFrameTag(all),
              "<IFRAME SRC=\"news.htm\" NAME=\"news\" SCROLLING=\"No\" MARGINWIDTH=0 "
              "MARGINHEIGHT=4 FRAMEBORDER=\"No\" ALIGN=right WIDTH=50% HEIGHT=200 VSPACE=3 "
              "HSPACE=5>");

    FrameProperties quote = defaults;
    quote.source = "a\">b.htm";
    EXPECT_EQ(floatingFrameTag(quote), "<IFRAME SRC=\"a&quot;&gt;b.htm\" NAME=\"news\">");
}

// The -120 drag leaves the first column at 180 of 600 pixels, written as 30%, and the second as *.
// With noFrames true the list ends with an opening NOFRAMES line instead of a closing FRAMESET.
TEST(Frameset, TwoColumnsAtThirtyPercentInNoFramesMode) {
    FrameTree tree = twoColumns();
    tree.moveDivider(tree.root(), -120);
    EXPECT_EQ(framesetLines(tree.root(), {}, true),
              (std::vector<std::string>{
                  "<FRAMESET COLS=\"30%,*\">\r\n", "  <FRAME NAME=\"left\" SRC=\"left.htm\">\r\n",
                  "  <FRAME NAME=\"main\" SRC=\"main.htm\">\r\n", "<NOFRAMES>\r\n"}));
}

// Each row changes one property of a fresh two-column tree and checks only the FRAMESET line. A
// fixed width replaces that child's size and the other child becomes *. A fixed height is ignored
// for a column split. Frameset attributes follow the size list in the order FRAMESPACING, BORDER,
// FRAMEBORDER, BORDERCOLOR.
TEST(Frameset, SplitSizesAndAttributes) {
    struct Case {
        const char* name;
        void (*change)(FrameTree&);
        const char* firstLine;
    } cases[] = {
        {"fixed first width", [](FrameTree& t) { t.root().first->properties.fixedWidth = 200; },
         "<FRAMESET COLS=\"200,*\">\r\n"},
        {"fixed second width", [](FrameTree& t) { t.root().second->properties.fixedWidth = 200; },
         "<FRAMESET COLS=\"*,200\">\r\n"},
        {"fixed height ignored for columns",
         [](FrameTree& t) { t.root().first->properties.fixedHeight = 90; },
         "<FRAMESET COLS=\"50%,*\">\r\n"},
        {"frameset attributes",
         [](FrameTree& t) {
             FrameProperties& set = t.root().properties;
             set.frameSpacing = 0;
             set.framesetBorder = 1;
             set.frameBorder = false;
             set.borderColour = 0x00AB12; // blue 0, green 0xAB, red 0x12
         },
         "<FRAMESET COLS=\"50%,*\" FRAMESPACING=0 BORDER=1 FRAMEBORDER=\"No\" "
         "BORDERCOLOR=\"#12AB00\">\r\n"},
    };
    for (const Case& c : cases) {
        FrameTree tree = twoColumns();
        c.change(tree);
        EXPECT_EQ(framesetLines(tree.root(), {}, false).front(), c.firstLine) << c.name;
    }
}

// NAME and SRC come first, then SCROLLING, the margins, a valueless NORESIZE, FRAMEBORDER and
// BORDERCOLOR. 0xFF, the lowest byte, is written as red, giving #FF0000.
TEST(Frameset, FrameLineWritesEveryAttributeInOrder) {
    FrameTree tree = twoColumns();
    FrameProperties& frame = tree.root().first->properties;
    frame.scrolling = FrameScrolling::Yes;
    frame.marginWidth = 1;
    frame.marginHeight = 2;
    frame.noResize = true;
    frame.frameBorder = false;
    frame.borderColour = 0xFF;
    EXPECT_EQ(framesetLines(tree.root(), {}, false)[1],
              "  <FRAME NAME=\"left\" SRC=\"left.htm\" SCROLLING=\"Yes\" MARGINWIDTH=1 "
              "MARGINHEIGHT=2 NORESIZE FRAMEBORDER=\"No\" BORDERCOLOR=\"#FF0000\">\r\n");
}

// Each split divides the current frame, which is always the previous first child. Names come from
// top-left corners. The first row split gives (403 - 3) / 2 = 200, so the second row starts at
// 203; the inner 200 splits into 98 and 99, so its second starts at 101. The first child is
// written before the second. onLoad and onUnload appear only on the outermost FRAMESET.
TEST(Frameset, ThreeLevelsIndentAndEventsOnTheOutermostLineOnly) {
    FrameTree tree(603, 403);
    tree.splitCurrent(FrameSplit::Rows);
    tree.splitCurrent(FrameSplit::Columns);
    tree.splitCurrent(FrameSplit::Rows);
    for (FrameNode* frame : tree.frames())
        name(*frame,
             "f" + std::to_string(frame->rect.left) + "_" + std::to_string(frame->rect.top));
    FramesetEvents events{"start()", "stop()"};
    EXPECT_EQ(joined(framesetLines(tree.root(), events, false)),
              "<FRAMESET ROWS=\"50%,*\" onLoad=\"start()\" onUnload=\"stop()\">\r\n"
              "  <FRAMESET COLS=\"50%,*\">\r\n"
              "    <FRAMESET ROWS=\"50%,*\">\r\n"
              "      <FRAME NAME=\"f0_0\" SRC=\"f0_0.htm\">\r\n"
              "      <FRAME NAME=\"f0_101\" SRC=\"f0_101.htm\">\r\n"
              "    </FRAMESET>\r\n"
              "    <FRAME NAME=\"f303_0\" SRC=\"f303_0.htm\">\r\n"
              "  </FRAMESET>\r\n"
              "  <FRAME NAME=\"f0_203\" SRC=\"f0_203.htm\">\r\n"
              "</FRAMESET>\r\n");
}

// Every leaf needs both a name and a source. An unsplit tree with an empty record fails too.
TEST(Frameset, EveryFrameNeedsANameAndASource) {
    FrameTree tree = twoColumns();
    EXPECT_TRUE(everyFrameNamed(tree.root()));
    tree.root().second->properties.source.clear();
    EXPECT_FALSE(everyFrameNamed(tree.root()));
    FrameTree single(100, 100);
    EXPECT_FALSE(everyFrameNamed(single.root()));
}

// The first row places the frameset at 25: "<HTML>\r\n" is 8 characters and "<head></head>\r\n" 15
// more, and two spaces precede <body>. NOFRAMES is chosen because a closing body exists. Without
// one, placement is the start of the line after </HEAD> (23). If </HEAD> ends the text, placement
// is the end (15) with a line break first. After a lone <HEAD> line it is 8, and otherwise the
// caret.
TEST(Frameset, Placement) {
    struct Case {
        const char* name;
        const char* page;
        int caret;
        FramesetPlacement placed;
    } cases[] = {
        {"body wrapped in noframes",
         "<HTML>\r\n<head></head>\r\n  <body>\r\nx\r\n</BODY>\r\n",
         0,
         {25, true, false}},
        {"no closing body: after the head",
         "<HTML><HEAD>\r\n</HEAD>\r\n<BODY>\r\n",
         0,
         {23, false, false}},
        {"head end on the last line", "<HEAD>\r\n</HEAD>", 0, {15, false, true}},
        {"only a head start", "<HEAD>\r\n<TITLE>t</TITLE>\r\n", 0, {8, false, false}},
        {"neither: at the caret", "plain text\r\n", 5, {5, false, false}},
    };
    for (const Case& c : cases) {
        const FramesetPlacement placed = placeFrameset(c.page, c.caret);
        EXPECT_EQ(placed.position, c.placed.position) << c.name;
        EXPECT_EQ(placed.noFrames, c.placed.noFrames) << c.name;
        EXPECT_EQ(placed.lineBreakFirst, c.placed.lineBreakFirst) << c.name;
    }
    // The position just after the closing body tag, matched without case: 8 characters for
    // "<body>\r\n" plus 7 for "</Body>" gives 15.
    EXPECT_EQ(noFramesClosingPosition("<body>\r\n</Body>\r\n"), 15);
}

TEST(Frameset, WithoutNoFramesTheRootClosesTheFrameset) {
    FrameTree tree = twoColumns();
    EXPECT_EQ(framesetLines(tree.root(), {}, false).back(), "</FRAMESET>\r\n");
}

// The same typed text goes through four box rules. nonNegativeOr keeps numbers from 0 up and
// otherwise gives the fallback 16. frameSpacingRule also keeps negative numbers and a lone minus,
// but gives 2 for other text. rangeOrEmpty keeps 1 to the limit and empties the rest, so 150
// passes 9999 but not 100. The 11-digit text is rejected by all four.
TEST(FrameBoxRules, KeepWhatTheBoxesAllow) {
    struct Case {
        const char* typed;
        std::string margin, spacing, size, percent;
    } cases[] = {
        {"12", "12", "12", "12", "12"},   {"0", "0", "0", "", ""},
        {"-3", "16", "-3", "", ""},       {"-", "16", "-", "", ""},
        {"abc", "16", "2", "", ""},       {"", "16", "2", "", ""},
        {"150", "150", "150", "150", ""}, {"99999999999", "16", "2", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nonNegativeOr(c.typed, 16), c.margin) << c.typed;
        EXPECT_EQ(frameSpacingRule(c.typed), c.spacing) << c.typed;
        EXPECT_EQ(rangeOrEmpty(c.typed, 9999), c.size) << c.typed;
        EXPECT_EQ(rangeOrEmpty(c.typed, 100), c.percent) << c.typed;
    }
}
