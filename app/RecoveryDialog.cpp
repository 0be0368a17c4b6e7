/*
 * Builds a read-only table with one row per recovered copy, in the order given, each ending in a
 * combo box; actions reads the boxes back row by row and casts each selected index straight to
 * RecoveryAction.
 */
#include "app/RecoveryDialog.h"

#include "platform/DialogButtons.h"
#include "platform/Texts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

RecoveryDialog::RecoveryDialog(const std::vector<RecoveredCopy>& copies, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tx("recovery.title"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tx("recovery.intro"), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    // The row count equals copies.size(), so actions returns exactly one entry per copy, in the
    // same order.
    m_table = new QTableWidget(static_cast<int>(copies.size()), 3, this);
    m_table->setHorizontalHeaderLabels(
        {tx("recovery.document"), tx("recovery.written"), tx("recovery.action")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const RecoveredCopy& copy = copies[static_cast<std::size_t>(row)];
        m_table->setItem(row, 0, new QTableWidgetItem(copy.originalPath));
        m_table->setItem(
            row, 1,
            new QTableWidgetItem(QLocale::system().toString(copy.written, QLocale::ShortFormat)));
        auto* box = new QComboBox(m_table);
        // The item order must follow the enum values Reopen 0, Discard 1, Keep 2, because actions
        // casts currentIndex; the first item, Reopen, starts selected.
        box->addItems({tx("recovery.reopen"), tx("recovery.discard"), tx("recovery.keep")});
        m_table->setCellWidget(row, 2, box);
    }
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->resizeColumnsToContents();
    layout->addWidget(m_table);
    layout->addWidget(dialogButtons(*this, kNoHelp));
    resize(640, 300);
}

QComboBox* RecoveryDialog::actionBox(int row) const {
    // qobject_cast yields null when the cell holds no combo box.
    return qobject_cast<QComboBox*>(m_table->cellWidget(row, 2));
}

std::vector<RecoveryAction> RecoveryDialog::actions() const {
    std::vector<RecoveryAction> chosen;
    for (int row = 0; row < m_table->rowCount(); ++row)
        chosen.push_back(static_cast<RecoveryAction>(actionBox(row)->currentIndex()));
    return chosen;
}
