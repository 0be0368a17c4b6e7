/*
 * Edits the captions and checked states of check box or radio button items held in m_list. Each
 * item shows as a row widget, a real box plus a caption label, in a scroll area. Every change goes
 * through m_list, and then rebuildRows drops all row widgets and builds new ones from
 * m_list.items(), highlighting the selected caption. While the in-place editor m_editor is open,
 * the rows stay frozen because rebuildRows does nothing. Code that changes the list therefore
 * commits or cancels the edit first, and cancelEdit performs the deferred rebuild. Caption clicks
 * arrive through the event filter installed on each label.
 */
#include "dialogs/FieldItemsPanel.h"

#include "platform/Codec.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>

namespace {

// Text index of the warning shown when m_list refuses an add.
constexpr int kListFull = 27;

} // namespace

FieldItemsPanel::FieldItemsPanel(bool radio, QWidget* parent)
    : QGroupBox(tx(442), parent), m_radio(radio),
      m_list(dialogs::FieldItemList::kButtonLimit, radio) {
    auto* grid = new QGridLayout(this);
    m_entry = new QLineEdit(this);
    m_add = new QPushButton(tx(2017), this);
    m_checkedByDefault = new QCheckBox(tx(483), this);
    grid->addWidget(m_entry, 0, 0);
    grid->addWidget(m_add, 0, 1);
    grid->addWidget(m_checkedByDefault, 1, 0, 1, 2);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    m_rowsHolder = new QWidget(scroll);
    m_rowsLayout = new QVBoxLayout(m_rowsHolder);
    m_rowsLayout->setSpacing(0);
    // The stretch stays last: rows are inserted at their own index before it, which keeps them
    // packed at the top.
    m_rowsLayout->addStretch(1);
    scroll->setWidget(m_rowsHolder);
    scroll->setMinimumHeight(120);
    grid->addWidget(scroll, 2, 0, 4, 1);

    m_edit = new QPushButton(tx(2018), this);
    m_erase = new QPushButton(tx(2011), this);
    m_up = new QToolButton(this);
    m_up->setIcon(QIcon(QStringLiteral(":/named/BMP_FLECHEHAUT.svg")));
    m_down = new QToolButton(this);
    m_down->setIcon(QIcon(QStringLiteral(":/named/BMP_FLECHEBAS.svg")));
    grid->addWidget(m_edit, 2, 1);
    grid->addWidget(m_erase, 3, 1);
    auto* moves = new QHBoxLayout;
    moves->addWidget(m_up);
    moves->addWidget(m_down);
    grid->addLayout(moves, 4, 1);

    connect(m_entry, &QLineEdit::textChanged, this, [this] { refreshButtons(); });
    m_entry->installEventFilter(this);
    connect(m_add, &QPushButton::clicked, this, &FieldItemsPanel::add);
    connect(m_edit, &QPushButton::clicked, this, &FieldItemsPanel::editSelected);
    // An open edit is dropped, not stored, before the selected item is erased.
    connect(m_erase, &QPushButton::clicked, this, [this] {
        cancelEdit();
        m_list.erase();
        rebuildRows();
    });
    // The pending caption is committed before the move, so it lands on the right item before the
    // indices shift.
    const auto move = [this](int step) {
        commitEdit();
        m_list.move(step);
        rebuildRows();
    };
    connect(m_up, &QToolButton::clicked, this, [move] { move(-1); });
    connect(m_down, &QToolButton::clicked, this, [move] { move(1); });
    refreshButtons();
}

std::vector<dialogs::FieldItem> FieldItemsPanel::items() const {
    return m_list.items();
}

void FieldItemsPanel::setItems(std::vector<dialogs::FieldItem> items) {
    cancelEdit();
    m_list.setItems(std::move(items));
    rebuildRows();
}

void FieldItemsPanel::add() {
    if (m_entry->text().isEmpty())
        return;
    commitEdit();
    // add returns false when the list is full; the typed text then stays in the entry box.
    if (!m_list.add(codec::documentFromQt(m_entry->text()), m_checkedByDefault->isChecked())) {
        msg::show(tx(kListFull), msg::Icon::Warning);
        return;
    }
    m_entry->clear();
    rebuildRows();
}

void FieldItemsPanel::clickCaption(int row) {
    // A click on another row stores the pending edit first; a click on the row being edited keeps
    // the editor, and rebuildRows then leaves the rows unchanged.
    if (row != m_editedRow)
        commitEdit();
    m_list.clickCaption(row);
    rebuildRows();
}

void FieldItemsPanel::toggleItem(int row) {
    m_list.toggleChecked(row);
    rebuildRows();
}

void FieldItemsPanel::editSelected() {
    const int row = m_list.selected();
    // Only one editor at a time, and only when an item is selected.
    if (row < 0 || m_editor)
        return;
    m_editedRow = row;
    // The editor is a child of the row widget and starts with the caption text; it is added to the
    // row's QHBoxLayout beside the hidden label, so it takes the caption's place.
    m_editor =
        new QLineEdit(captionLabel(row)->text(), m_rows[static_cast<std::size_t>(row)].widget);
    m_editor->installEventFilter(this);
    auto* rowLayout =
        static_cast<QHBoxLayout*>(m_rows[static_cast<std::size_t>(row)].widget->layout());
    captionLabel(row)->hide();
    rowLayout->addWidget(m_editor, 1);
    m_editor->setFocus();
    m_editor->selectAll();
}

void FieldItemsPanel::commitEdit() {
    if (!m_editor)
        return;
    // The row is read before cancelEdit resets m_editedRow to -1.
    const int row = m_editedRow;
    m_list.setCaption(row, codec::documentFromQt(m_editor->text()));
    cancelEdit(); // rebuilds the rows with the new caption
}

void FieldItemsPanel::cancelEdit() {
    if (!m_editor)
        return;
    QLineEdit* editor = m_editor;
    // m_editor is cleared before rebuildRows runs, because rebuildRows does nothing while it is
    // set.
    m_editor = nullptr;
    m_editedRow = -1;
    editor->removeEventFilter(this);
    editor->hide();
    // cancelEdit can run from inside the editor's own key event, through the filter, so deletion
    // is deferred until control returns to the event loop.
    editor->deleteLater();
    rebuildRows();
}

QAbstractButton* FieldItemsPanel::itemBox(int row) const {
    return row >= 0 && row < static_cast<int>(m_rows.size())
               ? m_rows[static_cast<std::size_t>(row)].box
               : nullptr;
}

QLabel* FieldItemsPanel::captionLabel(int row) const {
    return row >= 0 && row < static_cast<int>(m_rows.size())
               ? m_rows[static_cast<std::size_t>(row)].caption
               : nullptr;
}

bool FieldItemsPanel::eventFilter(QObject* watched, QEvent* event) {
    // Enter and Escape end what the box is for; the dialog neither takes OK nor closes.
    if (event->type() == QEvent::KeyPress && (watched == m_editor || watched == m_entry)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_editor)
                commitEdit();
            else
                add();
            return true;
        }
        if (key == Qt::Key_Escape && watched == m_editor) {
            cancelEdit();
            return true;
        }
    }
    // A press on any caption label selects that item through clickCaption and is consumed; the
    // label is found by a linear search over the rows.
    if (event->type() == QEvent::MouseButtonPress)
        for (std::size_t row = 0; row < m_rows.size(); ++row)
            if (watched == m_rows[row].caption) {
                clickCaption(static_cast<int>(row));
                return true;
            }
    return QGroupBox::eventFilter(watched, event);
}

void FieldItemsPanel::rebuildRows() {
    if (m_editor)
        return; // the rows stay while an item is edited
    // Later: a row's own box or caption may be what called for the rebuild.
    for (const Row& row : m_rows) {
        m_rowsLayout->removeWidget(row.widget);
        row.widget->hide();
        row.widget->deleteLater();
    }
    m_rows.clear();
    const std::vector<dialogs::FieldItem>& items = m_list.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* widget = new QWidget(m_rowsHolder);
        auto* layout = new QHBoxLayout(widget);
        layout->setContentsMargins(2, 1, 2, 1);
        QAbstractButton* box = m_radio ? static_cast<QAbstractButton*>(new QRadioButton(widget))
                                       : new QCheckBox(widget);
        // An auto-exclusive radio button cannot be unchecked by clicking it; with this off, each
        // click goes to toggleItem, and m_list decides the checked states that the rebuild shows.
        box->setAutoExclusive(false);
        box->setChecked(items[i].checked);
        const int row = static_cast<int>(i);
        // The row index is captured by value; after every change the rows are rebuilt, so the
        // captured index matches the current items.
        connect(box, &QAbstractButton::clicked, this, [this, row] { toggleItem(row); });
        auto* caption = new QLabel(codec::documentToQt(items[i].caption), widget);
        // Plain text makes captions show literally, even when they contain characters Qt could
        // read as rich text.
        caption->setTextFormat(Qt::PlainText);
        caption->installEventFilter(this);
        if (row == m_list.selected()) {
            caption->setAutoFillBackground(true);
            caption->setBackgroundRole(QPalette::Highlight);
            caption->setForegroundRole(QPalette::HighlightedText);
        }
        layout->addWidget(box);
        layout->addWidget(caption, 1);
        // Inserting at the row index keeps each row above the trailing stretch.
        m_rowsLayout->insertWidget(row, widget);
        m_rows.push_back({widget, box, caption});
    }
    refreshButtons();
}

void FieldItemsPanel::refreshButtons() {
    m_add->setEnabled(!m_entry->text().isEmpty());
    const bool selection = m_list.selected() >= 0;
    m_edit->setEnabled(selection);
    m_erase->setEnabled(selection);
    m_up->setEnabled(m_list.canMove(-1));
    m_down->setEnabled(m_list.canMove(1));
}
