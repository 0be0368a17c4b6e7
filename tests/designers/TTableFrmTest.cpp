// The designer window: counts, the context menu's enabling, the size boxes and Erase all.

#include "designers/TTableFrm.h"
#include "dialogs/NumberBox.h"
#include "platform/Texts.h"
#include "tests/support/SeamScripts.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

// The enabled items of the context menu, by caption number.
std::vector<int> enabledItems(TTableFrm& form) {
    // Actions are visited in menu order, and the ids are checked inside that loop, so the result
    // follows the menu's order and not the order of the id list.
    std::vector<int> enabled;
    for (QAction* action : form.contextMenu()->actions())
        for (int id : {806, 805, 807, 494, 495, 496, 497})
            if (action->text() == tx(id) && action->isEnabled())
                enabled.push_back(id);
    return enabled;
}

// Both editors accept without changing anything, so properties commands succeed without opening a
// dialog.
TTableFrm::Host editingHost() {
    TTableFrm::Host host;
    host.editCell = [](designers::CellRecord&, const designers::TableProperties&) { return true; };
    host.editRow = [](designers::RowRecord&) { return true; };
    return host;
}

} // namespace

TEST(TTableFrm, ContextMenuFollowsTheSelectionAndTheCounts) {
    TTableFrm form(editingHost());
    // With nothing selected, only the four items that do not depend on a selection are enabled.
    EXPECT_EQ(enabledItems(form), (std::vector<int>{494, 495, 496, 497}));
    form.SelectionCellule(0, 0);
    EXPECT_EQ(enabledItems(form), (std::vector<int>{805, 494, 495, 496, 497}));
    form.SelectionCellule(1, 0); // the whole first row
    EXPECT_EQ(enabledItems(form), (std::vector<int>{806, 807, 494, 495, 496, 497}));
    form.SelectionCellule(1, 1);
    EXPECT_EQ(enabledItems(form), (std::vector<int>{806, 494, 495, 496, 497}));

    // After deleting one column and one row of the 2 by 2 table, a single cell remains. Items 496
    // and 497 are then disabled.
    form.deleteColumn();
    form.deleteRow();
    EXPECT_EQ(form.columnCount()->value(), 1);
    EXPECT_EQ(enabledItems(form), (std::vector<int>{805, 494, 495}));
    // Fifteen additions stop at the grid's column limit of 12, and the grid's invariant must still
    // hold.
    for (int i = 0; i < 15; ++i)
        form.AddColonne();
    EXPECT_EQ(form.grid().columns(), 12);
    EXPECT_TRUE(form.grid().invariantHolds());
}

TEST(TTableFrm, RefusalsShowTheirMessages) {
    TTableFrm form(editingHost());
    MessageScript messages;
    // Three Ok answers are queued, one for each refusal below.
    messages.answer(msg::Answer::Ok).answer(msg::Answer::Ok).answer(msg::Answer::Ok);
    // Merging and opening properties with nothing selected are both refused. After a column is
    // added, a 2 by 2 selection no longer covers a whole row, so properties is refused a second
    // time.
    form.FusionBtnClick();
    form.propertiesClick();
    form.AddColonne();
    form.SelectionCellule(0, 0);
    form.SelectionCellule(1, 1);
    form.propertiesClick();
    EXPECT_EQ(messages.texts(), (QStringList{tx(60), tx(61), tx(63)}));
}

TEST(TTableFrm, SizeBoxesAndEraseAll) {
    TTableFrm form({});
    NumberBox& width = *form.widthBox();
    width.setText("150");
    // With % checked, 150 is out of range and the box clears.
    EXPECT_EQ(width.text(), "") << "above 100 with %";
    form.widthPercent()->setChecked(false);
    width.setText("640");
    EXPECT_EQ(form.properties().width, "640");
    form.widthPercent()->setChecked(true);
    // Checking % again cuts 640 down to 100.
    EXPECT_EQ(width.text(), "100");

    designers::TableProperties table = form.properties();
    table.title = "kept";
    table.frame = 3;
    form.setProperties(table);
    form.AddRangee();
    // Erase all keeps the title but resets the frame to 0 and the width to percent. The row added
    // just before is gone, leaving the two rows of a new table.
    form.eraseAll();
    EXPECT_EQ(form.properties().title, "kept");
    EXPECT_EQ(form.properties().frame, 0);
    EXPECT_TRUE(form.widthPercent()->isChecked());
    EXPECT_EQ(form.grid().rows(), 2);
}
