// Convert Characters, Return to Characters and Compress Tags through the main window, and the
// Special Characters tool window.

#include "app/BottomPanel.h"
#include "app/TabStrip.h"
#include "app/main.h"
#include "editor/Childwin.h"
#include "markup/TcharsetFrm.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class TransformCommandsTest : public WindowTest {
protected:
    // Opens the bytes under the given file name and returns the child that becomes active.
    TMDIChild* open(const QString& name, const QByteArray& bytes) {
        WindowTest::open(bytes, name);
        return m_window->ActiveDocument();
    }

    // Everything a transform must give back on its way out.
    void expectRestored(TMDIChild& child) {
        // Checks the state a transform must leave behind: the editor enabled, tracking on, the
        // progress panel hidden and the Tabs menu enabled. The Tabs menu stands for all the main
        // commands.
        EXPECT_TRUE(child.memo()->isEnabled());
        EXPECT_TRUE(child.tracking());
        EXPECT_TRUE(m_window->parts().bottom->progressPanel()->isHidden());
        EXPECT_TRUE(m_window->menu(cmd::TabsMenu)->menuAction()->isEnabled()) << "main commands";
    }

    // Returns null whenever the Special Characters window is not open.
    TcharsetFrm* charset() const { return m_window->findChild<TcharsetFrm*>(); }
};

} // namespace

TEST_F(TransformCommandsTest, ConvertIsOneUndoStepAndReportsItsCount) {
    TMDIChild* child = open("page.htm", "<P>caf\xe9 <!-- \xe9 --> \xa9</P>");
    MessageScript messages;
    // Answers are used in order: Yes to the question (text 22), then Ok to the count report.
    messages.answer(msg::Answer::Yes).answer(msg::Answer::Ok);
    m_window->runCommand(cmd::ConvertCharacters);
    // Two bytes are converted, the ones outside the comment. The same byte inside <!-- --> stays
    // as written.
    EXPECT_EQ(messages.texts(), (QStringList{tx(22), "2" + tx(4)}));
    EXPECT_EQ(messages.shown()[0].icon, msg::Icon::Question);
    EXPECT_EQ(child->memo()->Text(), "<P>caf&eacute; <!-- \xe9 --> &copy;</P>");
    EXPECT_TRUE(child->memo()->Modified());
    expectRestored(*child);

    // The whole conversion is one history step: a single Undo gives back the original bytes, and
    // Redo applies it again.
    ASSERT_TRUE(child->history().CanUndo());
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(child->memo()->Text(), "<P>caf\xe9 <!-- \xe9 --> \xa9</P>");
    m_window->runCommand(cmd::Redo);
    EXPECT_EQ(child->memo()->Text(), "<P>caf&eacute; <!-- \xe9 --> &copy;</P>");
}

TEST_F(TransformCommandsTest, NothingToConvertLeavesTheHistoryAlone) {
    TMDIChild* child = open("plain.htm", "<P>plain</P>");
    MessageScript messages;
    messages.answer(msg::Answer::Yes).answer(msg::Answer::Ok);
    m_window->runCommand(cmd::ConvertCharacters);
    // A count of zero leaves no history step and does not mark the document modified.
    EXPECT_EQ(messages.texts().last(), "0" + tx(4));
    EXPECT_FALSE(child->history().CanUndo());
    EXPECT_FALSE(child->memo()->Modified());
    expectRestored(*child);

    // Answering No stops before any change. The only scripted answer is used up, so no count
    // report follows.
    messages.answer(msg::Answer::No);
    child->memo()->SetPlainText("\xe9");
    m_window->runCommand(cmd::ConvertCharacters);
    EXPECT_EQ(messages.pending(), 0);
    EXPECT_EQ(child->memo()->Text(), "\xe9") << "No stops";
}

TEST_F(TransformCommandsTest, ReturnKeepsTheSpaceAfterAReferenceWithoutSemicolon) {
    TMDIChild* child = open("page.htm", "&eacute x &#146;&Ccedil;");
    MessageScript messages;
    messages.answer(msg::Answer::Yes).answer(msg::Answer::Ok);
    m_window->runCommand(cmd::ReturnToCharacters);
    // The count is 2. "&eacute " has no semicolon and keeps the space after it, "&#146;" becomes
    // an apostrophe, and "&Ccedil;" stays as text.
    EXPECT_EQ(messages.texts(), (QStringList{tx(23), "2" + tx(5)}));
    EXPECT_EQ(child->memo()->Text(), "\xe9 x '&Ccedil;");
    expectRestored(*child);
}

TEST_F(TransformCommandsTest, CompressionAlwaysRecordsAndCanBeUndone) {
    TMDIChild* child = open("page.htm", "<P\r\nALIGN=left>a\r\nb  c</P>");
    // The caret goes at the end so that the status bar has to follow it when the text gets
    // shorter.
    child->memo()->SetSelStart(child->memo()->TextLength());
    m_window->showCaretPosition();
    MessageScript messages;
    messages.answer(msg::Answer::Yes).answer(msg::Answer::Ok);
    m_window->runCommand(cmd::CompressTags);
    // Compression asks with text 82 and reports with text 83, without a count.
    EXPECT_EQ(messages.texts(), (QStringList{tx(82), tx(83)}));
    // The line break inside the tag is kept. Between the tags, "a\r\nb  c" becomes "a b c": each
    // line break and each run of spaces becomes one space.
    EXPECT_EQ(child->memo()->Text(), "<P\r\nALIGN=left>a b c</P>");
    expectRestored(*child);
    // The status bar follows the caret onto the shorter text.
    const QString shown = m_window->parts().bottom->panelText(0);
    m_window->showCaretPosition();
    // The status bar was already refreshed during the command, so a second refresh shows the same
    // text.
    EXPECT_EQ(m_window->parts().bottom->panelText(0), shown);
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(child->memo()->Text(), "<P\r\nALIGN=left>a\r\nb  c</P>");

    // Nothing to squeeze still makes one undo step.
    messages.answer(msg::Answer::Yes).answer(msg::Answer::Ok);
    child->memo()->SetPlainText("<P>x</P>");
    // Freeing the history first means CanUndo can only reflect this run.
    child->history().FreeHistory();
    m_window->runCommand(cmd::CompressTags);
    EXPECT_TRUE(child->history().CanUndo());
}

TEST_F(TransformCommandsTest, ProjectDocumentsAreConvertedTogetherOnYes) {
    const QString first = write("one.htm", "\xe9");
    const QString second = write("two.htm", "\xe8\xe0");
    const QString outside = write("three.htm", "\xf9");
    m_window->projects().LoadProject(
        write("p.proj", (first + "\r\n" + second + "\r\n-1").toUtf8()));
    m_window->docs().OpenDocumentFile(first);
    m_window->docs().OpenDocumentFile(second);
    m_window->docs().OpenDocumentFile(outside);
    ASSERT_EQ(m_window->documents().size(), 3);

    MessageScript messages;
    // Yes to the question, Yes to the warning (text 102) to convert the whole project, then Ok to
    // the count.
    messages.answer(msg::Answer::Yes).answer(msg::Answer::Yes).answer(msg::Answer::Ok);
    m_window->runCommand(cmd::ConvertCharacters);
    // The count adds up over the project: one byte in one.htm and two in two.htm.
    EXPECT_EQ(messages.texts(), (QStringList{tx(22), tx(102), "3" + tx(4)}));
    EXPECT_EQ(messages.shown()[1].icon, msg::Icon::Warning);
    const QList<TMDIChild*> documents = m_window->documents();
    EXPECT_EQ(documents[0]->memo()->Text(), "&eacute;");
    EXPECT_EQ(documents[1]->memo()->Text(), "&egrave;&agrave;");
    EXPECT_EQ(documents[2]->memo()->Text(), "\xf9") << "not in the project";
    // The first project page's tab has an icon after the run.
    EXPECT_FALSE(m_window->parts().tabStrip->tabIcon(documents[0]->tabIndex()).isNull());
    for (TMDIChild* child : documents)
        expectRestored(*child);

    // No: the active document alone.
    messages.answer(msg::Answer::Yes).answer(msg::Answer::No).answer(msg::Answer::Ok);
    // After No, only the active document is converted. That is three.htm, opened last, so the
    // count is 1.
    m_window->runCommand(cmd::ConvertCharacters);
    EXPECT_EQ(messages.texts().last(), "1" + tx(4));
    EXPECT_EQ(documents[2]->memo()->Text(), "&ugrave;");
}

TEST_F(TransformCommandsTest, SpecialCharactersToggleAndGoWithTheLastDocument) {
    open("page.htm", "x");
    m_window->runCommand(cmd::SpecialCharacters);
    ASSERT_NE(charset(), nullptr);
    EXPECT_TRUE(charset()->isVisible());
    // The reference box starts on the space cell's reference.
    EXPECT_EQ(charset()->referenceBox()->text(), "&#160;") << "the space cell at first";
    // After the second run, findChild finds nothing, so the window was deleted, not just hidden.
    m_window->runCommand(cmd::SpecialCharacters);
    EXPECT_EQ(charset(), nullptr);

    m_window->runCommand(cmd::SpecialCharacters);
    ASSERT_NE(charset(), nullptr);
    // Closing the only document removes the Special Characters window too.
    m_window->runCommand(cmd::Close); // Close
    EXPECT_TRUE(m_window->documents().isEmpty());
    EXPECT_EQ(charset(), nullptr);
}

TEST_F(TransformCommandsTest, DoubleClickWritesTheReferenceOfTheCell) {
    TMDIChild* child = open("page.htm", "ab");
    // The caret sits between "a" and "b".
    child->memo()->SetSelStart(1);
    m_window->runCommand(cmd::SpecialCharacters);
    TcharsetFrm* frame = charset();
    ASSERT_NE(frame, nullptr);
    QTableWidget* grid = frame->grid();

    auto cellCentre = [grid](int row, int column) {
        return grid->visualRect(grid->model()->index(row, column)).center();
    };
    // Holding the button down on cell (0,3) shows the magnifier with the character and fills the
    // reference box. Releasing the button hides the magnifier.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cellCentre(0, 3));
    EXPECT_TRUE(frame->magnifier()->isVisible());
    EXPECT_EQ(frame->magnifier()->text(), "&");
    EXPECT_EQ(frame->referenceBox()->text(), "&amp;");
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cellCentre(0, 3));
    EXPECT_FALSE(frame->magnifier()->isVisible());
    // A double click writes the reference at the caret and leaves the caret after it: 1 + 5 = 6.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(0, 3));
    EXPECT_EQ(child->memo()->Text(), "a&amp;b");
    EXPECT_EQ(child->memo()->SelStart(), 6);

    // Cell (11,3) writes &#153; at caret 6. Undo then removes only that reference, so each
    // insertion is its own undo step.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(11, 3));
    EXPECT_EQ(child->memo()->Text(), "a&amp;&#153;b");
    EXPECT_TRUE(child->history().CanUndo());
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(child->memo()->Text(), "a&amp;b");
}

TEST_F(TransformCommandsTest, InsertingKeepsTheSelectionLength) {
    TMDIChild* child = open("page.htm", "one word");
    child->memo()->SetSelStart(4);
    child->memo()->SetSelLength(4);
    m_window->runCommand(cmd::SpecialCharacters);
    TcharsetFrm* frame = charset();
    ASSERT_NE(frame, nullptr);
    frame->grid()->setCurrentCell(2, 1);
    frame->ShowCellReference(0, 0);
    EXPECT_EQ(frame->referenceBox()->text(), "&Eacute;");
    // The reference goes in front of the selected "word" at 4. The selection moves right by the 8
    // bytes of &Eacute; to 12 and keeps its length 4.
    frame->insertButton()->click();
    EXPECT_EQ(child->memo()->Text(), "one &Eacute;word");
    EXPECT_EQ(child->memo()->SelStart(), 12);
    EXPECT_EQ(child->memo()->SelLength(), 4);
    EXPECT_EQ(child->memo()->SelText(), "word");
}

TEST_F(TransformCommandsTest, TheShortcutsRunFromTheEditor) {
    TMDIChild* child = open("keys.htm", "<P>caf&eacute;</P>");
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    child->memo()->setFocus();
    MessageScript messages;
    // Both questions are answered No, so neither shortcut changes the text.
    messages.answer(msg::Answer::No).answer(msg::Answer::No);
    // The order of the messages shows that Ctrl+Shift+M runs Return to Characters (text 23) and
    // Ctrl+M runs Convert Characters (text 22), with the focus in the editor.
    QTest::keyClick(child->memo(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(child->memo(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(messages.texts(), (QStringList{tx(23), tx(22)}));
}
