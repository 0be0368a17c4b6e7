/*
 * Runs the style sheet editor dialog over a StyleRecords the caller owns. Choosing a tag row, or
 * ticking the inline box, makes a record current through setCurrent, which also enables the group
 * controls and shows that record's class. storeClass copies the class field back into the current
 * record, and every action that leaves or uses the record calls it first. Properties opens
 * TcssPropertyFrm for one group, Save writes .css content, and OK gives the planned insertion to
 * the host.
 */
#include "stylesheet/TcssFrm.h"

#include "platform/Codec.h"
#include "platform/DialogButtons.h"
#include "platform/FileWrite.h"
#include "platform/MessageSeam.h"
#include "platform/ModalSeam.h"
#include "platform/Texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace stylesheet;

namespace {

constexpr int kCaption = 982;
constexpr int kNothingToInsert = 118;
constexpr int kNothingToSave = 119;
constexpr int kRestart = 117;
constexpr int kOverwrite = 2;
// The group names are kGroupCount texts numbered up from kFirstGroup. EditProperties casts their
// row order to TcssPropertyFrm::Group.
constexpr int kFirstGroup = 970;
constexpr int kGroupCount = 8;

} // namespace

TcssFrm::TcssFrm(StyleRecords& records, Host host, QWidget* parent)
    : QDialog(parent), m_records(records), m_host(std::move(host)) {
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->addTab(buildInternalPage(), tx(978));
    m_pages->addTab(buildExternalPage(), tx(979));
    layout->addWidget(m_pages);
    auto* description = new QLabel(tx(981), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    layout->addWidget(dialogButtons(*this, 351));
    // reset comes last because it uses the widgets both pages create.
    reset();
}

QWidget* TcssFrm::buildInternalPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    m_tags = new QListWidget(page);
    // Rows follow kTags, so chooseTag can use a row number directly as an index into
    // m_records.tags.
    for (const char* tag : kTags)
        m_tags->addItem(QString::fromLatin1(tag));
    // The filter catches Backspace and Delete in the list to deselect the tag.
    m_tags->installEventFilter(this);
    connect(m_tags, &QListWidget::currentRowChanged, this, &TcssFrm::chooseTag);
    m_class = new QLineEdit(page);
    connect(m_class, &QLineEdit::editingFinished, this, &TcssFrm::storeClass);
    m_groups = new QListWidget(page);
    for (int i = 0; i < kGroupCount; ++i)
        m_groups->addItem(tx(kFirstGroup + i));
    connect(m_groups, &QListWidget::itemDoubleClicked, this, &TcssFrm::EditProperties);
    m_inline = new QCheckBox(tx(7961), page);
    connect(m_inline, &QCheckBox::toggled, this, &TcssFrm::inlineToggled);

    m_properties = new QPushButton(tx(2030), page);
    m_new = new QPushButton(tx(2034), page);
    m_save = new QPushButton(tx(2035), page);
    connect(m_properties, &QPushButton::clicked, this, &TcssFrm::EditProperties);
    connect(m_new, &QPushButton::clicked, this, &TcssFrm::NewStyleSheet);
    connect(m_save, &QPushButton::clicked, this, &TcssFrm::SaveStyleSheet);
    // These buttons do not become default when focused, so Enter does not press them.
    for (QPushButton* button : {m_properties, m_new, m_save})
        button->setAutoDefault(false);

    grid->addWidget(new QLabel(tx(967), page), 0, 0);
    grid->addWidget(m_tags, 1, 0, 4, 1);
    grid->addWidget(new QLabel(tx(968), page), 0, 1);
    grid->addWidget(m_class, 1, 1);
    grid->addWidget(new QLabel(tx(969), page), 2, 1);
    grid->addWidget(m_groups, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_properties);
    buttons->addWidget(m_new);
    buttons->addWidget(m_save);
    grid->addLayout(buttons, 4, 1);
    grid->addWidget(m_inline, 5, 0, 1, 2);
    return page;
}

QWidget* TcssFrm::buildExternalPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tx(980), page));
    auto* row = new QHBoxLayout;
    m_source = new QLineEdit(page);
    auto* browse = new QPushButton(QStringLiteral("..."), page);
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, [this] {
        // Only a null string leaves the field alone; an empty but non-null reference still clears
        // it.
        const QString reference = m_host.browseStyleSheet ? m_host.browseStyleSheet() : QString();
        if (!reference.isNull())
            m_source->setText(reference);
    });
    row->addWidget(m_source);
    row->addWidget(browse);
    layout->addLayout(row);
    layout->addStretch();
    return page;
}

// The state of a new style sheet: nothing set, nothing chosen.
void TcssFrm::reset() {
    m_records.reset();
    {
        // Blocking signals keeps chooseTag and inlineToggled from running here. inlineToggled
        // would call storeClass and copy the old class text into the record that was just reset.
        const QSignalBlocker blockTags(m_tags);
        const QSignalBlocker blockInline(m_inline);
        m_tags->setCurrentRow(-1);
        m_tags->clearSelection();
        m_inline->setChecked(false);
    }
    m_tags->setEnabled(true);
    m_class->clear();
    m_source->clear();
    // Row 0 is selected so that Properties always has a group to open once a record is chosen.
    m_groups->setCurrentRow(0);
    // With no record chosen, Properties, New, Save and the group list stay disabled until a tag or
    // the inline box is chosen.
    setCurrent(nullptr);
    setWindowTitle(tx(kCaption));
}

void TcssFrm::setCurrent(RBalise* record) {
    m_current = record;
    const bool chosen = record != nullptr;
    for (QWidget* widget : {static_cast<QWidget*>(m_properties), static_cast<QWidget*>(m_new),
                            static_cast<QWidget*>(m_save), static_cast<QWidget*>(m_groups)})
        widget->setEnabled(chosen);
    m_class->setText(chosen ? codec::documentToQt(record->className) : QString());
}

void TcssFrm::chooseTag() {
    const int row = m_tags->currentRow();
    // currentRow is -1 when no row is selected; that case, like any row out of range, clears the
    // current record.
    setCurrent(row >= 0 && row < kTagCount ? &m_records.tags[row] : nullptr);
}

void TcssFrm::inlineToggled(bool on) {
    // The class is saved before the switch, so text typed for the previous record stays with it.
    storeClass();
    m_tags->setEnabled(!on);
    {
        // The list is cleared with signals blocked, so chooseTag does not compete with the
        // setCurrent below.
        const QSignalBlocker block(m_tags);
        m_tags->setCurrentRow(-1);
        m_tags->clearSelection();
    }
    setCurrent(on ? &m_records.inlineRecord : nullptr);
}

void TcssFrm::storeClass() {
    if (m_current)
        m_current->className = codec::documentFromQt(m_class->text());
}

bool TcssFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tags && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
            storeClass();
            // This call is not blocked, so chooseTag sees row -1 and clears the current record.
            // Returning true keeps the key from the list.
            m_tags->setCurrentRow(-1);
            m_tags->clearSelection();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TcssFrm::EditProperties() {
    // Both a current record and a selected group are needed to open the editor.
    if (!m_current || m_groups->currentRow() < 0)
        return;
    storeClass();
    const auto group = static_cast<TcssPropertyFrm::Group>(m_groups->currentRow());
    TcssPropertyFrm dialog(group, *m_current, m_host.browseImage, this);
    // The record changes only when the property dialog ends with Ok; otherwise its edits are
    // dropped.
    if (modal::run(dialog) == modal::Ok)
        *m_current = dialog.record();
}

void TcssFrm::NewStyleSheet() {
    if (msg::show(tx(kRestart), msg::Icon::Question, msg::Buttons::YesNo) == msg::Answer::Yes)
        reset();
}

void TcssFrm::SaveStyleSheet() {
    // The class is saved first, so a class typed but not yet confirmed is part of the file.
    storeClass();
    const std::string text = StyleSheetFile(m_records, codec::documentFromQt(m_source->text()));
    if (text.empty()) {
        msg::show(tx(kNothingToSave), msg::Icon::Information);
        return;
    }
    const QString path = m_host.chooseSaveFile
                             ? m_host.chooseSaveFile(QFileInfo(windowTitle()).fileName())
                             : QString();
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path) &&
        msg::show(tx(kOverwrite) + "[" + QFileInfo(path).fileName() + "]?", msg::Icon::Question,
                  msg::Buttons::YesNo) != msg::Answer::Yes)
        return;
    // A non-empty error means the write failed; the title then stays as it was.
    const QString error = filewrite::writeWholeFile(path, text);
    if (!error.isEmpty()) {
        msg::show(tx("save.failed") + "[" + path + "]: " + error, msg::Icon::Error);
        return;
    }
    setWindowTitle(path);
}

void TcssFrm::accept() {
    // The class is saved first, so a class still being edited counts in the plan.
    storeClass();
    const StyleInsertion insertion = PlanStyleInsertion(m_records, m_inline->isChecked(),
                                                        codec::documentFromQt(m_source->text()));
    // Returning without accept keeps the dialog open.
    if (insertion.kind == StyleInsertion::Kind::Nothing) {
        msg::show(tx(kNothingToInsert), msg::Icon::Information);
        return;
    }
    // Without an insert callback the dialog still closes, but nothing is written.
    if (m_host.insert)
        m_host.insert(insertion);
    QDialog::accept();
}
