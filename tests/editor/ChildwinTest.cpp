/*
 * Exercises the document window TMDIChild against a FakeHost, which counts the calls it receives,
 * and a RecordingObserver, which logs the typing events the window reports. The tests check what
 * keys, mouse presses, drags and drops do to the text and which host commands they trigger. The
 * fixture builds a 500 by 300 window, resets the typing attributes and attaches the observer.
 * load() replaces the text and caret with tracking off, so the setup isn't reported, then turns
 * tracking on again. The margin tests also show the window and switch margin mode on.
 */
#include "editor/Childwin.h"
#include "editor/DocumentHost.h"
#include "tests/editor/FakeHost.h"

#include <QCloseEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Writes down what the window hands to undo recording and live colouring.
class RecordingObserver : public TypingObserver {
public:
    // The events are logged in the order the window reports them.
    std::vector<std::string> events;
    // This value is what characterTyped returns. When true, the window drops the typed character,
    // as ObserverCanConsumeATypedCharacter shows.
    bool consumeCharacters = false;
    bool trackingSeen = false; // tracking was on during a call

    bool editKey(TMDIChild& window, EditKey key) override {
        trackingSeen = trackingSeen || window.tracking();
        // The array is indexed by EditKey's value, so its order must match the enum's: backspace,
        // tab, return, delete.
        const char* names[] = {"backspace", "tab", "return", "delete"};
        std::string event = names[static_cast<int>(key)];
        if (window.blockDelete())
            event += " block";
        // The selected text is appended, so "delete block [wor]" shows which text was selected
        // when the block delete was reported.
        if (window.memo()->SelLength() > 0)
            event += " [" + window.memo()->SelText() + "]";
        events.push_back(event);
        // After this returns false, the tests still see the key's edit happen.
        return false;
    }
    bool characterTyped(TMDIChild& window, std::string_view c, bool overwrite) override {
        trackingSeen = trackingSeen || window.tracking();
        events.push_back("char " + std::string(c) + (overwrite ? " overwrite" : ""));
        return consumeCharacters;
    }
    void backspaced(TMDIChild&) override { events.push_back("backspaced"); }
    void blockDeleted(TMDIChild&) override { events.push_back("block deleted"); }
    // source is the document position where the dragged text began, and copy tells a copy from a
    // move.
    void textDragged(TMDIChild&, int source, bool copy) override {
        events.push_back("dragged " + std::to_string(source) + (copy ? " copy" : ""));
    }
};

class ChildwinTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(500, 300);
        window.memo()->SetTypingAttributes(CharFormat{});
        window.setTypingObserver(&observer);
    }
    void load(std::string_view text, int caret) {
        // Tracking is off while the text and caret are set, so the setup reports nothing to the
        // host or the observer.
        window.setTracking(false);
        window.memo()->SetPlainText(text);
        window.memo()->SetSelStart(caret);
        window.setTracking(true);
    }
    DocumentEditor& memo() { return *window.memo(); }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Keys go to the editor widget itself, where the window's key handling applies.
        QTest::keyClick(window.memo(), static_cast<Qt::Key>(k), mods);
    }

    // host and observer are declared before window, so they are constructed first and destroyed
    // last, outliving the window that holds them.
    FakeHost host;
    RecordingObserver observer;
    TMDIChild window{host};
};

} // namespace

TEST_F(ChildwinTest, CtrlBackspaceDeletesTheWordStartAsOneBlock) {
    // Ctrl+Backspace selects the word start from 6 to 9 and reports it as a block delete before
    // deleting.
    load("hello world", 9); // after "wor"
    key(Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(memo().Text(), "hello ld");
    EXPECT_EQ(memo().SelStart(), 6);
    EXPECT_EQ(observer.events, (std::vector<std::string>{"delete block [wor]", "block deleted"}));
    EXPECT_FALSE(window.blockDelete());
    // Tracking was off during every observer call and is back on afterwards.
    EXPECT_FALSE(observer.trackingSeen);
    EXPECT_TRUE(window.tracking());
}

TEST_F(ChildwinTest, CtrlDeleteDeletesToTheNextWordStart) {
    // From 0, everything up to the next word start, "hello ", is deleted.
    load("hello world\r\nnext", 0);
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(memo().Text(), "world\r\nnext");
    load("hello world\r\nnext", 11); // at the line end: the whole line end goes
    key(Qt::Key_Delete, Qt::ControlModifier);
    // At position 11, the CRLF pair goes as a whole.
    EXPECT_EQ(memo().Text(), "hello worldnext");
}

TEST_F(ChildwinTest, BackspaceOnASelectionBecomesABlockDelete) {
    load("abcdef", 1);
    // A selection of 3 from position 1 is "bcd", so Backspace reports a block delete instead of a
    // plain backspace.
    memo().SetSelLength(3);
    key(Qt::Key_Backspace);
    EXPECT_EQ(memo().Text(), "aef");
    load("abcdef", 2);
    key(Qt::Key_Backspace);
    EXPECT_EQ(memo().Text(), "acdef");
    // Position 4 is just after the CRLF, so one Backspace removes both characters.
    load("ab\r\ncd", 4); // a line end goes as a pair
    key(Qt::Key_Backspace);
    EXPECT_EQ(memo().Text(), "abcd");
    EXPECT_EQ(observer.events,
              (std::vector<std::string>{"delete block [bcd]", "block deleted", "backspace",
                                        "backspaced", "backspace", "backspaced"}));
}

TEST_F(ChildwinTest, InsertTogglesOverwriteWhichReplacesTheNextCharacter) {
    load("abcd\r\nef", 1);
    key(Qt::Key_Insert);
    // Insert switches to overwrite and tells the host, which records insert as false.
    EXPECT_FALSE(host.insert);
    // Scintilla's own overtype stays off, so the overwriting seen below comes from the window's
    // handling.
    EXPECT_EQ(memo().SendScintilla(QsciScintillaBase::SCI_GETOVERTYPE), 0);
    QTest::keyClicks(window.memo(), "XYZ");
    EXPECT_EQ(memo().Text(), "aXYZ\r\nef"); // Z overwrote d; the line end stays
    // The caret now sits at the line end, so W is inserted rather than replacing the line break.
    QTest::keyClicks(window.memo(), "W");
    EXPECT_EQ(memo().Text(), "aXYZW\r\nef");
    EXPECT_EQ(observer.events.front(), "char X overwrite");
    EXPECT_EQ(observer.events.back(), "char W");

    memo().SetSelStart(0);
    memo().SetSelLength(2); // a selection is replaced, nothing more
    QTest::keyClicks(window.memo(), "Q");
    EXPECT_EQ(memo().Text(), "QYZW\r\nef");

    key(Qt::Key_Insert);
    // The second Insert restores insert mode, which makes two setInsertMode calls in all.
    EXPECT_TRUE(host.insert);
    EXPECT_EQ(host.calls["setInsertMode"], 2);
    QTest::keyClicks(window.memo(), "i");
    EXPECT_EQ(memo().Text(), "QiYZW\r\nef");
}

TEST_F(ChildwinTest, ObserverCanConsumeATypedCharacter) {
    load("ab", 1);
    observer.consumeCharacters = true;
    // The observer consumes "<", so the text is unchanged while the character is still reported.
    QTest::keyClicks(window.memo(), "<");
    EXPECT_EQ(memo().Text(), "ab");
    EXPECT_EQ(observer.events, std::vector<std::string>{"char <"});
}

TEST_F(ChildwinTest, CtrlShiftJActsAsReturnAndTabInsertsATab) {
    load("ab", 1);
    // Ctrl+Shift+J inserts a CRLF and is reported as return. Tab inserts a literal tab character.
    key(Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
    key(Qt::Key_Tab);
    EXPECT_EQ(memo().Text(), "a\r\n\tb");
    EXPECT_EQ(observer.events, (std::vector<std::string>{"return", "tab"}));
}

TEST_F(ChildwinTest, CommandKeysGoToTheHost) {
    load("abc", 1);
    memo().SetSelLength(1);
    // Shift+Insert, Shift+Delete and Ctrl+Insert become paste, cut and copy, and F1 and Shift+F3
    // become help on the tag and case toggling. Ctrl+Tab and Ctrl+F6 both switch to the next
    // document. None of these edits the text directly or reaches the observer.
    key(Qt::Key_Insert, Qt::ShiftModifier);
    key(Qt::Key_Delete, Qt::ShiftModifier);
    key(Qt::Key_Insert, Qt::ControlModifier);
    key(Qt::Key_F1);
    key(Qt::Key_F3, Qt::ShiftModifier);
    key(Qt::Key_Tab, Qt::ControlModifier);
    key(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(memo().Text(), "abc");
    EXPECT_EQ(host.calls["paste"], 1);
    EXPECT_EQ(host.calls["cut"], 1);
    EXPECT_EQ(host.calls["copy"], 1);
    EXPECT_EQ(host.calls["helpOnTag"], 1);
    EXPECT_EQ(host.calls["toggleSelectionCase"], 1);
    EXPECT_EQ(host.calls["activateNextDocument"], 2);
    EXPECT_TRUE(observer.events.empty());
}

TEST_F(ChildwinTest, EveryKeyEndsWithCaretPositionAndCommandStates) {
    load("abc", 0);
    host.calls.clear();
    key(Qt::Key_Right);
    QTest::keyClicks(window.memo(), "x");
    EXPECT_EQ(memo().Text(), "axbc");
    // Each of the two keys updates the command states once.
    EXPECT_EQ(host.calls["updateCommandStates"], 2);
    EXPECT_GE(host.calls["showCaretPosition"], 4); // before and after each key, and on key up
    // The expected caret window holds embedded NUL characters, so its length of 10 must be given
    // to the string constructor.
    EXPECT_EQ(window.caretWindow(), std::string("\0\0\0axbc\r\n\0", 10));
}

TEST_F(ChildwinTest, SelectionChangesFollowCutAndCopyWhileTracking) {
    load("abc", 0);
    // While tracking, each selection change tells the host whether cut and copy apply. Selecting
    // two characters gives true, and moving the start to 1 gives false.
    memo().SetSelLength(2);
    memo().SetSelStart(1);
    // With tracking off, the next selection change is not reported, yet hasSelection still sees
    // it.
    window.setTracking(false);
    memo().SetSelLength(1);
    EXPECT_EQ(host.cutCopy, (std::vector<bool>{true, false}));
    EXPECT_TRUE(window.hasSelection());
}

TEST_F(ChildwinTest, ADragReportsWhereTheDraggedTextStarted) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    load("abc def ghi", 4);
    memo().SetSelLength(3); // "def", the caret at its end
    // Maps a document position to a point two pixels right and three pixels down from its
    // character's corner, so the press lands inside that character.
    const auto at = [this](int pos) {
        const long x = memo().SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL,
                                            static_cast<long>(pos));
        const long y = memo().SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL,
                                            static_cast<long>(pos));
        return QPoint(static_cast<int>(x) + 2, static_cast<int>(y) + 3);
    };
    // Pressing at position 5, inside "def", keeps the selection instead of moving the caret.
    QTest::mousePress(memo().viewport(), Qt::LeftButton, Qt::NoModifier, at(5));
    ASSERT_EQ(memo().SelText(), "def"); // a press inside the selection may start a drag
    memo().DropSelectionAt(memo().TextLength(), false);
    // The drag is reported from where "def" started, position 4, not from the caret at its end, 7.
    emit memo().textDraggedInside(memo().mouseCaretPosition(), false);
    EXPECT_EQ(observer.events.back(), "dragged 4");
}

TEST_F(ChildwinTest, ProgramChangesUpdateCommandStatesOnlyWhenIdleAndTracking) {
    load("abc", 0);
    host.calls.clear();
    // Program edits update the command states only while the window is idle and tracking, so of
    // these two edits only the first counts.
    memo().ReplaceSelection("x");
    window.setIdle(false);
    memo().ReplaceSelection("y");
    EXPECT_EQ(host.calls["updateCommandStates"], 1);
}

TEST_F(ChildwinTest, CloseRequestGoesToTheHost) {
    window.show();
    // close() returns false because the window refuses the close event and passes the request to
    // the host. The host updates the command states once, and the window stays visible.
    EXPECT_FALSE(window.close());
    EXPECT_EQ(host.calls["closeActiveDocument"], 1);
    EXPECT_EQ(host.calls["updateCommandStates"], 1);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(ChildwinTest, DroppedFilesGoToTheHost) {
    QMimeData files;
    // A dropped file is accepted at drag enter and its URLs are handed to the host.
    files.setUrls({QUrl::fromLocalFile("/tmp/page.htm")});
    QWidget* viewport = memo().viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    EXPECT_EQ(host.dropped, files.urls());

    QMimeData text; // text from elsewhere would change the document behind the undo ring
    text.setText("dropped");
    QDropEvent textDrop(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &textDrop);
    EXPECT_EQ(memo().Text(), "");
}

namespace {
// Records the key codes that reach the parent widget.
class KeyRecorder : public QWidget {
public:
    std::vector<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};
} // namespace

TEST(ChildwinKeys, KeysNobodyUsesReachTheParent) {
    FakeHost host;
    KeyRecorder parent;
    // The window gets the recorder as its Qt parent, which deletes it when the recorder goes out
    // of scope.
    auto* window = new TMDIChild(host, &parent);
    window->memo()->SetPlainText("ab");
    // F5 is not used by the window, so it passes up to the parent. Right moves the caret to 1 and
    // never reaches the parent.
    QTest::keyClick(window->memo(), Qt::Key_F5);
    QTest::keyClick(window->memo(), Qt::Key_Right);
    EXPECT_EQ(parent.keys, std::vector<int>{Qt::Key_F5});
    EXPECT_EQ(window->memo()->SelStart(), 1);
}

// The window is shown so that the viewport has a real size for the margin sums.
class ChildwinMarginTest : public ChildwinTest {
protected:
    void SetUp() override {
        ChildwinTest::SetUp();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Margin mode switches on word wrap, a left margin of 40, and a right margin that leaves
        // the text running up to x 300.
        memo().setMarginMode(true, 40, 300);
        load("first line\r\n\r\nthird", 2);
    }
    // Gives a point at x on the given line, three pixels below the top of that line's start.
    QPoint lineAt(int line, int x) {
        const long y = memo().SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL,
                                            static_cast<long>(memo().LineStart(line)));
        return QPoint(x, static_cast<int>(y) + 3);
    }
};

TEST_F(ChildwinMarginTest, TextRunsBetweenTheMargins) {
    EXPECT_EQ(memo().SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE),
              QsciScintillaBase::SC_WRAP_WORD);
    EXPECT_EQ(memo().SendScintilla(QsciScintillaBase::SCI_GETMARGINLEFT), 40);
    EXPECT_EQ(memo().SendScintilla(QsciScintillaBase::SCI_GETMARGINRIGHT),
              memo().viewport()->width() - 300);
    // The right margin is worked out again after a resize, so the text still ends at x 300.
    window.resize(600, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(memo().SendScintilla(QsciScintillaBase::SCI_GETMARGINRIGHT),
              memo().viewport()->width() - 300);
    // Switching margin mode off turns word wrap off again.
    memo().setMarginMode(false, 40, 300);
    EXPECT_EQ(memo().SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE),
              QsciScintillaBase::SC_WRAP_NONE);
}

TEST_F(ChildwinMarginTest, ClickLeftOfTheMarginSelectsTheLine) {
    // A click at x 10, left of the margin at 40, selects the whole line without its line end.
    QTest::mouseClick(memo().viewport(), Qt::LeftButton, Qt::NoModifier, lineAt(0, 10));
    EXPECT_EQ(memo().SelStart(), 0);
    EXPECT_EQ(memo().SelText(), "first line");

    QTest::mouseClick(memo().viewport(), Qt::LeftButton, Qt::NoModifier, lineAt(1, 10));
    EXPECT_EQ(memo().SelStart(), 12); // the empty line: caret at its start, nothing selected
    EXPECT_EQ(memo().SelLength(), 0);
}

TEST_F(ChildwinMarginTest, PressStoresCaretAndShiftState) {
    QTest::mouseClick(memo().viewport(), Qt::LeftButton, Qt::ControlModifier, lineAt(2, 60));
    EXPECT_EQ(memo().LineOf(memo().SelStart()), 2);
    EXPECT_EQ(window.mouseCaretPosition(),
              memo().SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    EXPECT_TRUE(window.mouseShiftState() & Qt::ControlModifier);
}

TEST_F(ChildwinMarginTest, MarginCursorLeftOfTheMargin) {
    QWidget* viewport = memo().viewport();
    QTest::mouseMove(viewport, lineAt(0, 10));
    const Qt::CursorShape marginShape = viewport->cursor().shape();
    // Left of the margin the cursor becomes a bitmap cursor, and at x 100 it is some other shape.
    EXPECT_EQ(marginShape, Qt::BitmapCursor);
    QTest::mouseMove(viewport, lineAt(0, 100));
    EXPECT_NE(viewport->cursor().shape(), Qt::BitmapCursor);
}
