/*
 * Builds one dialog for eight kinds of form field, with a single tab page chosen by FieldKind in
 * the constructor. Each page builder sets only the member widgets that kind uses, and every
 * builder sets m_name; the rest stay null, and setFields, fields() and accept test those pointers
 * to find out which parts exist. The Script button hands a kind-dependent set of events to
 * Host::events. OK commits any item being edited, shows the text fieldProblem names when the
 * fields are incomplete, and closes only after Host::write succeeds.
 */
#include "dialogs/TBoitesFrm.h"

#include "dialogs/EntryListEditor.h"
#include "dialogs/FieldItemsPanel.h"
#include "dialogs/LinkPages.h"
#include "platform/Codec.h"
#include "platform/DialogButtons.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

using dialogs::ButtonType;
using dialogs::FieldKind;
using dialogs::LineCutOff;
using scripting::Event;

namespace {

constexpr int kNameLength = 256;
constexpr int kButtonPixelsPerCharacter = 9;

QString text(const std::string& value) {
    return codec::documentToQt(value);
}

std::string text(const QString& value) {
    return codec::documentFromQt(value);
}

// The range is 0 to 9999. below1 is the value that replaces any entry below 1, so a box made with
// below1 = 10 turns a typed 0 into 10.
QSpinBox* numberBox(int value, int below1, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(0, 9999);
    box->setValue(value);
    // A value below 1 means nothing; the box takes its stand-in at once.
    QObject::connect(box, &QSpinBox::valueChanged, box, [box, below1](int number) {
        if (number < 1)
            box->setValue(below1);
    });
    return box;
}

// Buttons get ids 0, 1, 2 and so on in caption order, and the rest of the dialog casts those ids
// to and from its enums. The group belongs to owner while the buttons belong to box, and the first
// button starts checked, so checkedId is never -1 at first.
QButtonGroup* radioGroup(QGroupBox* box, std::initializer_list<int> captions, QWidget* owner) {
    auto* group = new QButtonGroup(owner);
    auto* layout = new QVBoxLayout(box);
    int id = 0;
    for (const int caption : captions) {
        auto* button = new QRadioButton(tx(caption), box);
        group->addButton(button, id++);
        layout->addWidget(button);
    }
    group->button(0)->setChecked(true);
    return group;
}

int tabCaption(FieldKind kind) {
    switch (kind) {
    case FieldKind::CheckBoxes:
        return 443;
    case FieldKind::RadioButtons:
        return 445;
    case FieldKind::ListBox:
        return 449;
    case FieldKind::ComboBox:
        return 451;
    case FieldKind::TextArea:
        return 458;
    case FieldKind::Text:
        return 468;
    case FieldKind::Button:
        return 477;
    case FieldKind::Hidden:
        return 480;
    }
    // Reached only for a value outside the enum; the tab then gets text 0.
    return 0;
}

} // namespace

// FieldPreset counts only for Text, where 1 starts in password mode, and for Button, where it is
// clamped to a ButtonType from 0 to 2; the other kinds ignore it.
TBoitesFrm::TBoitesFrm(FieldKind kind, int FieldPreset, Host host, QWidget* parent)
    : QDialog(parent), m_kind(kind), m_host(std::move(host)) {
    setWindowTitle(tx(481));
    auto* layout = new QVBoxLayout(this);
    auto* pages = new QTabWidget(this);
    QWidget* page = nullptr;
    switch (kind) {
    case FieldKind::CheckBoxes:
    case FieldKind::RadioButtons:
        page = buildButtonsPage(kind == FieldKind::RadioButtons);
        break;
    case FieldKind::ListBox:
    case FieldKind::ComboBox:
        page = buildListPage(kind == FieldKind::ComboBox);
        break;
    case FieldKind::TextArea:
        page = buildTextAreaPage();
        break;
    case FieldKind::Text:
        page = buildTextPage();
        break;
    case FieldKind::Button:
        page = buildButtonPage();
        break;
    case FieldKind::Hidden:
        page = buildHiddenPage();
        break;
    }
    pages->addTab(page, tx(tabCaption(kind)));
    layout->addWidget(pages);
    // Help gets its context through a lambda, so it reflects the text or button type chosen when
    // help is pressed, not the one at construction.
    auto* buttons = dialogButtons(*this, [this] { return helpContext(); });
    m_script = buttons->addButton(tx(2000), QDialogButtonBox::ActionRole);
    connect(m_script, &QPushButton::clicked, this, &TBoitesFrm::editHandlers);
    m_script->setVisible(kind != FieldKind::Hidden);
    m_script->setEnabled(m_host.events != nullptr);
    layout->addWidget(buttons);
    // These calls come after m_script exists because textTypeChosen sets its visibility.
    if (kind == FieldKind::Text)
        textTypeChosen(FieldPreset == 1);
    if (kind == FieldKind::Button)
        buttonTypeChosen(static_cast<ButtonType>(std::clamp(FieldPreset, 0, 2)));
    m_name->setFocus();
}

QLineEdit* TBoitesFrm::addNameRow(QWidget* page, QGridLayout* grid, int row, int caption) {
    grid->addWidget(new QLabel(tx(caption), page), row, 0);
    auto* box = new QLineEdit(page);
    box->setMaxLength(kNameLength);
    grid->addWidget(box, row, 1);
    return box;
}

QWidget* TBoitesFrm::buildButtonsPage(bool radio) {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(wrappedLabel(radio ? 444 : 438, page));
    auto* grid = new QGridLayout;
    m_name = addNameRow(page, grid, 0, 440);
    layout->addLayout(grid);
    m_items = new FieldItemsPanel(radio, page);
    layout->addWidget(m_items, 1);
    m_lineBreaks = new QCheckBox(tx(441), page);
    layout->addWidget(m_lineBreaks);
    return page;
}

QWidget* TBoitesFrm::buildListPage(bool combo) {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(wrappedLabel(combo ? 450 : 446, page));
    auto* grid = new QGridLayout;
    m_name = addNameRow(page, grid, 0, 440);
    layout->addLayout(grid);
    if (!combo) {
        auto* properties = new QGroupBox(tx(242), page);
        auto* row = new QHBoxLayout(properties);
        row->addWidget(new QLabel(tx(447), properties));
        // Three lines is the default; it feeds the entry list through follow below.
        m_lines = new QLineEdit(QStringLiteral("3"), properties);
        m_lines->setMaxLength(4);
        row->addWidget(m_lines);
        m_multiple = new QCheckBox(tx(448), properties);
        row->addWidget(m_multiple);
        layout->addWidget(properties);
    }
    m_entries = new EntryListEditor(combo, page);
    layout->addWidget(m_entries, 1);
    if (m_lines) {
        // Text that is not a number falls back to 3 lines shown. follow runs once right away so
        // the entry list matches the box before any edit.
        const auto follow = [this] {
            bool number = false;
            const int lines = m_lines->text().toInt(&number);
            m_entries->setLinesShown(number ? lines : 3);
        };
        connect(m_lines, &QLineEdit::textChanged, this, follow);
        follow();
    }
    return page;
}

QWidget* TBoitesFrm::buildTextAreaPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(wrappedLabel(452, page));
    auto* cutOffBox = new QGroupBox(tx(454), page);
    m_cutOffs = radioGroup(cutOffBox, {455, 456, 457}, this);
    layout->addWidget(cutOffBox);
    auto* grid = new QGridLayout;
    m_name = addNameRow(page, grid, 0, 440);
    grid->addWidget(new QLabel(tx(459), page), 1, 0);
    // Columns start at 40 and rows at 2, and each falls back to 1 when set below 1.
    m_columns = numberBox(40, 1, page);
    grid->addWidget(m_columns, 1, 1);
    grid->addWidget(new QLabel(tx(460), page), 2, 0);
    m_rows = numberBox(2, 1, page);
    grid->addWidget(m_rows, 2, 1);
    layout->addLayout(grid);
    auto* previewBox = new QGroupBox(tx(232), page);
    auto* previewLayout = new QVBoxLayout(previewBox);
    m_preview = new QPlainTextEdit(previewBox);
    previewLayout->addWidget(m_preview, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(previewBox, 1);
    connect(m_columns, &QSpinBox::valueChanged, this, &TBoitesFrm::sizeTextPreview);
    connect(m_rows, &QSpinBox::valueChanged, this, &TBoitesFrm::sizeTextPreview);
    connect(m_cutOffs, &QButtonGroup::idClicked, this, &TBoitesFrm::sizeTextPreview);
    sizeTextPreview();
    return page;
}

QWidget* TBoitesFrm::buildTextPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* typeBox = new QGroupBox(tx(461), page);
    m_textTypes = radioGroup(typeBox, {462, 463}, this);
    connect(m_textTypes, &QButtonGroup::idClicked, this,
            [this](int id) { textTypeChosen(id == 1); });
    layout->addWidget(typeBox);
    m_description = new QLabel(page);
    m_description->setWordWrap(true);
    layout->addWidget(m_description);
    auto* properties = new QGroupBox(tx(242), page);
    auto* grid = new QGridLayout(properties);
    m_name = addNameRow(properties, grid, 0, 7713);
    grid->addWidget(new QLabel(tx(466), properties), 1, 0);
    m_displayed = numberBox(40, 1, properties);
    grid->addWidget(m_displayed, 1, 1);
    grid->addWidget(new QLabel(tx(467), properties), 2, 0);
    // A maximum length below 1 is replaced by 10 rather than 1.
    m_authorized = numberBox(40, 10, properties);
    grid->addWidget(m_authorized, 2, 1);
    grid->addWidget(new QLabel(tx(442), properties), 3, 0);
    m_value = new QLineEdit(properties);
    grid->addWidget(m_value, 3, 1, Qt::AlignLeft);
    layout->addWidget(properties);
    layout->addStretch(1);
    connect(m_displayed, &QSpinBox::valueChanged, this, &TBoitesFrm::sizeValueBox);
    connect(m_authorized, &QSpinBox::valueChanged, this, &TBoitesFrm::sizeValueBox);
    sizeValueBox();
    return page;
}

QWidget* TBoitesFrm::buildButtonPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* typeBox = new QGroupBox(tx(469), page);
    m_buttonTypes = radioGroup(typeBox, {470, 471, 472}, this);
    connect(m_buttonTypes, &QButtonGroup::idClicked, this,
            [this](int id) { buttonTypeChosen(static_cast<ButtonType>(id)); });
    layout->addWidget(typeBox);
    m_description = new QLabel(page);
    m_description->setWordWrap(true);
    layout->addWidget(m_description);
    layout->addWidget(new QLabel(tx(476), page));
    m_value = new QLineEdit(page);
    m_value->setMaxLength(kNameLength);
    m_name = m_value; // the button's text is its first box
    layout->addWidget(m_value);
    auto* previewBox = new QGroupBox(tx(232), page);
    auto* previewLayout = new QHBoxLayout(previewBox);
    m_buttonPreview = new QPushButton(previewBox);
    m_buttonPreview->setFocusPolicy(Qt::NoFocus);
    previewLayout->addWidget(m_buttonPreview, 0, Qt::AlignLeft);
    layout->addWidget(previewBox);
    layout->addStretch(1);
    // Each keystroke resizes the preview button and copies the text onto it.
    connect(m_value, &QLineEdit::textChanged, this, &TBoitesFrm::sizeButtonPreview);
    sizeButtonPreview();
    return page;
}

QWidget* TBoitesFrm::buildHiddenPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(wrappedLabel(478, page));
    auto* grid = new QGridLayout;
    m_name = addNameRow(page, grid, 0, 7713);
    m_value = addNameRow(page, grid, 1, 479);
    layout->addLayout(grid);
    layout->addStretch(1);
    return page;
}

// These return null when the page for that group was not built, for example cutOffButton on a
// checkbox field.
QRadioButton* TBoitesFrm::cutOffButton(LineCutOff cutOff) const {
    return m_cutOffs ? static_cast<QRadioButton*>(m_cutOffs->button(static_cast<int>(cutOff)))
                     : nullptr;
}

QRadioButton* TBoitesFrm::textTypeButton(bool password) const {
    return m_textTypes ? static_cast<QRadioButton*>(m_textTypes->button(password ? 1 : 0))
                       : nullptr;
}

QRadioButton* TBoitesFrm::buttonTypeButton(ButtonType type) const {
    return m_buttonTypes ? static_cast<QRadioButton*>(m_buttonTypes->button(static_cast<int>(type)))
                         : nullptr;
}

void TBoitesFrm::textTypeChosen(bool password) {
    // Checking the radio button here lets setFields and the constructor call this just as a click
    // does, so the buttons and the description stay in step.
    textTypeButton(password)->setChecked(true);
    m_description->setText(tx(password ? 465 : 464));
    m_value->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    m_script->setVisible(!password); // a password box has no handlers
}

void TBoitesFrm::buttonTypeChosen(ButtonType type) {
    buttonTypeButton(type)->setChecked(true);
    // The three descriptions are consecutive texts, so ButtonType 0, 1 and 2 show texts 473, 474
    // and 475.
    m_description->setText(tx(473 + static_cast<int>(type)));
}

void TBoitesFrm::sizeTextPreview() {
    const QFontMetrics metrics = m_preview->fontMetrics();
    // Size is capped at 80 columns and 12 rows. With 40 columns, an average character width of 7
    // and a frame width of 1, the width is 40 * 7 + 2 + 8 = 290 pixels.
    const int columns = std::min(m_columns->value(), 80);
    const int rows = std::min(m_rows->value(), 12);
    m_preview->setFixedSize(columns * metrics.averageCharWidth() + 2 * m_preview->frameWidth() + 8,
                            rows * metrics.lineSpacing() + 2 * m_preview->frameWidth() + 8);
    // Id 0, the first cut-off choice, shows lines unwrapped; the other two wrap at the widget's
    // width.
    m_preview->setLineWrapMode(m_cutOffs->checkedId() == 0 ? QPlainTextEdit::NoWrap
                                                           : QPlainTextEdit::WidgetWidth);
}

void TBoitesFrm::sizeValueBox() {
    // The box is at most 60 characters wide, and its max length is never below 1, so the value box
    // always accepts some input.
    const int shown = std::min(m_displayed->value(), 60);
    m_value->setFixedWidth(shown * m_value->fontMetrics().averageCharWidth() + 12);
    m_value->setMaxLength(std::max(1, m_authorized->value()));
}

void TBoitesFrm::sizeButtonPreview() {
    m_buttonPreview->setText(m_value->text());
    // The width follows the text's length, kept between 4 and 50 characters at 9 pixels each: "OK"
    // gives 36 pixels and a 60-character text gives 450.
    const int characters = std::clamp(static_cast<int>(m_value->text().size()), 4, 50);
    m_buttonPreview->setFixedWidth(characters * kButtonPixelsPerCharacter);
}

void TBoitesFrm::editHandlers() {
    if (!m_host.events)
        return;
    // Each kind edits only the events it can have: clicks for buttons and checkable items, focus,
    // blur and change for lists, and select as well for text fields.
    switch (m_kind) {
    case FieldKind::CheckBoxes:
    case FieldKind::RadioButtons:
    case FieldKind::Button:
        m_host.events->editHandlers({Event::Click});
        break;
    case FieldKind::ListBox:
    case FieldKind::ComboBox:
        m_host.events->editHandlers({Event::Focus, Event::Blur, Event::Change});
        break;
    case FieldKind::TextArea:
    case FieldKind::Text:
        m_host.events->editHandlers({Event::Select, Event::Focus, Event::Blur, Event::Change});
        break;
    case FieldKind::Hidden:
        break;
    }
}

int TBoitesFrm::helpContext() const {
    switch (m_kind) {
    case FieldKind::CheckBoxes:
        return 30;
    case FieldKind::RadioButtons:
        return 32;
    case FieldKind::ListBox:
        return 34;
    case FieldKind::ComboBox:
        return 36;
    case FieldKind::TextArea:
        return 50;
    case FieldKind::Text:
        // Password text fields use context 40, other text fields 38; button types 0, 1 and 2 use
        // 42, 44 and 46.
        return textTypeButton(true)->isChecked() ? 40 : 38;
    case FieldKind::Button:
        return 42 + 2 * m_buttonTypes->checkedId();
    case FieldKind::Hidden:
        return 48;
    }
    return 0;
}

void TBoitesFrm::setFields(const dialogs::FieldFields& fields) {
    m_name->setText(text(fields.name));
    // Only one of m_items and m_entries exists, and both draw on fields.items.
    if (m_items) {
        m_items->setItems(fields.items);
        m_lineBreaks->setChecked(fields.lineBreaks);
    }
    if (m_entries)
        m_entries->setItems(fields.items);
    if (m_lines) {
        m_lines->setText(text(fields.lines));
        m_multiple->setChecked(fields.multiple);
    }
    if (m_cutOffs) {
        cutOffButton(fields.cutOff)->setChecked(true);
        m_columns->setValue(fields.columns);
        m_rows->setValue(fields.rows);
        m_preview->setPlainText(text(fields.initialText));
        // setChecked does not emit idClicked, and setValue is silent when the value does not
        // change, so the preview is resized here explicitly.
        sizeTextPreview();
    }
    if (m_textTypes) {
        textTypeChosen(fields.password);
        m_displayed->setValue(fields.displayed);
        m_authorized->setValue(fields.authorized);
    }
    if (m_buttonTypes)
        buttonTypeChosen(fields.button);
    // For a Button m_value is also m_name, so this overwrites the name set above and the box shows
    // fields.value.
    if (m_value)
        m_value->setText(text(fields.value));
    if (m_host.events) {
        // All five handlers are loaded whatever the kind; editHandlers and fields() decide which
        // ones the user sees and which are read back.
        const std::pair<Event, const std::string*> handlers[] = {{Event::Click, &fields.onClick},
                                                                 {Event::Focus, &fields.onFocus},
                                                                 {Event::Blur, &fields.onBlur},
                                                                 {Event::Change, &fields.onChange},
                                                                 {Event::Select, &fields.onSelect}};
        for (const auto& [event, handler] : handlers)
            m_host.events->setHandler(event, *handler);
    }
}

dialogs::FieldFields TBoitesFrm::fields() const {
    dialogs::FieldFields fields;
    fields.kind = m_kind;
    // A button has no separate name box: m_name is its value box, so its text goes only into
    // fields.value.
    if (m_kind != FieldKind::Button)
        fields.name = text(m_name->text());
    if (m_items) {
        fields.items = m_items->items();
        fields.lineBreaks = m_lineBreaks->isChecked();
    }
    if (m_entries)
        fields.items = m_entries->items();
    if (m_lines) {
        fields.lines = text(m_lines->text());
        fields.multiple = m_multiple->isChecked();
    }
    if (m_cutOffs) {
        // max turns a checkedId of -1 (no button checked) into the first cut-off; the button type
        // below does the same.
        fields.cutOff = static_cast<LineCutOff>(std::max(0, m_cutOffs->checkedId()));
        fields.columns = m_columns->value();
        fields.rows = m_rows->value();
        std::string initial = text(m_preview->toPlainText());
        // The document's line ends are CR LF.
        std::string withCrLf;
        for (const char c : initial)
            withCrLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        fields.initialText = withCrLf;
    }
    if (m_textTypes) {
        fields.password = m_textTypes->checkedId() == 1;
        fields.displayed = m_displayed->value();
        fields.authorized = m_authorized->value();
    }
    if (m_buttonTypes)
        fields.button = static_cast<ButtonType>(std::max(0, m_buttonTypes->checkedId()));
    if (m_value)
        fields.value = text(m_value->text());
    // Hidden fields and password boxes take no handlers, so their handler strings stay empty even
    // when the editor holds some.
    const bool handlers = m_host.events && m_kind != FieldKind::Hidden && !fields.password;
    if (handlers) {
        const scripting::EventHandlers& events = m_host.events->handlers();
        fields.onClick = events.handler(Event::Click);
        fields.onFocus = events.handler(Event::Focus);
        fields.onBlur = events.handler(Event::Blur);
        fields.onChange = events.handler(Event::Change);
        fields.onSelect = events.handler(Event::Select);
    }
    return fields;
}

void TBoitesFrm::accept() {
    // Committing first puts an item still open for editing into fields(), so the check and the
    // write see it.
    if (m_items)
        m_items->commitEdit();
    const dialogs::FieldFields current = fields();
    // A nonzero result is the text to show; the dialog stays open so the user can correct the
    // fields.
    if (const int problem = dialogs::fieldProblem(current)) {
        msg::show(tx(problem), msg::Icon::Information);
        return;
    }
    // A write that fails also keeps the dialog open, with the fields as they are.
    if (m_host.write && !m_host.write(current))
        return;
    QDialog::accept();
}
