/*
 * Tests UndoRing, a ring of edit records that keeps the last 32. open starts a record, stepBack
 * and stepForward walk the ring for Undo and Redo, and a new record made after some Undos drops
 * every redoable one. The record helper opens an Insert record holding a text, and undoAll steps
 * back to the oldest record, joining the texts newest first.
 */
#include "editor/UndoRing.h"

#include <gtest/gtest.h>

namespace {

void record(UndoRing& ring, const std::string& text) {
    ring.open(EditKind::Insert).mainText = text;
}

std::string undoAll(UndoRing& ring) {
    std::string taken;
    // stepBack returns null once nothing is left to undo, which ends the loop.
    while (const UndoRecord* r = ring.stepBack())
        taken += r->mainText;
    return taken;
}

} // namespace

TEST(UndoRing, EmptyHistoryHasNothingToUndoOrRedo) {
    UndoRing ring;
    EXPECT_FALSE(ring.canUndo());
    EXPECT_FALSE(ring.canRedo());
    EXPECT_EQ(ring.stepBack(), nullptr);
    EXPECT_EQ(ring.current(), nullptr);
}

TEST(UndoRing, UndoAndRedoWalkTheRecordsInOrder) {
    UndoRing ring;
    for (const char* t : {"a", "b", "c"})
        record(ring, t);
    EXPECT_FALSE(ring.canRedo());
    EXPECT_EQ(ring.stepBack()->mainText, "c");
    EXPECT_EQ(ring.stepBack()->mainText, "b");
    EXPECT_EQ(ring.stepBack()->mainText, "a");
    EXPECT_FALSE(ring.canUndo());
    EXPECT_EQ(ring.stepForward()->mainText, "a");
    EXPECT_EQ(ring.stepForward()->mainText, "b");
    EXPECT_EQ(ring.stepForward()->mainText, "c");
    EXPECT_FALSE(ring.canRedo());
    EXPECT_EQ(ring.stepBack()->mainText, "c");
}

// After 40 records the oldest 8 have been overwritten, so undoing everything yields 39 down to 8.
TEST(UndoRing, KeepsOnlyTheLast32Of40Edits) {
    UndoRing ring;
    for (int i = 0; i < 40; ++i)
        record(ring, std::to_string(i) + ",");
    EXPECT_EQ(ring.count(), 32);
    std::string expected;
    for (int i = 39; i >= 8; --i)
        expected += std::to_string(i) + ",";
    EXPECT_EQ(undoAll(ring), expected);
}

TEST(UndoRing, ANewEditDiscardsTheRedoableRecords) {
    UndoRing ring;
    for (const char* t : {"a", "b", "c"})
        record(ring, t);
    ring.stepBack();
    ring.stepBack();
    // Recording x after two Undos discards b and c, which leaves a and then x.
    record(ring, "x");
    EXPECT_FALSE(ring.canRedo());
    EXPECT_EQ(ring.count(), 2);
    EXPECT_EQ(undoAll(ring), "xa");

    record(ring, "y"); // everything undone: the oldest slot is filled again
    EXPECT_EQ(ring.count(), 1);
    EXPECT_EQ(undoAll(ring), "y");
}

// With the ring full and one record undone, the new record takes the undone slot. The count stays
// at 32 and nothing is redoable.
TEST(UndoRing, FullRingWithRedoableRecordsReusesTheNextSlot) {
    UndoRing ring;
    for (int i = 0; i < 32; ++i)
        record(ring, "r");
    ring.stepBack();
    record(ring, "new");
    EXPECT_EQ(ring.count(), 32);
    EXPECT_EQ(ring.current()->mainText, "new");
    EXPECT_FALSE(ring.canRedo());
}
