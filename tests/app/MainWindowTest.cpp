// The main window driven offscreen: tabs, command states, document commands and their questions.

#include "app/BottomPanel.h"
#include "app/MarginRuler.h"
#include "app/TabStrip.h"
#include "app/TagToolBar.h"
#include "app/main.h"
#include "dialogs/TEtiquetteFrm.h"
#include "editor/Childwin.h"
#include "editor/DocumentHost.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/Fifo.h"
#include "tests/support/SeamScripts.h"
#include "tests/support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class MainWindowTest : public WindowTest {
protected:
    // Wraps the base open(), which takes the bytes first, with a one-paragraph CRLF default. It
    // returns the active document, which is the one just opened.
    TMDIChild* open(const QString& name, const QByteArray& bytes = "<P>x</P>\r\n") {
        WindowTest::open(bytes, name);
        return m_window->ActiveDocument();
    }

    // Reads the tab texts left to right, for order-sensitive comparisons.
    QStringList tabLabels() const {
        QStringList labels;
        for (int i = 0; i < m_window->parts().tabStrip->count(); ++i)
            labels << m_window->parts().tabStrip->tabText(i);
        return labels;
    }
};

} // namespace

TEST_F(MainWindowTest, ShowsMenusAndHidesDocumentPanelsWithoutDocuments) {
    QStringList tops;
    for (QAction* top : m_window->menuBar()->actions())
        tops << top->text();
    // The top menus appear in this order even with no document open.
    EXPECT_EQ(tops, (QStringList{tx(cmd::FileMenu), tx(cmd::EditMenu), tx(cmd::ProjectMenu),
                                 tx(cmd::OptionsMenu), tx(cmd::TabsMenu), tx(cmd::HelpMenu)}));
    EXPECT_FALSE(m_window->menu(cmd::EditMenu)->menuAction()->isVisible()) << "Edit hidden";
    EXPECT_FALSE(m_window->menu(cmd::TabsMenu)->menuAction()->isVisible()) << "Tabs hidden";
    EXPECT_TRUE(m_window->parts().documentPanel->isHidden());
    EXPECT_TRUE(m_window->parts().tagToolBar->isHidden());
    // The tag tool bar is built with eight pages while still hidden.
    EXPECT_EQ(m_window->parts().tagToolBar->pages()->count(), 8);
    EXPECT_FALSE(m_window->action(cmd::Save)->isEnabled()) << "Save";
    EXPECT_FALSE(m_window->action(cmd::JavaScriptReference)->isVisible())
        << "JavaScript reference item";

    open("a.htm");
    EXPECT_TRUE(m_window->menu(cmd::EditMenu)->menuAction()->isVisible());
    EXPECT_TRUE(m_window->action(cmd::Save)->isEnabled());
    EXPECT_FALSE(m_window->parts().documentPanel->isHidden());
    EXPECT_FALSE(m_window->parts().tagToolBar->isHidden());
}

TEST_F(MainWindowTest, ClosingTheMiddleTabRenumbersTheRest) {
    open("index.html");
    TMDIChild* second = open("mylongname.htm");
    TMDIChild* third = open("README.txt");
    // Extensions are dropped from labels, and a name longer than eight characters is cut to eight
    // and ends in "~": "mylongname" becomes "mylongna~".
    EXPECT_EQ(tabLabels(), (QStringList{"index", "mylongna~", "README"}));

    m_window->parts().tabStrip->setCurrentIndex(1);
    ASSERT_EQ(m_window->ActiveDocument(), second);
    EXPECT_TRUE(m_window->docs().closeActiveDocument());
    EXPECT_EQ(tabLabels(), (QStringList{"index", "README"}));
    // Closing the middle tab shifts the third document from index 2 to 1, and documentWithTab
    // finds it by the new index.
    EXPECT_EQ(third->tabIndex(), 1);
    EXPECT_EQ(m_window->docs().documentWithTab(1), third);
    EXPECT_EQ(m_window->docs().documentWithTab(0)->tabIndex(), 0);

    m_window->parts().tabStrip->setCurrentIndex(0);
    EXPECT_EQ(m_window->ActiveDocument()->caption(), m_dir.filePath("index.html"));
    // The label is shortened, but the tab hint keeps the full path.
    EXPECT_EQ(m_window->parts().tabStrip->hintForTab(1), m_dir.filePath("README.txt"));
}

TEST_F(MainWindowTest, OpeningReportsUnreadableAndAlreadyOpenFiles) {
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    const QString missing = m_dir.filePath("missing.htm");
    m_window->docs().OpenDocumentFile(missing);
    // An unreadable file gives the path in brackets followed directly by the message, and opens
    // nothing.
    ASSERT_EQ(messages.texts(), QStringList{"[" + missing + "]" + tx(11)});
    EXPECT_TRUE(m_window->documents().isEmpty());

    const QString path = write("twice.htm", "abc");
    m_window->docs().OpenDocumentFile(path);
    // The second open is answered No and keeps one document; the third is answered Yes and opens a
    // second copy under the same label.
    messages.answer(msg::Answer::No).answer(msg::Answer::Yes);
    m_window->docs().OpenDocumentFile(path);
    EXPECT_EQ(m_window->documents().size(), 1);
    m_window->docs().OpenDocumentFile(path);
    EXPECT_EQ(m_window->documents().size(), 2);
    // The already-open message has a space after the bracket, unlike the unreadable-file message.
    EXPECT_EQ(messages.texts().last(), "[" + path + "] " + tx(10));
    EXPECT_EQ(tabLabels(), (QStringList{"twice", "twice"}));
}

TEST_F(MainWindowTest, AFifoOrADeviceIsRefusedAtOnce) {
    Fifo fifo(m_dir.filePath("fifo.html"));
    ASSERT_TRUE(fifo.made());
    MessageScript messages;
    messages.answer(msg::Answer::Ok).answer(msg::Answer::Ok);
    m_window->docs().OpenDocumentFile(fifo.path());
    m_window->docs().OpenDocumentFile("/dev/zero");
    // A FIFO and a device both get the unreadable-file message.
    EXPECT_EQ(messages.texts(),
              (QStringList{"[" + fifo.path() + "]" + tx(11), "[/dev/zero]" + tx(11)}));
    EXPECT_FALSE(fifo.readerWasBlocked());
    EXPECT_TRUE(m_window->documents().isEmpty());

    // A normal file still opens afterwards.
    m_window->docs().OpenDocumentFile(write("page.htm", "<P>x</P>"));
    EXPECT_EQ(m_window->documents().size(), 1) << "the window goes on working";
}

TEST_F(MainWindowTest, NulBytesAreKeptThroughTypingAndSavingAfterOneNotice) {
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    // The 13 bytes hold one bare LF, one CRLF and two NULs.
    TMDIChild* child = open("nul.htm", QByteArray("ab\ncd\r\nef\0gh\0", 13));
    const QString path = child->caption();
    EXPECT_EQ(messages.texts(), QStringList{"[" + path + "]" + tx("open.binaryBytes")});
    // The editor text is 14 characters because the lone "\n" is held as "\r\n" and both NULs are
    // kept.
    EXPECT_EQ(child->memo()->Text(), std::string("ab\r\ncd\r\nef\0gh\0", 14));
    EXPECT_FALSE(child->memo()->Modified());
    EXPECT_EQ(m_window->docs().recentFiles().front(), path);

    // Offset 12 is the 'h' after "\0g" (a b \r \n c d \r \n e f \0 g = 0..11), so typing puts x
    // between g and h.
    child->memo()->SetSelStart(12);
    QTest::keyClick(child->memo(), 'x');
    EXPECT_TRUE(m_window->docs().SaveDocument(path, false));
    EXPECT_EQ(read(path), QByteArray("ab\r\ncd\r\nef\0gxh\0", 15));
    // Typing and saving add no further notice: the single one came at opening.
    EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(MainWindowTest, CloseAsksAndFollowsTheAnswer) {
    TMDIChild* child = open("page.htm", "old");
    child->memo()->SetSelStart(3);
    // Appending at offset 3, the end of "old", gives "old new".
    child->memo()->ReplaceSelection(" new");
    child->memo()->SetModified(true);
    const QString path = child->caption();

    MessageScript messages;
    messages.answer(msg::Answer::Cancel);
    EXPECT_FALSE(m_window->docs().closeActiveDocument());
    // The close question names the full path in brackets.
    EXPECT_EQ(messages.texts().front(), tx(3) + " - [" + path + "]?");
    EXPECT_EQ(m_window->documents().size(), 1);

    // The first Yes chooses to save, and the second answers a question naming just the file name.
    messages.answer(msg::Answer::Yes).answer(msg::Answer::Yes); // save, then save over the file
    EXPECT_TRUE(m_window->docs().closeActiveDocument());
    EXPECT_EQ(messages.texts().last(), tx(2) + "[page.htm]?");
    EXPECT_EQ(read(path), "old new");
    EXPECT_TRUE(m_window->documents().isEmpty());
}

TEST_F(MainWindowTest, ClosingTheWindowStopsAtTheFirstCancel) {
    for (const char* name : {"one.htm", "two.htm"}) {
        TMDIChild* child = open(name, "x");
        child->memo()->SetModified(true);
    }
    MessageScript messages;
    // The questions are answered in order: No discards one modified document, then Cancel stops
    // the close. One document stays and only two questions appear.
    messages.answer(msg::Answer::No).answer(msg::Answer::Cancel);
    EXPECT_FALSE(m_window->close());
    ASSERT_EQ(m_window->documents().size(), 1);
    // The document left is one.htm, so the discarded one was two.htm.
    EXPECT_EQ(m_window->documents().front()->caption(), m_dir.filePath("one.htm"));
    EXPECT_EQ(messages.shown().size(), 2u);
}

TEST_F(MainWindowTest, SaveRefusesReadOnlyFilesAndKeepsABackup) {
    TMDIChild* child = open("locked.htm", "before");
    const QString path = child->caption();
    child->memo()->selectAll();
    child->memo()->ReplaceSelection("after");
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    // The refusal is only checked when the permission change actually made the file unwritable.
    if (!QFileInfo(path).isWritable()) { // root may write anything
        EXPECT_FALSE(m_window->docs().SaveDocument(path, false));
        EXPECT_EQ(messages.texts().front(), path + tx(1));
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    m_window->settings().backup = true;
    EXPECT_TRUE(m_window->docs().SaveDocument(path, false));
    EXPECT_EQ(read(path), "after");
    // With backup on, the previous contents go to a file with the same base name and a .bak
    // extension.
    EXPECT_EQ(read(m_dir.filePath("locked.bak")), "before");
    EXPECT_FALSE(child->memo()->Modified());
}

TEST_F(MainWindowTest, SavingRefreshesAStaleStamp) {
    // The stamp line sits in the fifth line of a leading comment, indented by eight spaces.
    const QByteArray page = "<!-- x\r\n a\r\n b\r\n c\r\n        LAST MODIFIED: 01/01/99\r\n-->";
    TMDIChild* child = open("stamp.htm", page);
    child->memo()->SetSelStart(2);
    EXPECT_TRUE(m_window->docs().SaveDocument(child->caption(), false));
    const QByteArray saved = read(child->caption());
    EXPECT_FALSE(saved.contains("01/01/99"));
    // Saving replaces the old stamp value but keeps the line's CRLF and indentation.
    EXPECT_TRUE(saved.contains("\r\n        LAST MODIFIED: "));
    // The caret survives the rewrite of the stamp line.
    EXPECT_EQ(child->memo()->SelStart(), 2);
}

TEST_F(MainWindowTest, NewDocumentFromTheHeaderDialog) {
    ModalScript dialogs;
    dialogs.then([](QDialog& dialog) {
        auto& header = dynamic_cast<TEtiquetteFrm&>(dialog);
        header.titleBox()->setText("My page");
        header.authorBox()->setText("Me");
        return modal::Ok;
    });
    m_window->runCommand(cmd::New);
    TMDIChild* child = m_window->ActiveDocument();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->caption(), "NoName.html");
    // LineText counts lines from the top, so the title and author land at line indices 8 and 9 of
    // the generated header.
    EXPECT_EQ(child->memo()->LineText(8), "<TITLE>My page</TITLE>");
    EXPECT_EQ(child->memo()->LineText(9), "<META NAME=\"Author\" CONTENT=\"Me\">");
    EXPECT_EQ(child->memo()->LineOf(child->memo()->SelStart()), 14) << "caret inside the body";
    EXPECT_TRUE(child->memo()->Modified());
    EXPECT_TRUE(m_window->toolButton(button::SaveFile)->isEnabled()) << "Save button";
    // The new page counts as modified, and status panel 3 shows its line ends.
    EXPECT_EQ(m_window->parts().bottom->panelText(1), tx("status.modified"));
    EXPECT_EQ(m_window->parts().bottom->panelText(3), "CRLF") << "new pages end lines in CR LF";

    // Cancelling the header dialog adds no document.
    dialogs.then([](QDialog&) { return modal::Cancel; });
    m_window->runCommand(cmd::New);
    EXPECT_EQ(m_window->documents().size(), 1) << "Cancel creates nothing";
}

TEST_F(MainWindowTest, AFileIsSavedWithTheLineEndsItWasReadWith) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* shown;
        QByteArray saved; // after typing "X" at the start of the second line
    } cases[] = {
        {"unix.htm", "<P>a</P>\n<P>b</P>\n", "LF", "<P>a</P>\nX<P>b</P>\n"},
        {"dos.htm", "a\r\nb\r\n", "CRLF", "a\r\nXb\r\n"},
        {"mac.htm", "a\rb\r", "CR", "a\rXb\r"},
        {"mixed.htm", "a\nb\nc\r\n", "LF", "a\nXb\nc\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMDIChild* child = open(c.name, c.bytes);
        EXPECT_EQ(m_window->parts().bottom->panelText(3), c.shown);
        DocumentEditor& memo = *child->memo();
        EXPECT_EQ(memo.LineStart(1), memo.LineLength(0) + 2) << "CR LF inside the editor";
        memo.SetSelStart(memo.LineStart(1));
        QTest::keyClicks(&memo, "X");
        ASSERT_TRUE(m_window->docs().SaveDocument(child->caption(), false));
        EXPECT_EQ(read(child->caption()), c.saved);
    }
}

TEST_F(MainWindowTest, CommandStatesFollowSelectionAndClipboard) {
    TMDIChild* child = open("states.htm", "hello");
    child->memo()->SetSelStart(0);
    // States change only when updateCommandStates runs, so it is called after each change.
    m_window->updateCommandStates();
    EXPECT_FALSE(m_window->toolButton(button::Cut)->isEnabled()) << "Cut without selection";
    EXPECT_FALSE(m_window->toolButton(button::SaveFile)->isEnabled()) << "Save when unmodified";
    child->memo()->SetSelLength(3);
    m_window->updateCommandStates();
    EXPECT_TRUE(m_window->toolButton(button::Cut)->isEnabled());
    EXPECT_TRUE(m_window->toolButton(button::Copy)->isEnabled());

    QApplication::clipboard()->setText("clip");
    m_window->updateCommandStates();
    EXPECT_TRUE(m_window->action(cmd::Paste)->isEnabled());
    // Paste is enabled only while the clipboard holds text.
    QApplication::clipboard()->clear();
    m_window->updateCommandStates();
    EXPECT_FALSE(m_window->action(cmd::Paste)->isEnabled());

    m_window->docs().closeActiveDocument();
    m_window->updateCommandStates();
    EXPECT_FALSE(m_window->action(cmd::Close)->isEnabled()) << "Close";
    EXPECT_FALSE(m_window->toolButton(button::CloseFile)->isEnabled()) << "Close File button";
    // With no document left, Close and Close File are disabled and the Tabs menu is hidden.
    EXPECT_FALSE(m_window->menu(cmd::TabsMenu)->menuAction()->isVisible());
}

TEST_F(MainWindowTest, DroppedFilesOpenWhenTheirExtensionIsAccepted) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(write("a.htm", "a")),
                  QUrl::fromLocalFile(write("b.gif", "b")),
                  QUrl::fromLocalFile(write("C.HTML", "c"))});
    // The drop is accepted as a whole even though it holds a .gif file.
    ASSERT_TRUE(m_window->documentHost().canOpenDrop(&data));
    m_window->documentHost().openDrop(&data);
    // The .gif is skipped and the upper-case .HTML is accepted; tabs follow the URL order.
    EXPECT_EQ(tabLabels(), (QStringList{"a", "C"}));
}

TEST_F(MainWindowTest, SettingsComeBackAfterClosing) {
    open("remember.htm");
    m_window->runCommand(cmd::ShowToolBar);    // tool bar off
    m_window->runCommand(cmd::ShowMarginsBar); // margins off
    m_window->settings().scheme.fontName = "Courier New";
    // The document is unmodified, so closing asks nothing and succeeds.
    EXPECT_TRUE(m_window->close());

    // The new window reads back the recent files, bar toggles and font saved by the first one.
    auto again = makeWindow();
    EXPECT_EQ(again->docs().recentFiles().value(0), m_dir.filePath("remember.htm"));
    EXPECT_TRUE(again->menus().recentFiles.front()->isVisible());
    // Recent entries are numbered with an accelerator, "&1 " before the path.
    EXPECT_EQ(again->menus().recentFiles.front()->text(), "&1 " + m_dir.filePath("remember.htm"));
    EXPECT_FALSE(again->action(cmd::ShowToolBar)->isChecked());
    EXPECT_FALSE(again->action(cmd::ShowMarginsBar)->isChecked());
    EXPECT_EQ(again->settings().scheme.fontName, "Courier New");
}

TEST_F(MainWindowTest, RecolorTagsRestoresTheClassesAndKeepsCaretAndFlag) {
    TMDIChild* child = open("recolour.htm", "a<b>c<!-- x > y -->z");
    DocumentEditor& memo = *child->memo();
    const ColourScheme& scheme = m_window->settings().scheme;
    // Every character is first set to the plain text class, so the recolouring alone must bring
    // the tag and comment classes back.
    memo.SetFormat(0, memo.TextLength(), scheme.formatOf(TextClass::Text));
    memo.SetSelStart(2);
    memo.SetSelLength(3);
    m_window->runCommand(cmd::RecolourTags);
    // "a" is text, "<b>" is three tag marks, "c" is text, the 14 comment characters are all
    // comment (the ">" inside included), and "z" is text.
    EXPECT_EQ(classes(), "tTTTtcccccccccccccct");
    EXPECT_EQ(memo.SelStart(), 2);
    EXPECT_EQ(memo.SelLength(), 3);
    // Recolouring changes formats only, so the modified flag stays off.
    EXPECT_FALSE(memo.Modified());
    EXPECT_TRUE(m_window->menu(cmd::FileMenu)->menuAction()->isEnabled())
        << "main commands enabled again";
    EXPECT_TRUE(m_window->parts().tabStrip->isEnabled());
}

TEST_F(MainWindowTest, ActivatingADocumentWhoseFolderIsGoneAsksForANewSave) {
    TMDIChild* first = open("first.htm");
    open("second.htm");
    first->setCaption("/no/such/folder/first.htm");
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    m_window->parts().tabStrip->setCurrentIndex(0);
    // Activating the tab whose folder no longer exists shows one message.
    EXPECT_EQ(messages.texts(), QStringList{tx(19)});
    // The caption is cut to the bare file name and the document is marked modified.
    EXPECT_EQ(first->caption(), "first.htm");
    EXPECT_TRUE(first->memo()->Modified());
}

TEST_F(MainWindowTest, CtrlTabMovesToTheNextDocumentAndItsTab) {
    TMDIChild* first = open("first.htm");
    TMDIChild* second = open("second.htm");
    ASSERT_EQ(m_window->ActiveDocument(), second);
    // From the last document, next wraps round to the first, and the tab strip follows each step.
    m_window->docs().activateNextDocument();
    EXPECT_EQ(m_window->ActiveDocument(), first);
    EXPECT_EQ(m_window->parts().tabStrip->currentIndex(), 0);
    m_window->docs().activateNextDocument();
    EXPECT_EQ(m_window->ActiveDocument(), second);
    EXPECT_EQ(m_window->parts().tabStrip->currentIndex(), 1);
}

TEST_F(MainWindowTest, PrintsTheDocumentWhenThePrintDialogIsAccepted) {
    open("print.htm", "<P>printed</P>");
    const QString pdf = m_dir.filePath("out.pdf");
    ModalScript dialogs;
    // The printer is sent to a PDF file so the output can be checked on disk.
    dialogs.then([&](QDialog& dialog) {
        auto& print = dynamic_cast<QPrintDialog&>(dialog);
        print.printer()->setOutputFormat(QPrinter::PdfFormat);
        print.printer()->setOutputFileName(pdf);
        return modal::Ok;
    });
    m_window->runCommand(cmd::Print);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    dialogs.then([](QDialog&) { return modal::Cancel; });
    // The old PDF is removed first, so its absence proves that Cancel printed nothing.
    QFile::remove(pdf);
    m_window->runCommand(cmd::Print);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(MainWindowTest, DraggingTheLeftMarkerStopsShortOfTheRightOne) {
    open("ruler.htm");
    MarginRuler* ruler = m_window->parts().ruler;
    ruler->resize(600, ruler->height());
    QLabel* left = ruler->findChild<QLabel*>("FirstInd");
    QLabel* right = ruler->findChild<QLabel*>("RightInd");
    ASSERT_TRUE(left && right);
    const int rightX = right->x();
    QTest::mousePress(left, Qt::LeftButton, {}, QPoint(3, 3));
    // The press and release are at local (3, 3), while the move's global point is 50 pixels past
    // the right marker in ruler coordinates.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), ruler->mapToGlobal(QPointF(rightX + 50, 3)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(left, &move);
    QTest::mouseRelease(left, Qt::LeftButton, {}, QPoint(3, 3));
    // The left marker stops 38 pixels short of the right marker. For example, with the right
    // marker at 500 it ends at 462, and the stored margin is 465.
    EXPECT_EQ(left->x(), rightX - 38);
    EXPECT_EQ(m_window->settings().leftMargin, rightX - 38 + 3);
}

TEST_F(MainWindowTest, AFailedSaveLeavesTheOldFileAndTheModifiedFlag) {
    // A name so long that no temporary file can stand beside it makes the atomic write fail.
    const QString name = QString(246, 'n') + ".htm";
    // 246 letters plus ".htm" make a 250-character name.
    TMDIChild* child = open(name, "old text");
    const QString path = child->caption();
    child->memo()->selectAll();
    child->memo()->ReplaceSelection("new text");
    child->memo()->SetModified(true);
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    EXPECT_FALSE(m_window->docs().SaveDocument(path, false));
    // The message gives the file system's own reason after the path.
    const QString prefix = tx("save.failed") + "[" + path + "]: ";
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].startsWith(prefix)) << messages.texts()[0].toStdString();
    EXPECT_GT(messages.texts()[0].size(), prefix.size());
    // The failed save leaves the file's old bytes and keeps the modified flag.
    EXPECT_EQ(read(path), "old text");
    EXPECT_TRUE(child->memo()->Modified());

    // A file system that reports no size (0 bytes free) is not called full: the write's own
    // failure is what the user reads.
    messages.answer(msg::Answer::Ok);
    // The same message shape is expected when writing under /proc fails.
    EXPECT_FALSE(m_window->docs().SaveDocument("/proc/bad.htm", false));
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_TRUE(messages.texts()[1].startsWith(tx("save.failed") + "[/proc/bad.htm]: "))
        << messages.texts()[1].toStdString();
}
