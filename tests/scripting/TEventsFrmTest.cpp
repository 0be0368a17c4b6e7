// The events dialog: handlers kept per event, the function skeleton written into the page, and
// Define Script.

#include "scripting/TEventsFrm.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using scripting::Event;

namespace {

// Every line of the page ends in CR LF, like the functionScript texts the tests build.
const char* const kPage = "<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
                          "<P>a word</P>\r\n</BODY>\r\n</HTML>";

class EventsDialogTest : public WindowTest {
protected:
    DocumentEditor& openPage() { return open(kPage); }
    // The dialog reaches the active document through a function, so it looks the document up when
    // it needs it. It also gets the window's repeat lists.
    TEventsFrm::Host host() {
        return {[this] { return m_window->ActiveDocument(); }, &m_window->repeatLists()};
    }
};

} // namespace

TEST_F(EventsDialogTest, EachEventKeepsItsOwnHandler) {
    TEventsFrm dialog(TEventsFrm::Form::Events, host(), m_window.get());
    // Only the events passed to enableEvents can be chosen, so Load stays disabled. The Events
    // form keeps the header box hidden.
    dialog.enableEvents({Event::Click, Event::Change});
    EXPECT_FALSE(dialog.entry(Event::Load)->isEnabled());
    EXPECT_FALSE(dialog.headerBox()->isVisibleTo(&dialog));
    dialog.show();

    dialog.entry(Event::Click)->setChecked(true);
    dialog.functionBox()->setText("go()");
    // Switching events keeps the text typed for Click and shows Change's own handler, which is
    // still empty.
    dialog.entry(Event::Change)->setChecked(true);
    EXPECT_EQ(dialog.functionBox()->text(), "");
    dialog.functionBox()->setText("check()");
    dialog.accept();
    EXPECT_EQ(dialog.handlers().handler(Event::Click), "go()");
    EXPECT_EQ(dialog.handlers().handler(Event::Change), "check()");

    // Shown again: nothing chosen, an empty field, the handlers kept.
    dialog.show();
    EXPECT_FALSE(dialog.entry(Event::Click)->isChecked());
    EXPECT_EQ(dialog.functionBox()->text(), "");
    dialog.entry(Event::Click)->setChecked(true);
    EXPECT_EQ(dialog.functionBox()->text(), "go()");
}

TEST_F(EventsDialogTest, TypingBeforeChoosingAnEventIsRefused) {
    TEventsFrm dialog(TEventsFrm::Form::Events, host(), m_window.get());
    dialog.enableEvents({Event::Click});
    dialog.show();
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    // MessageScript records each message and answers it with Ok. With no event chosen, the letter
    // raises the one recorded message and never reaches the field.
    QTest::keyClick(dialog.functionBox(), Qt::Key_A);
    QTest::keyClick(dialog.functionBox(), Qt::Key_Left); // no character: refused quietly
    EXPECT_EQ(messages.texts(), QStringList{tx(67)});
    EXPECT_EQ(dialog.functionBox()->text(), "");
}

TEST_F(EventsDialogTest, FunctionGoesBeforeTheHeaderEndAndTheSelectionStays) {
    DocumentEditor& memo = openPage();
    const int word = static_cast<int>(std::string(kPage).find("word"));
    memo.SetSelStart(word);
    memo.SetSelLength(4);
    TEventsFrm dialog(TEventsFrm::Form::Events, host(), m_window.get());
    dialog.enableEvents({Event::Click});
    dialog.show();
    dialog.entry(Event::Click)->setChecked(true);
    dialog.functionBox()->setText("calc (a, b)");
    // The button turns the typed text into "calc(a,b)", puts the field back to that name, and
    // writes its script just before </HEAD> without touching the selected word.
    dialog.functionButton()->click();

    const std::string script = scripting::functionScript("calc(a,b)", "\r\n").text;
    const std::string page = kPage;
    const std::size_t headEnd = page.find("</HEAD>");
    EXPECT_EQ(memo.Text(), page.substr(0, headEnd) + script + page.substr(headEnd));
    EXPECT_EQ(dialog.functionBox()->text(), "calc(a,b)");
    EXPECT_EQ(memo.SelText(), "word");

    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    // For the name already written into the page, DefineFunction returns false and shows a single
    // message.
    EXPECT_FALSE(dialog.DefineFunction());
    EXPECT_EQ(messages.texts(), QStringList{tx(99)});
}

TEST_F(EventsDialogTest, DefineScriptMakesTheSelectionTheFunctionBody) {
    DocumentEditor& memo = openPage();
    const std::string page = kPage;
    const int word = static_cast<int>(page.find("word"));
    memo.SetSelStart(word);
    memo.SetSelLength(4);
    ModalScript dialogs;
    // ModalScript answers the next modal dialog with this callback. For Define Script, the header
    // box is shown and the function button is hidden.
    dialogs.then([](QDialog& dialog) {
        auto& events = dynamic_cast<TEventsFrm&>(dialog);
        EXPECT_TRUE(events.headerBox()->isVisibleTo(&events));
        EXPECT_FALSE(events.functionButton()->isVisibleTo(&events));
        events.headerBox()->setChecked(false);
        events.functionBox()->setText("wrap");
        events.accept();
        return modal::Ok;
    });
    m_window->runCommand(cmd::DefineScript);
    // The whole script, with the selected word as its body, replaces the selection. The caret
    // lands at bodyEnd counted from where the word began.
    const scripting::FunctionScript script = scripting::functionScript("wrap()", "word");
    EXPECT_EQ(memo.Text(), page.substr(0, word) + script.text + page.substr(word + 4));
    EXPECT_EQ(memo.SelStart(), word + script.bodyEnd);
    // One Undo restores the whole page, so the insertion is a single step.
    m_window->runCommand(cmd::Undo); // Undo
    EXPECT_EQ(memo.Text(), page);

    // No name: the warning, and the dialog closes all the same.
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    dialogs.then([](QDialog& dialog) {
        dynamic_cast<TEventsFrm&>(dialog).accept();
        return modal::Ok;
    });
    m_window->runCommand(cmd::DefineScript);
    EXPECT_EQ(messages.texts(), QStringList{tx(79)});
    EXPECT_EQ(memo.Text(), page);
}
