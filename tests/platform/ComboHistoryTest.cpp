// The drop-down history of editable combo boxes.

#include "platform/ComboHistory.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

QStringList items(const QComboBox& box) {
    QStringList list;
    for (int i = 0; i < box.count(); ++i)
        list << box.itemText(i);
    return list;
}

// AddToHistory takes its text from the box's edit field, so the helper sets that first, and then
// checks the field was not cleared.
void add(QComboBox& box, const QString& text) {
    box.setEditText(text);
    AddToHistory(box);
    EXPECT_EQ(box.currentText(), text) << "the box keeps showing the text";
}

} // namespace

TEST(ComboHistory, KeepsEightEntriesNewestFirstWithoutDuplicates) {
    QComboBox box;
    box.setEditable(true);
    // Empty text is never stored.
    add(box, "");
    EXPECT_EQ(box.count(), 0);
    for (const char* text : {"a", "b", "c", "d", "e", "f", "g", "h", "i"})
        add(box, text);
    // Nine entries were added against a cap of eight, so the oldest, "a", is gone.
    EXPECT_EQ(items(box), (QStringList{"i", "h", "g", "f", "e", "d", "c", "b"}));
    add(box, "d");
    // An entry already present moves to the front instead of being stored again, so the count
    // stays at eight.
    EXPECT_EQ(items(box), (QStringList{"d", "i", "h", "g", "f", "e", "c", "b"}));
    add(box, "D"); // the comparison is exact
    // "D" differs from "d" only in case, so it counts as new and pushes out the oldest entry, "b".
    EXPECT_EQ(items(box), (QStringList{"D", "d", "i", "h", "g", "f", "e", "c"}));
}
