#include "designers/TableGrid.h"

#include <gtest/gtest.h>

using namespace designers;

namespace {

// A 3 x 3 table whose top row is one cell spanning the three columns.
TableGrid topRowMerged() {
    TableGrid grid;
    grid.resetToNewTable();
    grid.addColumn();
    grid.addRow();
    grid.cell(0, 0).content = {"title"};
    grid.clickCell(0, 0);
    grid.clickCell(2, 0);
    EXPECT_EQ(grid.mergeSelection(), 0);
    return grid;
}

} // namespace

TEST(TableGrid, DeletingTheLastColumnShrinksASpanningCell) {
    TableGrid grid = topRowMerged();
    ASSERT_TRUE(grid.deleteLastColumn());
    EXPECT_EQ(grid.columns(), 2);
    EXPECT_EQ(grid.cell(0, 0).colspan, 2);
    EXPECT_EQ(grid.cell(0, 0).content, std::vector<std::string>{"title"});
    EXPECT_EQ(grid.state(2, 0), SlotState::Free);
    EXPECT_TRUE(grid.invariantHolds());
}

TEST(TableGrid, DeletingTheLastRowShrinksACellCoveringItFromAbove) {
    TableGrid grid;
    grid.resetToNewTable();
    grid.addColumn();
    grid.clickCell(2, 0);
    grid.clickCell(2, 1);
    ASSERT_EQ(grid.mergeSelection(), 0);
    ASSERT_TRUE(grid.deleteLastRow());
    EXPECT_EQ(grid.cell(2, 0).rowspan, 1);
    EXPECT_TRUE(grid.invariantHolds());
    // A cell lying wholly in the deleted column goes.
    ASSERT_TRUE(grid.deleteLastColumn());
    EXPECT_EQ(grid.columns(), 2);
    EXPECT_TRUE(grid.invariantHolds());
}

TEST(TableGrid, LimitsOfTheCounts) {
    TableGrid grid;
    EXPECT_FALSE(grid.deleteLastColumn());
    EXPECT_FALSE(grid.deleteLastRow());
    while (grid.addColumn()) {
    }
    while (grid.addRow()) {
    }
    EXPECT_EQ(grid.columns(), kMaxColumns);
    EXPECT_EQ(grid.rows(), kMaxRows);
    EXPECT_TRUE(grid.invariantHolds());
}

TEST(TableGrid, SelectionGrowsUntilNoCellCrossesIt) {
    // Row 0: (0,0) spans two rows. Clicking (1,0) then (1,1) gives columns 1 only; adding
    // (0,1)'s neighbour pulls in the spanning cell.
    TableGrid grid;
    grid.resetToNewTable();
    grid.addColumn();
    grid.clickCell(0, 0);
    grid.clickCell(0, 1);
    ASSERT_EQ(grid.mergeSelection(), 0);

    grid.clickCell(1, 1);
    grid.clickCell(2, 0);
    EXPECT_EQ(grid.selectionRect(), (SlotRect{1, 0, 2, 2}));
    EXPECT_EQ(grid.selectedCount(), 4);

    grid.clickCell(1, 1); // clicking a selected cell clears every selection
    EXPECT_EQ(grid.selectedCount(), 0);

    grid.clickCell(1, 1);
    grid.clickCell(0, 1); // covered by the spanning cell: its origin is selected
    EXPECT_EQ(grid.selectionRect(), (SlotRect{0, 0, 2, 2}));
}

TEST(TableGrid, WhatPropertiesEdit) {
    TableGrid grid;
    grid.resetToNewTable();
    EXPECT_EQ(grid.propertiesTarget().message, 61);
    EXPECT_EQ(grid.mergeSelection(), 60);

    grid.clickCell(1, 1);
    PropertiesTarget target = grid.propertiesTarget();
    EXPECT_EQ(target.kind, PropertiesTarget::Kind::Cell);
    EXPECT_EQ(std::make_pair(target.column, target.row), std::make_pair(1, 1));
    EXPECT_EQ(grid.mergeSelection(), 60);

    grid.clickCell(0, 1);
    target = grid.propertiesTarget();
    EXPECT_EQ(target.kind, PropertiesTarget::Kind::Row);
    EXPECT_EQ(target.row, 1);

    grid.addColumn(); // the selection no longer covers the whole row
    EXPECT_EQ(grid.propertiesTarget().message, 63);
}
