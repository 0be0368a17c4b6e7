/*
 * Scans a captured table's markup into TableProperties and a TableGrid without parsing it:
 * keywords are looked up in an upper-cased copy, and the original text is sliced at the positions
 * found there so values keep their case. readTable reads the start tag and title first, then
 * RowsReader walks each "<TR" to its "</TR>" and each "<TD" or "<TH" to its end tag, marking
 * covered slots so spans are placed, cut or refused. Only a successful reading is copied into the
 * grid, through fill.
 */
#include "designers/TableReader.h"

#include "dialogs/AttributeReader.h"
#include "dialogs/KeptAttributes.h"
#include "markup/MarkupText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace designers {
namespace {

constexpr int kTooManyColumns = 58;
constexpr int kTooManyRows = 59;
constexpr int kUnreadable = 90;
// Spans above this are cut at the grid's edge anyway; the cap keeps the counting small.
constexpr int kLargestSpan = 1000;
constexpr std::size_t npos = std::string::npos;

const std::vector<std::string_view> kTableOwned = {
    "WIDTH",  "HEIGHT",     "CELLPADDING", "BORDER", "CELLSPACING", "ALIGN",
    "VALIGN", "BACKGROUND", "FRAME",       "RULES",  "BGCOLOR",     "BORDERCOLOR"};
const std::vector<std::string_view> kCaptionOwned = {"ALIGN", "VALIGN"};
const std::vector<std::string_view> kRowOwned = {"ALIGN", "VALIGN", "BGCOLOR", "BORDERCOLOR"};
const std::vector<std::string_view> kCellOwned = {"COLSPAN",    "ROWSPAN", "ALIGN",   "HEIGHT",
                                                  "WIDTH",      "VALIGN",  "BGCOLOR", "BORDERCOLOR",
                                                  "BACKGROUND", "NOWRAP"};

Colour readColour(std::string_view name, std::string_view attributes) {
    return dialogs::HexToColourOrNone(dialogs::ReadAttrValue(name, attributes, false));
}

// The upper-cased characters after the first occurrence of name, at most count of them.
std::string windowAfter(std::string_view name, std::string_view attributes, std::size_t count) {
    // name must be upper-case; a leading space, as in " ALIGN=", keeps "VALIGN=" from matching. A
    // short window, e.g. 8 characters for a quoted "CENTER", keeps the word search from running
    // into the next attribute.
    const std::string upper = markup::upperCase1252(attributes);
    const std::size_t at = upper.find(name);
    if (at == npos)
        return {};
    return upper.substr(at + name.size(), count);
}

bool contains(const std::string& text, std::string_view word) {
    return text.find(word) != npos;
}

int readSpan(std::string_view name, std::string_view attributes) {
    const int value = dialogs::ReadAttrNumber(name, attributes);
    // A span below 1 reads as 1 and one above 1000 as 1000, e.g. ROWSPAN=0 gives 1.
    return value < 1 ? 1 : std::min(value, kLargestSpan);
}

// A table's width or height as its box shows it: held within the box's limits, 0 empty.
std::string sizeBoxText(std::string_view name, std::string_view attributes, bool percent) {
    // E.g. WIDTH=150% shows 100, WIDTH=12000 shows 9999, and WIDTH=0 leaves the box empty.
    const int value = std::max(0, dialogs::ReadAttrNumber(name, attributes));
    if (value == 0)
        return {};
    return std::to_string(std::min(value, percent ? 100 : 9999));
}

std::string boxText(std::string_view name, std::string_view attributes, const char* fallback) {
    const std::string value = dialogs::ReadAttrValue(name, attributes, false);
    // A missing or empty value takes the fallback text, which then goes through the same rule as a
    // written one.
    return value.empty() ? std::string(fallback) : value;
}

void readTableAttributes(std::string_view attributes, TableProperties& t) {
    t.border = borderRule(boxText("BORDER=", attributes, "0"));
    t.padding = paddingRule(boxText("CELLPADDING=", attributes, "1"));
    t.spacing = spacingRule(boxText("CELLSPACING=", attributes, "2"));
    t.widthPercent = dialogs::AttrIsPercent("WIDTH=", attributes);
    t.width = sizeBoxText("WIDTH=", attributes, t.widthPercent);
    t.heightPercent = dialogs::AttrIsPercent("HEIGHT=", attributes);
    t.height = sizeBoxText("HEIGHT=", attributes, t.heightPercent);
    t.alignRight = contains(windowAfter(" ALIGN=", attributes, 8), "RIGHT");
    const int valign = dialogs::ReadAttrVAlign("VALIGN=", attributes);
    // Vertical values above 2 are not kept at table level and become 0.
    t.valign = valign <= 2 ? valign : 0;
    t.wallpaper = dialogs::ReadAttrValue("BACKGROUND=", attributes, true);
    t.background = readColour("BGCOLOR=", attributes);
    t.borderColour = readColour("BORDERCOLOR=", attributes);

    // Seven characters hold a quoted "GROUPS"; the first word found in the listed order decides,
    // and none gives 0.
    const std::string rules = windowAfter("RULES=", attributes, 7);
    t.rules = contains(rules, "NONE")     ? 1
              : contains(rules, "GROUPS") ? 2
              : contains(rules, "ROWS")   ? 3
              : contains(rules, "COLS")   ? 4
                                          : 0;
    const std::string frame = windowAfter("FRAME=", attributes, 7);
    static const std::pair<std::string_view, int> frames[] = {
        {"VOID", 1}, {"ABOVE", 2},  {"BELOW", 3},  {"LHS", 5},
        {"RHS", 6},  {"HSIDES", 4}, {"VSIDES", 7}, {"BOX", 8}};
    // The first listed word found in the window wins; none leaves 0.
    t.frame = 0;
    for (const auto& [word, value] : frames)
        if (contains(frame, word)) {
            t.frame = value;
            break;
        }
}

void readTitle(std::string_view text, const std::string& upper, TableProperties& t) {
    const std::size_t open = upper.find("<CAPTION");
    if (open == npos)
        return;
    // The end is searched after the eight characters of "<CAPTION".
    const std::size_t close = upper.find("</CAPTION>", open + 8);
    if (close == npos)
        return; // a title that never ends is no title
    const std::string_view caption = text.substr(open + 8, close - open - 8);
    const std::size_t gt = caption.find('>');
    // The attributes run through the caption tag's '>' and the title is what follows up to
    // "</CAPTION>"; without a '>' the whole span is attributes and the title stays empty.
    const std::string_view attributes = caption.substr(0, gt == npos ? caption.size() : gt + 1);
    t.title = gt == npos ? std::string() : std::string(caption.substr(gt + 1));
    t.titleExtended = false;
    // Title settings start from defaults, so nothing set before this call survives in them.
    t.titlePlacement = t.titleHorizontal = t.titleVertical = 0;
    const std::string align = windowAfter(" ALIGN=", attributes, 8);
    // RIGHT is tested before LEFT and BOTTOM; a horizontal alignment makes the title extended,
    // while BOTTOM only places it below.
    if (contains(align, "RIGHT")) {
        t.titleExtended = true;
        t.titleHorizontal = 2;
    } else if (contains(align, "LEFT")) {
        t.titleExtended = true;
        t.titleHorizontal = 1;
    } else if (contains(align, "BOTTOM")) {
        t.titlePlacement = 1;
    }
    // Any VALIGN= makes the title extended; only BOTTOM gives 1.
    if (contains(markup::upperCase1252(attributes), "VALIGN=")) {
        t.titleExtended = true;
        t.titleVertical = contains(windowAfter("VALIGN=", attributes, 8), "BOTTOM") ? 1 : 0;
    }
    // The tag name is put back so KeptAttributes gets a whole start tag.
    t.captionKept = dialogs::KeptAttributes("<CAPTION" + std::string(attributes), kCaptionOwned);
}

RowRecord readRow(std::string_view startTag) {
    RowRecord row;
    row.background = readColour("BGCOLOR=", startTag);
    row.border = readColour("BORDERCOLOR=", startTag);
    row.valign = dialogs::ReadAttrVAlign("VALIGN=", startTag);
    const std::string align = windowAfter(" ALIGN=", startTag, 8);
    row.align = contains(align, "RIGHT") ? 2 : contains(align, "CENTER") ? 1 : 0;
    row.kept = dialogs::KeptAttributes(startTag, kRowOwned);
    return row;
}

bool isBlankLine(const std::string& line) {
    // An empty line counts as blank too.
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' '; });
}

std::vector<std::string> readContent(std::string_view text) {
    // One empty line to start, so text without a line break still gives a line.
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else if (c == '\t')
            lines.back().append(16, ' ');
        else if (c != '\r')
            lines.back() += c;
    }
    // Leading and trailing blank lines go, e.g. "\r\n  x\r\n\r\n" splits into "", "  x", "", ""
    // and keeps only "  x"; content of blank lines only ends up empty.
    auto first = std::find_if_not(lines.begin(), lines.end(), isBlankLine);
    lines.erase(lines.begin(), first);
    while (!lines.empty() && isBlankLine(lines.back()))
        lines.pop_back();
    return lines;
}

// startTag: from "<TD" or "<TH" through its ">".
CellRecord readCell(std::string_view startTag, CellKind kind) {
    CellRecord cell;
    cell.kind = kind;
    cell.background = readColour("BGCOLOR=", startTag);
    cell.border = readColour("BORDERCOLOR=", startTag);
    cell.width = std::max(0, dialogs::ReadAttrNumber("WIDTH=", startTag));
    cell.widthPercent = dialogs::AttrIsPercent("WIDTH=", startTag);
    cell.height = std::max(0, dialogs::ReadAttrNumber("HEIGHT=", startTag));
    cell.heightPercent = dialogs::AttrIsPercent("HEIGHT=", startTag);
    cell.wallpaper = dialogs::ReadAttrValue("BACKGROUND=", startTag, true);
    cell.valign = dialogs::ReadAttrVAlign("VALIGN=", startTag);
    const int align = dialogs::ReadAttrAlignOrNone(" ALIGN=", startTag);
    // Without a usable ALIGN, header cells take kCellAlignMiddle and data cells 0.
    cell.align = align != dialogs::kNoAlign ? align
                 : kind == CellKind::Header ? kCellAlignMiddle
                                            : 0;
    // NOWRAP counts anywhere in the tag, with or without a value.
    cell.noWrap = contains(markup::upperCase1252(startTag), "NOWRAP");
    cell.colspan = readSpan("COLSPAN=", startTag);
    cell.rowspan = readSpan("ROWSPAN=", startTag);
    cell.kept = dialogs::KeptAttributes(startTag, kCellOwned);
    return cell;
}

struct PlacedCell {
    int column;
    int row;
    CellRecord record;
};

// The rows and cells, read into placed cells over a grid of covered slots.
class RowsReader {
public:
    RowsReader(std::string_view text, const std::string& upper) : m_text(text), m_upper(upper) {}

    TableReading read(std::size_t from) {
        // Rows count from -1, so the check before each increment refuses the 41st "<TR" with
        // message 59 and keeps the row-indexed arrays in range.
        int row = -1;
        for (std::size_t tr = m_upper.find("<TR", from); tr != npos;
             tr = m_upper.find("<TR", from)) {
            if (row + 1 == kMaxRows)
                return failure(kTooManyRows);
            ++row;
            const std::size_t next = readRow(tr, row);
            if (next == npos)
                return failure(m_message);
            from = next;
        }
        // A table without any "<TR" still has one row.
        m_rows = std::max(row + 1, 1);
        // Rowspans can only be cut once the row count is known.
        cutAtEdges();
        return {true, 0, m_cut};
    }

    void fill(TableGrid& grid) {
        // The grid grows from 1 x 1 by whole columns and rows, so every slot is the origin of a 1
        // x 1 default cell before placement, as placeCell requires; slots no read cell covers keep
        // those default cells.
        grid.reset();
        while (grid.columns() < m_columns)
            grid.addColumn();
        while (grid.rows() < m_rows)
            grid.addRow();
        for (int r = 0; r < m_rows; ++r)
            grid.row(r) = m_rowRecords[r];
        for (PlacedCell& cell : m_cells)
            grid.placeCell(cell.column, cell.row, std::move(cell.record));
    }

private:
    TableReading failure(int message) { return {false, message, false}; }

    // Reads the row whose "<TR" is at tr; where reading goes on, or npos on failure.
    std::size_t readRow(std::size_t tr, int row) {
        // Set first so every failure below reports unreadable, unless appendColumn puts too many
        // columns in its place.
        m_message = kUnreadable;
        const std::size_t gt = m_upper.find('>', tr + 3);
        if (gt == npos)
            return npos;
        m_rowRecords[row] = designers::readRow(m_text.substr(tr, gt + 1 - tr));
        const std::size_t bodyEnd = m_upper.find("</TR>", gt + 1);
        if (bodyEnd == npos)
            return npos;
        // Searches stop at the row's end, so a long table is read in one pass.
        const std::string_view body(m_upper.data(), bodyEnd);
        // A cell whose end tag lies past "</TR>" is not found in body and makes the table
        // unreadable.
        int column = 0;
        for (std::size_t at = gt + 1;;) {
            const std::size_t td = body.find("<TD", at);
            const std::size_t th = body.find("<TH", at);
            // Whichever of "<TD" and "<TH" comes first is read next.
            const std::size_t tag = std::min(td, th);
            if (tag == npos)
                break;
            at = readCell(body, tag, th < td ? CellKind::Header : CellKind::Data, row, column);
            if (at == npos)
                return npos;
        }
        // Reading goes on after the five characters of "</TR>".
        return bodyEnd + 5;
    }

    // Reads the cell whose tag is at tag; where the next cell is looked for, or npos on failure.
    std::size_t readCell(std::string_view body, std::size_t tag, CellKind kind, int row,
                         int& column) {
        // Later rows skip slots covered from above and never add columns, since the first row
        // fixes the count: under a first row of 3 cells, a second row of 4 fails on the fourth.
        if (row > 0) {
            while (column < m_columns && m_covered[row][column])
                ++column;
            if (column >= m_columns)
                return npos; // more cells than free slots
        } else if (column >= m_columns) {
            if (!appendColumn())
                return npos;
        }
        const std::size_t gt = body.find('>', tag + 3);
        if (gt == npos)
            return npos;
        CellRecord cell = designers::readCell(m_text.substr(tag, gt + 1 - tag), kind);
        // The end tag must match the start tag's kind.
        const std::size_t close = body.find(kind == CellKind::Header ? "</TH>" : "</TD>", gt + 1);
        if (close == npos)
            return npos;
        cell.content = readContent(m_text.substr(gt + 1, close - gt - 1));
        if (!coverSpans(cell, row, column))
            return npos;
        // Advances by the span as coverSpans may have cut it, so the next cell starts after this
        // one's area.
        column += cell.colspan;
        m_cells.push_back({column - cell.colspan, row, std::move(cell)});
        return close + 5;
    }

    bool appendColumn() {
        if (m_columns == kMaxColumns) {
            m_message = kTooManyColumns;
            return false;
        }
        ++m_columns;
        return true;
    }

    // Covers the slots of the cell's area beside and below its origin; spans past the grid are
    // cut there, and a span onto a slot already covered makes the table unreadable.
    bool coverSpans(CellRecord& cell, int row, int column) {
        // In the first row a colspan adds columns and refuses the table as too many columns past
        // 12; later rows cut it at the last column, e.g. colspan 5 at column 1 of 3 columns
        // becomes 2.
        for (int k = 1; k < cell.colspan; ++k) {
            const int c = column + k;
            if (row == 0 && c >= m_columns && !appendColumn())
                return false;
            if (c >= m_columns) {
                cell.colspan = k;
                m_cut = true;
                break;
            }
            // A slot already covered by a rowspan from above makes the table unreadable.
            if (m_covered[row][c])
                return false;
        }
        if (row + cell.rowspan > kMaxRows) {
            cell.rowspan = kMaxRows - row;
            m_cut = true;
        }
        for (int r = row; r < row + cell.rowspan; ++r)
            for (int c = column; c < column + cell.colspan; ++c) {
                // Slots in the cell's own row were checked above; lower rows are checked here
                // against earlier spans.
                if (r > row && m_covered[r][c])
                    return false;
                m_covered[r][c] = true;
            }
        return true;
    }

    void cutAtEdges() {
        for (PlacedCell& cell : m_cells) {
            // Spans are cut to end at the last column or row read, e.g. a rowspan of 4 from row 1
            // of a 3-row table becomes 2.
            if (cell.column + cell.record.colspan > m_columns) {
                cell.record.colspan = m_columns - cell.column;
                m_cut = true;
            }
            if (cell.row + cell.record.rowspan > m_rows) {
                cell.record.rowspan = m_rows - cell.row;
                m_cut = true;
            }
        }
    }

    std::string_view m_text;
    const std::string& m_upper;
    // True for every slot inside some read cell's area, origins included.
    bool m_covered[kMaxRows][kMaxColumns] = {};
    RowRecord m_rowRecords[kMaxRows];
    std::vector<PlacedCell> m_cells;
    int m_columns = 1;
    int m_rows = 1;
    bool m_cut = false;
    int m_message = 0;
};

} // namespace

TableReading readTable(std::string_view captured, TableProperties& table, TableGrid& grid) {
    const std::string upper = markup::upperCase1252(captured);
    // Without "<TABLE" the start tag is taken from the text's beginning.
    std::size_t start = upper.find("<TABLE");
    if (start == npos)
        start = 0;
    const std::size_t gt = upper.find('>', start);
    // Without a '>' the start tag runs to the end and no rows follow.
    const std::size_t attributesEnd = gt == npos ? captured.size() : gt + 1;
    const std::string_view startTag = captured.substr(start, attributesEnd - start);
    // Attributes are read after the six characters of "<TABLE".
    readTableAttributes(startTag.substr(std::min<std::size_t>(6, startTag.size())), table);
    table.kept = dialogs::KeptAttributes(startTag, kTableOwned);
    readTitle(captured, upper, table);

    RowsReader rows(captured, upper);
    // table is already written at this point, so it changes even when the rows fail to read; only
    // the grid waits for success.
    const TableReading reading = rows.read(attributesEnd);
    if (reading.ok)
        rows.fill(grid);
    return reading;
}

} // namespace designers
