/*
 * Writes a table designer's table as markup lines, each ending in CR LF. writeTable emits the
 * table start tag, then a caption only when there is a title, then each row's TR line. Next come
 * the cells whose grid slot is an origin, so slots covered by another cell's span write nothing.
 * The end tags close it. Each start tag lists the generated attributes first and the record's kept
 * attributes last. tableText joins the same lines into one string.
 */
#include "designers/TableWriter.h"

#include "dialogs/WholeNumber.h"
#include "markup/QuotedValue.h"

namespace designers {
namespace {

constexpr const char* kEol = "\r\n";

std::string colourAttribute(const char* name, Colour colour) {
    if (colour == dialogs::kNoColour)
        return {};
    return std::string(" ") + name + "=\"" + dialogs::ColourToHex(colour) + "\"";
}

std::string valignAttribute(int valign) {
    static const char* const names[] = {"", " VALIGN=top", " VALIGN=bottom", " VALIGN=baseline"};
    // Index 0 and any value outside 1 to 3 write nothing, so "no alignment" leaves the tag without
    // VALIGN.
    return valign > 0 && valign < 4 ? names[valign] : "";
}

std::string tableStartTag(const TableProperties& t) {
    std::string tag = "<TABLE";
    if (!t.width.empty())
        tag += " WIDTH=" + t.width + (t.widthPercent ? "%" : "");
    if (!t.height.empty())
        tag += " HEIGHT=" + t.height + (t.heightPercent ? "%" : "");
    // CELLPADDING is left out when the text reads as 1 or cannot be read, because value_or(1) maps
    // a failed read onto the default. "abc" and "1" both write nothing, while "4" writes
    // CELLPADDING=4.
    if (dialogs::readUnsignedNumber(t.padding).value_or(1) != 1)
        tag += " CELLPADDING=" + t.padding;
    // BORDER is always written, and an empty box writes BORDER=0.
    tag += " BORDER=" + (t.border.empty() ? std::string("0") : t.border);
    if (dialogs::readUnsignedNumber(t.spacing).value_or(2) != 2)
        tag += " CELLSPACING=" + t.spacing;
    if (t.alignRight)
        tag += " ALIGN=right";
    // The table takes only top and bottom, so a stored 3 (baseline) writes no VALIGN.
    if (t.valign == 1 || t.valign == 2)
        tag += valignAttribute(t.valign);
    if (!t.wallpaper.empty())
        tag += " BACKGROUND=" + markup::quotedValue(t.wallpaper);
    static const char* const frames[] = {
        "",           " FRAME=void", " FRAME=above",  " FRAME=below", " FRAME=hsides",
        " FRAME=lhs", " FRAME=rhs",  " FRAME=vsides", " FRAME=box"};
    // Frame 0 and indexes outside 1 to 8 write nothing. Rules below work the same way for 0 and
    // indexes outside 1 to 4.
    if (t.frame > 0 && t.frame < 9)
        tag += frames[t.frame];
    static const char* const rules[] = {"", " RULES=none", " RULES=groups", " RULES=rows",
                                        " RULES=cols"};
    if (t.rules > 0 && t.rules < 5)
        tag += rules[t.rules];
    tag += colourAttribute("BGCOLOR", t.background);
    tag += colourAttribute("BORDERCOLOR", t.borderColour);
    return tag + t.kept + ">";
}

std::string captionLine(const TableProperties& t) {
    std::string line = "  <CAPTION";
    // In extended mode, vertical 0 (top) and horizontal 0 (middle) write nothing. In standard mode
    // only placement 1 writes ALIGN=bottom.
    if (t.titleExtended) {
        if (t.titleVertical == 1)
            line += " VALIGN=bottom";
        if (t.titleHorizontal == 1)
            line += " ALIGN=left";
        else if (t.titleHorizontal == 2)
            line += " ALIGN=right";
    } else if (t.titlePlacement == 1) {
        line += " ALIGN=bottom";
    }
    // The title is inserted as stored, between the kept caption attributes' closing ">" and the
    // end tag.
    return line + t.captionKept + ">" + t.title + "</CAPTION>" + kEol;
}

std::string rowStartTag(const RowRecord& row) {
    std::string tag = "  <TR";
    // Row align 0 writes nothing, 1 writes center and 2 writes right.
    if (row.align == 1)
        tag += " ALIGN=center";
    else if (row.align == 2)
        tag += " ALIGN=right";
    tag += valignAttribute(row.valign);
    tag += colourAttribute("BGCOLOR", row.background);
    tag += colourAttribute("BORDERCOLOR", row.border);
    return tag + row.kept + ">";
}

std::string alignAttribute(const CellRecord& cell) {
    // Header cells map 0 and 1 both to ALIGN=left, 2 to nothing and 3 to right. Data cells write
    // nothing for 0 and look 1 to 3 up in the names below.
    if (cell.kind == CellKind::Header) {
        if (cell.align == 0 || cell.align == 1)
            return " ALIGN=left";
        return cell.align == 3 ? " ALIGN=right" : "";
    }
    static const char* const names[] = {"", " ALIGN=left", " ALIGN=center", " ALIGN=right"};
    return cell.align > 0 && cell.align < 4 ? names[cell.align] : "";
}

std::string cellStartTag(const CellRecord& cell) {
    std::string tag = cell.kind == CellKind::Header ? "    <TH" : "    <TD";
    if (cell.colspan > 1)
        tag += " COLSPAN=" + std::to_string(cell.colspan);
    if (cell.rowspan > 1)
        tag += " ROWSPAN=" + std::to_string(cell.rowspan);
    tag += alignAttribute(cell);
    // A height or width of 0 means none and writes no attribute.
    if (cell.height != 0)
        tag += " HEIGHT=" + std::to_string(cell.height) + (cell.heightPercent ? "%" : "");
    if (cell.width != 0)
        tag += " WIDTH=" + std::to_string(cell.width) + (cell.widthPercent ? "%" : "");
    tag += valignAttribute(cell.valign);
    tag += colourAttribute("BGCOLOR", cell.background);
    tag += colourAttribute("BORDERCOLOR", cell.border);
    if (!cell.wallpaper.empty())
        tag += " BACKGROUND=" + markup::quotedValue(cell.wallpaper);
    if (cell.noWrap)
        tag += " NOWRAP";
    return tag + cell.kept + ">";
}

void writeCell(const CellRecord& cell, std::vector<std::string>& lines) {
    const std::string end = cell.kind == CellKind::Header ? "</TH>" : "</TD>";
    // A cell with no content becomes one line with its end tag on it, such as "    <TD></TD>".
    // Otherwise the start tag, each content line flush left and an indented end tag each take a
    // line of their own.
    if (cell.content.empty()) {
        lines.push_back(cellStartTag(cell) + end + kEol);
        return;
    }
    lines.push_back(cellStartTag(cell) + kEol);
    for (const std::string& line : cell.content)
        lines.push_back(line + kEol);
    lines.push_back("    " + end + kEol);
}

} // namespace

std::vector<std::string> writeTable(const TableProperties& table, const TableGrid& grid) {
    std::vector<std::string> lines;
    lines.push_back(tableStartTag(table) + kEol);
    if (!table.title.empty())
        lines.push_back(captionLine(table));
    // Every row writes its TR lines, even when spans from the rows above cover all of its slots.
    for (int r = 0; r < grid.rows(); ++r) {
        lines.push_back(rowStartTag(grid.row(r)) + kEol);
        for (int c = 0; c < grid.columns(); ++c)
            if (grid.state(c, r) == SlotState::Origin)
                writeCell(grid.cell(c, r), lines);
        lines.push_back(std::string("  </TR>") + kEol);
    }
    lines.push_back(std::string("</TABLE>") + kEol);
    return lines;
}

std::string tableText(const TableProperties& table, const TableGrid& grid) {
    std::string text;
    for (const std::string& line : writeTable(table, grid))
        text += line;
    return text;
}

} // namespace designers
