#include "platform/ComboHistory.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {
constexpr int kHistorySize = 8;
}

void AddToHistory(QComboBox& box) {
    const QString text = box.currentText();
    if (text.isEmpty())
        return;
    // Reordering the list is bookkeeping, not an edit: the box's own signals stay quiet.
    const QSignalBlocker blocker(&box);
    for (int i = 0; i < box.count(); ++i) {
        if (box.itemText(i) == text) {
            box.removeItem(i);
            break;
        }
    }
    if (box.count() >= kHistorySize)
        box.removeItem(box.count() - 1);
    box.insertItem(0, text);
    box.setCurrentIndex(0);
    box.setEditText(text);
}
