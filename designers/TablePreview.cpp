/*
 * Computes where and how each cell of the designer's grid is drawn as plain numbers and colours,
 * with no widget involved. Colours fall back from the cell to its row to the table, and to white
 * when none is set.
 */
#include "designers/TablePreview.h"

#include "dialogs/WholeNumber.h"

#include <algorithm>

namespace designers {
namespace {

constexpr Colour kNavy = rgb(0, 0, 0x80);
constexpr Colour kWhite = rgb(0xFF, 0xFF, 0xFF);

// kNoColour marks an unset colour; the first set one wins, e.g. a cell without a background in a
// row with one takes the row's.
Colour firstSet(std::initializer_list<Colour> colours) {
    for (Colour c : colours)
        if (c != dialogs::kNoColour)
            return c;
    return kWhite;
}

} // namespace

int spacingOf(const TableProperties& table) {
    return dialogs::readUnsignedNumber(table.spacing).value_or(2);
}

int borderOf(const TableProperties& table) {
    // A border box with no number counts as 0, which makes every outline white.
    return dialogs::readUnsignedNumber(table.border).value_or(0);
}

PixelRect cellRectangle(const TableGrid& grid, int column, int row, int areaWidth, int areaHeight,
                        int spacing) {
    const int w = areaWidth / grid.columns();
    const int h = areaHeight / grid.rows();
    // A spacing above 2 draws as 2 pixels and a negative one as 0.
    const int gap = std::clamp(spacing, 0, 2);
    const CellRecord& cell = grid.cell(column, row);
    // The rectangle spans colspan columns and rowspan rows of the divided size, less a gap on each
    // side.
    PixelRect rect{column * w + gap, row * h + gap, std::max(0, cell.colspan * w - 2 * gap),
                   std::max(0, cell.rowspan * h - 2 * gap)};
    // Keeps the right and bottom edges at least two gaps inside the area: with 200 pixels, 4
    // columns and spacing 2, the last column starts at x 152 and its 46 pixels become 200 - 4 -
    // 152 = 44.
    rect.width = std::max(0, std::min(rect.width, areaWidth - 2 * gap - rect.x));
    rect.height = std::max(0, std::min(rect.height, areaHeight - 2 * gap - rect.y));
    return rect;
}

Colour cellFill(const TableGrid& grid, const TableProperties& table, int column, int row) {
    const CellRecord& cell = grid.cell(column, row);
    if (cell.selected)
        return kNavy;
    return firstSet({cell.background, grid.row(row).background, table.background});
}

Colour cellOutline(const TableGrid& grid, const TableProperties& table, int column, int row) {
    if (borderOf(table) == 0)
        return kWhite;
    return firstSet({grid.cell(column, row).border, grid.row(row).border, table.borderColour});
}

std::string cellHint(const TableGrid& grid, int column, int row, const std::string& emptyCell) {
    std::string hint = "(" + std::to_string(column + 1) + "," + std::to_string(row + 1) + ")\n";
    const std::vector<std::string>& content = grid.cell(column, row).content;
    if (content.empty())
        return hint + emptyCell;
    // Lines past the eighth are left out of the hint.
    for (std::size_t i = 0; i < content.size() && i < 8; ++i)
        hint += content[i] + "\n";
    return hint;
}

} // namespace designers
