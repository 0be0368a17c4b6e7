#pragma once
// Reads a captured table (from "<TABLE" through its "</TABLE>") back into the designer's records.
// A forgiving scanner, not a parser: it looks for keywords in an upper-cased copy and takes the
// values after them. What the designer writes reads back without loss; other markup is kept
// where it fits the grid and refused where it does not.

#include "designers/TableGrid.h"

#include <string_view>

namespace designers {

struct TableReading {
    bool ok = false;
    // On failure, the StringTable number of the message: 58 too many columns, 59 too many rows,
    // 90 unreadable.
    int message = 0;
    // A read table had spans that overran the grid and were cut (message 108).
    bool cut = false;
};

// Fills table with the table's own attributes and title, then, on success, grid with its rows
// and cells. On failure grid is untouched; the designer then starts over with a new table.
TableReading readTable(std::string_view captured, TableProperties& table, TableGrid& grid);

} // namespace designers
