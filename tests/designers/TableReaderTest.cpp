/*
 * Reads captured table markup into table properties and a grid, then writes it back and compares
 * the text. Each read checks the grid's invariant and records whether spans were cut at the
 * table's edge. Refused inputs must return a message number and leave the grid as it was. Designed
 * tables must come back unchanged when written, read and written again.
 */
#include "designers/TableReader.h"
#include "designers/TableWriter.h"

#include <gtest/gtest.h>

using namespace designers;

namespace {

// Holds the outcome of one read together with the text written back from it.
struct Read {
    TableReading reading;
    TableProperties table;
    TableGrid grid;
    std::string written;
};

// Reads into fresh properties and a fresh grid, checks that the grid's invariant holds, then
// writes the table back so cases can compare the text.
Read read(const std::string& captured) {
    Read r;
    r.reading = readTable(captured, r.table, r.grid);
    EXPECT_TRUE(r.grid.invariantHolds()) << captured;
    r.written = tableText(r.table, r.grid);
    return r;
}

// Concatenates `text` `times` times; zero or fewer gives an empty string.
std::string repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

} // namespace

// Each case gives the captured markup, the exact text written back and whether a span had to be
// cut. The written text normalises tags to upper case, one tag per line, CRLF endings and fixed
// indentation.
TEST(TableReader, ReadsAndWritesBack) {
    struct Case {
        const char* name;
        std::string captured;
        std::string written;
        bool cut;
    } cases[] = {
        {"no rows gives one cell", "<TABLE BORDER=2><CAPTION ALIGN=bottom>Hi</CAPTION></TABLE>",
         "<TABLE BORDER=2>\r\n  <CAPTION ALIGN=bottom>Hi</CAPTION>\r\n  <TR>\r\n    <TD></TD>\r\n"
         "  </TR>\r\n</TABLE>\r\n",
         false},
        {"first-row ROWSPAN=2 pushes the next row's cell right",
         "<TABLE><TR><TD ROWSPAN=2>a</TD><TD>b</TD></TR><TR><TD>c</TD></TR></TABLE>",
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD ROWSPAN=2>\r\na\r\n    </TD>\r\n    <TD>\r\nb\r\n"
         "    </TD>\r\n  </TR>\r\n  <TR>\r\n    <TD>\r\nc\r\n    </TD>\r\n  </TR>\r\n</TABLE>\r\n",
         false},
        {"header after a covered slot stays a header",
         "<TABLE><TR><TD ROWSPAN=2></TD><TD></TD></TR><TR><TH>h</TH></TR></TABLE>",
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD ROWSPAN=2></TD>\r\n    <TD></TD>\r\n  </TR>\r\n"
         "  <TR>\r\n    <TH>\r\nh\r\n    </TH>\r\n  </TR>\r\n</TABLE>\r\n",
         false},
        {"last-row ROWSPAN=3 is cut",
         "<TABLE><TR><TD></TD></TR><TR><TD ROWSPAN=3></TD></TR></TABLE>",
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD></TD>\r\n  </TR>\r\n  <TR>\r\n    <TD></TD>\r\n"
         "  </TR>\r\n</TABLE>\r\n",
         true},
        {"later-row COLSPAN past the edge is cut",
         "<TABLE><TR><TD></TD><TD></TD></TR><TR><TD COLSPAN=5></TD></TR></TABLE>",
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD></TD>\r\n    <TD></TD>\r\n  </TR>\r\n  <TR>\r\n"
         "    <TD COLSPAN=2></TD>\r\n  </TR>\r\n</TABLE>\r\n",
         true},
        {"spans below 1 or not numbers read as 1",
         "<TABLE><TR><TD COLSPAN=0 ROWSPAN=x></TD></TR></TABLE>",
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD></TD>\r\n  </TR>\r\n</TABLE>\r\n", false},
        {"FRAME=lhs", "<TABLE FRAME=lhs></TABLE>",
         "<TABLE BORDER=0 FRAME=lhs>\r\n  <TR>\r\n    <TD></TD>\r\n  </TR>\r\n</TABLE>\r\n", false},
        {"FRAME=hsides and RULES=cols", "<TABLE FRAME=\"hsides\" RULES=cols></TABLE>",
         "<TABLE BORDER=0 FRAME=hsides RULES=cols>\r\n  <TR>\r\n    <TD></TD>\r\n  </TR>\r\n"
         "</TABLE>\r\n",
         false},
        {"WIDTH=40 in a 100% table is pixels",
         "<TABLE WIDTH=100%><TR><TD WIDTH=40>x</TD></TR></TABLE>",
         "<TABLE WIDTH=100% BORDER=0>\r\n  <TR>\r\n    <TD WIDTH=40>\r\nx\r\n    </TD>\r\n  "
         "</TR>\r\n"
         "</TABLE>\r\n",
         false},
        {"a table width over 100% is held at 100", "<TABLE WIDTH=150%></TABLE>",
         "<TABLE WIDTH=100% BORDER=0>\r\n  <TR>\r\n    <TD></TD>\r\n  </TR>\r\n</TABLE>\r\n",
         false},
        {"tabs and blank edge lines in content",
         "<TABLE><TR><TD>\r\n  \r\n\tone\r\ntwo  \r\n\r\n</TD></TR></TABLE>",
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD>\r\n" + std::string(16, ' ') +
             "one\r\ntwo  \r\n    </TD>\r\n  </TR>\r\n</TABLE>\r\n",
         false},
        {"lower case",
         "<table border=1 cellpadding=3 width=80% bgcolor=\"#ff0000\"><caption valign=top "
         "align=left>t</caption><tr align=center valign=top><th align=right nowrap>x</th>"
         "<td colspan=2 bgcolor=#00ff00>y</td></tr></table>",
         "<TABLE WIDTH=80% CELLPADDING=3 BORDER=1 BGCOLOR=\"#FF0000\">\r\n"
         "  <CAPTION ALIGN=left>t</CAPTION>\r\n  <TR ALIGN=center VALIGN=top>\r\n"
         "    <TH ALIGN=right NOWRAP>\r\nx\r\n    </TH>\r\n"
         "    <TD COLSPAN=2 BGCOLOR=\"#00FF00\">\r\ny\r\n    </TD>\r\n  </TR>\r\n</TABLE>\r\n",
         false},
        {"attributes the designer does not own are kept",
         "<TABLE class=\"grid\" BORDER=1><TR id=r1><TD data-x=1 WIDTH=5>z</TD></TR></TABLE>",
         "<TABLE BORDER=1 class=\"grid\">\r\n  <TR id=r1>\r\n    <TD WIDTH=5 data-x=1>\r\nz\r\n"
         "    </TD>\r\n  </TR>\r\n</TABLE>\r\n",
         false},
        {"a title without its end is no title", "<TABLE><CAPTION>lost<TR><TD></TD></TR></TABLE>",
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD></TD>\r\n  </TR>\r\n</TABLE>\r\n", false},
    };
    // ok is asserted first, so a refused read stops the case before its output is compared.
    for (const Case& c : cases) {
        const Read r = read(c.captured);
        ASSERT_TRUE(r.reading.ok) << c.name;
        EXPECT_EQ(r.reading.cut, c.cut) << c.name;
        EXPECT_EQ(r.written, c.written) << c.name;
    }
}

// Each refusal must give its message number and leave the grid at the 2 columns of a new table. 58
// is used for too many columns, 59 for too many rows and 90 for broken structure.
TEST(TableReader, RefusesWhatDoesNotFit) {
    const std::string cell = "<TD></TD>";
    struct Case {
        const char* name;
        std::string captured;
        int message;
    } cases[] = {
        {"13 columns", "<TABLE><TR>" + repeat(cell, 13) + "</TR></TABLE>", 58},
        {"a first-row span needing a 13th column",
         "<TABLE><TR>" + repeat(cell, 11) + "<TD COLSPAN=2></TD></TR></TABLE>", 58},
        {"41 rows", "<TABLE>" + repeat("<TR>" + cell + "</TR>", 41) + "</TABLE>", 59},
        {"missing </TR>", "<TABLE><TR><TD></TD></TABLE>", 90},
        {"missing cell end", "<TABLE><TR><TD>x</TR></TABLE>", 90},
        {"header closed as data", "<TABLE><TR><TH>x</TD></TR></TABLE>", 90},
        {"more cells than free slots",
         "<TABLE><TR><TD></TD></TR><TR><TD></TD><TD></TD></TR></TABLE>", 90},
        {"overlapping spans",
         "<TABLE><TR><TD></TD><TD ROWSPAN=2></TD></TR><TR><TD COLSPAN=2></TD></TR></TABLE>", 90},
    };
    // A new grid is reset per case, so the check on its column count shows the refused read
    // touched nothing.
    for (const Case& c : cases) {
        TableProperties table;
        TableGrid grid;
        grid.resetToNewTable();
        const TableReading reading = readTable(c.captured, table, grid);
        EXPECT_FALSE(reading.ok) << c.name;
        EXPECT_EQ(reading.message, c.message) << c.name;
        EXPECT_EQ(grid.columns(), 2) << c.name; // untouched
    }
    // 40 rows and 12 columns are accepted, so the refusals above fall exactly one past each limit.
    const std::string forty = "<TABLE>" + repeat("<TR>" + cell + "</TR>", 40) + "</TABLE>";
    EXPECT_EQ(read(forty).grid.rows(), 40);
    EXPECT_EQ(read("<TABLE><TR>" + repeat(cell, 12) + "</TR></TABLE>").grid.columns(), 12);
}

TEST(TableReader, DesignedTablesRoundTrip) {
    TableProperties styled;
    styled.width = "70";
    styled.border = "3";
    styled.spacing = "5";
    styled.frame = 8;
    styled.rules = 1;
    styled.wallpaper = "a b.gif";
    styled.title = "Caption";
    styled.titleExtended = true;
    styled.titleHorizontal = 1;

    // Clicking (1,0) and then (2,1) selects columns 1 to 2 of rows 0 to 1. The merge makes (1,0)
    // one 2 by 2 cell, whose content includes an empty line and an indented line.
    TableGrid merged;
    merged.resetToNewTable();
    merged.addColumn();
    merged.addRow();
    merged.clickCell(1, 0);
    merged.clickCell(2, 1);
    merged.mergeSelection();
    merged.cell(1, 0).content = {"<B>merged</B>", "", "  second"};
    merged.cell(0, 2).kind = CellKind::Header;
    merged.cell(0, 2).align = 0;
    merged.cell(2, 2).widthPercent = true;
    merged.cell(2, 2).width = 30;
    merged.cell(2, 2).valign = 3;
    merged.cell(2, 2).border = rgb(1, 2, 3);
    // The braces fill RowRecord's members in their declared order.
    merged.row(2) = {1, 2, rgb(9, 9, 9), dialogs::kNoColour, ""};

    // Columns and rows are added until refused, giving a 12 by 40 grid. The bottom two rows are
    // then merged across all 12 columns.
    TableGrid full;
    while (full.addColumn()) {
    }
    while (full.addRow()) {
    }
    full.clickCell(0, 38);
    full.clickCell(11, 39);
    full.mergeSelection();

    struct Case {
        const char* name;
        const TableProperties& table;
        const TableGrid& grid;
    } cases[] = {{"default", TableProperties(), TableGrid()},
                 {"styled merged", styled, merged},
                 {"12 x 40 with a full-width bottom cell", TableProperties(), full}};
    // Writing, reading and writing again must give the first text back, with nothing cut.
    for (const Case& c : cases) {
        const std::string first = tableText(c.table, c.grid);
        const Read again = read(first);
        ASSERT_TRUE(again.reading.ok) << c.name;
        EXPECT_FALSE(again.reading.cut) << c.name;
        EXPECT_EQ(again.written, first) << c.name;
    }
}
