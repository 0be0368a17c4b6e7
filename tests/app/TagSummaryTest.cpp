// The HTML tag summary window: opened and closed by its command, filled from the tag summary
// file, the jump by letter, tags written into the active document, and a missing file.

#include "markup/TTagFrm.h"

#include "app/main.h"
#include "editor/Childwin.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The summary file as the test writes it: a digit, then the tag on one line, then a line starting
// with a space that holds the description, with CRLF line ends. There are five entries, and four
// of them start with B, so the letter jump has several entries to step through.
constexpr char kFourTags[] = "0<!-- -->\r\n Comment\r\n"
                             "0<B></B>\r\n Bold text\r\n"
                             "1<BGSOUND>\r\n Background sound\r\n"
                             "2<BLINK></BLINK>\r\n Blinking text\r\n"
                             "0<BR>\r\n Line break\r\n";

// Fixture on WindowTest, which gives each test a main window in m_window and writes files with
// write().
class TagSummaryTest : public WindowTest {
protected:
    // Opens the bytes through the base class and returns the child that is now active, so a test
    // can reach its editor.
    TMDIChild* open(const QByteArray& bytes) {
        WindowTest::open(bytes);
        return m_window->ActiveDocument();
    }

    // Looks the summary window up among the main window's children. The result is null when none
    // is open, and the F8 test uses that to see whether the window was freed.
    TTagFrm* summary() const { return m_window->findChild<TTagFrm*>(); }

    // A window that reads the given file, opened as the command opens it.
    TTagFrm* summaryOn(const QString& path) {
        // The host's activeDocument is a lambda, so the window asks for the active document on
        // each call and does not keep one. A window opened before any document therefore sees
        // nullptr. repeat points at the main window's lists that insertion fills, and dataFile is
        // fixed to the given path.
        TTagFrm::Host host;
        host.activeDocument = [this] { return m_window->ActiveDocument(); };
        host.repeat = &m_window->repeatLists();
        host.dataFile = [path] { return path; };
        // The main window is the parent, so summary() can find this window. Open() reads the file
        // after show(); for a missing file it raises the error box here, so a test must script its
        // answer before calling summaryOn.
        auto* frame = new TTagFrm(std::move(host), m_window.get());
        frame->show();
        frame->Open();
        return frame;
    }

    TTagFrm* fourTags() { return summaryOn(write("tags.ref", kFourTags)); }

    // Returns the first column of the current item, or an empty string when no item is current, as
    // happens after a missing file.
    static QString chosen(const TTagFrm& frame) {
        const QTreeWidgetItem* item = frame.list()->currentItem();
        return item ? item->text(0) : QString();
    }

    // The text must match exactly one item. An ASSERT inside a void helper returns only from the
    // helper, so the calling test goes on even when the check fails.
    static void choose(TTagFrm& frame, const QString& text) {
        const auto found = frame.list()->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        frame.list()->setCurrentItem(found.first());
    }
};

} // namespace

TEST_F(TagSummaryTest, CommandAndF8OpenTheShippedListAndCloseIt) {
    open("x");
    // F8 must be the command's shortcut, and the main window is made active so the key click
    // reaches that shortcut.
    ASSERT_EQ(m_window->action(cmd::TagsSummary)->shortcut(), QKeySequence(Qt::Key_F8));
    QApplication::setActiveWindow(m_window.get());
    QTest::keyClick(m_window.get(), Qt::Key_F8);
    // QPointer turns null when the window is deleted, which lets the test see whether the command
    // freed it.
    QPointer<TTagFrm> frame = summary();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isWindow());
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(frame->windowTitle(), tx(353));
    const int count = frame->list()->topLevelItemCount();
    // More than 50 entries shows that the shipped summary was read, not the five-entry test file.
    EXPECT_GT(count, 50);
    // The status line is the entry count followed by text 7726.
    EXPECT_EQ(frame->statusLine()->text(), QString::number(count) + tx(7726));
    EXPECT_EQ(frame->list()->currentItem(), frame->list()->topLevelItem(0));
    EXPECT_FALSE(frame->descriptionBox()->toPlainText().isEmpty());

    // Running the command while the window is open deletes it at once, so the pointer is null
    // without any event processing.
    m_window->runCommand(cmd::TagsSummary);
    EXPECT_TRUE(frame.isNull()) << "the command frees an open window";

    // The close box frees it too, and the command then opens a new one.
    m_window->runCommand(cmd::TagsSummary);
    frame = summary();
    ASSERT_NE(frame, nullptr);
    // close() only schedules the deletion. Sending the posted DeferredDelete events runs it, and
    // that is what clears the QPointer.
    frame->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
    m_window->runCommand(cmd::TagsSummary);
    EXPECT_NE(summary(), nullptr);
}

TEST_F(TagSummaryTest, ListsEntriesWithMarksAndJumpsByLetter) {
    open("x");
    TTagFrm* frame = fourTags();
    // kFourTags holds five entries, so the count shown is 5.
    EXPECT_EQ(frame->statusLine()->text(), "5" + tx(7726));
    QTreeWidget& list = *frame->list();
    ASSERT_EQ(list.topLevelItemCount(), 5);
    // Unmarked entries share one blank picture; the two marks differ from it and each other.
    const auto picture = [&list](int row) { return list.topLevelItem(row)->icon(0).cacheKey(); };
    // Row 1 (<B></B>) and row 4 (<BR>) both carry digit 0 in kFourTags. Rows 2 and 3 carry digits
    // 1 and 2.
    EXPECT_EQ(picture(1), picture(4));
    EXPECT_NE(picture(2), picture(1));
    EXPECT_NE(picture(3), picture(1));
    EXPECT_NE(picture(2), picture(3));
    // On opening, the first entry is current and its description is shown without the leading
    // space.
    EXPECT_EQ(chosen(*frame), "<!-- -->");
    EXPECT_EQ(frame->descriptionBox()->toPlainText(), "Comment");

    // Letter keys in the list and the letter buttons step through the entries of a letter.
    QTest::keyClick(&list, Qt::Key_B);
    // From row 0, which is not a B entry, B goes to row 1; the next B goes to row 2.
    EXPECT_EQ(chosen(*frame), "<B></B>");
    QTest::keyClick(&list, Qt::Key_B);
    EXPECT_EQ(chosen(*frame), "<BGSOUND>");
    EXPECT_EQ(frame->descriptionBox()->toPlainText(), "Background sound");
    // The B button moves on from the current entry in the same way as the key: here from row 2 to
    // row 3.
    frame->letterButton('B')->click();
    EXPECT_EQ(chosen(*frame), "<BLINK></BLINK>");
    QTest::keyClick(&list, Qt::Key_B);
    EXPECT_EQ(chosen(*frame), "<BR>");
    QTest::keyClick(&list, Qt::Key_B);
    // From row 4, the last B entry, the next B goes round to row 1.
    EXPECT_EQ(chosen(*frame), "<B></B>") << "back to the first B entry";
    frame->letterButton('C')->click();
    // No entry starts with C, and from row 1 the C button lands on the last entry, <BR>.
    EXPECT_EQ(chosen(*frame), "<BR>") << "nothing at or after C before the last entry";

    // Other characters do nothing (no type-ahead search); arrows still move.
    QTest::keyClicks(&list, "<!1");
    EXPECT_EQ(chosen(*frame), "<BR>");
    // Up moves from row 4 to row 3 and updates the description with it.
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(chosen(*frame), "<BLINK></BLINK>");
    EXPECT_EQ(frame->descriptionBox()->toPlainText(), "Blinking text");
}

TEST_F(TagSummaryTest, InsertWrapsTheSelectionOrPutsASingleTagBeforeIt) {
    struct Case {
        const char* entry;
        int selStart;
        int selLength;
        const char* text;
        int expectedStart;
        int expectedLength;
    };
    // The document is "a word b"; "word" is at 2. A single tag keeps the same text selected
    // after it (-1: the selection is not checked).
    const Case cases[] = {
        {"<B></B>", 2, 4, "a <B>word</B> b", -1, -1},
        {"<!-- -->", 2, 4, "a <!-- word --> b", -1, -1},
        {"<BR>", 2, 4, "a <BR>word b", 6, 4},
        {"<BR>", 2, 0, "a <BR>word b", 6, 0},
    };
    // Each case builds a new main window, so the undo history and the repeat lists start empty.
    // For example, <BR> with "word" selected (start 2, length 4) gives "a <BR>word b": the
    // selection moves by the 4 bytes of the tag to start 6 and keeps length 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry + std::string(" sel ") + std::to_string(c.selLength));
        m_window = makeWindow();
        TMDIChild* child = open("a word b");
        DocumentEditor& memo = *child->memo();
        TTagFrm* frame = fourTags();
        memo.SetSelStart(c.selStart);
        memo.SetSelLength(c.selLength);
        // Insertion uses the list's current item, so that item is chosen before Insert is clicked.
        choose(*frame, c.entry);
        frame->insertButton()->click();
        EXPECT_EQ(memo.Text(), c.text);
        if (c.expectedStart >= 0) {
            EXPECT_EQ(memo.SelStart(), c.expectedStart);
            EXPECT_EQ(memo.SelLength(), c.expectedLength);
        }
        // The insertion is recorded in the main window's repeat lists.
        EXPECT_FALSE(m_window->repeatLists().empty());
        // A single Undo must bring back "a word b", so even a tag pair that wraps the selection
        // counts as one undo step.
        m_window->runCommand(cmd::Undo);
        EXPECT_EQ(memo.Text(), "a word b") << "one undo step";
    }
}

TEST_F(TagSummaryTest, DoubleClickInserts) {
    TMDIChild* child = open("word");
    child->memo()->SetSelStart(0);
    child->memo()->SetSelLength(4);
    TTagFrm* frame = fourTags();
    // Row 3 is <BLINK></BLINK> in kFourTags.
    QTreeWidgetItem* blink = frame->list()->topLevelItem(3);
    const QRect place = frame->list()->visualItemRect(blink);
    // A view reports a double click only on the item that the first press went down on.
    QTest::mouseClick(frame->list()->viewport(), Qt::LeftButton, {}, place.center());
    EXPECT_EQ(frame->descriptionBox()->toPlainText(), "Blinking text");
    QTest::mouseDClick(frame->list()->viewport(), Qt::LeftButton, {}, place.center());
    // "word" was selected from 0 with length 4, so the pair wraps it.
    EXPECT_EQ(child->memo()->Text(), "<BLINK>word</BLINK>");
}

TEST_F(TagSummaryTest, MissingFileIsReportedAndLeavesTheWindowInert) {
    TMDIChild* child = open("keep");
    // The script answers Ok to the one error box that Open() shows inside summaryOn, so it must
    // exist before that call.
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    const QString path = m_dir.filePath("absent.ref");
    TTagFrm* frame = summaryOn(path);
    ASSERT_EQ(messages.shown().size(), 1u);
    // The message is the path in brackets followed by text 11, and it uses the error icon.
    EXPECT_EQ(messages.shown()[0].text, "[" + path + "]" + tx(11));
    EXPECT_EQ(messages.shown()[0].icon, msg::Icon::Error);
    EXPECT_EQ(frame->list()->topLevelItemCount(), 0);
    EXPECT_EQ(frame->statusLine()->text(), "0" + tx(7726));

    // With an empty list, the letter button and Insert change nothing: no item becomes current, no
    // description appears and the document keeps "keep".
    frame->letterButton('B')->click();
    frame->insertButton()->click();
    EXPECT_EQ(frame->list()->currentItem(), nullptr);
    EXPECT_TRUE(frame->descriptionBox()->toPlainText().isEmpty());
    EXPECT_EQ(child->memo()->Text(), "keep");
}

TEST_F(TagSummaryTest, InsertWithoutADocumentDoesNothing) {
    TTagFrm* frame = fourTags();
    // This test opens no document, so the host's lookup returns nullptr.
    ASSERT_EQ(m_window->ActiveDocument(), nullptr);
    frame->insertButton()->click();
    // Nothing is recorded in the repeat lists, which shows that Insert stopped before writing
    // anything.
    EXPECT_TRUE(m_window->repeatLists().empty());
}
