// The search and replace window through a real main window: the global search and its wrap,
// Replace after Find, Replace All (forward, whole words, one undo step, the project documents),
// Find Next, the box histories and context menus, and the window's placement.

#include "app/TabStrip.h"
#include "app/main.h"
#include "editor/Childwin.h"
#include "markup/TRechercheFrm.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the search window through the main window's commands and buttons, checking the active
// editor's text and selection after each step.
class SearchCommandsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // An empty clipboard keeps the box menu's paste state disabled, which the box menu test
        // relies on before it sets the clipboard.
        QApplication::clipboard()->clear();
    }

    DocumentEditor& open(const QByteArray& text) {
        // Numbers each file, page1.htm, page2.htm and so on, so documents opened in one test never
        // share a name.
        return WindowTest::open(text, QStringLiteral("page%1.htm").arg(++m_pages));
    }

    TRechercheFrm& openSearch(int command, const QString& search, const QString& replace = {}) {
        // searchWindow() is null until a search command has run, so the command must come before
        // the boxes are set.
        m_window->runCommand(command);
        TRechercheFrm& window = *m_window->search().searchWindow();
        window.SearchCb->setEditText(search);
        window.ReplaceCb->setEditText(replace);
        return window;
    }

    // Where the selection stands after each click of a button.
    std::vector<int> clicks(QPushButton* button, int count) {
        std::vector<int> starts;
        for (int i = 0; i < count; ++i) {
            button->click();
            starts.push_back(m_window->ActiveDocument()->memo()->SelStart());
        }
        return starts;
    }

    // One letter per character: t text, T tag, c comment.
    static QString replacements(int count) {
        // The expected Replace All report: tx(33), a space, the count, then tx(35) with no space
        // before it.
        return tx(33) + " " + QString::number(count) + tx(35);
    }

    int m_pages = 0;
    MessageScript messages; // a message with no answer queued fails the test
};

} // namespace

TEST_F(SearchCommandsTest, GlobalSearchFindsAfterTheCaretThenWrapsOnceAndStopsAtTheOrigin) {
    DocumentEditor& memo = open("cat1 cat2 cat3 cat4");
    memo.SetSelStart(9);
    TRechercheFrm& search = openSearch(cmd::Find, "CAT");
    EXPECT_EQ(search.windowTitle(), tx("search.captionFind"));
    EXPECT_FALSE(search.ReplaceCb->isVisibleTo(&search));
    EXPECT_TRUE(search.FindBtn->isDefault());

    // One answer for the one message that the end of the round shows.
    messages.answer(msg::Answer::Ok);
    // Matches start at 0, 5, 10 and 15; from caret 9 the search finds 10 and 15, wraps to 0 and 5,
    // then reaches the origin, shows one message and leaves the caret at 8, the end of the match
    // at 5.
    EXPECT_EQ(clicks(search.FindBtn, 5), (std::vector<int>{10, 15, 0, 5, 8}));
    EXPECT_EQ(messages.texts(), QStringList{tx(33)});
    EXPECT_EQ(memo.SelLength(), 0);
    // An origin of -1 means no round is under way.
    EXPECT_EQ(search.origin(), -1);
    EXPECT_EQ(search.SearchCb->count(), 1) << "the history holds the search text once";
    EXPECT_EQ(search.SearchCb->itemText(0), "CAT");

    // The next search starts a new round from the caret.
    EXPECT_EQ(clicks(search.FindBtn, 1), (std::vector<int>{10}));
    // The new round's origin is the caret it began from, 8.
    EXPECT_EQ(search.origin(), 8);
}

TEST_F(SearchCommandsTest, ReplaceRightAfterFindReplacesAndSelectsTheNextOccurrence) {
    DocumentEditor& memo = open("a cat, a <cat>, a cat, a cat");
    TRechercheFrm& search = openSearch(cmd::Find, "cat", "dog");
    search.ReplaceBtn->click(); // in find mode it only switches to replace mode
    EXPECT_EQ(search.mode(), TRechercheFrm::Mode::Replace);
    EXPECT_EQ(search.windowTitle(), tx("search.captionReplace"));
    EXPECT_TRUE(search.ReplaceCb->isVisibleTo(&search));
    EXPECT_TRUE(search.ReplaceBtn->isDefault());
    EXPECT_EQ(memo.Text(), "a cat, a <cat>, a cat, a cat");

    search.FindBtn->click();
    // Matches are at 2, 10, 18 and 25; "dog" has the same length, so replacing leaves the later
    // positions where they were.
    EXPECT_EQ(memo.SelStart(), 2);
    search.ReplaceBtn->click();
    EXPECT_EQ(memo.Text(), "a dog, a <cat>, a cat, a cat");
    EXPECT_EQ(memo.SelStart(), 10);
    EXPECT_EQ(memo.SelLength(), 3);
    search.ReplaceBtn->click();
    EXPECT_EQ(memo.Text(), "a dog, a <dog>, a cat, a cat");
    // 28 classes: nine text, the five of "<dog>" still tag, then fourteen text, so a replace
    // inside a tag keeps its colouring.
    EXPECT_EQ(classes(), "tttttttttTTTTTtttttttttttttt");
    EXPECT_EQ(memo.SelStart(), 18);
    EXPECT_EQ(search.ReplaceCb->itemText(0), "dog");

    // After an edit of a box, Replace only searches.
    QTest::keyClicks(search.ReplaceCb->lineEdit(), "s");
    // Typing in the replace box clears matchSelected, so the next Replace only searches: from the
    // selection at 18 it selects 25.
    EXPECT_FALSE(search.matchSelected());
    search.ReplaceBtn->click();
    EXPECT_EQ(memo.Text(), "a dog, a <dog>, a cat, a cat");
    EXPECT_EQ(memo.SelStart(), 25);
    search.ReplaceBtn->click();
    EXPECT_EQ(memo.Text(), "a dog, a <dog>, a cat, a dogs");
    EXPECT_EQ(memo.SelStart(), 18) << "the search wraps to the one left";
    EXPECT_TRUE(messages.texts().isEmpty());

    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "a dog, a <dog>, a cat, a cat") << "each Replace is one undo step";
    // One Undo brings back "cat" at 25 and selects it.
    EXPECT_EQ(memo.SelStart(), 25);
    EXPECT_EQ(memo.SelText(), "cat");
}

TEST_F(SearchCommandsTest, ReplaceLeavesASelectionMovedAwayFromTheOccurrenceAlone) {
    DocumentEditor& memo = open("cat cow cat");
    TRechercheFrm& search = openSearch(cmd::Replace, "cat", "dog");
    search.FindBtn->click();
    memo.SetSelStart(4);
    memo.SetSelLength(3); // "cow"
    // The selection is no longer the found match, so Replace changes nothing and searches on from
    // it, finding 8.
    search.ReplaceBtn->click();
    EXPECT_EQ(memo.Text(), "cat cow cat");
    EXPECT_EQ(memo.SelStart(), 8);
}

TEST_F(SearchCommandsTest, ForwardReplaceAllLeavesTheOccurrencesBeforeTheCaret) {
    DocumentEditor& memo = open("cat cat cat");
    memo.SetSelStart(4);
    TRechercheFrm& search = openSearch(cmd::Replace, "cat", "dog");
    // Forward from caret 4 replaces the cats at 4 and 8 and leaves the one at 0.
    search.ForwardRb->setChecked(true);
    messages.answer(msg::Answer::Ok);
    search.ReplaceAllBtn->click();
    EXPECT_EQ(memo.Text(), "cat dog dog");
    EXPECT_EQ(messages.texts(), QStringList{replacements(2)});
    EXPECT_EQ(search.SearchCb->itemText(0), "cat");
    EXPECT_EQ(search.ReplaceCb->itemText(0), "dog");
}

TEST_F(SearchCommandsTest, WholeWordReplaceAllIsOneUndoStepWithItsColours) {
    DocumentEditor& memo = open("<b>cat</b> Cats <!-- cat --> concat CAT");
    TRechercheFrm& search = openSearch(cmd::Replace, "cat", "tiger");
    // Whole words with case ignored: the cat in the bold tag, the one in the comment and CAT
    // match, Cats and concat do not, so three are replaced.
    search.WholeWordCb->setChecked(true);
    const std::string before = classes();
    messages.answer(msg::Answer::Ok);
    search.ReplaceAllBtn->click();
    const std::string after = "<b>tiger</b> Cats <!-- tiger --> concat tiger";
    EXPECT_EQ(memo.Text(), after);
    // "<b>" is 3 tag, "tiger" 5 text, "</b>" 4 tag, " Cats " 6 text, then the 14-character
    // comment, then 13 text for " concat tiger".
    EXPECT_EQ(classes(), "TTTtttttTTTTtttttt" + std::string(14, 'c') + std::string(13, 't'));
    EXPECT_EQ(messages.texts(), QStringList{replacements(3)});
    EXPECT_TRUE(memo.Modified());
    // After Replace All the document still tracks changes and the editor is enabled.
    EXPECT_TRUE(m_window->ActiveDocument()->tracking());
    EXPECT_TRUE(memo.isEnabled());

    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "<b>cat</b> Cats <!-- cat --> concat CAT");
    EXPECT_EQ(classes(), before);
    // Nothing is left to undo after one Undo: all three replacements were a single step.
    EXPECT_FALSE(m_window->ActiveDocument()->history().CanUndo());
    m_window->runCommand(cmd::Redo);
    EXPECT_EQ(memo.Text(), after);
}

TEST_F(SearchCommandsTest, ReplaceAllThatFindsNothingReportsNoneAndRecordsNothing) {
    DocumentEditor& memo = open("no felines here");
    TRechercheFrm& search = openSearch(cmd::Replace, "cat", "dog");
    messages.answer(msg::Answer::Ok);
    search.ReplaceAllBtn->click();
    EXPECT_EQ(messages.texts(), QStringList{replacements(0)});
    EXPECT_EQ(memo.Text(), "no felines here");
    EXPECT_FALSE(memo.Modified());
    EXPECT_FALSE(m_window->ActiveDocument()->history().CanUndo());
}

TEST_F(SearchCommandsTest, ReplaceAllCoversTheOpenProjectDocumentsWhenAsked) {
    const QString one = write("one.htm", "cat one");
    const QString two = write("two.htm", "cat two cat");
    const QString other = write("other.htm", "cat other");
    // The project file lists one.htm and two.htm; other.htm is opened but is not in it.
    m_window->projects().LoadProject(write("site.proj", (one + "\r\n" + two + "\r\n0").toUtf8()));
    // Opened in the order one, other, two, which sets their places in documents() and leaves
    // two.htm active.
    for (const QString& path : {one, other, two})
        m_window->docs().OpenDocumentFile(path);
    ASSERT_EQ(m_window->documents().size(), 3);
    TMDIChild* oneDoc = m_window->documents()[0];
    TMDIChild* otherDoc = m_window->documents()[1];
    TMDIChild* twoDoc = m_window->documents()[2];

    TRechercheFrm& search = openSearch(cmd::Replace, "cat", "dog");
    // Yes to the tx(102) question takes in the project's documents; the Ok goes to the report.
    messages.answer(msg::Answer::Yes).answer(msg::Answer::Ok);
    search.ReplaceAllBtn->click();
    // Three replacements: one in one.htm and two in two.htm, while other.htm is left alone.
    EXPECT_EQ(messages.texts(), (QStringList{tx(102), replacements(3)}));
    EXPECT_EQ(oneDoc->memo()->Text(), "dog one");
    EXPECT_EQ(twoDoc->memo()->Text(), "dog two dog");
    EXPECT_EQ(otherDoc->memo()->Text(), "cat other");
    // The changed document's tab gets an icon; the untouched one has none.
    EXPECT_FALSE(m_window->parts().tabStrip->tabIcon(oneDoc->tabIndex()).isNull());
    EXPECT_TRUE(m_window->parts().tabStrip->tabIcon(otherDoc->tabIndex()).isNull());

    // No: the active document only.
    search.SearchCb->setEditText("dog");
    search.ReplaceCb->setEditText("cat");
    // No limits the work to two.htm, the active document: its two dogs go back to cat and one.htm
    // keeps its dog.
    messages.answer(msg::Answer::No).answer(msg::Answer::Ok);
    search.ReplaceAllBtn->click();
    EXPECT_EQ(messages.texts().last(), replacements(2));
    EXPECT_EQ(twoDoc->memo()->Text(), "cat two cat");
    EXPECT_EQ(oneDoc->memo()->Text(), "dog one");
}

TEST_F(SearchCommandsTest, FindNextSearchesForwardQuietlyOrReplacesInReplaceMode) {
    DocumentEditor& memo = open("cat cat");
    memo.SetSelStart(2);
    m_window->runCommand(cmd::FindNext); // never opened: nothing happens, nothing is shown
    EXPECT_EQ(m_window->search().searchWindow(), nullptr);

    TRechercheFrm& search = openSearch(cmd::Find, "cat");
    messages.answer(msg::Answer::Ok);
    // FindNext uses the search box text and, from caret 2, selects the cat at 4.
    m_window->runCommand(cmd::FindNext);
    EXPECT_EQ(memo.SelStart(), 4);
    m_window->runCommand(cmd::FindNext); // forward only: no wrap to the first one
    EXPECT_EQ(messages.texts(), QStringList{tx(33)});

    search.OpenSearch(TRechercheFrm::Mode::Replace);
    search.ReplaceCb->setEditText("dog");
    memo.SetSelStart(0);
    // Find selects the cat at 0; in replace mode FindNext then replaces it and selects the next
    // one at 4.
    search.FindBtn->click();
    m_window->runCommand(cmd::FindNext);
    EXPECT_EQ(memo.Text(), "dog cat");
    EXPECT_EQ(memo.SelStart(), 4);
}

TEST_F(SearchCommandsTest, FindNextItemFollowsTheSearchText) {
    open("text");
    QMenu& menu = *m_window->menus().contextMenu;
    TRechercheFrm& search = openSearch(cmd::Find, "");
    // The action's state is checked after each popup of the context menu, first with an empty and
    // then with a non-empty search text.
    menu.popup(QPoint(0, 0));
    EXPECT_FALSE(m_window->action(cmd::FindNext)->isEnabled());
    menu.hide();
    search.SearchCb->setEditText("te");
    menu.popup(QPoint(0, 0));
    EXPECT_TRUE(m_window->action(cmd::FindNext)->isEnabled());
    menu.hide();
}

TEST_F(SearchCommandsTest, BoxContextMenuFollowsTheSelectionAndClipboardAndEditingUnsetsTheOrigin) {
    DocumentEditor& memo = open("cat cat");
    TRechercheFrm& search = openSearch(cmd::Find, "cat");
    search.FindBtn->click();
    ASSERT_TRUE(search.matchSelected());
    ASSERT_EQ(search.origin(), 0);

    QMenu* menu = search.boxMenu(search.SearchCb);
    QList<QAction*> items = menu->actions();
    // Four items, the last one Clear; with no selection in the box and an empty clipboard all of
    // them are disabled.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[3]->text(), tx(cmd::Clear));
    for (QAction* item : items)
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();

    search.SearchCb->lineEdit()->setSelection(0, 2);
    QApplication::clipboard()->setText("x");
    // Calling boxMenu again refreshes the same actions held in items, which now see the selection
    // and the clipboard text.
    search.boxMenu(search.SearchCb);
    for (QAction* item : items)
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    items[3]->trigger(); // Clear
    // Clear removes the selected "ca" and leaves "t"; the edit also unsets the match and the
    // origin, and the document stays untouched.
    EXPECT_EQ(search.SearchCb->currentText(), "t");
    EXPECT_FALSE(search.matchSelected());
    EXPECT_EQ(search.origin(), -1);
    EXPECT_EQ(memo.Text(), "cat cat");
}

TEST_F(SearchCommandsTest, WindowMovesAwayFromTheFoundTextAndClosesWithTheLastDocument) {
    QByteArray text;
    // Two hundred lines before "target" put it far below the first view.
    for (int i = 0; i < 200; ++i)
        text += "line\r\n";
    text += "target";
    DocumentEditor& memo = open(text);
    TRechercheFrm& search = openSearch(cmd::Find, "line");
    search.FindBtn->click(); // on the first line: the window goes to the bottom
    const QRect main = m_window->frameGeometry();
    // The match is on the first line, so the window's frame ends 22 pixels above the main window's
    // bottom edge.
    EXPECT_EQ(search.y(), main.top() + main.height() - search.frameGeometry().height() - 22);
    search.SearchCb->setEditText("target");
    search.FindBtn->click(); // the caret scrolled to the end of the view: the window goes up
    EXPECT_EQ(memo.SelText(), "target");
    // With the match at the end of the view, the window moves to 22 pixels below the main window's
    // top.
    EXPECT_EQ(search.y(), main.top() + 22);

    search.CloseBtn->click();
    EXPECT_FALSE(search.isVisible());
    m_window->runCommand(cmd::Find);
    EXPECT_TRUE(search.isVisible());
    // Shown again, the window starts with no round under way.
    EXPECT_EQ(search.origin(), -1);
    m_window->runCommand(cmd::Close);
    EXPECT_FALSE(search.isVisible());
}
