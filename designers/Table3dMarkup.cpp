/*
 * Writes the 3D table markup from its fields and tests whether a selection holds exactly one
 * table, searching an uppercased copy so that tags match in any case.
 */
#include "designers/Table3dMarkup.h"

#include "markup/MarkupText.h"

namespace designers {

std::string table3dSize(std::string_view size) {
    // Only a single digit from 1 to 7 passes: "5" stays "5", while "10", "0" or an empty size
    // become "3".
    return size.size() == 1 && size[0] >= '1' && size[0] <= '7' ? std::string(size) : "3";
}

std::string buildTable3d(const Table3dFields& f) {
    const std::string text = dialogs::ColourToHex(f.text);
    const std::string table = dialogs::ColourToHex(f.table);
    const std::string shadow = dialogs::ColourToHex(f.shadow);
    const auto cell = [](const std::string& attributes, const std::string& colour) {
        return "  <TD " + attributes + " BGCOLOR=\"" + colour + "\"></TD>\r\n";
    };
    // The table has four columns: a 12-wide left band, the text cell, a 12-wide right band and a
    // 16-wide shadow column. It has 12-high top and bottom bands and a 16-high shadow row at the
    // foot.
    std::string out = "<TABLE CELLPADDING=0 CELLSPACING=0>\r\n<TR>\r\n";
    out += cell("COLSPAN=3 HEIGHT=12", table);
    out += "  <TD HEIGHT=12></TD>\r\n</TR>\r\n<TR>\r\n";
    out += cell("ROWSPAN=5 WIDTH=12", table);
    out += "  <TD ROWSPAN=4 HEIGHT=80 BGCOLOR=\"" + table + "\">\r\n";
    out += "<FONT SIZE=" + table3dSize(f.size) + " FACE=\"" + f.family + "\" COLOR=\"" + text +
           "\">\r\n";
    for (const std::string& line : f.lines)
        out += line + "<BR>\r\n";
    out += "</FONT>\r\n  </TD>\r\n";
    out += cell("ROWSPAN=4 WIDTH=12", table);
    out += cell("ROWSPAN=5 WIDTH=16", shadow);
    // The four breaks end the second row, leave three empty rows that the rowspans fill, and open
    // the row of the bottom band.
    for (int i = 0; i < 4; ++i)
        out += "</TR>\r\n<TR>\r\n";
    out += cell("COLSPAN=2 HEIGHT=12", table);
    out += "</TR>\r\n<TR>\r\n  <TD WIDTH=12></TD>\r\n";
    out += cell("COLSPAN=3 HEIGHT=16", shadow);
    out += "</TR>\r\n</TABLE>\r\n";
    return out;
}

bool holdsOneWholeTable(std::string_view selection) {
    const std::string upper = markup::upperCase1252(selection);
    const std::size_t open = upper.find("<TABLE");
    // A second "<TABLE" anywhere after the first fails the test, and the closing tag is looked for
    // only after the opening one.
    return open != std::string::npos && upper.find("<TABLE", open + 1) == std::string::npos &&
           upper.find("</TABLE>", open) != std::string::npos;
}

} // namespace designers
