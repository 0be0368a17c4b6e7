/*
 * Keeps a fixed kMaxColumns by kMaxRows array of slots, of which only the first m_columns by
 * m_rows are in use. Each in-use slot is either an Origin holding a cell record with its spans, or
 * Covered and pointing at the origin whose span reaches it; slots outside the used area are Free.
 * Columns and rows are added and removed only at the end, and spans that reach in are shrunk.
 * Selection marks origins and is kept rectangular through selectionRect, which mergeSelection and
 * propertiesTarget also read. invariantHolds checks that every in-use slot belongs to exactly one
 * cell.
 */
#include "designers/TableGrid.h"

#include <algorithm>

namespace designers {

TableGrid::TableGrid() {
    reset();
}

std::pair<int, int> TableGrid::originOf(int column, int row) const {
    const Slot& s = slot(column, row);
    // An origin or a free slot answers with its own position.
    if (s.state == SlotState::Covered)
        return {s.originColumn, s.originRow};
    return {column, row};
}

void TableGrid::makeOrigin(int column, int row) {
    Slot& s = slot(column, row);
    s.state = SlotState::Origin;
    s.cell = CellRecord();
    s.originColumn = column;
    s.originRow = row;
}

void TableGrid::makeFree(int column, int row) {
    Slot& s = slot(column, row);
    s.state = SlotState::Free;
    s.cell = CellRecord();
}

void TableGrid::cover(int column, int row, int originColumn, int originRow) {
    Slot& s = slot(column, row);
    s.state = SlotState::Covered;
    s.cell = CellRecord();
    s.originColumn = originColumn;
    s.originRow = originRow;
}

void TableGrid::reset() {
    for (int r = 0; r < kMaxRows; ++r)
        for (int c = 0; c < kMaxColumns; ++c)
            makeFree(c, r);
    m_rowRecords.fill(RowRecord());
    m_columns = 1;
    m_rows = 1;
    makeOrigin(0, 0);
}

// Leaves two columns by two rows of fresh origins.
void TableGrid::resetToNewTable() {
    reset();
    addColumn();
    addRow();
}

bool TableGrid::addColumn() {
    if (m_columns >= kMaxColumns)
        return false;
    // Each row gets a fresh origin in the new column; existing spans are left as they are.
    for (int r = 0; r < m_rows; ++r)
        makeOrigin(m_columns, r);
    ++m_columns;
    return true;
}

bool TableGrid::addRow() {
    if (m_rows >= kMaxRows)
        return false;
    for (int c = 0; c < m_columns; ++c)
        makeOrigin(c, m_rows);
    m_rowRecords[m_rows] = RowRecord();
    ++m_rows;
    return true;
}

bool TableGrid::deleteLastColumn() {
    if (m_columns <= 1)
        return false;
    const int last = m_columns - 1;
    for (int r = 0; r < m_rows; ++r) {
        const Slot& s = slot(last, r);
        // A cell spanning several rows of this column frees all of them when it is first met, so
        // its later rows are already Free.
        if (s.state == SlotState::Free)
            continue; // freed with a cell met higher up
        const auto [oc, orow] = originOf(last, r);
        CellRecord& owner = cell(oc, orow);
        const int height = owner.rowspan;
        // Example: in a 3-column grid, a cell at column 1 spanning 2 columns and 2 rows is met at
        // row 0, drops to colspan 1 and frees column 2 in rows 0 and 1. A cell whose origin is in
        // the last column is removed whole.
        if (oc != last)
            --owner.colspan; // reaches in from the left: shrinks, keeps its content
        for (int k = orow; k < orow + height; ++k)
            makeFree(last, k);
    }
    --m_columns;
    return true;
}

bool TableGrid::deleteLastRow() {
    if (m_rows <= 1)
        return false;
    const int last = m_rows - 1;
    for (int c = 0; c < m_columns; ++c) {
        const Slot& s = slot(c, last);
        if (s.state == SlotState::Free)
            continue;
        const auto [oc, orow] = originOf(c, last);
        CellRecord& owner = cell(oc, orow);
        const int width = owner.colspan;
        // As for columns: a cell reaching down from above loses one row, and one that starts in
        // the last row is removed.
        if (orow != last)
            --owner.rowspan;
        for (int k = oc; k < oc + width; ++k)
            makeFree(k, last);
    }
    m_rowRecords[last] = RowRecord();
    --m_rows;
    return true;
}

void TableGrid::clearSelection() {
    // Clears every slot, used or not, covered ones included.
    for (Slot& s : m_slots)
        s.cell.selected = false;
}

int TableGrid::selectedCount() const {
    int count = 0;
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_columns; ++c)
            if (state(c, r) == SlotState::Origin && cell(c, r).selected)
                ++count;
    return count;
}

std::optional<SlotRect> TableGrid::selectionRect() const {
    int left = kMaxColumns, top = kMaxRows, right = -1, bottom = -1; // right, bottom: past
    auto include = [&](int c, int r) {
        const CellRecord& owner = cell(c, r);
        left = std::min(left, c);
        top = std::min(top, r);
        right = std::max(right, c + owner.colspan);
        bottom = std::max(bottom, r + owner.rowspan);
    };
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_columns; ++c)
            if (state(c, r) == SlotState::Origin && cell(c, r).selected)
                include(c, r);
    // No selected origin was found in the used area.
    if (right < 0)
        return std::nullopt;
    // Grow while a cell overlapping the rectangle sticks out of it.
    for (bool grown = true; grown;) {
        grown = false;
        for (int r = top; r < bottom; ++r)
            for (int c = left; c < right; ++c) {
                const auto [oc, orow] = originOf(c, r);
                const CellRecord& owner = cell(oc, orow);
                if (oc < left || orow < top || oc + owner.colspan > right ||
                    orow + owner.rowspan > bottom) {
                    include(oc, orow);
                    grown = true;
                }
            }
    }
    return SlotRect{left, top, right - left, bottom - top};
}

void TableGrid::clickCell(int column, int row) {
    const auto [oc, orow] = originOf(column, row);
    // Clicking a selected cell, or a slot covered by one, clears the whole selection rather than
    // that cell alone.
    if (cell(oc, orow).selected) {
        clearSelection();
        return;
    }
    cell(oc, orow).selected = true;
    // Has a value because a cell was just selected; every origin inside the grown rectangle is
    // then selected too, so the selection stays a rectangle.
    const SlotRect rect = *selectionRect();
    for (int r = rect.row; r < rect.row + rect.height; ++r)
        for (int c = rect.column; c < rect.column + rect.width; ++c)
            if (state(c, r) == SlotState::Origin)
                cell(c, r).selected = true;
}

int TableGrid::mergeSelection() {
    constexpr int kNeedsSeveralCells = 60;
    const std::optional<SlotRect> rect = selectionRect();
    // Returns the message number kNeedsSeveralCells when fewer than two cells are selected, and 0
    // after merging.
    if (!rect || selectedCount() < 2)
        return kNeedsSeveralCells;
    // Every other slot of the rectangle, origins included, is covered and loses its record; only
    // the top-left cell keeps its content and takes the rectangle's spans.
    for (int r = rect->row; r < rect->row + rect->height; ++r)
        for (int c = rect->column; c < rect->column + rect->width; ++c)
            if (c != rect->column || r != rect->row)
                cover(c, r, rect->column, rect->row);
    CellRecord& kept = cell(rect->column, rect->row);
    kept.colspan = rect->width;
    kept.rowspan = rect->height;
    clearSelection();
    return 0;
}

PropertiesTarget TableGrid::propertiesTarget() const {
    constexpr int kSelectOne = 61;
    constexpr int kOneCellOrRow = 63;
    PropertiesTarget target;
    const std::optional<SlotRect> rect = selectionRect();
    const int count = selectedCount();
    // A single selected cell targets its own origin. Several cells target a row only when they
    // fill exactly one whole row, so a row with a cell reaching into the next row gives
    // kOneCellOrRow.
    if (!rect || count == 0) {
        target.message = kSelectOne;
    } else if (count == 1) {
        target = {PropertiesTarget::Kind::Cell, rect->column, rect->row, 0};
    } else if (rect->width == m_columns && rect->height == 1) {
        target = {PropertiesTarget::Kind::Row, 0, rect->row, 0};
    } else {
        target.message = kOneCellOrRow;
    }
    return target;
}

void TableGrid::placeCell(int column, int row, CellRecord record) {
    const int width = record.colspan;
    const int height = record.rowspan;
    // Covers the whole span, origin included, then turns the top-left slot back into the origin
    // holding the record. The span is expected to lie inside the used area and over no other cell.
    for (int r = row; r < row + height; ++r)
        for (int c = column; c < column + width; ++c)
            cover(c, r, column, row);
    Slot& origin = slot(column, row);
    origin.state = SlotState::Origin;
    origin.cell = std::move(record);
}

bool TableGrid::invariantHolds() const {
    if (m_columns < 1 || m_columns > kMaxColumns || m_rows < 1 || m_rows > kMaxRows)
        return false;
    // Counts, for each slot, how many cell spans contain it.
    std::array<int, kMaxColumns * kMaxRows> holders{};
    for (int r = 0; r < kMaxRows; ++r)
        for (int c = 0; c < kMaxColumns; ++c) {
            const bool inside = c < m_columns && r < m_rows;
            // Slots outside the used area must be Free.
            if (!inside && state(c, r) != SlotState::Free)
                return false;
            if (state(c, r) != SlotState::Origin)
                continue;
            const CellRecord& owner = cell(c, r);
            if (owner.colspan < 1 || owner.rowspan < 1 || c + owner.colspan > m_columns ||
                r + owner.rowspan > m_rows)
                return false;
            for (int k = r; k < r + owner.rowspan; ++k)
                for (int j = c; j < c + owner.colspan; ++j) {
                    ++holders[k * kMaxColumns + j];
                    const bool isOrigin = j == c && k == r;
                    // Every non-origin slot in a span must be Covered and point back at this
                    // origin.
                    if (!isOrigin && (state(j, k) != SlotState::Covered ||
                                      originOf(j, k) != std::make_pair(c, r)))
                        return false;
                }
        }
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_columns; ++c)
            if (holders[r * kMaxColumns + c] != 1)
                return false;
    return true;
}

} // namespace designers
