// The header commands through the main window: the page properties command and the header
// elements dialog, with their questions.

#include "dialogs/TEtiquetteFrm.h"
#include "dialogs/THeaderFrm.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {

class HeaderDialogTest : public WindowTest {
protected:
    static TEtiquetteFrm& properties(QDialog& dialog) {
        return dynamic_cast<TEtiquetteFrm&>(dialog);
    }
    static THeaderFrm& header(QDialog& dialog) { return dynamic_cast<THeaderFrm&>(dialog); }

    ModalScript dialogs;
};

} // namespace

TEST_F(HeaderDialogTest, TitleCommandAddsTheMissingElementsAndKeepsTheSelection) {
    const std::string page = "<HTML><HEAD>\r\n</HEAD>\r\n<BODY>word</BODY>";
    DocumentEditor& memo = open(QByteArray::fromStdString(page));
    memo.SetSelStart(static_cast<int>(page.find("word")));
    memo.SetSelLength(4);
    dialogs.then([](QDialog& dialog) {
        // The title box starts empty because the page has no TITLE.
        TEtiquetteFrm& form = properties(dialog);
        EXPECT_EQ(form.titleBox()->text(), "");
        form.titleBox()->setText("Home");
        form.keywordsBox()->setText("k1, k2");
        form.descriptionBox()->setText("About \"us\"");
        form.authorBox()->setText("Ann");
        return modal::Ok;
    });
    m_window->runCommand(cmd::HeaderProperties);
    // The four elements go after "<HEAD>\r\n", one per line, and the quotes in the description are
    // escaped as &quot;.
    EXPECT_EQ(memo.Text(), "<HTML><HEAD>\r\n<TITLE>Home</TITLE>\r\n"
                           "<META NAME=\"Keywords\" CONTENT=\"k1, k2\">\r\n"
                           "<META NAME=\"Description\" CONTENT=\"About &quot;us&quot;\">\r\n"
                           "<META NAME=\"Author\" CONTENT=\"Ann\">\r\n"
                           "</HEAD>\r\n<BODY>word</BODY>");
    EXPECT_EQ(memo.SelText(), "word");
    // Four Undo commands are needed to restore the page, one for each element written.
    for (int step = 0; step < 4; ++step)
        m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), page);
}

TEST_F(HeaderDialogTest, EditItemOnTheTitleReadsItAndReplacesInPlace) {
    const std::string page = "<HEAD><TITLE>My\r\npage</TITLE>\r\n"
                             "<meta name=\"keywords\" content=\"old\">\r\n</HEAD>";
    DocumentEditor& memo = open(QByteArray::fromStdString(page));
    const int inTitle = 9; // between "<TI" and "TLE>"
    memo.SetSelStart(inTitle);
    QMenu& menu = *m_window->menus().contextMenu;
    menu.popup(QPoint(0, 0));
    menu.hide();
    ASSERT_TRUE(m_window->menus().editTag->isVisible());
    dialogs.then([](QDialog& dialog) {
        TEtiquetteFrm& form = properties(dialog);
        // The line break inside the captured title is read as a single space.
        EXPECT_EQ(form.titleBox()->text(), "My page");
        EXPECT_EQ(form.keywordsBox()->text(), "old");
        form.titleBox()->setText("One");
        form.keywordsBox()->setText("new");
        return modal::Ok;
    });
    m_window->menus().editTag->trigger();
    // TITLE is replaced in place. The old keywords META is removed, and Description, Author and
    // the new Keywords are written after the title, with empty contents where nothing was given.
    EXPECT_EQ(memo.Text(), "<HEAD><TITLE>One</TITLE>\r\n"
                           "<META NAME=\"Description\" CONTENT=\"\">\r\n"
                           "<META NAME=\"Author\" CONTENT=\"\">\r\n"
                           "<META NAME=\"Keywords\" CONTENT=\"new\">\r\n</HEAD>");
    EXPECT_EQ(memo.SelStart(), 6) << "a caret inside the replaced title goes to its start";

    // Cancel changes nothing.
    dialogs.then([](QDialog&) { return modal::Cancel; });
    // Cancel must leave the text exactly as it was.
    const std::string before = memo.Text();
    m_window->runCommand(cmd::HeaderProperties);
    EXPECT_EQ(memo.Text(), before);
}

TEST_F(HeaderDialogTest, RefreshGoesBeforeTheEndOfHeadWhenTheUserAgrees) {
    const std::string page = "<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\nbody";
    DocumentEditor& memo = open(QByteArray::fromStdString(page));
    // The selection is the trailing "body", outside the HEAD, so the command asks whether to write
    // the tag in the HEAD instead.
    memo.SetSelStart(static_cast<int>(page.size()) - 4);
    memo.SetSelLength(4);
    auto refresh = [](QDialog& dialog) {
        THeaderFrm& form = header(dialog);
        // The Meta page opens first with a delay of 20. The key clicks below show that the arrow
        // key lowers it to 19 and the typed 7 is ignored.
        EXPECT_EQ(form.pages()->currentIndex(), static_cast<int>(THeaderFrm::Page::Meta));
        EXPECT_EQ(form.delayBox()->value(), 20);
        QTest::keyClick(form.delayBox(), Qt::Key_Down); // the arrows work, typing does not
        QTest::keyClick(form.delayBox(), Qt::Key_7);
        EXPECT_EQ(form.delayBox()->value(), 19);
        // Choosing Refresh fills the meta info box, hides the name box and shows the delay box.
        form.formItem(dialogs::MetaForm::Refresh)->click();
        EXPECT_EQ(form.metaInfoBox()->text(), "Refresh");
        EXPECT_TRUE(form.nameBox()->isHidden());
        EXPECT_FALSE(form.delayBox()->isHidden());
        form.delayBox()->setValue(5);
        form.contentBox()->setText("page.htm");
        form.accept();
        return modal::Ok;
    };
    // CONTENT joins the delay 5 and the content box as "5;URL=page.htm".
    const std::string tag = "<META HTTP-EQUIV=\"Refresh\" CONTENT=\"5;URL=page.htm\">\r\n";
    MessageScript messages;
    messages.answer(msg::Answer::Yes);
    dialogs.then(refresh);
    m_window->runCommand(cmd::Meta);
    // The one question is tx(56). With Yes, the tag goes just before </HEAD>.
    EXPECT_EQ(messages.texts(), QStringList{tx(56)});
    EXPECT_EQ(memo.Text(), "<HEAD>\r\n<TITLE>t</TITLE>\r\n" + tag + "</HEAD>\r\nbody");

    // No: written at the caret, which the command moved to the start of the selection.
    memo.SetPlainText(page);
    memo.SetSelStart(static_cast<int>(page.size()) - 4);
    memo.SetSelLength(4);
    messages.answer(msg::Answer::No);
    dialogs.then(refresh);
    m_window->runCommand(cmd::Meta);
    EXPECT_EQ(memo.Text(), page.substr(0, page.size() - 4) + tag + "body");
}

TEST_F(HeaderDialogTest, OnlyFilledPagesAreWritten) {
    DocumentEditor& memo = open("<P>x</P>"); // no HEAD: no question
    dialogs.then([](QDialog& dialog) {
        THeaderFrm& form = header(dialog);
        // The ISINDEX command opens the dialog on its own page.
        EXPECT_EQ(form.pages()->currentIndex(), static_cast<int>(THeaderFrm::Page::Isindex));
        form.actionBox()->setText("/find");
        form.relationBox()->setText("next"); // no link: no LINK element
        return modal::Ok;
    });
    m_window->runCommand(cmd::IsIndex);
    EXPECT_EQ(memo.Text(), "<ISINDEX ACTION=\"/find\">\r\n<P>x</P>");

    // Accepting again without filling anything writes nothing, so the text is the same as after
    // the first run.
    dialogs.then([](QDialog&) { return modal::Ok; });
    m_window->runCommand(cmd::IsIndex);
    EXPECT_EQ(memo.Text(), "<ISINDEX ACTION=\"/find\">\r\n<P>x</P>");
}

TEST_F(HeaderDialogTest, MissingLinkedFileIsQuestioned) {
    DocumentEditor& memo = open("");
    write("site.css", "p {}");
    MessageScript messages;
    // The two answers are queued for the two missing-file questions, No and then Yes, which are
    // asked on successive accepts.
    messages.answer(msg::Answer::No).answer(msg::Answer::Yes);
    dialogs.then([](QDialog& dialog) {
        THeaderFrm& form = header(dialog);
        // Checking the style-sheet box hides the relation box, and REL is written as "stylesheet"
        // with TYPE text/css.
        form.styleSheetBox()->setChecked(true);
        EXPECT_TRUE(form.relationBox()->isHidden());
        form.linkBox()->setEditText("nowhere.css");
        form.accept();
        EXPECT_EQ(form.result(), 0) << "No keeps the dialog open";
        form.accept();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        return modal::Ok;
    });
    m_window->runCommand(cmd::RelationLink);
    EXPECT_EQ(messages.texts(), (QStringList{tx(75), tx(75)}));
    EXPECT_EQ(memo.Text(), "<LINK REL=\"stylesheet\" TYPE=\"text/css\" HREF=\"nowhere.css\">\r\n");

    // A file beside the page raises no question.
    dialogs.then([](QDialog& dialog) {
        // site.css exists beside the page, so accepting asks nothing and the message count stays
        // at 2.
        header(dialog).linkBox()->setEditText("site.css");
        header(dialog).accept();
        return modal::Ok;
    });
    m_window->runCommand(cmd::RelationLink);
    EXPECT_EQ(messages.texts().size(), 2);
}
