/*
 * Lets the user list, add, erase and edit the custom buttons. Each list row's text holds a
 * button's title, while m_copies, in the same order, holds the rest of that button. appendEntry,
 * storeEntry and eraseEntry change both together, so one row index addresses both. Add and
 * Properties run TMacroPropFrm and keep its result only when it ends with OK. accept gathers the
 * rows into buttons for the host's apply, and Insert and Delete pressed in the list act like Add
 * and Erase.
 */
#include "custom/TMacroFrm.h"

#include "custom/CustomPictures.h"
#include "custom/TMacroPropFrm.h"
#include "platform/Codec.h"
#include "platform/DialogButtons.h"
#include "platform/ModalSeam.h"
#include "platform/Texts.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The shortcut a new entry is offered: Ctrl with the entry's number, Ctrl+0 for the tenth.
std::string proposedShortcut(int entryNumber) {
    return "CTRL+" + std::to_string(entryNumber % 10);
}

} // namespace

TMacroFrm::TMacroFrm(const CustomButtons& buttons, Host host, QWidget* parent)
    : QDialog(parent), m_host(std::move(host)) {
    setWindowTitle(tx(948));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tx(942), this));
    layout->addWidget(new QLabel(tx(7965), this));
    auto* row = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->setIconSize(QSize(21, 21));
    // Routes the list's key presses through eventFilter, where Insert and Delete are handled.
    m_list->installEventFilter(this);
    row->addWidget(m_list, 1);
    auto* column = new QVBoxLayout;
    m_add = new QPushButton(tx(2017), this);
    m_erase = new QPushButton(tx(2011), this);
    m_properties = new QPushButton(tx(2030), this);
    for (QPushButton* button : {m_add, m_erase, m_properties}) {
        // Not auto-default, so focusing one of these buttons does not make it the button that
        // Enter presses.
        button->setAutoDefault(false);
        column->addWidget(button);
    }
    column->addStretch(1);
    row->addLayout(column);
    layout->addLayout(row);
    layout->addWidget(dialogButtons(*this, 349));

    connect(m_add, &QPushButton::clicked, this, &TMacroFrm::addEntry);
    connect(m_erase, &QPushButton::clicked, this, &TMacroFrm::eraseEntry);
    connect(m_properties, &QPushButton::clicked, this, &TMacroFrm::editEntry);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &TMacroFrm::editEntry);

    // Row i stands for slot i; buttons() relies on this when it writes the rows back from slot 0.
    for (int slot = 0; slot < usedSlotCount(buttons); ++slot)
        appendEntry(buttons[static_cast<std::size_t>(slot)]);
    // The button is disabled when the list is full. addEntry checks the count itself as well,
    // since the Insert key reaches it without this button.
    m_add->setEnabled(m_list->count() < kCustomButtonCount);
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void TMacroFrm::appendEntry(const RButton& button) {
    // The item and its empty copy must exist before storeEntry, which fetches both by row.
    new QListWidgetItem(m_list); // goes to the end of the list
    m_copies.emplace_back();
    storeEntry(m_list->count() - 1, button);
}

void TMacroFrm::storeEntry(int row, const RButton& button) {
    QListWidgetItem* item = m_list->item(row);
    item->setText(codec::toQt(button.title));
    item->setIcon(customButtonPicture(button.icon));
    m_copies[static_cast<std::size_t>(row)] = {button.shortcut, button.content, button.contentEnd,
                                               button.icon};
}

RButton TMacroFrm::entryButton(int row) const {
    const RButtonCopy& copy = m_copies[static_cast<std::size_t>(row)];
    return {codec::fromQt(m_list->item(row)->text()), copy.shortcut, copy.content, copy.contentEnd,
            copy.icon};
}

bool TMacroFrm::runProperties(const RButton& button, RButton& result) {
    TMacroPropFrm properties(m_host.chooseImportFile, this);
    properties.setButton(button);
    if (modal::run(properties) != modal::Ok)
        return false;
    result = properties.button();
    return true;
}

void TMacroFrm::addEntry() {
    if (m_list->count() >= kCustomButtonCount)
        return;
    RButton proposal;
    // The number is the position the new entry will take: with two entries listed it proposes
    // "CTRL+3".
    proposal.shortcut = proposedShortcut(m_list->count() + 1);
    RButton added;
    // Cancel in the property dialog adds nothing.
    if (!runProperties(proposal, added))
        return;
    appendEntry(added);
    m_add->setEnabled(m_list->count() < kCustomButtonCount);
}

void TMacroFrm::eraseEntry() {
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    // takeItem only removes the item from the list, so it is deleted here. The copy at the same
    // row goes too, keeping rows and copies aligned.
    delete m_list->takeItem(row);
    m_copies.erase(m_copies.begin() + row);
    // One entry fewer always leaves room for another.
    m_add->setEnabled(true);
}

void TMacroFrm::editEntry() {
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    RButton edited;
    // The property dialog gets the row rebuilt as a button; only OK writes its result back to the
    // same row.
    if (runProperties(entryButton(row), edited))
        storeEntry(row, edited);
}

CustomButtons TMacroFrm::buttons() const {
    // Rows fill the slots from 0 in list order, so erasing a middle entry moves the later ones up
    // a slot. Slots past the last row keep CustomButtons' own initial values.
    CustomButtons buttons;
    for (int row = 0; row < m_list->count(); ++row)
        buttons[static_cast<std::size_t>(row)] = entryButton(row);
    return buttons;
}

void TMacroFrm::accept() {
    // With no apply set, OK closes the dialog without storing anything.
    if (m_host.apply && !m_host.apply(buttons()))
        return;
    QDialog::accept();
}

bool TMacroFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Insert) {
            addEntry();
            // Returning true keeps the handled key away from the list itself.
            return true;
        }
        if (key == Qt::Key_Delete) {
            eraseEntry();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
