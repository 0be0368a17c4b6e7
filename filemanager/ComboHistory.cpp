/*
 * Moves the combo box's current text to the top of its drop-down list, keeping at most eight
 * entries.
 */
#include "filemanager/ComboHistory.h"

#include <QComboBox>

void addToHistory(QComboBox* box) {
    const QString text = box->currentText();
    if (text.isEmpty())
        return;
    // Signals stay blocked, so removing and inserting items reports no index or text changes.
    const QSignalBlocker blocker(box);
    const int existing = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (existing >= 0)
        box->removeItem(existing);
    if (box->count() >= 8)
        box->removeItem(box->count() - 1);
    box->insertItem(0, text);
    box->setCurrentIndex(0);
    box->setEditText(text);
}
