// The tag dialogs' launchers: the element found in the selection, shown and replaced; the
// context menu's edit item.

#include "dialogs/ColourButton.h"
#include "dialogs/TBodyFrm.h"
#include "dialogs/THrFrm.h"
#include "dialogs/TListeFrm.h"
#include "platform/Texts.h"
#include "scripting/TEventsFrm.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

class TagDialogCommandsTest : public WindowTest {
protected:
    // Each cast throws std::bad_cast if the open dialog is of another class, which catches a step
    // queued in the wrong order.
    static THrFrm& rule(QDialog& dialog) { return dynamic_cast<THrFrm&>(dialog); }
    static TBodyFrm& body(QDialog& dialog) { return dynamic_cast<TBodyFrm&>(dialog); }
    static TListeFrm& list(QDialog& dialog) { return dynamic_cast<TListeFrm&>(dialog); }

    ModalScript dialogs;
};

} // namespace

TEST_F(TagDialogCommandsTest, RuleInTheSelectionIsShownAndReplacedAlone) {
    DocumentEditor& memo = open("<P>a <hr width=\"80%\" align=RIGHT noshade> more</P>");
    memo.SetSelStart(5);
    // The selection runs from the rule to the end of the text; only the rule is found and
    // replaced, and " more</P>" stays.
    memo.SetSelLength(memo.TextLength() - 5);
    dialogs.then([](QDialog& dialog) {
        THrFrm& hr = rule(dialog);
        EXPECT_TRUE(hr.percentBox()->isChecked());
        EXPECT_EQ(hr.widthBox()->value(), 80);
        EXPECT_TRUE(hr.alignButton(dialogs::RuleAlign::Right)->isChecked());
        // NOSHADE in the page leaves the shadow box unchecked.
        EXPECT_FALSE(hr.shadowBox()->isChecked());
        hr.sizeBox()->setValue(3);
        return modal::Ok;
    });
    m_window->runCommand(cmd::HorizontalLine);
    // The rule is rewritten with upper-case names in the order WIDTH, ALIGN, SIZE, NOSHADE; the
    // quotes around 80% go and the alignment is written in lower case.
    EXPECT_EQ(memo.Text(), "<P>a <HR WIDTH=80% ALIGN=right SIZE=3 NOSHADE> more</P>");
    m_window->runCommand(cmd::Undo);
    // One Undo restores the original spelling exactly.
    EXPECT_EQ(memo.Text(), "<P>a <hr width=\"80%\" align=RIGHT noshade> more</P>");

    // Of two rules the first is taken; Cancel changes nothing.
    memo.SetPlainText("<HR SIZE=2><HR SIZE=5>");
    memo.SetSelStart(0);
    memo.SetSelLength(memo.TextLength());
    dialogs.then([](QDialog& dialog) {
        EXPECT_EQ(rule(dialog).sizeBox()->value(), 2);
        return modal::Cancel;
    });
    m_window->runCommand(cmd::HorizontalLine);
    EXPECT_EQ(memo.Text(), "<HR SIZE=2><HR SIZE=5>");
    // After Cancel the selection is narrowed to the first rule.
    EXPECT_EQ(memo.SelText(), "<HR SIZE=2>");
}

TEST_F(TagDialogCommandsTest, ReEditingKeepsTheAttributesTheDialogDoesNotOwn) {
    DocumentEditor& memo = open("<BODY id=\"top\"\r\n class=page bgcolor=#102030>\r\n"
                                "<HR width=\"80%\" class=\"rule\" data-x=1 noshade>");
    // The last 46 characters are the whole HR tag.
    memo.SetSelStart(memo.TextLength() - 46);
    memo.SetSelLength(46);
    dialogs.then([](QDialog& dialog) {
        rule(dialog).shadowBox()->setChecked(true); // NOSHADE is the dialog's: it goes
        return modal::Ok;
    });
    m_window->runCommand(cmd::HorizontalLine);

    // The body dialog asks before replacing the existing BODY; Yes lets it replace.
    MessageScript messages;
    messages.answer(msg::Answer::Yes);
    dialogs.then([](QDialog& dialog) {
        body(dialog).accept();
        return modal::Ok;
    });
    m_window->runCommand(cmd::DocumentBody);
    // The dialog's attributes come first; id and class follow in their original spelling, and the
    // line break inside the tag is gone; on the rule, class and data-x stay while the checked
    // shadow box drops NOSHADE.
    EXPECT_EQ(memo.Text(), "<BODY BGCOLOR=\"#102030\" TEXT=\"#000000\" LINK=\"#000080\" "
                           "VLINK=\"#800080\" ALINK=\"#FF0000\" id=\"top\" class=page>\r\n"
                           "<HR WIDTH=80% class=\"rule\" data-x=1>");
}

TEST_F(TagDialogCommandsTest, WithoutARuleANewOneGoesBeforeTheSelectedText) {
    DocumentEditor& memo = open("say hello");
    memo.SetSelStart(4);
    memo.SetSelLength(5);
    dialogs.then([](QDialog& dialog) {
        // With no rule in the selection the dialog shows its defaults, and a full-width default
        // rule is written as a bare HR.
        EXPECT_EQ(rule(dialog).fields().width, 100); // the defaults
        return modal::Ok;
    });
    m_window->runCommand(cmd::HorizontalLine);
    // The new rule goes before the selected text, which is kept.
    EXPECT_EQ(memo.Text(), "say <HR>hello");
}

TEST_F(TagDialogCommandsTest, EditItemReEditsTheRuleUnderTheCaret) {
    DocumentEditor& memo = open("<P>x</P>\r\n<HR SIZE=4>\r\n<HR>");
    QMenu& menu = *m_window->menus().contextMenu;
    // "<P>x</P>\r\n" is 10 characters, so the H is at 11 and position 12 lies between H and R.
    memo.SetSelStart(12); // between the H and the R
    menu.popup(QPoint(0, 0));
    menu.hide();
    ASSERT_TRUE(m_window->menus().editTag->isVisible());
    dialogs.then([](QDialog& dialog) {
        EXPECT_EQ(rule(dialog).sizeBox()->value(), 4);
        rule(dialog).alignButton(dialogs::RuleAlign::Left)->setChecked(true);
        return modal::Ok;
    });
    m_window->menus().editTag->trigger();
    // Only the edited rule changes; the second HR is left as it was.
    EXPECT_EQ(memo.Text(), "<P>x</P>\r\n<HR ALIGN=left SIZE=4>\r\n<HR>");
    // After the edit item has run, the document reports tracking() true.
    EXPECT_TRUE(m_window->ActiveDocument()->tracking());
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(TagDialogCommandsTest, BodyDialogReadsThePageBodyAndReplacesIt) {
    DocumentEditor& memo = open("<HTML>\r\n<BODY link=#FF0000\r\n onLoad=\"hi()\">\r\n<P>x</P>");
    MessageScript messages;
    dialogs.then([this](QDialog& dialog) {
        TBodyFrm& form = body(dialog);
        EXPECT_EQ(form.linkButton()->colour(), rgb(255, 0, 0));
        // The Script button shows the load handler read from the page.
        dialogs.then([](QDialog& events) {
            auto& handlers = dynamic_cast<TEventsFrm&>(events);
            // Unload is enabled and Click is not.
            EXPECT_TRUE(handlers.entry(scripting::Event::Unload)->isEnabled());
            EXPECT_FALSE(handlers.entry(scripting::Event::Click)->isEnabled());
            handlers.entry(scripting::Event::Load)->setChecked(true);
            // Checking Load shows the handler read from the page's onLoad.
            EXPECT_EQ(handlers.functionBox()->text(), "hi()");
            handlers.functionBox()->setText("start()");
            handlers.accept();
            return modal::Ok;
        });
        form.scriptButton()->click();
        form.explorerButton()->setChecked(true);
        form.accept();
        return modal::Ok;
    });
    messages.answer(msg::Answer::Yes);
    m_window->runCommand(cmd::DocumentBody);
    // tx(36) is the question asked before an existing BODY is replaced.
    EXPECT_EQ(messages.texts(), QStringList{tx(36)});
    EXPECT_EQ(memo.Text(), "<HTML>\r\n<BODY BGCOLOR=\"#C0C0C0\" TEXT=\"#000000\" LINK=\"#FF0000\" "
                           "VLINK=\"#800080\" ALINK=\"#FF0000\" onLoad=\"start()\">\r\n<P>x</P>");
    // One Undo restores the original body, line break and lower-case names included.
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "<HTML>\r\n<BODY link=#FF0000\r\n onLoad=\"hi()\">\r\n<P>x</P>");
}

TEST_F(TagDialogCommandsTest, BodyDialogInsertsAtTheCaretWhenNoBodyCanBeReplaced) {
    const std::string fresh = "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#000080\" "
                              "VLINK=\"#800080\" ALINK=\"#FF0000\">";
    DocumentEditor& memo = open("<HTML>\r\n");
    memo.SetSelStart(memo.TextLength());
    // This local lambda takes the place of the shared pressOk helper within this test.
    auto pressOk = [](QDialog& dialog) {
        body(dialog).accept();
        return modal::Ok;
    };
    dialogs.then(pressOk); // no BODY: no question
    m_window->runCommand(cmd::DocumentBody);
    EXPECT_EQ(memo.Text(), "<HTML>\r\n" + fresh);

    // This BODY tag is never closed; Yes to tx(36) is followed by tx(37), answered Ok, and the new
    // BODY is inserted at the caret in front of the unclosed tag, which stays.
    memo.SetPlainText("<BODY BGCOLOR=red");
    memo.SetSelStart(0);
    MessageScript messages;
    messages.answer(msg::Answer::Yes).answer(msg::Answer::Ok);
    dialogs.then(pressOk);
    m_window->runCommand(cmd::DocumentBody);
    EXPECT_EQ(messages.texts(), (QStringList{tx(36), tx(37)}));
    EXPECT_EQ(memo.Text(), fresh + "<BODY BGCOLOR=red");
}

TEST_F(TagDialogCommandsTest, BodyDialogStaysOpenForAMissingPicture) {
    DocumentEditor& memo = open("<P>x</P>");
    MessageScript messages;
    // No to tx(75) about the missing picture keeps the body dialog open.
    messages.answer(msg::Answer::No);
    dialogs.then([](QDialog& dialog) {
        TBodyFrm& form = body(dialog);
        form.imageBox()->setEditText("nowhere.gif");
        form.accept();
        // result() 0 after accept() shows the dialog did not close.
        EXPECT_EQ(form.result(), 0) << "still open";
        return modal::Cancel;
    });
    m_window->runCommand(cmd::DocumentBody);
    EXPECT_EQ(messages.texts(), QStringList{tx(75)});
    EXPECT_EQ(memo.Text(), "<P>x</P>");
}

TEST_F(TagDialogCommandsTest, SelectedLinesBecomeAListWithoutTheDialog) {
    DocumentEditor& memo = open("apples\r\npears\r\n");
    memo.SetSelStart(0);
    memo.SetSelLength(memo.TextLength());
    // With lines selected the list is built straight from them: one LI per line, indented two
    // spaces; the trailing CRLF makes no empty item, and the selection is collapsed afterwards.
    m_window->runCommand(cmd::UnorderedList); // no dialog is scripted: none may open
    EXPECT_EQ(memo.Text(), "<UL>\r\n  <LI>apples\r\n  <LI>pears\r\n</UL>");
    EXPECT_EQ(memo.SelLength(), 0);
}

TEST_F(TagDialogCommandsTest, NewListIsOneUndoStep) {
    DocumentEditor& memo = open("<P>x</P>");
    dialogs.then([](QDialog& dialog) {
        TListeFrm& form = list(dialog);
        EXPECT_TRUE(form.bulletSample(dialogs::BulletStyle::Disc)->isChecked());
        EXPECT_FALSE(form.startBox()->isEnabled());
        form.itemCountBox()->setValue(2);
        // setItem hands ownership of each item to the table widget, which deletes it.
        form.grid()->setItem(0, 0, new QTableWidgetItem("one"));
        form.grid()->setItem(1, 0, new QTableWidgetItem("two"));
        return modal::Ok;
    });
    m_window->runCommand(cmd::UnorderedList);
    // The new list goes in at the caret, before the paragraph, with TYPE=DISC written for the
    // default bullet.
    EXPECT_EQ(memo.Text(), "<UL TYPE=DISC>\r\n  <LI>one\r\n  <LI>two\r\n</UL><P>x</P>");
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "<P>x</P>");
}

TEST_F(TagDialogCommandsTest, EditItemReEditsTheListUnderTheCaret) {
    DocumentEditor& memo =
        open("<P>x</P>\r\n<OL TYPE=A START=5>\r\n<li>a\r\n<li>b\r\n</OL>\r\nend");
    // "<P>x</P>\r\n" is 10 characters, so position 12 is between O and L.
    memo.SetSelStart(12); // in "OL"
    QMenu& menu = *m_window->menus().contextMenu;
    menu.popup(QPoint(0, 0));
    menu.hide();
    dialogs.then([](QDialog& dialog) {
        TListeFrm& form = list(dialog);
        // An ordered list opens on the dialog's second page with its start and numbering style
        // read from the tag.
        EXPECT_EQ(form.pages()->currentIndex(), 1);
        EXPECT_EQ(form.startBox()->value(), 5);
        EXPECT_TRUE(form.numberSample(dialogs::NumberStyle::UpperAlpha)->isChecked());
        EXPECT_EQ(form.grid()->item(1, 0)->text(), "b");
        form.startBox()->setValue(1);
        return modal::Ok;
    });
    m_window->menus().editTag->trigger();
    // Setting the start to 1 drops START from the output; the items are re-indented with
    // upper-case LI tags.
    EXPECT_EQ(memo.Text(), "<P>x</P>\r\n<OL TYPE=A>\r\n  <LI>a\r\n  <LI>b\r\n</OL>\r\nend");
}

TEST_F(TagDialogCommandsTest, ReEditingAListLongerThanTheCountBoxKeepsEveryItem) {
    QByteArray page = "<UL>\r\n";
    std::string expected = "<UL TYPE=DISC>\r\n";
    // 1005 items exceed the count box's new-list maximum of 999.
    for (int i = 1; i <= 1005; ++i) {
        page += "<LI>" + QByteArray::number(i) + "\r\n";
        expected += "  <LI>" + std::to_string(i) + "\r\n";
    }
    page += "</UL>";
    expected += "</UL>";
    DocumentEditor& memo = open(page);
    memo.SetSelStart(0);
    memo.SetSelLength(memo.TextLength());
    dialogs.then([](QDialog& dialog) {
        TListeFrm& form = list(dialog);
        // On re-editing, the count box and grid take all 1005 items, and all are written back.
        EXPECT_EQ(form.itemCountBox()->value(), 1005);
        EXPECT_EQ(form.grid()->rowCount(), 1005);
        return modal::Ok;
    });
    m_window->runCommand(cmd::UnorderedList);
    EXPECT_EQ(memo.Text(), expected);

    // A new list still stops at the box's own limit.
    memo.SetPlainText("x");
    dialogs.then([](QDialog& dialog) {
        // A new list is still limited to 999 items.
        EXPECT_EQ(list(dialog).itemCountBox()->maximum(), 999);
        return modal::Cancel;
    });
    m_window->runCommand(cmd::UnorderedList);
}
