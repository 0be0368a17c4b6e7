/*
 * Moves the box's current text to the top of its history, dropping an equal entry and, at eight
 * entries, the last one; empty text changes nothing.
 */
#include "markup/ComboHistory.h"

#include <QComboBox>

namespace {
constexpr int kHistorySize = 8;
}

void AddToHistory(QComboBox& box) {
    const QString text = box.currentText();
    if (text.isEmpty())
        return;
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
