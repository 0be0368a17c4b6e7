/*
 * Builds the form dialog's three tabs and moves FormFields in and out of their widgets. The
 * General tab's protocol type buttons drive typeChosen, which replaces the action box's text with
 * the type's template and example, and files away what the user typed first. m_typedSinceType is
 * set only by user edits, and it decides whether that filing happens. setFields loads captured
 * values and fields reads them back; the submit and reset handlers live in the HandlerEditor
 * rather than in any widget, and the Script button opens that editor when one was given.
 */
#include "dialogs/TFormeFrm.h"

#include "dialogs/LinkPages.h"
#include "dialogs/TargetGroup.h"
#include "platform/Codec.h"
#include "platform/ComboHistory.h"
#include "platform/DialogButtons.h"
#include "platform/Texts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using dialogs::FormEncoding;
using dialogs::LinkType;
using dialogs::SendMethod;
using scripting::Event;

namespace {

// Longest text the action and name boxes accept.
constexpr int kFieldLength = 256;
constexpr int kFirstType = 7951;
constexpr int kTypeCount = 5;

struct TypeTexts {
    int actionTemplate; // 0: the action box is emptied
    int example;
};
// Indexed by the type button's id, which is also the LinkType value, so the rows must follow the
// enum's order. The example member is the text id shown in the example label.
constexpr TypeTexts kTypeTexts[kTypeCount] = {
    {0, 631}, {7956, 632}, {7957, 634}, {7958, 639}, {7960, 640}};

// The two overloads convert between the document's encoding and Qt strings, in each direction.
QString text(const std::string& value) {
    return codec::documentToQt(value);
}

std::string text(const QString& value) {
    return codec::documentFromQt(value);
}

} // namespace

TFormeFrm::TFormeFrm(scripting::HandlerEditor* events, QWidget* parent)
    : QDialog(parent), m_events(events) {
    setWindowTitle(tx(661));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->addTab(buildGeneral(), tx(658));
    m_pages->addTab(targetPage(m_target, m_targets, this), tx(659));
    m_pages->addTab(buildName(), tx(660));
    layout->addWidget(m_pages);
    auto* buttons = dialogButtons(*this, 28);
    m_script = buttons->addButton(tx(2000), QDialogButtonBox::ActionRole);
    m_script->setEnabled(m_events != nullptr);
    // The button is disabled without an editor, and the lambda still checks before opening the
    // submit and reset handlers.
    connect(m_script, &QPushButton::clicked, this, [this] {
        if (m_events)
            m_events->editHandlers({Event::Submit, Event::Reset});
    });
    layout->addWidget(buttons);
    // Applying the Http type fills the action box with its template and example. m_typedSinceType
    // is still false here, so nothing goes into the history.
    m_targets->reset();
    typeChosen(LinkType::Http); // what the dialog opens with
    m_typedSinceType = false;
    m_action->setFocus();
}

QWidget* TFormeFrm::buildGeneral() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(wrappedLabel(653, page));
    layout->addWidget(new QLabel(tx(654), page));
    m_action = new QComboBox(page);
    m_action->setEditable(true);
    // NoInsert keeps Enter from adding entries, so the list grows only through AddToHistory.
    m_action->setInsertPolicy(QComboBox::NoInsert);
    m_action->lineEdit()->setMaxLength(kFieldLength);
    // textEdited fires only for user edits, not for setEditText, so a template filled in by
    // typeChosen never counts as typed.
    connect(m_action->lineEdit(), &QLineEdit::textEdited, this,
            [this] { m_typedSinceType = true; });
    layout->addWidget(m_action);
    m_example = new QLabel(page);
    layout->addWidget(m_example);

    auto* methodBox = new QGroupBox(tx(655), page);
    auto* methodRow = new QHBoxLayout(methodBox);
    m_methods = new QButtonGroup(this);
    const std::pair<SendMethod, const char*> methods[] = {{SendMethod::Get, "GET"},
                                                          {SendMethod::Post, "POST"}};
    for (const auto& [method, caption] : methods) {
        auto* button = new QRadioButton(QString::fromLatin1(caption), methodBox);
        m_methods->addButton(button, static_cast<int>(method));
        methodRow->addWidget(button);
    }
    methodButton(SendMethod::Post)->setChecked(true);
    layout->addWidget(methodBox);

    auto* typeBox = new QGroupBox(tx(656), page);
    auto* typeGrid = new QGridLayout(typeBox);
    m_types = new QButtonGroup(this);
    for (int index = 0; index < kTypeCount; ++index) {
        auto* button = new QRadioButton(tx(kFirstType + index), typeBox);
        m_types->addButton(button, index);
        // Column-first layout: index 3 goes to row 0, column 1, and index 4 goes to row 1, column
        // 1.
        typeGrid->addWidget(button, index % 3, index / 3);
    }
    connect(m_types, &QButtonGroup::idClicked, this,
            [this](int id) { typeChosen(static_cast<LinkType>(id)); });
    layout->addWidget(typeBox);

    auto* encodingBox = new QGroupBox(tx(644), page);
    auto* encodingRow = new QHBoxLayout(encodingBox);
    m_encoding = new QComboBox(encodingBox);
    // The item index is the FormEncoding value that setFields and fields cast to and from; item 0
    // is the dashes.
    m_encoding->addItems({QStringLiteral("-----"), tx(657), tx(643)});
    encodingRow->addWidget(m_encoding);
    layout->addWidget(encodingBox);
    layout->addStretch(1);
    return page;
}

QWidget* TFormeFrm::buildName() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(wrappedLabel(662, page));
    layout->addWidget(new QLabel(tx(663), page));
    m_name = new QLineEdit(page);
    m_name->setMaxLength(kFieldLength);
    layout->addWidget(m_name);
    layout->addStretch(1);
    return page;
}

QRadioButton* TFormeFrm::typeButton(LinkType type) const {
    return static_cast<QRadioButton*>(m_types->button(static_cast<int>(type)));
}

QRadioButton* TFormeFrm::methodButton(SendMethod method) const {
    return static_cast<QRadioButton*>(m_methods->button(static_cast<int>(method)));
}

void TFormeFrm::typeChosen(LinkType type) {
    // The typed action joins the history before the template overwrites it; swapping the two steps
    // would save the template instead.
    if (m_typedSinceType)
        AddToHistory(*m_action);
    m_typedSinceType = false;
    typeButton(type)->setChecked(true);
    const TypeTexts& texts = kTypeTexts[static_cast<int>(type)];
    m_action->setEditText(texts.actionTemplate ? tx(texts.actionTemplate) : QString());
    m_example->setText(tx(texts.example));
}

void TFormeFrm::setFields(const dialogs::FormFields& fields) {
    // A captured action keeps what it says; the protocol type goes back to none.
    typeButton(LinkType::Direct)->setChecked(true);
    // Row 0's example is shown. typeChosen is bypassed, so the captured action is neither replaced
    // by a template nor sent to the history.
    m_example->setText(tx(kTypeTexts[0].example));
    m_action->setEditText(text(fields.action));
    m_typedSinceType = false;
    methodButton(fields.method)->setChecked(true);
    m_encoding->setCurrentIndex(static_cast<int>(fields.encoding));
    m_target->setText(text(fields.target));
    m_name->setText(text(fields.name));
    if (m_events) {
        m_events->setHandler(Event::Submit, fields.onSubmit);
        m_events->setHandler(Event::Reset, fields.onReset);
    }
}

dialogs::FormFields TFormeFrm::fields() const {
    dialogs::FormFields fields;
    fields.action = text(m_action->currentText());
    // checkedId is -1 when no button is checked, and currentIndex is -1 for an empty box; both are
    // clamped to 0, the first enum value.
    fields.method = static_cast<SendMethod>(std::max(0, m_methods->checkedId()));
    fields.encoding = static_cast<FormEncoding>(std::max(0, m_encoding->currentIndex()));
    fields.target = text(m_target->text());
    fields.name = text(m_name->text());
    // Without an editor, the two handlers keep their FormFields defaults.
    if (m_events) {
        fields.onSubmit = m_events->handlers().handler(Event::Submit);
        fields.onReset = m_events->handlers().handler(Event::Reset);
    }
    return fields;
}
