// The help the program asks for: the Help menu's files, help on the tag under the caret (menu
// and F1), the dialogs' Help buttons, and the help window itself with missing files and topics.

#include "app/main.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/CommandIds.h"
#include "markup/TagHelp.h"
#include "platform/AppPaths.h"
#include "platform/DataFile.h"
#include "platform/FieldHelp.h"
#include "platform/HelpAnchors.h"
#include "platform/HelpSeam.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <set>

namespace {

// Requests are compared whole, so topic 0 with no keyword is what a "show the file's contents"
// request looks like; topic() asks for a numbered topic instead.
help::Request contents(const char* file) {
    return {file, 0, {}};
}
help::Request topic(const char* file, int number) {
    return {file, number, {}};
}

// help records each request the window makes; every test clears help.requests before running the
// command it checks.
class HelpRequestsTest : public WindowTest {
protected:
    HelpScript help;
};

} // namespace

namespace help {
// Requests as test failures show them.
void PrintTo(const Request& r, std::ostream* os) {
    *os << r.file.toStdString() << " #" << r.topic << " '" << r.keyword.toStdString() << "' "
        << r.anchor.toStdString();
}
} // namespace help

// Each Help menu item asks for the contents of its own file. Help on the tag, with no page open,
// falls back to the program's contents.
TEST_F(HelpRequestsTest, HelpItemsShowTheContentsOfTheirFiles) {
    const struct {
        int command;
        help::Request request;
    } cases[] = {{cmd::HelpContents, contents("Qmark.hlp")},
                 {cmd::HtmlReference, contents("refer.hlp")},
                 {cmd::JavaScriptReference, contents("javascr.hlp")},
                 {cmd::AppletsHelp, contents("applets.hlp")},
                 {cmd::TagHelp, contents("Qmark.hlp")}}; // no page open
    for (const auto& c : cases) {
        help.requests.clear();
        m_window->runCommand(c.command);
        EXPECT_EQ(help.requests, std::vector<help::Request>{c.request}) << c.command;
    }
}

// The word is found around the caret, even in the middle of a word or at the very end of the page.
// A word with a topic of its own gives that topic in refer.hlp; any other word gives a keyword
// request in upper case; a line with no word gives the program's contents.
TEST_F(HelpRequestsTest, HelpOnTheTagFollowsTheWordUnderTheCaret) {
    const struct {
        const char* text;
        int caret;
        help::Request request;
    } cases[] = {
        {"<TABLE BORDER=1>", 3, topic("refer.hlp", 116)},
        {"<H2>x</H2>", 2, topic("refer.hlp", 64)},
        {"<A HREF=\"a.htm\">", 5, topic("refer.hlp", 143)},
        {"<A HREF=\"a.htm\">", 1, {"refer.hlp", 0, "A"}},
        {"<P onclick=\"f()\">", 6, {"refer.hlp", 0, "ONCLICK"}},
        {"x\r\n<HR", 5, topic("refer.hlp", 157)},   // between H and R at the end of the page
        {"<P>\r\n\r\nx", 5, contents("Qmark.hlp")}, // empty line
    };
    // One page serves every case: SetPlainText replaces the whole text and SetSelStart places the
    // caret before each command.
    DocumentEditor& memo = open("");
    for (const auto& c : cases) {
        memo.SetPlainText(c.text);
        memo.SetSelStart(c.caret);
        help.requests.clear();
        m_window->runCommand(cmd::TagHelp);
        EXPECT_EQ(help.requests, std::vector<help::Request>{c.request}) << c.text;
    }
    // F1 in the page asks the same.
    memo.SetPlainText("<TABLE>");
    memo.SetSelStart(2);
    help.requests.clear();
    // The key goes straight to the editor widget, so this checks the editor's own F1 handling
    // rather than a menu shortcut.
    QTest::keyClick(&memo, Qt::Key_F1);
    EXPECT_EQ(help.requests, std::vector<help::Request>{topic("refer.hlp", 116)});
}

// Every dialog listed asks for its own topic in Qmark.hlp through its Help-role button. The dialog
// is then cancelled, so nothing is written to the page.
TEST_F(HelpRequestsTest, DialogHelpButtonsShowTheDialogsTopic) {
    const struct {
        int command;
        int topic;
    } cases[] = {
        {cmd::HorizontalLine, 78}, {cmd::Font, 79}, {cmd::BaseFont, 93}, {cmd::Table, 105}};
    open("<P>x</P>");
    for (const auto& c : cases) {
        ModalScript dialogs;
        dialogs.then([](QDialog& dialog) {
            auto* box = dialog.findChild<QDialogButtonBox*>();
            EXPECT_NE(box, nullptr);
            // When no button box is found, the loop runs over an empty list; the EXPECT_NE above
            // reports the missing box instead of the test crashing.
            for (QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>{})
                if (box->buttonRole(button) == QDialogButtonBox::HelpRole)
                    button->click();
            return modal::Cancel;
        });
        help.requests.clear();
        m_window->runCommand(c.command);
        EXPECT_EQ(help.requests, std::vector<help::Request>{topic("Qmark.hlp", c.topic)})
            << c.command;
    }
}

// Each of the three failing requests (missing file, unknown topic, unknown anchor) gives one
// message. The message ends with the full path in brackets, followed by "#topic" or "#anchor" when
// one was asked for.
TEST(HelpWindowTest, ShowsTopicsAndReportsMissingFilesAndTopics) {
    MessageScript messages;
    messages.answer(msg::Answer::Ok).answer(msg::Answer::Ok).answer(msg::Answer::Ok);
    help::show({"no such.hlp", 0, {}});
    help::show({"Qmark.hlp", 99999, {}});
    help::show({"help95.hlp", 0, {}, "105.no-such-field"});
    const QString folder = apppaths::dataPath("help/");
    ASSERT_EQ(messages.texts().size(), 3);
    EXPECT_TRUE(messages.texts()[0].endsWith("[" + folder + "no such.hlp]"));
    EXPECT_TRUE(messages.texts()[1].endsWith("[" + folder + "Qmark.hlp#99999]"));
    EXPECT_TRUE(messages.texts()[2].endsWith("[" + folder + "help95.hlp#105.no-such-field]"));

    // Help windows are found as visible top-level text browsers carrying the help window's title.
    const auto helpWindows = [] {
        QList<QTextBrowser*> found;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* browser = qobject_cast<QTextBrowser*>(widget);
                browser && browser->isVisible() && browser->windowTitle() == tx(10022))
                found << browser;
        return found;
    };
    EXPECT_TRUE(helpWindows().isEmpty()); // a failed request opens no empty window
    help::show({"refer.hlp", 116, {}});
    help::show({"help95.hlp", 0, {}, "105.width"});
    help::show({"Qmark.hlp", 0, {}});
    // Three good requests share one window, which ends up showing the last request, the program's
    // contents.
    ASSERT_EQ(helpWindows().size(), 1); // one window, reused
    EXPECT_TRUE(helpWindows().front()->toPlainText().contains("Quillmark Help"));
    // The window is closed and events processed so it does not remain for the tests that follow.
    helpWindows().front()->close();
    QApplication::processEvents();
}

// While an application-modal dialog is up, the help window is made a child of that dialog so it
// can still be used. Once the dialog is done, the window moves out from under it and stays open.
TEST(HelpWindowTest, StaysUsableOverAModalDialogAndOutlivesIt) {
    // allWidgets() is searched rather than topLevelWidgets(), because while the dialog is up the
    // help window is its child and not a top-level window.
    const auto helpWindow = [] {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* browser = qobject_cast<QTextBrowser*>(widget);
                browser && browser->isVisible() && browser->windowTitle() == tx(10022))
                return browser;
        return static_cast<QTextBrowser*>(nullptr);
    };
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    help::show({"help95.hlp", 0, {}, "105"});
    ASSERT_NE(helpWindow(), nullptr);
    // The modal dialog blocks every window outside it.
    EXPECT_EQ(helpWindow()->parentWidget(), &dialog);
    dialog.done(QDialog::Accepted);
    ASSERT_NE(helpWindow(), nullptr);
    EXPECT_NE(helpWindow()->parentWidget(), &dialog);
    helpWindow()->close();
    QApplication::processEvents();
}

// Checks that the shipped help files hold an anchor for every topic the code can ask for.
TEST(HelpFilesTest, EveryTopicTheProgramAsksForHasItsAnchor) {
    // The topics the dialogs' Help buttons ask of the program's help; F1 in those dialogs opens
    // the dialogs' help file at the section of the same name.
    const int dialogTopics[] = {8,   9,   10,  13,  14,  15,  16,  18,  19,  20,  21,  23,  24,
                                25,  26,  28,  30,  32,  34,  36,  38,  40,  42,  44,  46,  48,
                                50,  52,  78,  79,  80,  82,  84,  87,  90,  91,  93,  95,  97,
                                99,  101, 105, 107, 108, 109, 110, 129, 175, 176, 177, 178, 200,
                                201, 202, 301, 322, 345, 349, 351, 362, 372};
    // These topics are checked only in the program's help, not in the dialogs' help file.
    const int fileManagerTopics[] = {162, 350};
    const auto page = [](const char* file) {
        // A file that cannot be read gives an empty string, so each anchor check fails on its own
        // instead of the test stopping at the first.
        return readDataFile(apppaths::dataPath(QStringLiteral("help/") + file)).value_or("");
    };
    const std::string program = page("Qmark.hlp");
    for (int number : dialogTopics)
        EXPECT_TRUE(helpanchors::topicAnchor(program, number)) << "Qmark.hlp " << number;
    for (int number : fileManagerTopics)
        EXPECT_TRUE(helpanchors::topicAnchor(program, number)) << "Qmark.hlp " << number;
    const std::string fieldHelp = page(fieldhelp::kHelpFile);
    for (int number : dialogTopics)
        EXPECT_TRUE(helpanchors::topicAnchor(fieldHelp, number)) << "help95.hlp " << number;
    // Each dialog class that has a named section must find that anchor in the dialogs' help file.
    for (const auto& [dialogClass, anchor] : fieldhelp::namedSections())
        EXPECT_TRUE(helpanchors::namedAnchor(fieldHelp, anchor)) << dialogClass;
    const std::string reference = page("refer.hlp");
    for (int number : taghelp::referenceTopics())
        EXPECT_TRUE(helpanchors::topicAnchor(reference, number)) << "refer.hlp " << number;
    // Keyword anchors are "k-" followed by the lower-case keyword, so "onclick" leads to
    // "k-onclick".
    for (const char* keyword : {"onclick", "a", "table"})
        EXPECT_EQ(helpanchors::keywordAnchor(reference, keyword), std::string("k-") + keyword);
    // A light check that each help file is whole: it must hold both the opening and the closing
    // html tag.
    for (const char* file :
         {"Qmark.hlp", "refer.hlp", "javascr.hlp", "applets.hlp", "help95.hlp"}) {
        const std::string html = page(file);
        EXPECT_NE(html.find("<html>"), std::string::npos) << file;
        EXPECT_NE(html.find("</html>"), std::string::npos) << file;
    }
}

TEST(HelpFilesTest, DialogHelpLinksAndLinesLeadToItsAnchors) {
    const std::string html =
        readDataFile(apppaths::dataPath(QStringLiteral("help/") + fieldhelp::kHelpFile))
            .value_or("");
    // Three rules on the dialogs' help file: anchor names are unique, each dotted name has its
    // section, and every in-page link leads to an existing anchor.
    const std::vector<std::string> names = helpanchors::anchorNames(html);
    const auto has = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
        << "an anchor name is used twice";
    // Every line belongs to a section: "105.width" needs "105".
    for (const std::string& name : names) {
        // The section is the part before the first dot: "105.width" needs "105".
        if (const auto dot = name.find('.'); dot != std::string::npos) {
            EXPECT_TRUE(has(name.substr(0, dot))) << name;
        }
    }
    // The contents list and the links back to it lead somewhere.
    const std::string link = "href=\"#";
    std::size_t links = 0;
    // The search starts again one past the last match, so each link is counted once.
    for (auto pos = html.find(link); pos != std::string::npos; pos = html.find(link, pos + 1)) {
        const auto start = pos + link.size();
        // The name runs from after href="# to the next quote. On failure, 40 characters of the
        // link are shown.
        EXPECT_TRUE(has(html.substr(start, html.find('"', start) - start))) << html.substr(pos, 40);
        ++links;
    }
    // Requiring at least one link keeps a file without links from passing this check with nothing
    // to check.
    EXPECT_GT(links, 0u);
}
