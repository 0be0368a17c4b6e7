/*
 * Builds a group box with name and value boxes, an Add button, the list of PARAM items and side
 * buttons that edit, erase and move the current item. The list holds items as Qt text, converted
 * through codec on the way in (setParams, add, setValue) and on the way out (params, editAsText).
 * Edit and a double click go through a replaceable handler that defaults to editAsText, which
 * reads the item with readParam and rewrites it through setValue. refreshButtons keeps the side
 * buttons in step with the current row after each change that moves it or fills the list.
 */
#include "dialogs/ParamListEditor.h"

#include "dialogs/ObjectMarkup.h"
#include "platform/Codec.h"
#include "platform/ModalSeam.h"
#include "platform/Texts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

ParamListEditor::ParamListEditor(QWidget* parent) : QGroupBox(tx(423), parent) {
    auto* grid = new QGridLayout(this);
    m_name = new QLineEdit(this);
    m_value = new QLineEdit(this);
    m_add = new QPushButton(tx(2017), this);
    grid->addWidget(new QLabel(tx(667), this), 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(new QLabel(tx(668), this), 1, 0);
    // The value box sits in its own row layout with stretch 1, leaving room for buttons that a
    // dialog adds through valueRow().
    m_valueRow = new QHBoxLayout;
    m_valueRow->addWidget(m_value, 1);
    grid->addLayout(m_valueRow, 1, 1);
    grid->addWidget(m_add, 1, 2);

    m_list = new QListWidget(this);
    grid->addWidget(m_list, 2, 0, 1, 2);
    auto* side = new QVBoxLayout;
    m_edit = new QPushButton(tx(2018), this);
    m_erase = new QPushButton(tx(2011), this);
    m_up = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setArrowType(Qt::DownArrow);
    for (QWidget* button : {static_cast<QWidget*>(m_edit), static_cast<QWidget*>(m_erase),
                            static_cast<QWidget*>(m_up), static_cast<QWidget*>(m_down)})
        side->addWidget(button);
    side->addStretch();
    grid->addLayout(side, 2, 2);

    // The handler is set before any signal is connected, so Edit and double clicks have a handler
    // until a dialog replaces it.
    m_editHandler = [this](int row) { editAsText(row); };
    auto refreshAdd = [this] {
        // Add is enabled only while both boxes hold text. add() checks the same condition itself
        // because it is public.
        m_add->setEnabled(!m_name->text().isEmpty() && !m_value->text().isEmpty());
    };
    connect(m_name, &QLineEdit::textChanged, this, refreshAdd);
    connect(m_value, &QLineEdit::textChanged, this, refreshAdd);
    connect(m_add, &QPushButton::clicked, this, &ParamListEditor::add);
    connect(m_erase, &QPushButton::clicked, this, &ParamListEditor::erase);
    connect(m_up, &QToolButton::clicked, this, [this] { move(-1); });
    connect(m_down, &QToolButton::clicked, this, [this] { move(1); });
    connect(m_edit, &QPushButton::clicked, this, [this] {
        // With no current row, Edit does nothing rather than hand -1 to the handler.
        if (m_list->currentRow() >= 0)
            m_editHandler(m_list->currentRow());
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { m_editHandler(m_list->row(item)); });
    connect(m_list, &QListWidget::currentRowChanged, this, &ParamListEditor::refreshButtons);
    // Both refreshers run once so the buttons start in the state that matches empty boxes and an
    // empty list.
    refreshAdd();
    refreshButtons();
}

void ParamListEditor::setParams(const std::vector<std::string>& params) {
    m_list->clear();
    for (const std::string& item : params)
        m_list->addItem(codec::documentToQt(item));
    // refreshButtons brings the item buttons in line with whatever row is current after the
    // rebuild.
    refreshButtons();
}

std::vector<std::string> ParamListEditor::params() const {
    std::vector<std::string> params;
    for (int row = 0; row < m_list->count(); ++row)
        params.push_back(codec::documentFromQt(m_list->item(row)->text()));
    return params;
}

void ParamListEditor::setEditHandler(std::function<void(int row)> handler) {
    m_editHandler = std::move(handler);
}

void ParamListEditor::add() {
    if (m_name->text().isEmpty() || m_value->text().isEmpty())
        return;
    m_list->addItem(codec::documentToQt(dialogs::buildParam(
        codec::documentFromQt(m_name->text()), codec::documentFromQt(m_value->text()))));
    // Clearing both boxes fires textChanged, which disables Add until a new name and value are
    // typed.
    m_name->clear();
    m_value->clear();
    refreshButtons();
    m_list->setFocus();
}

void ParamListEditor::erase() {
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    // takeItem hands the item over to the caller, so it is deleted here.
    delete m_list->takeItem(row);
    // Nothing stays selected, so nothing can be edited or moved until an item is chosen again.
    m_list->setCurrentRow(-1);
    m_list->clearSelection();
    m_edit->setEnabled(false);
    m_erase->setEnabled(false);
    m_up->setEnabled(false);
    m_down->setEnabled(false);
}

void ParamListEditor::move(int step) {
    const int row = m_list->currentRow();
    const int target = row + step;
    // A move out of bounds does nothing: with three items, Up on row 0 gives target -1 and Down on
    // row 2 gives 3.
    if (row < 0 || target < 0 || target >= m_list->count())
        return;
    // Taking the item and inserting it again moves the item object itself. setCurrentRow keeps it
    // current at its new row, and refreshButtons then sets Up and Down for that row.
    QListWidgetItem* item = m_list->takeItem(row);
    m_list->insertItem(target, item);
    m_list->setCurrentRow(target);
    refreshButtons();
}

void ParamListEditor::editAsText(int row) {
    QListWidgetItem* item = m_list->item(row);
    if (!item)
        return;
    // The input box starts with the item's current value, and its label shows the name, which
    // cannot be changed here.
    const dialogs::ParamParts parts = dialogs::readParam(codec::documentFromQt(item->text()));
    QInputDialog input(this);
    input.setWindowTitle(tx(896));
    input.setLabelText(tx(897) + codec::documentToQt(parts.name));
    input.setTextValue(codec::documentToQt(parts.value));
    input.setOkButtonText(tx(2001));
    input.setCancelButtonText(tx(2002));
    // Cancel leaves the item as it was.
    if (modal::run(input) == modal::Ok)
        setValue(row, codec::documentFromQt(input.textValue()));
}

void ParamListEditor::setValue(int row, const std::string& value) {
    QListWidgetItem* item = m_list->item(row);
    if (!item)
        return;
    const dialogs::ParamParts parts = dialogs::readParam(codec::documentFromQt(item->text()));
    // Only the name is kept from the old text, because buildParam rebuilds the item. An item read
    // from the page with other attributes or another quoting comes back as <PARAM NAME="..."
    // VALUE="...">.
    item->setText(codec::documentToQt(dialogs::buildParam(parts.name, value)));
}

void ParamListEditor::refreshButtons() {
    const int row = m_list->currentRow();
    const bool selected = row >= 0 && row < m_list->count();
    m_edit->setEnabled(selected);
    m_erase->setEnabled(selected);
    // Up is off on the first row and Down on the last: with three items and row 2 current, only
    // Up, Edit and Erase are enabled.
    m_up->setEnabled(selected && row > 0);
    m_down->setEnabled(selected && row < m_list->count() - 1);
}
