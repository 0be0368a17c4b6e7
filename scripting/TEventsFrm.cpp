/*
 * Implements the events dialog in two forms. In the events form a tag dialog enables some events
 * through editHandlers. Toggling a radio button stores the field under the previous event and
 * loads the chosen one, and OK stores the last. The handlers live in m_handlers and last across
 * showings, while the choice is cleared at every show. In the function-only form only the name
 * field and the header box show, and OK writes the function's SCRIPT element into the active
 * document through DefineFunction. The tool button calls DefineFunction in the events form as
 * well.
 */
#include "scripting/TEventsFrm.h"

#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "editor/DocumentHost.h"
#include "markup/DocumentQueries.h"
#include "platform/Codec.h"
#include "platform/DialogButtons.h"
#include "platform/MessageSeam.h"
#include "platform/ModalSeam.h"
#include "platform/Texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using scripting::Event;

namespace {

constexpr int kCaption = 736;
constexpr int kEventsGroup = 724;
constexpr int kFunctionLabel = 739;
constexpr int kExplanation = 737;
constexpr int kExample = 738;
constexpr int kInHeader = 775;
constexpr int kFunctionHint = 7704;
constexpr int kChooseEventFirst = 67;
constexpr int kNameTheFunction = 79;
constexpr int kFunctionExists = 99;
constexpr int kFieldLength = 512;

// The caption of each event's entry, in the order of the events.
QString entryCaption(Event event) {
    switch (event) {
    case Event::Click:
        return tx(725);
    case Event::Change:
        return tx("events.onChange");
    case Event::MouseOver:
        return tx(727);
    case Event::MouseOut:
        return tx(795);
    case Event::Select:
        return tx(728);
    case Event::Submit:
        return tx(729);
    case Event::Reset:
        return tx(796);
    case Event::Focus:
        return tx(730);
    case Event::Blur:
        return tx(731);
    case Event::Load:
        return tx(732);
    case Event::Unload:
        return tx(733);
    case Event::Error:
        return tx(734);
    case Event::Abort:
        return tx("events.onAbort");
    }
    return {};
}

// The body written between the function's braces when it goes into the header: two empty lines.
constexpr std::string_view kEmptyBody = "\r\n";

} // namespace

TEventsFrm::TEventsFrm(Form form, Host host, QWidget* parent)
    : QDialog(parent), m_form(form), m_host(std::move(host)) {
    setWindowTitle(tx(kCaption));
    auto* layout = new QVBoxLayout(this);
    m_eventsBox = buildEventsGroup();
    layout->addWidget(m_eventsBox);

    layout->addWidget(new QLabel(tx(kFunctionLabel), this));
    auto* fieldRow = new QHBoxLayout;
    m_function = new QLineEdit(this);
    // The field takes up to 512 characters, but storeField keeps only the first kMaxHandlerLength
    // bytes as the handler.
    m_function->setMaxLength(kFieldLength);
    m_function->installEventFilter(this);
    fieldRow->addWidget(m_function, 1);
    m_functionButton = new QToolButton(this);
    m_functionButton->setIcon(QIcon(":/named/BMP_COCHE.svg"));
    m_functionButton->setToolTip(tx(kFunctionHint));
    // The result is not used, since DefineFunction shows its own warnings.
    connect(m_functionButton, &QToolButton::clicked, this, [this] { DefineFunction(); });
    fieldRow->addWidget(m_functionButton);
    layout->addLayout(fieldRow);
    auto* explanation = new QLabel(tx(kExplanation) + "\n" + tx(kExample), this);
    layout->addWidget(explanation);
    m_inHeader = new QCheckBox(tx(kInHeader), this);
    // Checked from the start. In the events form the box is hidden, so DefineFunction takes the
    // header branch there unless headerBox() unchecks it.
    m_inHeader->setChecked(true);
    layout->addWidget(m_inHeader);

    auto* buttons = dialogButtons(*this, 91);
    layout->addWidget(buttons);

    const bool functionOnly = m_form == Form::FunctionOnly;
    m_eventsBox->setVisible(!functionOnly);
    m_functionButton->setVisible(!functionOnly);
    explanation->setVisible(!functionOnly);
    m_inHeader->setVisible(functionOnly);
    adjustSize();
}

QGroupBox* TEventsFrm::buildEventsGroup() {
    auto* box = new QGroupBox(tx(kEventsGroup), this);
    auto* grid = new QGridLayout(box);
    m_group = new QButtonGroup(this);
    for (int i = 0; i < scripting::kEventCount; ++i) {
        const auto event = static_cast<Event>(i);
        auto* entry = new QRadioButton(entryCaption(event), box);
        // Every entry starts disabled, and only enableEvents makes some of them choosable.
        entry->setEnabled(false);
        m_entries[index(event)] = entry;
        m_group->addButton(entry, i);
        // Seven rows: the first seven events fill the left column and the other six the right.
        grid->addWidget(entry, i % 7, i / 7);
        connect(entry, &QRadioButton::toggled, this, [this, event](bool on) {
            if (on)
                choose(event);
        });
    }
    return box;
}

void TEventsFrm::enableEvents(std::initializer_list<Event> events) {
    for (QRadioButton* entry : m_entries)
        entry->setEnabled(false);
    for (const Event event : events)
        entry(event)->setEnabled(true);
}

void TEventsFrm::editHandlers(std::initializer_list<Event> events) {
    enableEvents(events);
    modal::run(*this);
}

void TEventsFrm::choose(Event event) {
    // Storing before m_current changes keeps the field's text with the event it was typed for.
    storeField();
    m_current = event;
    m_function->setText(codec::documentToQt(m_handlers.handler(event)));
}

void TEventsFrm::storeField() {
    if (m_current)
        m_handlers.setHandler(*m_current, codec::documentFromQt(m_function->text()));
}

void TEventsFrm::clearChoice() {
    // An exclusive group keeps one button checked; it lets go only while not exclusive.
    m_group->setExclusive(false);
    for (QRadioButton* entry : m_entries)
        entry->setChecked(false);
    m_group->setExclusive(true);
    m_current.reset();
    m_function->clear();
}

void TEventsFrm::showEvent(QShowEvent* event) {
    // Each showing starts with no event chosen and an empty field, while the handlers kept so far
    // stay.
    clearChoice();
    QDialog::showEvent(event);
}

bool TEventsFrm::eventFilter(QObject* watched, QEvent* event) {
    // Without a chosen event there is nowhere to keep what is typed.
    if (watched == m_function && event->type() == QEvent::KeyPress && m_form == Form::Events &&
        !m_current) {
        // Only keys that produce text warn, but every key press in the field is swallowed until an
        // event is chosen.
        if (!static_cast<QKeyEvent*>(event)->text().isEmpty())
            msg::show(tx(kChooseEventFirst), msg::Icon::Warning);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TEventsFrm::accept() {
    if (m_form == Form::Events)
        storeField();
    else
        DefineFunction(); // the dialog closes also after a warning
    QDialog::accept();
}

bool TEventsFrm::DefineFunction() {
    // An empty field gives a warning, while a field of blanks passes here and becomes an empty
    // name.
    if (m_function->text().isEmpty()) {
        msg::show(tx(kNameTheFunction), msg::Icon::Warning);
        return false;
    }
    const std::string name = scripting::functionName(codec::documentFromQt(m_function->text()));
    // The field shows the name as it will be written, such as go().
    m_function->setText(codec::documentToQt(name));
    TMDIChild* child = m_host.activeDocument ? m_host.activeDocument() : nullptr;
    // Without an active document nothing is written and no warning shows.
    if (!child)
        return false;
    DocumentEditor& memo = *child->memo();
    const std::string document = memo.Text();
    const std::string header = scripting::functionHeader(name);
    // A result above 0 from either search counts as an existing function, and nothing is written.
    if (markup::FindBeforeCaret(document, memo.SelStart(), header) > 0 ||
        markup::FindAfterCaret(document, memo.SelStart(), header) > 0) {
        msg::show(tx(kFunctionExists), msg::Icon::Warning);
        return false;
    }

    const int selectionStart = memo.SelStart();
    const int selectionLength = memo.SelLength();
    std::string body;
    if (m_inHeader->isChecked()) {
        // The caret moves to the position CaretToLineOf gives for </HEAD>, or back to the
        // selection start when it gives none.
        if (const std::optional<int> head = markup::CaretToLineOf(document, "</HEAD>", true))
            memo.SetSelStart(*head);
        else
            memo.SetSelStart(selectionStart);
        body = kEmptyBody;
    } else {
        // Without the header option the selected text becomes the function's body.
        body = memo.SelText();
    }
    const int insertedAt = memo.SelStart();
    const scripting::FunctionScript script = scripting::functionScript(name, body);
    InsertMarkup(*child, script.text, "", EditKind::Insert, true, true, m_host.repeat);
    // The caret goes to the end of the body, where the user types the code.
    memo.SetSelStart(insertedAt + script.bodyEnd);
    // The selection in the body stays selected when the function went in before it.
    if (m_form == Form::Events && insertedAt < selectionStart) {
        // The inserted text pushes the old selection right by its whole length.
        memo.SetSelStart(selectionStart + static_cast<int>(script.text.size()));
        memo.SetSelLength(selectionLength);
    }
    // The document changed, so the host refreshes the state of its commands.
    child->host().updateCommandStates();
    return true;
}
