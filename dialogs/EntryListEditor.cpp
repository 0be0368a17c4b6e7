/*
 * Edits an ordered list of entry captions held in m_entries. It shows them in a QListWidget and,
 * for a combo box, also in a QComboBox. Add, Erase, Up/Down and setItems change m_entries first,
 * then refresh() rebuilds both views from it and updates the buttons. In-place edits in the list
 * flow the other way, copying the item text back into m_entries. m_entries owns the selection: the
 * list's currentRowChanged reports it, and refresh restores it after each rebuild.
 */
#include "dialogs/EntryListEditor.h"

#include "platform/Codec.h"
#include "platform/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace {

// Upper bound that setLinesShown clamps to.
constexpr int kMostLinesShown = 8;

} // namespace

EntryListEditor::EntryListEditor(bool combo, QWidget* parent) : QGroupBox(tx(442), parent) {
    auto* grid = new QGridLayout(this);
    m_entry = new QLineEdit(this);
    m_add = new QPushButton(tx(2017), this);
    grid->addWidget(m_entry, 0, 0);
    grid->addWidget(m_add, 0, 1);
    m_list = new QListWidget(this);
    grid->addWidget(m_list, 1, 0, 3, 1);
    // m_live and m_asList exist only in combo mode; otherwise they stay null, and each use of
    // m_live checks for that.
    if (combo) {
        m_live = new QComboBox(this);
        grid->addWidget(m_live, 4, 0);
        m_asList = new QCheckBox(tx(482), this);
        grid->addWidget(m_asList, 5, 0, 1, 2);
        connect(m_asList, &QCheckBox::toggled, this, &EntryListEditor::showAsList);
    }
    m_edit = new QPushButton(tx(2018), this);
    m_erase = new QPushButton(tx(2011), this);
    m_up = new QToolButton(this);
    m_up->setIcon(QIcon(QStringLiteral(":/named/BMP_FLECHEHAUT.svg")));
    m_down = new QToolButton(this);
    m_down->setIcon(QIcon(QStringLiteral(":/named/BMP_FLECHEBAS.svg")));
    grid->addWidget(m_edit, 1, 1);
    grid->addWidget(m_erase, 2, 1);
    auto* moves = new QHBoxLayout;
    moves->addWidget(m_up);
    moves->addWidget(m_down);
    grid->addLayout(moves, 3, 1);

    connect(m_entry, &QLineEdit::textChanged, this, [this] { refreshButtons(); });
    m_entry->installEventFilter(this);
    connect(m_add, &QPushButton::clicked, this, &EntryListEditor::add);
    connect(m_edit, &QPushButton::clicked, this, &EntryListEditor::editSelected);
    connect(m_erase, &QPushButton::clicked, this, &EntryListEditor::erase);
    connect(m_up, &QToolButton::clicked, this, [this] { move(-1); });
    connect(m_down, &QToolButton::clicked, this, [this] { move(1); });
    // The list's current row drives the selection in m_entries; refresh blocks these signals while
    // it clears and refills the list.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        m_entries.select(row);
        refreshButtons();
    });
    // An entry edited in place is stored when its editor closes.
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // The list row is also the index in m_entries and in the combo, because refresh fills all
        // of them in the same order.
        m_entries.setCaption(m_list->row(item), codec::documentFromQt(item->text()));
        if (m_live)
            m_live->setItemText(m_list->row(item), item->text());
    });
    // A combo editor starts by showing the combo box, and a plain editor shows the list; m_asList
    // starts unchecked, which matches the combo view.
    showAsList(!combo);
    refresh();
}

std::vector<dialogs::FieldItem> EntryListEditor::items() const {
    return m_entries.items();
}

void EntryListEditor::setItems(const std::vector<dialogs::FieldItem>& items) {
    m_entries.setItems(items);
    refresh();
}

void EntryListEditor::setLinesShown(int lines) {
    // Each row is the font height plus 2 pixels, plus the frame above and below; for example, with
    // a font height of 14, a request for 12 lines clamps to 8 and gives 8 × 16 + 2 × frame.
    const int shown = std::clamp(lines, 1, kMostLinesShown);
    const int row = m_list->fontMetrics().height() + 2;
    m_list->setFixedHeight(shown * row + 2 * m_list->frameWidth());
}

void EntryListEditor::add() {
    if (m_entry->text().isEmpty())
        return;
    // New entries are added unchecked.
    m_entries.add(codec::documentFromQt(m_entry->text()), false);
    m_entry->clear();
    refresh();
}

void EntryListEditor::editSelected() {
    // With no selection, selected() gives -1, item() returns null, and nothing is edited.
    if (QListWidgetItem* item = m_list->item(m_entries.selected()))
        m_list->editItem(item);
}

void EntryListEditor::erase() {
    m_entries.erase();
    refresh();
}

void EntryListEditor::move(int step) {
    m_entries.move(step);
    refresh();
}

bool EntryListEditor::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the entry box adds the entry; the dialog does not take it as OK.
    if (watched == m_entry && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            add();
            // Returning true consumes the key, so the dialog's default button never sees it.
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void EntryListEditor::refresh() {
    const int selected = m_entries.selected();
    // Without the blocker, clear() would push row -1 into m_entries, and the setFlags calls on new
    // items would fire itemChanged and write captions back.
    const QSignalBlocker blockList(m_list);
    m_list->clear();
    for (const dialogs::FieldItem& entry : m_entries.items()) {
        auto* item = new QListWidgetItem(codec::documentToQt(entry.caption), m_list);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    // Restores the selection read before the rebuild; -1 leaves no row current.
    m_list->setCurrentRow(selected);
    if (m_live) {
        m_live->clear();
        for (const dialogs::FieldItem& entry : m_entries.items())
            m_live->addItem(codec::documentToQt(entry.caption));
    }
    refreshButtons();
}

void EntryListEditor::showAsList(bool asList) {
    m_list->setVisible(asList);
    if (m_live)
        m_live->setVisible(!asList);
    // Edit, Erase and the move buttons act only on the list view, so they hide and show with it.
    m_edit->setVisible(asList);
    m_erase->setVisible(asList);
    m_up->setVisible(asList);
    m_down->setVisible(asList);
}

void EntryListEditor::refreshButtons() {
    m_add->setEnabled(!m_entry->text().isEmpty());
    const bool selection = m_entries.selected() >= 0;
    m_edit->setEnabled(selection);
    m_erase->setEnabled(selection);
    m_up->setEnabled(m_entries.canMove(-1));
    m_down->setEnabled(m_entries.canMove(1));
}
