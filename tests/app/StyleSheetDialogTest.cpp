// The style sheet editor through the main window: the STYLE element inside HEAD when the user
// agrees, the inline SPAN around the selection, and saving the rules as a .css file.

#include "dialogs/ColourButton.h"
#include "platform/Texts.h"
#include "stylesheet/TcssFrm.h"
#include "tests/app/FileManagerSteps.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Row indices into the editor's tag list and property-group list; row 30 is the tag written as
// "H1" in the expected rules.
constexpr int kH1 = 30;
constexpr int kBackground = 2;
constexpr int kFont = 3;

TcssFrm& editor(QDialog& d) {
    // A reference dynamic_cast throws std::bad_cast when the shown dialog is another class, so a
    // step queued in the wrong order fails loudly.
    return dynamic_cast<TcssFrm&>(d);
}

// A property page step: sets what set does, then presses OK.
ModalScript::Step propertyPage(std::function<void(QDialog&)> set) {
    // The setter is captured by value, so the step stays valid after the caller returns.
    return [set](QDialog& d) {
        set(d);
        return pressOk(d);
    };
}

void chooseRed(QDialog& d) {
    // The chosen red appears in the output as "color:#FF0000".
    d.findChild<ColourButton*>("colour")->setColour(rgb(255, 0, 0));
}

// The two scripts answer modal dialogs and message boxes in the order they are queued.
class StyleSheetDialogTest : public WindowTest {
protected:
    // Opens a new page with this text; each call opens a page of its own.
    DocumentEditor& open(const QByteArray& text) {
        return WindowTest::open(text, QString("page%1.htm").arg(++m_pages));
    }

    ModalScript dialogs;
    MessageScript messages;
    int m_pages = 0;
};

} // namespace

TEST_F(StyleSheetDialogTest, RulesGoBeforeEndOfHeadWhenTheUserAgrees) {
    const std::string style =
        "<STYLE TYPE=\"text/css\">\r\n<!--\r\nH1.big {\r\n"
        "    font-family:Arial; font-size:large; \r\n    color:#FF0000; \r\n}\r\n-->\r\n"
        "</STYLE>\r\n";
    // Both answers to the question are tried: Yes puts the STYLE element just before "</HEAD>", No
    // puts it at the caret, set to the end of the text.
    for (const msg::Answer answer : {msg::Answer::Yes, msg::Answer::No}) {
        DocumentEditor& memo = open("<HEAD>\r\n</HEAD>\r\nX");
        memo.SetSelStart(memo.TextLength());
        // Each EditProperties call opens a property page while this step runs; those pages take
        // the next queued steps in order, so the font page must be queued before the background
        // page.
        dialogs.then([](QDialog& d) {
            TcssFrm& form = editor(d);
            form.tagList()->setCurrentRow(kH1);
            form.classField()->setText("big");
            form.groupList()->setCurrentRow(kFont);
            form.EditProperties();
            form.groupList()->setCurrentRow(kBackground);
            form.EditProperties();
            return pressOk(d);
        });
        dialogs.then(propertyPage([](QDialog& d) {
            d.findChild<QComboBox*>("fontFamily")->setEditText("Arial");
            // Size row 6 comes out as "font-size:large".
            d.findChild<QComboBox*>("fontSize")->setCurrentIndex(6);
        }));
        dialogs.then(propertyPage(chooseRed));
        messages.answer(answer);
        m_window->runCommand(cmd::StyleSheet);
        // tx(56) is the question asked before the rules go into HEAD.
        EXPECT_EQ(messages.texts().last(), tx(56));
        EXPECT_EQ(memo.Text(), answer == msg::Answer::Yes ? "<HEAD>\r\n" + style + "</HEAD>\r\nX"
                                                          : "<HEAD>\r\n</HEAD>\r\nX" + style);
        // One Undo removes the whole insertion, so the command is a single undo step.
        m_window->runCommand(cmd::Undo);
        EXPECT_EQ(memo.Text(), "<HEAD>\r\n</HEAD>\r\nX");
    }
}

// CLASS is written only for a non-empty class name and STYLE only when a property is set; the
// declarations inside STYLE keep a leading and a trailing space.
TEST_F(StyleSheetDialogTest, InlineStyleWrapsTheSelection) {
    struct Case {
        const char* className;
        bool red;
        const char* result;
    } cases[] = {
        {"", true, "say <SPAN STYLE=\" color:#FF0000; \">Hello</SPAN>"},
        {"note", true, "say <SPAN CLASS=\"note\" STYLE=\" color:#FF0000; \">Hello</SPAN>"},
        {"note", false, "say <SPAN CLASS=\"note\">Hello</SPAN>"},
    };
    for (const Case& c : cases) {
        DocumentEditor& memo = open("say Hello");
        memo.SetSelStart(4);
        memo.SetSelLength(5);
        dialogs.then([c](QDialog& d) {
            TcssFrm& form = editor(d);
            form.inlineBox()->setChecked(true);
            form.classField()->setText(c.className);
            form.groupList()->setCurrentRow(kBackground);
            if (c.red)
                form.EditProperties();
            return pressOk(d);
        });
        if (c.red)
            dialogs.then(propertyPage(chooseRed));
        m_window->runCommand(cmd::StyleSheet);
        EXPECT_EQ(memo.Text(), c.result) << c.className;
        // Every queued step was used, so no expected dialog failed to open.
        EXPECT_EQ(dialogs.pending(), 0);
    }
}

TEST_F(StyleSheetDialogTest, SaveWritesTheRulesAlone) {
    open("X");
    // Writing a file creates the css folder; its path is where the sheet is saved.
    const QString folder = QFileInfo(write("css/keep.txt", "")).path();
    const QString saved = QDir(folder).filePath("site.css");
    QString caption;
    dialogs.then([&](QDialog& d) {
        TcssFrm& form = editor(d);
        form.inlineBox()->setChecked(true); // tag records are saved all the same
        // This first save runs with no property set; across both saves only one message, tx(119),
        // is shown and answered Ok.
        form.SaveStyleSheet();
        form.inlineBox()->setChecked(false);
        form.tagList()->setCurrentRow(kH1);
        form.groupList()->setCurrentRow(kBackground);
        form.EditProperties();
        // The second save opens the save-as dialog queued below and writes only the H1 rule to
        // site.css.
        form.SaveStyleSheet();
        caption = form.windowTitle();
        // Cancel closes the editor, so the page text must stay "X".
        return modal::Cancel;
    });
    messages.answer(msg::Answer::Ok);
    dialogs.then(propertyPage(chooseRed));
    // Queue order matches opening order: the property page from EditProperties, then the save-as
    // dialog.
    dialogs.then(saveAs(folder, "site.css"));
    m_window->runCommand(cmd::StyleSheet);
    EXPECT_EQ(messages.texts(), QStringList{tx(119)});
    EXPECT_EQ(read(saved), "H1 {\r\n    color:#FF0000; \r\n}\r\n");
    // After saving, the editor's caption is the saved file's full path.
    EXPECT_EQ(caption, saved);
    EXPECT_EQ(m_window->ActiveDocument()->memo()->Text(), "X");
}

TEST_F(StyleSheetDialogTest, ExternalSheetIsReferredToFromThePage) {
    DocumentEditor& memo = open("X");
    const QString folder = QFileInfo(write("css/site.css", "")).path();
    dialogs.then([](QDialog& d) {
        TcssFrm& form = editor(d);
        // Each push button on the editor's second tab is clicked; the one queued file chooser
        // picks site.css.
        for (QPushButton* button : form.pages()->widget(1)->findChildren<QPushButton*>())
            button->click();
        return pressOk(d);
    });
    dialogs.then(chooseFiles(folder, {"site.css"}));
    m_window->runCommand(cmd::StyleSheet);
    // The sheet is referred to relative to the page's folder, both as the SRC attribute and in an
    // @import rule, and the element goes in at the caret, before "X".
    EXPECT_EQ(memo.Text(), "<STYLE TYPE=\"text/css\" SRC=\"css/site.css\">\r\n<!--\r\n"
                           "@import url(css/site.css);\r\n-->\r\n</STYLE>\r\nX");
}
