#pragma once
// The table designer's grid: 12 x 40 slots of which the table uses the first columns() x rows().
// Every slot inside the table is the origin of a cell or covered by exactly one cell whose
// origin lies above or to its left; every cell's area lies inside the table; slots outside the
// table are free. Every operation keeps that.

#include "designers/TableRecords.h"

#include <array>
#include <optional>

namespace designers {

enum class SlotState { Free, Origin, Covered };

// A rectangle of slots: first column and row, and its size in slots.
struct SlotRect {
    int column = 0;
    int row = 0;
    int width = 0;
    int height = 0;
    bool operator==(const SlotRect& o) const {
        return column == o.column && row == o.row && width == o.width && height == o.height;
    }
};

// What "Cell or row properties" edits for the current selection.
struct PropertiesTarget {
    enum class Kind { Cell, Row, Refused } kind = Kind::Refused;
    int column = 0;
    int row = 0;
    int message = 0; // the StringTable number shown when refused
};

class TableGrid {
public:
    // A 1 x 1 table of one default cell.
    TableGrid();

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    SlotState state(int column, int row) const { return slot(column, row).state; }
    // The cell at an origin slot.
    CellRecord& cell(int column, int row) { return slot(column, row).cell; }
    const CellRecord& cell(int column, int row) const { return slot(column, row).cell; }
    RowRecord& row(int index) { return m_rowRecords[index]; }
    const RowRecord& row(int index) const { return m_rowRecords[index]; }
    // The origin of the cell that holds a slot inside the table.
    std::pair<int, int> originOf(int column, int row) const;

    // Back to a 1 x 1 table of one default cell, every row record reset.
    void reset();
    // A new table as the designer opens it: 2 x 2 default data cells.
    void resetToNewTable();
    // Append a last column or row of default cells; false at 12 columns or 40 rows.
    bool addColumn();
    bool addRow();
    // Delete the last column or row; false at 1. A cell reaching into it shrinks and keeps its
    // content; only cells lying wholly in it are lost.
    bool deleteLastColumn();
    bool deleteLastRow();

    // Left click on a cell: a selected cell clears the selection, an unselected one is
    // selected and the selection grows to the rectangle no cell crosses.
    void clickCell(int column, int row);
    void clearSelection();
    int selectedCount() const;
    // The smallest rectangle holding every selected cell's area that no cell crosses; nothing
    // when no cell is selected.
    std::optional<SlotRect> selectionRect() const;
    // Merges the selection into its top-left cell; the StringTable number of the refusal, or 0.
    int mergeSelection();
    PropertiesTarget propertiesTarget() const;

    // Places a cell with its spans at an origin, covering the slots of its area. The caller
    // makes sure the area lies in the table over slots that are origins of 1 x 1 cells.
    void placeCell(int column, int row, CellRecord record);

    bool invariantHolds() const;

private:
    struct Slot {
        SlotState state = SlotState::Free;
        CellRecord cell;
        int originColumn = 0;
        int originRow = 0;
    };
    Slot& slot(int column, int row) { return m_slots[row * kMaxColumns + column]; }
    const Slot& slot(int column, int row) const { return m_slots[row * kMaxColumns + column]; }
    void makeOrigin(int column, int row);
    void makeFree(int column, int row);
    void cover(int column, int row, int originColumn, int originRow);

    std::array<Slot, kMaxColumns * kMaxRows> m_slots;
    std::array<RowRecord, kMaxRows> m_rowRecords;
    int m_columns = 1;
    int m_rows = 1;
};

} // namespace designers
