/*
 * Checks the text the table writer produces: the line list of writeTable, the joined text of
 * tableText, and the order and spelling of each attribute. Also covered are the rules the size,
 * border, padding and spacing boxes apply to typed text, the three-dimensional frame table built
 * around some text, and whether a selection holds exactly one whole table.
 */
#include "designers/TableWriter.h"
#include "designers/Table3dMarkup.h"
#include "designers/TablePreview.h"
#include "designers/TableRecords.h"

#include <gtest/gtest.h>

using namespace designers;

namespace {

// A reset grid is the 2 by 2 table a new design starts with. A default-constructed grid holds a
// single cell.
TableGrid newTable() {
    TableGrid grid;
    grid.resetToNewTable();
    return grid;
}

} // namespace

TEST(TableWriter, NewTableIsTheTenLineDefault) {
    EXPECT_EQ(writeTable(TableProperties(), newTable()),
              (std::vector<std::string>{"<TABLE BORDER=0>\r\n", "  <TR>\r\n", "    <TD></TD>\r\n",
                                        "    <TD></TD>\r\n", "  </TR>\r\n", "  <TR>\r\n",
                                        "    <TD></TD>\r\n", "    <TD></TD>\r\n", "  </TR>\r\n",
                                        "</TABLE>\r\n"}));
}

// Each case gives a cell kind and alignment and the exact line written. For a header, 0 and 1 both
// write left and 2 writes nothing. For a data cell, 0 writes nothing and 2 writes center.
TEST(TableWriter, CellAlignmentDependsOnTheKind) {
    struct Case {
        CellKind kind;
        int align;
        const char* written;
    } cases[] = {
        {CellKind::Header, 0, "    <TH ALIGN=left></TH>\r\n"},
        {CellKind::Header, 1, "    <TH ALIGN=left></TH>\r\n"},
        {CellKind::Header, 2, "    <TH></TH>\r\n"},
        {CellKind::Header, 3, "    <TH ALIGN=right></TH>\r\n"},
        {CellKind::Data, 0, "    <TD></TD>\r\n"},
        {CellKind::Data, 1, "    <TD ALIGN=left></TD>\r\n"},
        {CellKind::Data, 2, "    <TD ALIGN=center></TD>\r\n"},
        {CellKind::Data, 3, "    <TD ALIGN=right></TD>\r\n"},
    };
    for (const Case& c : cases) {
        TableGrid grid;
        grid.cell(0, 0).kind = c.kind;
        grid.cell(0, 0).align = c.align;
        // Line [0] is the TABLE tag and [1] the row's TR, so [2] is the single cell.
        EXPECT_EQ(writeTable(TableProperties(), grid)[2], c.written) << c.align;
    }
}

TEST(TableWriter, MergingATwoByTwoTableLeavesTheSecondRowEmpty) {
    TableGrid grid = newTable();
    grid.clickCell(0, 0);
    grid.clickCell(1, 1);
    ASSERT_EQ(grid.mergeSelection(), 0);
    // The 2 by 2 cell covers the whole second row, so that row is written as an empty TR pair, not
    // left out.
    EXPECT_EQ(tableText(TableProperties(), grid),
              "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD COLSPAN=2 ROWSPAN=2></TD>\r\n  </TR>\r\n"
              "  <TR>\r\n  </TR>\r\n</TABLE>\r\n");
    EXPECT_TRUE(grid.invariantHolds());
}

TEST(TableWriter, EveryAttributeInItsOrder) {
    // The width "50" stays a percentage because widthPercent is left at its default, while the
    // height turns percent off and is written in pixels.
    TableProperties table;
    table.width = "50";
    table.height = "200";
    table.heightPercent = false;
    table.padding = "4";
    table.border = "1";
    table.spacing = "0";
    table.alignRight = true;
    table.valign = 2;
    table.wallpaper = "back \"1\".gif";
    table.frame = 5;
    table.rules = 3;
    table.background = rgb(0xFF, 0, 0);
    table.borderColour = rgb(0, 0x80, 0xFF);
    table.title = "Prices <b>2</b>";
    table.titleExtended = true;
    table.titleVertical = 1;
    table.titleHorizontal = 2;
    TableGrid grid;
    RowRecord& row = grid.row(0);
    row.align = 2;
    row.valign = 3;
    row.background = rgb(0, 0, 0);
    row.border = rgb(1, 2, 3);
    CellRecord& cell = grid.cell(0, 0);
    cell.kind = CellKind::Header;
    cell.align = 2;
    cell.height = 10;
    cell.heightPercent = true;
    cell.width = 640;
    cell.valign = 1;
    cell.background = rgb(0xAB, 0xCD, 0xEF);
    cell.wallpaper = "w.gif";
    cell.noWrap = true;
    cell.content = {"  indented", "<B>x</B>"};
    // Quotes in the wallpaper name become &quot; and colours are written as upper-case hex. The
    // header's alignment 2 writes no ALIGN. Each content line is followed by CRLF with its
    // indentation kept.
    EXPECT_EQ(tableText(table, grid),
              "<TABLE WIDTH=50% HEIGHT=200 CELLPADDING=4 BORDER=1 CELLSPACING=0 ALIGN=right "
              "VALIGN=bottom BACKGROUND=\"back &quot;1&quot;.gif\" FRAME=lhs RULES=rows "
              "BGCOLOR=\"#FF0000\" BORDERCOLOR=\"#0080FF\">\r\n"
              "  <CAPTION VALIGN=bottom ALIGN=right>Prices <b>2</b></CAPTION>\r\n"
              "  <TR ALIGN=right VALIGN=baseline BGCOLOR=\"#000000\" BORDERCOLOR=\"#010203\">\r\n"
              "    <TH HEIGHT=10% WIDTH=640 VALIGN=top BGCOLOR=\"#ABCDEF\" BACKGROUND=\"w.gif\" "
              "NOWRAP>\r\n  indented\r\n<B>x</B>\r\n    </TH>\r\n  </TR>\r\n</TABLE>\r\n");
}

TEST(TableWriter, StandardTitlePlacement) {
    TableProperties table;
    table.title = "T";
    // A standard title with placement 0 writes a bare CAPTION, and placement 1 adds ALIGN=bottom.
    EXPECT_EQ(writeTable(table, TableGrid())[1], "  <CAPTION>T</CAPTION>\r\n");
    table.titlePlacement = 1;
    EXPECT_EQ(writeTable(table, TableGrid())[1], "  <CAPTION ALIGN=bottom>T</CAPTION>\r\n");
}

TEST(TableWriter, EmptiedCellWidthDropsTheAttribute) {
    TableGrid grid;
    grid.cell(0, 0).width = 40;
    EXPECT_EQ(writeTable(TableProperties(), grid)[2], "    <TD WIDTH=40></TD>\r\n");
    grid.cell(0, 0).width = 0; // what an emptied box stores
    EXPECT_EQ(writeTable(TableProperties(), grid)[2], "    <TD></TD>\r\n");
}

// The padding and spacing boxes keep "-0" as typed; a signed text counts as no number, so the
// tag and the preview fall back to the defaults.
TEST(TableWriter, SignedPaddingAndSpacingStandForTheDefaults) {
    TableProperties table;
    table.padding = paddingRule("-0");
    table.spacing = spacingRule("-0");
    // The signed text writes neither CELLPADDING nor CELLSPACING, and the spacing the preview uses
    // is 2.
    EXPECT_EQ(writeTable(table, newTable())[0], "<TABLE BORDER=0>\r\n");
    EXPECT_EQ(spacingOf(table), 2);
}

// Each case stores what a rule returns for a typed text next to the text expected. An empty result
// means the box is cleared, and the other results are the values the rule substitutes.
TEST(TableRules, NumberBoxes) {
    struct Case {
        const char* name;
        std::string kept;
        std::string expected;
    } cases[] = {
        {"50 with %", sizeRule("50", true), "50"},
        {"150 with %", sizeRule("150", true), ""},
        {"640 without %", sizeRule("640", false), "640"},
        {"10000 without %", sizeRule("10000", false), ""},
        {"0", sizeRule("0", false), ""},
        {"text", sizeRule("abc", true), ""},
        {"checking % cuts 640", percentCheckedRule("640"), "100"},
        {"checking % keeps 80", percentCheckedRule("80"), "80"},
        {"border above 100", borderRule("101"), "0"},
        {"border negative", borderRule("-3"), "0"},
        {"border 100", borderRule("100"), "100"},
        {"padding text", paddingRule("x"), "1"},
        {"padding 0", paddingRule("0"), "0"},
        {"spacing negative", spacingRule("-1"), "2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.kept, c.expected) << c.name;
}

// With no lines, the text cell still has its FONT pair around an empty body, framed by blue cells
// and grey shadow cells on the right and below.
TEST(Table3d, WholeFrameAroundTheText) {
    Table3dFields fields;
    fields.family = "Times New Roman";
    const std::string empty = buildTable3d(fields);
    EXPECT_EQ(empty,
              "<TABLE CELLPADDING=0 CELLSPACING=0>\r\n<TR>\r\n"
              "  <TD COLSPAN=3 HEIGHT=12 BGCOLOR=\"#0000FF\"></TD>\r\n"
              "  <TD HEIGHT=12></TD>\r\n</TR>\r\n<TR>\r\n"
              "  <TD ROWSPAN=5 WIDTH=12 BGCOLOR=\"#0000FF\"></TD>\r\n"
              "  <TD ROWSPAN=4 HEIGHT=80 BGCOLOR=\"#0000FF\">\r\n"
              "<FONT SIZE=3 FACE=\"Times New Roman\" COLOR=\"#FFFFFF\">\r\n"
              "</FONT>\r\n  </TD>\r\n"
              "  <TD ROWSPAN=4 WIDTH=12 BGCOLOR=\"#0000FF\"></TD>\r\n"
              "  <TD ROWSPAN=5 WIDTH=16 BGCOLOR=\"#808080\"></TD>\r\n"
              "</TR>\r\n<TR>\r\n</TR>\r\n<TR>\r\n</TR>\r\n<TR>\r\n</TR>\r\n<TR>\r\n"
              "  <TD COLSPAN=2 HEIGHT=12 BGCOLOR=\"#0000FF\"></TD>\r\n"
              "</TR>\r\n<TR>\r\n  <TD WIDTH=12></TD>\r\n"
              "  <TD COLSPAN=3 HEIGHT=16 BGCOLOR=\"#808080\"></TD>\r\n</TR>\r\n</TABLE>\r\n");
    fields.lines = {"one", "two"};
    fields.size = "9";
    // Each line of text ends in <BR>. A size of "9" still writes SIZE=3.
    const std::string text = buildTable3d(fields);
    EXPECT_NE(text.find("<FONT SIZE=3 FACE=\"Times New Roman\" COLOR=\"#FFFFFF\">\r\n"
                        "one<BR>\r\ntwo<BR>\r\n</FONT>\r\n"),
              std::string::npos);
}

// Upper or lower case and surrounding text are accepted. Two tables, an unclosed table or no table
// are not handed to the designer.
TEST(Table3d, OnlyOneWholeTableGoesToTheDesigner) {
    struct Case {
        const char* selection;
        bool designer;
    } cases[] = {
        {"x <table><tr><td></td></tr></table> y", true},
        {"<TABLE></TABLE><TABLE></TABLE>", false},
        {"<TABLE><TR>", false},
        {"plain text", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(holdsOneWholeTable(c.selection), c.designer) << c.selection;
}
