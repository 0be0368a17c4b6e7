// The JavaScript wizards through the main window: each item opens its own page, OK writes the
// effect with the shipped libraries, and refused input keeps the dialog open with the page
// unchanged.

#include "dialogs/NumberBox.h"
#include "dialogs/TJavaScriptsFrm.h"
#include "dialogs/TlienFrm.h"
#include "platform/AppPaths.h"
#include "platform/Texts.h"
#include "tests/app/FileManagerSteps.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

using scripting::Wizard;

namespace {

// The page text is counted in bytes: "say " ends at 37, so 37 with length 5 selects "Hello".
// Offset 30 falls inside the BODY tag.
const char* const kPage =
    "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\r\nsay Hello\r\n</BODY>\r\n</HTML>";

class JavaScriptWizardTest : public WindowTest {
protected:
    // Opens the page and places the caret, or a selection when selLength is above 0.
    DocumentEditor& open(const char* text, int selStart, int selLength = 0) {
        DocumentEditor& memo = WindowTest::open(text);
        memo.SetSelStart(selStart);
        memo.SetSelLength(selLength);
        return memo;
    }
    static TJavaScriptsFrm& wizard(QDialog& d) { return dynamic_cast<TJavaScriptsFrm&>(d); }
    // Looks up a named widget on the wizard's current page; when it is missing, the name is
    // reported and null is returned.
    template <typename T> static T* field(QDialog& d, const char* name) {
        T* widget = wizard(d).page()->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // The shipped script is read with its line ends made CRLF, as the program writes them. A lone
    // LF becomes CRLF and any CR is dropped first, so "a\r\nb\n" gives "a\r\nb\r\n".
    static std::string library(const char* name) {
        std::string text;
        // The program moves the current folder to the page's, so the file is found as it finds it.
        for (char c : read(apppaths::dataPath(QString("EScripts/jscript/") + name)).toStdString()) {
            if (c == '\n')
                text += "\r\n";
            else if (c != '\r')
                text += c;
        }
        return text;
    }

    ModalScript dialogs;
    MessageScript messages;
};

} // namespace

// Each wizard item opens one page with its own wizard kind, caption and help context. Cancelling
// every one leaves the page untouched.
TEST_F(JavaScriptWizardTest, EachItemOpensItsOwnPageWithItsCaptionAndHelpTopic) {
    struct Case {
        int command;
        Wizard wizard;
        int caption;
        int help;
    } cases[] = {
        {cmd::Banner, Wizard::Banner, 750, 8},
        {cmd::UrlList, Wizard::UrlList, 785, 10},
        {cmd::AlternativeImages, Wizard::AlternativeImages, 7715, 177},
        {cmd::ScreenFlash, Wizard::ScreenFlash, 865, 345},
    };
    open(kPage, 0);
    for (const Case& c : cases) {
        dialogs.then([&c](QDialog& d) {
            EXPECT_EQ(wizard(d).wizard(), c.wizard);
            EXPECT_EQ(d.windowTitle(), tx(c.caption));
            EXPECT_EQ(wizard(d).helpContext(), c.help);
            EXPECT_EQ(d.findChild<QTabWidget*>()->count(), 1);
            return modal::Cancel;
        });
        m_window->runCommand(c.command);
    }
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(m_window->ActiveDocument()->memo()->Text(), kPage);
}

// Quotes in the text become \' in the onLoad handler. A width of 0 gives SIZE="72" and a delay of
// 0 gives 100. The library goes before </HEAD>, the handlers go on BODY, and the form goes before
// "Hello".
TEST_F(JavaScriptWizardTest, BannerWritesAtTheCaretTheLibraryInTheHeaderAndTheBodyHandlers) {
    DocumentEditor& memo = open(kPage, 37, 5); // "Hello" selected: the banner goes before it
    dialogs.then([](QDialog& d) {
        field<QLineEdit>(d, "text")->setText("It's \"here\"");
        field<QRadioButton>(d, "behaviour2")->click();
        field<NumberBox>(d, "width")->setText("0"); // below 1: the widest strip
        field<NumberBox>(d, "delay")->setText("0"); // below 1: 100
        return pressOk(d);
    });
    m_window->runCommand(cmd::Banner);
    EXPECT_EQ(memo.Text(),
              "<HTML>\r\n<HEAD>\r\n" + library("ban3.scr") +
                  "</HEAD>\r\n<BODY onLoad=\"msgBan3='It\\'s \\'here\\''; banniere3(100);\" "
                  "onUnload=\"clearTimeout(ban3)\">\r\nsay <FORM NAME=\"formBan3\">\r\n<INPUT "
                  "TYPE=\"text\" NAME=\"Fbanniere3\" SIZE=\"72\"><BR>\r\n</FORM>\r\nHello\r\n"
                  "</BODY>\r\n</HTML>");
    // Nothing in the input is refused, so no message may show.
    EXPECT_TRUE(messages.shown().empty());
}

// Offset 12 is where "Hello" starts in "<BODY>\r\nsay Hello". The missing link is asked about
// twice: No keeps the dialog open, Yes writes the link around the selection, followed by its
// script.
TEST_F(JavaScriptWizardTest, ExplanationWindowWrapsTheSelectionAfterAskingAboutTheLink) {
    DocumentEditor& memo = open("<BODY>\r\nsay Hello", 12, 5);
    messages.answer(msg::Answer::No).answer(msg::Answer::Yes);
    int shown = 0;
    dialogs.then([&shown](QDialog& d) {
        field<QComboBox>(d, "link")->setEditText("missing.htm");
        EXPECT_EQ(pressOk(d), modal::Cancel); // No: the dialog stays open
        ++shown;
        return pressOk(d);
    });
    m_window->runCommand(cmd::ExplanationWindow);
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(messages.texts(), QStringList({tx(75), tx(75)}));
    const std::string text = memo.Text();
    EXPECT_EQ(text.find("<BODY>\r\nsay <A HREF=\"missing.htm\" onMouseOver=\"afficheNote('',"
                        "'#FAF7C0','','#000000','Times New Roman',3)\" onClick=\"fermerNote()\">"
                        "Hello</A><SCRIPT"),
              0u)
        << text;
}

// With nothing filled in, each wizard refuses OK with its own message. After all four, the page is
// unchanged.
TEST_F(JavaScriptWizardTest, RefusedInputKeepsTheDialogOpenAndThePageUnchanged) {
    struct Case {
        int command;
        int message;
    } cases[] = {
        {cmd::RotatingImages, 98},
        {cmd::SelectImages, 89},
        {cmd::AlternativeImages, 88},
        {cmd::ExplanationWindow, 92},
    };
    open(kPage, 30);
    for (const Case& c : cases) {
        messages.answer(msg::Answer::Ok);
        dialogs.then([](QDialog& d) {
            EXPECT_EQ(pressOk(d), modal::Cancel);
            // Either way shows that a refused OK did not accept the dialog.
            EXPECT_TRUE(d.isVisible() || d.result() != QDialog::Accepted);
            return modal::Cancel;
        });
        m_window->runCommand(c.command);
        ASSERT_FALSE(messages.texts().isEmpty());
        EXPECT_EQ(messages.texts().back(), tx(c.message)) << c.command;
    }
    EXPECT_EQ(m_window->ActiveDocument()->memo()->Text(), kPage);
}

// The first Add, with no menu text, gives tx(73). Modify replaces the first item with c.htm/C, so
// the list ends as C then B. The page already holds "liste1", so the new list is named "liste2".
TEST_F(JavaScriptWizardTest, UrlListItemsAreEditedInTheDialogAndNamedFreely) {
    DocumentEditor& memo = open("<!-- liste1 -->\r\n", 17);
    dialogs.then([](QDialog& d) {
        auto* url = field<QComboBox>(d, "url");
        auto* text = field<QComboBox>(d, "menuText");
        auto* add = field<QPushButton>(d, "add");
        url->setEditText("a.htm");
        add->click(); // the menu text is missing
        text->setEditText("A");
        add->click();
        url->setEditText("b.htm");
        text->setEditText("B");
        add->click();
        url->setEditText("c.htm");
        text->setEditText("C");
        field<QPushButton>(d, "modify")->click(); // the menu list shows its first item
        field<QRadioButton>(d, "listBox")->click();
        field<QLineEdit>(d, "target")->setText("main");
        return pressOk(d);
    });
    messages.answer(msg::Answer::Ok);
    m_window->runCommand(cmd::UrlList);
    EXPECT_EQ(messages.texts(), QStringList{tx(73)});
    EXPECT_EQ(memo.Text(),
              "<!-- liste1 -->\r\n<FORM>\r\n<SELECT NAME=\"liste2\" SIZE=3>\r\n"
              "  <OPTION VALUE=\"c.htm\" SELECTED>C\r\n  <OPTION VALUE=\"b.htm\">B\r\n</SELECT>\r\n"
              "<BR><BR>\r\n<INPUT TYPE=\"button\" VALUE=\"OK\" onClick=\"parent.frames['main']."
              "location = form.liste2.options[form.liste2.selectedIndex].value;\">\r\n"
              "</FORM>\r\n");
}

// The BODY tag has no closing ">", so the handlers cannot be added. The message tx(69) is shown,
// yet the form and the library are still written at the caret.
TEST_F(JavaScriptWizardTest, ABodyTagWithoutItsEndIsReportedAndThePiecesStay) {
    DocumentEditor& memo = open("<BODY onLoad=\"x()\"\r\n", 20);
    messages.answer(msg::Answer::Ok);
    dialogs.then([](QDialog& d) {
        field<QRadioButton>(d, "date")->click();
        return pressOk(d);
    });
    m_window->runCommand(cmd::TimeDate);
    EXPECT_EQ(messages.texts(), QStringList{tx(69)});
    EXPECT_EQ(memo.Text(), "<BODY onLoad=\"x()\"\r\n<FORM NAME=\"Temps2\">\r\n<INPUT TYPE=\"text\" "
                           "NAME=\"date\" SIZE=\"18\"><BR></FORM>\r\n" +
                               library("date1.scr"));
}

// Answers are used in the order the dialogs open: the wizard, the file chooser for each Browse,
// then the link dialog from the link menu's first item. The image size, 4 by 3, comes from the
// chosen picture.
TEST_F(JavaScriptWizardTest, AlternativeImagesTakeTheirPicturesAndLinkFromTheirDialogs) {
    for (const char* name : {"out.png", "over.png"})
        ASSERT_TRUE(QImage(4, 3, QImage::Format_RGB32).save(m_dir.filePath(name)));
    write("next.htm", "<HTML></HTML>");
    DocumentEditor& memo = open("<BODY>\r\n", 8);
    const QString folder = m_dir.path();
    dialogs
        .then([](QDialog& d) {
            field<QToolButton>(d, "outImageBrowse")->click();
            field<QToolButton>(d, "overImageBrowse")->click();
            field<QPushButton>(d, "link")->menu()->actions().at(0)->trigger();
            field<QComboBox>(d, "target")->setEditText("_top");
            return pressOk(d);
        })
        .then(chooseFiles(folder, {"out.png"}))
        .then(chooseFiles(folder, {"over.png"}))
        .then([](QDialog& d) {
            auto& link = dynamic_cast<TlienFrm&>(d);
            link.linkBox()->setEditText("next.htm");
            return pressOk(d);
        });
    m_window->runCommand(cmd::AlternativeImages);
    EXPECT_EQ(dialogs.pending(), 0);
    const std::string text = memo.Text();
    EXPECT_EQ(text.find("<BODY>\r\n<A HREF=\"next.htm\""), 0u) << text;
    EXPECT_NE(text.find(" onMouseOver=\"if (VersionNavigateur(3.0,4.0))  img1.src='over.png' \" "
                        "onMouseOut=\"img1.src='out.png' \" TARGET=\"_top\">\r\n<IMG NAME=\"img1\" "
                        "WIDTH=4 HEIGHT=3 BORDER=0 SRC=\"out.png\""),
              std::string::npos)
        << text;
    // The helper function is written with the effect.
    EXPECT_NE(text.find("function VersionNavigateur(Netscape, Explorer)"), std::string::npos);
}

// Add stays off until there is text. The first picture fills W and H (4 by 3), which are used for
// the start image. Up moves "Second" to the top, so b.png becomes both the start image and the
// first option.
TEST_F(JavaScriptWizardTest, SelectImagesTakesPicturesFromTheFileManagerAndKeepsTheListOrder) {
    ASSERT_TRUE(QImage(4, 3, QImage::Format_RGB32).save(m_dir.filePath("a.png")));
    ASSERT_TRUE(QImage(8, 6, QImage::Format_RGB32).save(m_dir.filePath("b.png")));
    DocumentEditor& memo = open("", 0);
    const QString folder = m_dir.path();
    dialogs
        .then([](QDialog& d) {
            auto* text = field<QLineEdit>(d, "text");
            auto* add = field<QPushButton>(d, "add");
            EXPECT_FALSE(add->isEnabled()); // no text yet
            text->setText("First");
            add->click(); // the first picture's size fills W and H
            text->setText("Second");
            add->click();
            field<QCheckBox>(d, "asList")->click();
            field<QToolButton>(d, "up")->click(); // the second item is selected: it goes first
            return pressOk(d);
        })
        .then(chooseFiles(folder, {"a.png"}))
        .then(chooseFiles(folder, {"b.png"}));
    m_window->runCommand(cmd::SelectImages);
    EXPECT_EQ(dialogs.pending(), 0);
    const std::string text = memo.Text();
    EXPECT_EQ(text.find("<FORM>\r\n<IMG NAME=\"imgDepart1\" SRC=\"b.png\" BORDER=0 WIDTH=4 "
                        "HEIGHT=3>\r\n<SELECT NAME=\"listeImg1\" SIZE=3 onChange =\""),
              0u)
        << text;
    EXPECT_NE(text.find("  <OPTION VALUE=\"b.png\">Second\r\n  <OPTION VALUE=\"a.png\">First\r\n"
                        "</SELECT>\r\n</FORM>\r\n<SCRIPT"),
              std::string::npos)
        << text;
}
