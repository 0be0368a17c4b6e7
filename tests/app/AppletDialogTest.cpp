// The applet dialog through the main window: a captured element re-edited in place, a new one
// with its refusals and its parameters, the predefined applets and the preview file.

#include "app/EmbeddedBrowser.h"
#include "app/PreviewController.h"
#include "dialogs/NumberBox.h"
#include "dialogs/ParamListEditor.h"
#include "dialogs/TAppletFrm.h"
#include "platform/AppPaths.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// A browser that only remembers what it was told.
class FakeBrowser : public EmbeddedBrowser {
public:
    // The widget is parented to the preview's widget, and navigate and stop only log, so tests can
    // check what the preview asked of the browser.
    FakeBrowser(QWidget* parent, QStringList& log) : m_widget(new QWidget(parent)), m_log(log) {}
    QWidget* widget() const override { return m_widget; }
    void navigate(const QUrl& url) override { m_log << "navigate " + url.toLocalFile(); }
    void stop() override { m_log << "stop"; }
    bool busy() const override { return false; }
    void clear() override {}

private:
    QWidget* m_widget;
    QStringList& m_log;
};

class AppletDialogTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Every browser the preview creates from now on is a FakeBrowser writing to browserLog.
        m_window->preview().browserFactory = [this](QWidget* parent) {
            return std::make_unique<FakeBrowser>(parent, browserLog);
        };
    }
    // The reference form of dynamic_cast throws if the dialog is not a TAppletFrm, which fails the
    // test.
    static TAppletFrm& applet(QDialog& dialog) { return dynamic_cast<TAppletFrm&>(dialog); }
    static void selectApplet(TAppletFrm& form, const QString& name) {
        // Searches the whole tree for items whose text equals name; a failed ASSERT_EQ here leaves
        // only this helper, so the caller keeps running.
        const QList<QTreeWidgetItem*> found =
            form.predefinedTree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        form.predefinedTree()->setCurrentItem(found.front());
    }

    ModalScript dialogs;
    MessageScript messages;
    QStringList browserLog;
};

} // namespace

TEST_F(AppletDialogTest, CapturedAppletIsReplacedExactlyKeepingItsParametersAndOtherAttributes) {
    // The first applet is in lower case, with a width, an id and a parameter; the empty upper-case
    // one after it must come through unchanged.
    const std::string page = "<P>a</P>\r\n<applet code=Clock.class width=100 id=\"c\">\r\n"
                             "<param name=x value=y>\r\n</applet> more <APPLET></APPLET>";
    DocumentEditor& memo = open(QByteArray::fromStdString(page));
    // The selection runs from inside the first paragraph to the end, yet only the first applet is
    // taken up by the dialog.
    memo.SetSelStart(3);
    memo.SetSelLength(memo.TextLength() - 3);
    messages.answer(msg::Answer::Yes); // the code file is not beside the page
    dialogs.then([](QDialog& dialog) {
        TAppletFrm& form = applet(dialog);
        EXPECT_EQ(form.codeBox()->currentText(), "Clock.class");
        EXPECT_EQ(form.widthBox()->text(), "100");
        EXPECT_EQ(form.heightBox()->text(), "");
        EXPECT_EQ(form.paramEditor()->list()->count(), 1);
        form.widthBox()->setText("200");
        form.accept();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        return modal::Ok;
    });
    m_window->runCommand(cmd::JavaApplet);
    EXPECT_EQ(messages.texts(), QStringList{tx(75)});
    // The rewritten tag upper-cases the names it writes and quotes CODE. It keeps id, indents the
    // parameter and adds a line break after the closing tag.
    EXPECT_EQ(memo.Text(), "<P>a</P>\r\n<APPLET CODE=\"Clock.class\" WIDTH=200 id=\"c\">\r\n"
                           "  <param name=x value=y>\r\n</APPLET>\r\n more <APPLET></APPLET>");
    m_window->runCommand(cmd::Undo);
    // One Undo brings back the exact original text.
    EXPECT_EQ(memo.Text(), page);
    EXPECT_EQ(browserLog, QStringList{"stop"}) << "the browser is stopped when the dialog closes";
}

TEST_F(AppletDialogTest, NewAppletNeedsCodeAndWritesItsParameters) {
    DocumentEditor& memo = open("<P>x</P>");
    write("Clock.class", "class");
    // Ok answers the message about the missing code, and No answers the message about
    // Missing.class.
    messages.answer(msg::Answer::Ok).answer(msg::Answer::No);
    dialogs.then([this](QDialog& dialog) {
        TAppletFrm& form = applet(dialog);
        EXPECT_EQ(form.widthBox()->text(), "320");
        EXPECT_EQ(form.alignmentBox()->currentText(), tx(410));
        // Accepting with no code shows the first message and leaves the dialog open.
        form.accept();
        form.codeBox()->setEditText("Missing.class");
        form.accept();
        EXPECT_NE(form.result(), QDialog::Accepted) << "No keeps the dialog open";
        form.codeBox()->setEditText("Clock.class");
        // The space is not written: NAME comes out as myclock.
        form.nameBox()->setText("my clock");
        // Index 2 is written as ALIGN=top.
        form.alignmentBox()->setCurrentIndex(2);
        ParamListEditor& params = *form.paramEditor();
        params.nameBox()->setText("bg");
        params.valueBox()->setText("FF0000");
        params.addButton()->click();
        params.list()->setCurrentRow(0);
        // The colour dialog starts from the selected parameter's FF0000 value, and its blue choice
        // is written back as 0000FF.
        form.openValueMenu(false);
        form.valueMenu()->hide();
        dialogs.then([](QDialog& colours) {
            auto& chooser = dynamic_cast<QColorDialog&>(colours);
            EXPECT_EQ(chooser.currentColor(), QColor(255, 0, 0));
            chooser.setCurrentColor(QColor(0, 0, 255));
            return modal::Ok;
        });
        form.editColour();
        form.accept();
        return modal::Ok;
    });
    m_window->runCommand(cmd::JavaApplet);
    EXPECT_EQ(messages.texts(), (QStringList{tx(41), tx(75)}));
    // The new applet goes before the existing text, with the default HEIGHT of 240 and one
    // indented PARAM.
    EXPECT_EQ(memo.Text(), "<APPLET CODE=\"Clock.class\" NAME=\"myclock\" ALIGN=top WIDTH=320 "
                           "HEIGHT=240>\r\n  <PARAM NAME=\"bg\" VALUE=\"0000FF\">\r\n"
                           "</APPLET>\r\n<P>x</P>");
}

TEST_F(AppletDialogTest, PredefinedAppletOnAPageNeverSavedOnlyWarnsAndFillsTheFields) {
    dialogs.then([](QDialog&) { return modal::Ok; }); // the new page's title
    m_window->runCommand(cmd::New);
    messages.answer(msg::Answer::Ok);
    dialogs.then([](QDialog& dialog) {
        TAppletFrm& form = applet(dialog);
        // Insert stays disabled until a predefined applet is selected.
        EXPECT_FALSE(form.insertButton()->isEnabled());
        selectApplet(form, "Clock");
        EXPECT_TRUE(form.insertButton()->isEnabled());
        form.insertButton()->click();
        EXPECT_EQ(form.codeBox()->currentText(), "QmClock.class");
        EXPECT_EQ(form.widthBox()->text(), "160");
        EXPECT_EQ(form.paramEditor()->list()->count(), 2);
        return modal::Cancel;
    });
    m_window->runCommand(cmd::JavaApplet);
    // The only message is a warning whose text starts and ends with the two texts, because the new
    // page was never saved.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].icon, msg::Icon::Warning);
    EXPECT_TRUE(messages.texts()[0].startsWith(tx(112)));
    EXPECT_TRUE(messages.texts()[0].endsWith(tx(113)));
}

TEST_F(AppletDialogTest, PredefinedAppletCopiesItsClassFilesBesideASavedPage) {
    const QString classFile = apppaths::dataPath("EJava/ticker/QmTicker.class");
    // Skipped when the class file is absent under the data path.
    if (!QFileInfo::exists(classFile))
        GTEST_SKIP() << "the applets were not compiled (no Java compiler)";
    open("<P>x</P>");
    messages.answer(msg::Answer::Yes);
    dialogs.then([](QDialog& dialog) {
        TAppletFrm& form = applet(dialog);
        selectApplet(form, "Ticker");
        form.insertPredefined();
        form.accept();
        return modal::Ok;
    });
    m_window->runCommand(cmd::JavaApplet);
    // The message answered Yes names the class file, which afterwards lies in the page's folder.
    EXPECT_TRUE(messages.texts()[0].contains("QmTicker.class"));
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath("QmTicker.class")));
    EXPECT_TRUE(m_window->ActiveDocument()->memo()->Text().find(
                    "<APPLET CODE=\"QmTicker.class\" WIDTH=320 HEIGHT=30>") == 0);
}

TEST_F(AppletDialogTest, PreviewFileLivesFromTheVisitToTheClose) {
    open("<P>x</P>");
    const QString previewFile = m_dir.filePath(TAppletFrm::PreviewFileName);
    dialogs.then([&](QDialog& dialog) {
        TAppletFrm& form = applet(dialog);
        form.codeBox()->setEditText("A.class");
        // Switching to the third tab writes the preview page for the current code and has the
        // browser navigate to it.
        form.pages()->setCurrentIndex(2);
        EXPECT_TRUE(QFileInfo::exists(previewFile));
        EXPECT_EQ(read(previewFile), "<HTML><BODY>\r\n<APPLET CODE=\"A.class\" WIDTH=320 "
                                     "HEIGHT=240>\r\n</APPLET></BODY></HTML>\r\n");
        return modal::Cancel;
    });
    m_window->runCommand(cmd::JavaApplet);
    // Cancel deletes the preview file, and the browser is stopped after its single navigation.
    EXPECT_FALSE(QFileInfo::exists(previewFile));
    EXPECT_EQ(browserLog, (QStringList{"navigate " + previewFile, "stop"}));
}

TEST_F(AppletDialogTest, EditItemReEditsTheAppletUnderTheCaret) {
    DocumentEditor& memo = open("<P>x</P>\r\n<APPLET CODE=\"a\" HSPACE=3></APPLET>");
    // Position 14 falls inside APPLET, since the first line and its line break take positions 0 to
    // 9.
    memo.SetSelStart(14); // inside the tag name
    QMenu& menu = *m_window->menus().contextMenu;
    // The menu is popped up and hidden so the test can check that editTag became visible for a
    // caret inside a tag.
    menu.popup(QPoint(0, 0));
    menu.hide();
    ASSERT_TRUE(m_window->menus().editTag->isVisible());
    messages.answer(msg::Answer::Yes);
    dialogs.then([](QDialog& dialog) {
        TAppletFrm& form = applet(dialog);
        EXPECT_EQ(form.hspaceBox()->text(), "3");
        // A non-numeric hspace is refused, so HSPACE is dropped from the rewritten tag.
        form.hspaceBox()->setText("x");
        EXPECT_EQ(form.hspaceBox()->text(), "") << "not a number";
        form.accept();
        return modal::Ok;
    });
    m_window->menus().editTag->trigger();
    EXPECT_EQ(memo.Text(), "<P>x</P>\r\n<APPLET CODE=\"a\">\r\n</APPLET>\r\n");
    // After the rewrite the document reports tracking.
    EXPECT_TRUE(m_window->ActiveDocument()->tracking());
}
