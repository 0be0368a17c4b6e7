// The form and field dialogs' own behaviour: item lists edited in place, the limits of the
// pages, the protocol types of the form dialog and the events each Script button offers.

#include "dialogs/EntryListEditor.h"
#include "dialogs/FieldItemsPanel.h"
#include "dialogs/TBoitesFrm.h"
#include "dialogs/TFormeFrm.h"
#include "platform/Texts.h"
#include "tests/support/SeamScripts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

using dialogs::FieldItem;
using dialogs::FieldKind;
using scripting::Event;

namespace {

// Records which events a Script button asked for.
class FakeEvents : public scripting::HandlerEditor {
public:
    // Dialogs read handlers back through this, so a handler set by the test shows up in their
    // fields.
    const scripting::EventHandlers& handlers() const override { return m_handlers; }
    void setHandler(Event event, std::string_view text) override {
        m_handlers.setHandler(event, text);
    }
    // Instead of opening an editor, records the events the Script button offered, in their order.
    void editHandlers(std::initializer_list<Event> events) override { asked = events; }

    // Stays empty when no Script button was pressed, which the cases for pages without one rely
    // on.
    std::vector<Event> asked;

private:
    scripting::EventHandlers m_handlers;
};

// Captions of the items in order, so lists can be compared without the checked flags.
std::vector<std::string> captions(const std::vector<FieldItem>& items) {
    std::vector<std::string> result;
    for (const FieldItem& item : items)
        result.push_back(item.caption);
    return result;
}

} // namespace

// The add button stays disabled while the entry box is empty, and each add clears the box.
// Clicking a caption label selects its row, while the item's box only toggles its checked flag.
TEST(FieldItemsPanel, CaptionsSelectBoxesCheckAndEditsEndWithEnterOrEscape) {
    FieldItemsPanel panel(false, nullptr);
    panel.show();
    EXPECT_FALSE(panel.addButton()->isEnabled());
    for (const char* caption : {"S", "M", "L"}) {
        panel.entryBox()->setText(caption);
        panel.addButton()->click();
    }
    EXPECT_EQ(panel.entryBox()->text(), "");
    QTest::mouseClick(panel.captionLabel(1), Qt::LeftButton);
    EXPECT_EQ(panel.selected(), 1);
    panel.itemBox(2)->click();
    EXPECT_TRUE(panel.items()[2].checked);
    EXPECT_EQ(panel.selected(), 1) << "the box leaves the selection alone";

    // Return commits the edit in place and Escape drops it, so "lost" never reaches the items.
    panel.editButton()->click();
    ASSERT_NE(panel.editor(), nullptr);
    panel.editor()->setText("Medium");
    QTest::keyClick(panel.editor(), Qt::Key_Return);
    panel.editButton()->click();
    panel.editor()->setText("lost");
    QTest::keyClick(panel.editor(), Qt::Key_Escape);
    EXPECT_EQ(captions(panel.items()), (std::vector<std::string>{"S", "Medium", "L"}));

    // Moving down keeps the moved item selected, now on the last row, so the down button turns
    // disabled. Clicking its caption again clears the selection, which disables erase.
    panel.downButton()->click();
    EXPECT_EQ(captions(panel.items()), (std::vector<std::string>{"S", "L", "Medium"}));
    EXPECT_FALSE(panel.downButton()->isEnabled());
    panel.clickCaption(2);
    EXPECT_EQ(panel.selected(), -1) << "a second click deselects";
    EXPECT_FALSE(panel.eraseButton()->isEnabled());
}

// Forty items is the limit. The 41st add shows message 27, which the script answers with Ok, and
// leaves the list as it was.
TEST(FieldItemsPanel, RefusesTheFortyFirstItem) {
    FieldItemsPanel panel(true, nullptr);
    std::vector<FieldItem> forty(40, FieldItem{"x", false});
    panel.setItems(forty);
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    panel.entryBox()->setText("41st");
    panel.addButton()->click();
    EXPECT_EQ(messages.texts(), QStringList{tx(27)});
    EXPECT_EQ(panel.items().size(), 40u);
}

// The combo box shown live holds the same entries as the hidden list. Ticking the list display
// shows the list, and moves and in-place edits made there reach both the items and the combo box.
TEST(EntryListEditor, ComboViewsHoldTheSameEntries) {
    EntryListEditor editor(true, nullptr);
    for (const char* entry : {"a", "b"}) {
        editor.entryBox()->setText(entry);
        editor.addButton()->click();
    }
    EXPECT_EQ(editor.liveBox()->count(), 2);
    EXPECT_TRUE(editor.list()->isHidden());
    editor.displayAsListBox()->setChecked(true);
    EXPECT_FALSE(editor.list()->isHidden());
    editor.list()->setCurrentRow(1);
    editor.upButton()->click();
    editor.list()->item(1)->setText("A"); // as an edit in place leaves it
    EXPECT_EQ(captions(editor.items()), (std::vector<std::string>{"b", "A"}));
    EXPECT_EQ(editor.liveBox()->itemText(0), "b");
    EXPECT_EQ(editor.liveBox()->itemText(1), "A");
}

// Each field kind and preset picks its page's help context and whether the Script button shows.
// Pressing the button offers that kind's events in the listed order, and pages without it ask for
// none.
TEST(TBoitesFrm, PagesStartFromTheirDefaultsAndOfferTheirEvents) {
    struct Case {
        const char* row;
        FieldKind kind;
        int preset;
        int help;
        bool script;
        std::vector<Event> events;
    } cases[] = {
        {"check boxes", FieldKind::CheckBoxes, 0, 30, true, {Event::Click}},
        {"combo box", FieldKind::ComboBox, 0, 36, true, {Event::Focus, Event::Blur, Event::Change}},
        {"text area",
         FieldKind::TextArea,
         0,
         50,
         true,
         {Event::Select, Event::Focus, Event::Blur, Event::Change}},
        {"password", FieldKind::Text, 1, 40, false, {}},
        {"submit button", FieldKind::Button, 2, 46, true, {Event::Click}},
        {"hidden entry", FieldKind::Hidden, 0, 48, false, {}},
    };
    for (const Case& c : cases) {
        FakeEvents events;
        TBoitesFrm dialog(c.kind, c.preset, {&events, {}}, nullptr);
        EXPECT_EQ(dialog.helpContext(), c.help) << c.row;
        EXPECT_EQ(!dialog.scriptButton()->isHidden(), c.script) << c.row;
        if (c.script)
            dialog.scriptButton()->click();
        EXPECT_EQ(events.asked, c.events) << c.row;
    }
}

// The displayed width cannot go below 1 nor the authorised length below 10, and the value box's
// maximum length follows the authorised one. Text-area rows floor at 1, and the preview's line
// feeds reach the fields as CRLF. The button preview is 9 pixels per character of its text, with
// "OK" still given the width of four characters.
TEST(TBoitesFrm, SizeBoxesKeepTheirFloorAndShapeTheirPreviews) {
    TBoitesFrm text(FieldKind::Text, 0, {}, nullptr);
    EXPECT_EQ(text.descriptionLabel()->text(), tx(464));
    text.displayedBox()->setValue(0);
    text.authorizedBox()->setValue(0);
    EXPECT_EQ(text.displayedBox()->value(), 1);
    EXPECT_EQ(text.authorizedBox()->value(), 10);
    EXPECT_EQ(text.valueBox()->maxLength(), 10);

    TBoitesFrm area(FieldKind::TextArea, 0, {}, nullptr);
    area.rowsBox()->setValue(0);
    EXPECT_EQ(area.rowsBox()->value(), 1);
    area.textPreview()->setPlainText("one\ntwo");
    EXPECT_EQ(area.fields().initialText, "one\r\ntwo");

    TBoitesFrm button(FieldKind::Button, 0, {}, nullptr);
    button.valueBox()->setText("OK");
    EXPECT_EQ(button.buttonPreview()->width(), 4 * 9);
    button.valueBox()->setText("Send the order");
    EXPECT_EQ(button.buttonPreview()->width(), 14 * 9);
    EXPECT_EQ(button.buttonPreview()->text(), "Send the order");
}

// Post is the default method and "-----" the default encoding. Choosing a protocol type puts its
// template in the action box and its example in the label, and what the user typed becomes the
// box's only list entry. A template left untouched is not added when the type changes again.
TEST(TFormeFrm, ProtocolTypesSetTheActionAndKeepWhatWasTyped) {
    FakeEvents events;
    TFormeFrm form(&events, nullptr);
    EXPECT_TRUE(form.methodButton(dialogs::SendMethod::Post)->isChecked());
    EXPECT_EQ(form.encodingBox()->currentText(), "-----");
    form.actionBox()->lineEdit()->setText("");
    QTest::keyClicks(form.actionBox()->lineEdit(), "/cgi-bin/a");
    form.typeButton(dialogs::LinkType::News)->click();
    EXPECT_EQ(form.actionBox()->currentText(), tx(7960));
    EXPECT_EQ(form.exampleLabel()->text(), tx(640));
    ASSERT_EQ(form.actionBox()->count(), 1);
    EXPECT_EQ(form.actionBox()->itemText(0), "/cgi-bin/a");
    form.typeButton(dialogs::LinkType::Email)->click();
    EXPECT_EQ(form.actionBox()->count(), 1) << "an untouched template does not join";

    // The form's Script button offers Submit and Reset, and a handler set through the editor comes
    // back in fields().onSubmit.
    form.scriptButton()->click();
    EXPECT_EQ(events.asked, (std::vector<Event>{Event::Submit, Event::Reset}));
    events.setHandler(Event::Submit, "return check()");
    EXPECT_EQ(form.fields().onSubmit, "return check()");
}
