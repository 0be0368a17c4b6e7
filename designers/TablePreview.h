#pragma once
// How the designer draws the grid: where each cell's rectangle stands, its colours and its hint.

#include "designers/TableGrid.h"

#include <string>

namespace designers {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The rectangle of the cell at an origin in an area of the given size: columns and rows share
// the area by integer division, with a gap of the spacing (at most 2 pixels) on every side.
PixelRect cellRectangle(const TableGrid& grid, int column, int row, int areaWidth, int areaHeight,
                        int spacing);

// Fill: navy when selected, else the cell's, the row's or the table's background, else white.
Colour cellFill(const TableGrid& grid, const TableProperties& table, int column, int row);
// Outline: white at border 0, else the cell's, the row's or the table's border colour, else white.
Colour cellOutline(const TableGrid& grid, const TableProperties& table, int column, int row);

// "(column,row)" counted from 1, a line break, then the first 8 content lines each followed by a
// line break, or emptyCell when there is no content.
std::string cellHint(const TableGrid& grid, int column, int row, const std::string& emptyCell);

// The spacing box's number, or 2 when it holds none.
int spacingOf(const TableProperties& table);
int borderOf(const TableProperties& table);

} // namespace designers
