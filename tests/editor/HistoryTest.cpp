/*
 * Drives the History of a TMDIChild on a FakeHost through keys, direct RecordEdit calls and a
 * reported drag, then undoes and redoes. After each step it compares the marked text ("|" caret,
 * "[...]" selection) and the class picture of every character. Typing groups into runs that end
 * when the caret moves. Recorded commands come back with their text, colours and selection, and
 * only 32 steps are kept. Two tables, one of keys and one of markup commands, feed parameterised
 * tests.
 */
#include "tests/editor/FakeHost.h"

#include <gtest/gtest.h>

namespace {

class HistoryTest : public DocumentWindowTest {
protected:
    ::History& history() { return window.history(); }
    void undo() { history().Undo(); }
    void redo() { history().Redo(); }
};

// "hello" is one run; moving the caret left ends it, so "XY" starts a second, and each Undo takes
// back one run with the caret where it began.
TEST_F(HistoryTest, ATypingRunIsOneStepAndEndsWhereTheCaretMoved) {
    load("<p>|");
    type("hello");
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    type("XY");
    EXPECT_EQ(marked(), "<p>helXY|lo");
    undo();
    EXPECT_EQ(marked(), "<p>hel|lo");
    undo();
    EXPECT_EQ(marked(), "<p>|");
    EXPECT_FALSE(history().CanUndo());
    // Redo brings back only the first run, coloured by the scan: "<p>" in the tag class T and
    // "hello" as text t, while the "XY" run is still ready to redo.
    redo();
    EXPECT_EQ(marked(), "<p>hello|");
    EXPECT_EQ(classes(), "TTTttttt");
    EXPECT_TRUE(history().CanRedo());
}

// Keys typed into a marked document ("|" caret, "[...]" selection), then one Undo and one Redo:
// the marked text and class picture after each step (nullptr: not checked; no Redo when the
// redone text is nullptr).
struct KeyEditCase {
    const char* name;
    bool insertMode;
    const char* before;
    const char* keys;
    const char* edited;
    const char* editedClasses;
    const char* undone;
    const char* undoneClasses;
    const char* redone;
    const char* redoneClasses;
};

// "x" and the three Returns undo as separate steps; in overwrite mode "<XY" replace "bcd" but "Z"
// is inserted before the CR LF, and Undo selects the restored "bcd"; each Delete at a line end
// removes a whole CR LF.
const KeyEditCase kKeyEditCases[] = {
    {"ThreeReturnsAreOneStep", true, "<a|b>", "x\n\n\n", "<ax\r\n\r\n\r\n|b>", nullptr, "<ax|b>",
     "TTTTT", "<ax\r\n\r\n\r\n|b>", "TTTTTTTTTTT"},
    {"FiveBackspacesComeBackInOrderWithTheirColours", true, "a<!-- b|c", "\b\b\b\b\b", "a<|c",
     "tTT", "a<!-- b|c", "tccccccc", "a<|c", "tTT"},
    // The line end is not overwritten.
    {"OverwrittenCharactersComeBack", false, "a|bcd\r\ne", "<XYZ", "a<XYZ|\r\ne", nullptr,
     "a[bcd]\r\ne", "ttttttt", nullptr, nullptr},
    {"UndoingASingleCharacterDeleteLeavesTheCaretBeforeIt", true, "a|<b>c", "\x7f", "a|b>c", "tttt",
     "a|<b>c", "tTTTt", "a|b>c", nullptr},
    {"UndoingABlockDeletionSelectsTheBlock", true, "a[<!-- b]--> c", "\x7f", "a|--> c", nullptr,
     "a[<!-- b]--> c", "tccccccccctt", nullptr, nullptr},
    {"DeletedLineEndsComeBack", true, "ab|\r\n\r\ncd", "\x7f\x7f", "ab|cd", nullptr,
     "ab|\r\n\r\ncd", nullptr, nullptr, nullptr},
};

void PrintTo(const KeyEditCase& c, std::ostream* os) {
    *os << c.name;
}

class HistoryKeys : public HistoryTest, public ::testing::WithParamInterface<KeyEditCase> {
protected:
    // A null picture skips the class check for steps where only the text is compared.
    void expectState(const char* text, const char* picture) {
        EXPECT_EQ(marked(), text);
        if (picture) {
            EXPECT_EQ(classes(), picture);
        }
    }
};

TEST_P(HistoryKeys, UndoAndRedoOneTypedStep) {
    const KeyEditCase& c = GetParam();
    // The mode is set before load so the typed keys see the case's insert or overwrite mode.
    host.insert = c.insertMode;
    load(c.before);
    type(c.keys);
    expectState(c.edited, c.editedClasses);
    undo();
    expectState(c.undone, c.undoneClasses);
    if (c.redone) {
        redo();
        expectState(c.redone, c.redoneClasses);
    }
}

INSTANTIATE_TEST_SUITE_P(History, HistoryKeys, ::testing::ValuesIn(kKeyEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HistoryTest, OnlyTheLast32Of40EditsCanBeUndone) {
    load("|");
    // Each Tab is its own edit, so 40 are recorded; after 32 Undos nothing is left to undo and the
    // first 8 tabs remain.
    for (int i = 0; i < 40; ++i)
        type("\t"); // every Tab is an edit of its own
    int undone = 0;
    while (history().CanUndo()) {
        undo();
        ++undone;
    }
    EXPECT_EQ(undone, 32);
    EXPECT_EQ(memo().Text(), std::string(8, '\t'));
}

TEST_F(HistoryTest, ANewEditDiscardsWhatCouldBeRedone) {
    load("|");
    // "ab", Left and "c" give "ac|b"; Undo takes "c" back, and typing "x" clears the redo step, so
    // Redo does nothing and the text stays "ax|b".
    type("ab");
    key(Qt::Key_Left);
    type("c");
    undo();
    EXPECT_TRUE(history().CanRedo());
    host.calls.clear();
    type("x");
    EXPECT_FALSE(history().CanRedo());
    redo();
    EXPECT_EQ(marked(), "ax|b");
    undo();
    EXPECT_EQ(marked(), "a|b");
    // Since the calls were cleared, the host has had at least two command-state updates and two
    // caret-position reports.
    EXPECT_GE(host.calls["updateCommandStates"], 2);
    EXPECT_GE(host.calls["showCaretPosition"], 2);
}

TEST_F(HistoryTest, CutIsUndoneAsABlockDeletion) {
    load("x [<i>y</i>] z");
    // RecordEdit with Block records and removes the selection in one call; Undo restores the
    // removed bytes, selected and with their tag classes.
    history().RecordEdit(EditKind::Block);
    EXPECT_EQ(marked(), "x | z");
    undo();
    EXPECT_EQ(marked(), "x [<i>y</i>] z");
    EXPECT_EQ(classes(), "ttTTTtTTTTtt");
}

TEST_F(HistoryTest, AWholeDocumentTransformIsUndoneAndRedone) {
    load("a<b>|c");
    // The old text goes in as the first text before the transform; after the new text loads it is
    // stored as secondText on the current record, which Redo reloads. Undo also leaves the editor
    // enabled.
    history().RecordEdit(EditKind::WholeDocument, memo().Text());
    LoadColoured(memo(), "x <!-- y --> z", host.scheme, host.context);
    history().current()->secondText = memo().Text();
    undo();
    EXPECT_EQ(memo().Text(), "a<b>c");
    EXPECT_EQ(classes(), "tTTTt");
    EXPECT_TRUE(memo().isEnabled());
    redo();
    EXPECT_EQ(memo().Text(), "x <!-- y --> z");
    EXPECT_EQ(classes(), "ttcccccccccctt");
}

// Edits as the markup commands record them: the selection before, what the command does after
// RecordEdit, and the state after Undo; Redo brings the edit back.
struct CommandCase {
    const char* name;
    const char* before;
    EditKind kind;
    const char* first;
    const char* second;
    void (*edit)(DocumentEditor& memo);
    const char* edited;
    const char* undone;
    const char* undoneClasses;
};

// The closing tag goes in first at the selection's end so the start stays valid for the opening
// tag; SetSelLength then reselects the original text, now three bytes further on.
void wrapBold(DocumentEditor& memo) {
    const int start = memo.SelStart();
    const int length = memo.SelLength();
    memo.SetSelStart(start + length);
    memo.ReplaceSelection("</B>");
    memo.SetSelStart(start);
    memo.ReplaceSelection("<B>");
    memo.SetSelLength(length);
}
void replaceByTag(DocumentEditor& memo) {
    memo.ReplaceSelection("<HR>");
}

const CommandCase kCommandCases[] = {
    {"Wrap", "a [b c] d", EditKind::Wrap, "<B>", "</B>", wrapBold, "a <B>[b c]</B> d", "a [b c] d",
     "ttttttt"},
    {"Replace", "a [<!-- b -->] c", EditKind::Replace, "<HR>", "", replaceByTag, "a <HR>| c",
     "a [<!-- b -->] c", "ttcccccccccctt"},
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

class HistoryCommands : public HistoryTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(HistoryCommands, UndoRestoresTextColoursAndSelectionAndRedoTheEdit) {
    const CommandCase& c = GetParam();
    load(c.before);
    // Tracking is off while the command edits, and RepairRange recolours the whole text before
    // tracking resumes.
    window.setTracking(false);
    history().RecordEdit(c.kind, c.first, c.second);
    c.edit(memo());
    window.colouring().RepairRange(0, memo().TextLength());
    window.setTracking(true);
    ASSERT_EQ(marked(), c.edited);

    undo();
    EXPECT_EQ(marked(), c.undone);
    EXPECT_EQ(classes(), c.undoneClasses);
    redo();
    EXPECT_EQ(marked(), c.edited);
    // After Redo the colours must equal a full scan of the new text.
    EXPECT_EQ(classes(), scanPicture(memo().Text()));
}

INSTANTIATE_TEST_SUITE_P(History, HistoryCommands, ::testing::ValuesIn(kCommandCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A drag inside the editor as the window reports it: the dropped text selected, the place it
// came from.
TEST_F(HistoryTest, DraggedTextGoesBackAndComesAgain) {
    load("[x<b]> c");
    memo().DropSelectionAt(memo().TextLength(), false);
    // The window reports the drag as a move taken from 0; Undo puts "x<b" back at the start with
    // its tag classes, and Redo moves it to the end again, where "x" colours as text and "<b" as
    // tag.
    window.typingObserver()->textDragged(window, 0, false);
    ASSERT_EQ(marked(), "> c[x<b]");
    undo();
    EXPECT_EQ(marked(), "[x<b]> c");
    EXPECT_EQ(classes(), "tTTTtt");
    redo();
    EXPECT_EQ(marked(), "> c[x<b]");
    EXPECT_EQ(classes(), "ttttTT");

    load("a [<i]");
    memo().DropSelectionAt(0, true);
    // A copy reported from 2: Undo removes only the inserted "<i" and leaves the caret at 0.
    window.typingObserver()->textDragged(window, 2, true);
    ASSERT_EQ(marked(), "[<i]a <i");
    EXPECT_EQ(classes(), "TTTTTT");
    undo();
    EXPECT_EQ(marked(), "|a <i");
    EXPECT_EQ(classes(), "ttTT");
    redo();
    EXPECT_EQ(marked(), "[<i]a <i");
}

TEST_F(HistoryTest, UndoLeavesTrackingAndIdleAsTheyWere) {
    load("|");
    type("ab");
    // After an Undo the window is tracking and idle again, and no typing run is open.
    undo();
    EXPECT_TRUE(window.tracking());
    EXPECT_TRUE(window.idle());
    EXPECT_EQ(history().typingRun(), TypingRun::None);
}

} // namespace
