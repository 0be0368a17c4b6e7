/*
 * Checks FrameTree's pixel arithmetic for a binary tree of frames over a fixed area. Each split
 * divides the current leaf into two children with a 3-pixel divider between them, in rows or
 * columns, and makes the first child current. A frame's minimum size is 4 % of the area's side
 * less 3 for each split in that direction, and at least 1. The tests cover halving, refusing
 * splits and stopping drags at that minimum, hit testing, deleting back to a parent, and keeping
 * shares through a resize.
 */
#include "designers/FrameTree.h"

#include <gtest/gtest.h>

using namespace designers;

// 603 less the 3-pixel divider leaves 600, so each half is 300 and the second starts at 303. Only
// the first child carries a percentage, with H for a column split and V for a row split; the
// second child is "*" and the unsplit-over root has no label. A column split counts as vertical.
TEST(FrameTree, SplitHalvesTheFrameAndMakesTheFirstChildCurrent) {
    FrameTree tree(603, 403);
    ASSERT_TRUE(tree.splitCurrent(FrameSplit::Columns));
    const FrameNode& root = tree.root();
    EXPECT_EQ(&tree.current(), root.first.get());
    EXPECT_EQ(root.first->rect.width, 300);
    EXPECT_EQ(root.second->rect.left, 303);
    EXPECT_EQ(root.second->rect.width, 300);
    EXPECT_EQ(FrameTree::sizeLabel(*root.first), "50% H");
    EXPECT_EQ(FrameTree::sizeLabel(*root.second), "*");
    EXPECT_EQ(FrameTree::sizeLabel(root), "");
    tree.splitCurrent(FrameSplit::Rows);
    EXPECT_EQ(FrameTree::sizeLabel(tree.current()), "50% V");
    EXPECT_EQ(tree.verticalSplits(), 1);
    EXPECT_EQ(tree.horizontalSplits(), 1);
}

TEST(FrameTree, ASplitThatWouldMakeFramesTooSmallIsRefused) {
    // 4 % of 100 is 4, so a frame needs 2 * 4 + 3 = 11 pixels to be split: 100 -> 48 -> 22 -> 9.
    FrameTree tree(100, 100);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(tree.splitCurrent(FrameSplit::Columns)) << i;
    EXPECT_EQ(tree.current().rect.width, 9);
    // Only columns are refused here. The current frame is still 100 high, so a row split remains
    // possible.
    EXPECT_FALSE(tree.canSplit(FrameSplit::Columns));
    EXPECT_FALSE(tree.splitCurrent(FrameSplit::Columns));
    EXPECT_EQ(tree.verticalSplits(), 3);
    EXPECT_TRUE(tree.canSplit(FrameSplit::Rows));

    FrameTree tiny(5, 5); // the root is split whatever its size
    EXPECT_TRUE(tiny.splitCurrent(FrameSplit::Rows));
}

// One column split gives (1000 - 3) / 2 = 498 for the first child and 499 for the second.
// moveDivider returns the distance actually applied. Dragging left stops at a first width of 37, a
// move of 37 - 498 = -461. Dragging right stops when the second is 37, so the first is 997 - 37 =
// 960, a move of 462.
TEST(FrameTree, DraggingStopsAtTheMinimumPixelByPixel) {
    struct Case {
        const char* name;
        int delta;
        int moved;
        int firstWidth;
    } cases[] = {
        // 4 % of 1000 is 40, less 3 for the one vertical split: no frame below 37.
        {"within the limits", -100, -100, 398},
        {"left beyond the minimum", -1000, -461, 37},
        {"right beyond the minimum", 1000, 462, 960},
    };
    for (const Case& c : cases) {
        FrameTree tree(1000, 500);
        tree.splitCurrent(FrameSplit::Columns);
        EXPECT_EQ(tree.moveDivider(tree.root(), c.delta), c.moved) << c.name;
        EXPECT_EQ(tree.root().first->rect.width, c.firstWidth) << c.name;
        EXPECT_EQ(tree.root().second->rect.width, 997 - c.firstWidth) << c.name;
    }
}

TEST(FrameTree, DraggingAParentDividerKeepsNestedFramesAboveTheMinimum) {
    FrameTree tree(1000, 500);
    tree.splitCurrent(FrameSplit::Columns); // first child 498 wide
    tree.splitCurrent(FrameSplit::Columns); // its children 247 and 248
    // Two vertical splits: the minimum is 40 - 6 = 34; the nested second child takes the loss.
    const int moved = tree.moveDivider(tree.root(), -1000);
    const FrameNode& left = *tree.root().first;
    EXPECT_EQ(left.second->rect.width, 34);
    EXPECT_EQ(left.first->rect.width, 247);
    // The parent's new width is 247 + 3 + 34 = 284, so the move reported is 284 - 498 = -214.
    EXPECT_EQ(moved, 247 + 3 + 34 - 498);
}

TEST(FrameTree, TheDividerMinimumNeverFallsBelowOnePixel) {
    FrameTree tree(50, 50); // 4 % of 50 is 2, less 3 per split
    tree.splitCurrent(FrameSplit::Columns);
    tree.splitCurrent(FrameSplit::Columns);
    // 2 less 6 for the two vertical splits is -4, so the minimum is raised to 1. The drag of -100
    // then leaves the nested frame at least one pixel wide.
    EXPECT_EQ(tree.minimumSize(FrameSplit::Columns), 1);
    tree.moveDivider(tree.root(), -100);
    EXPECT_GE(tree.root().first->second->rect.width, 1);
}

// The root's record is set before any split, survives both splits, and is what the restored leaf
// shows. The split counters and the frame list shrink with the removed subtree.
TEST(FrameTree, DeleteFrameRestoresTheParentWithItsRecord) {
    FrameTree tree(600, 400);
    tree.current().properties.name = "top";
    tree.current().properties.source = "top.htm";
    tree.splitCurrent(FrameSplit::Rows);
    tree.splitCurrent(FrameSplit::Columns);
    tree.current().properties.name = "inner";
    tree.makeCurrent(*tree.root().second);

    tree.deleteFrame(); // the root is the parent: both splits go
    EXPECT_EQ(&tree.current(), &tree.root());
    EXPECT_TRUE(tree.root().isLeaf());
    EXPECT_EQ(tree.root().properties.name, "top");
    EXPECT_EQ(tree.root().properties.source, "top.htm");
    EXPECT_EQ(tree.verticalSplits() + tree.horizontalSplits(), 0);
    EXPECT_EQ(tree.frames().size(), 1u);
}

// Unlike deleteFrame, deleteFrameset also clears the root's record, so the name set before the
// split is gone.
TEST(FrameTree, DeleteFramesetResetsTheRootRecord) {
    FrameTree tree(600, 400);
    tree.current().properties.name = "top";
    tree.splitCurrent(FrameSplit::Rows);
    tree.deleteFrameset();
    EXPECT_TRUE(tree.root().isLeaf());
    EXPECT_EQ(tree.root().properties.name, "");
    EXPECT_EQ(tree.horizontalSplits(), 0);
}

// With columns of 300, a 3-pixel gap and 300, x = 301 lies in the divider. No frame is found
// there, and dividerAt returns the node that owns the split, the root.
TEST(FrameTree, HitTestingFindsFramesAndDividers) {
    FrameTree tree(603, 400);
    tree.splitCurrent(FrameSplit::Columns);
    EXPECT_EQ(tree.frameAt(10, 10), tree.root().first.get());
    EXPECT_EQ(tree.frameAt(400, 10), tree.root().second.get());
    EXPECT_EQ(tree.frameAt(301, 10), nullptr);
    EXPECT_EQ(tree.dividerAt(301, 10), &tree.root());
    EXPECT_EQ(tree.dividerAt(10, 10), nullptr);
}

TEST(FrameTree, ResizingKeepsEveryShare) {
    FrameTree tree(603, 403);
    tree.splitCurrent(FrameSplit::Columns);
    tree.moveDivider(tree.root(), -120); // 180 of 600: 30 %
    // After the -120 drag the first column holds 30 % of 600. At 1203 wide, 1200 pixels remain, so
    // the first gets 360 and the second 840. The heights follow the new 803 because columns span
    // the full height.
    tree.resize(1203, 803);
    EXPECT_EQ(tree.root().first->rect.width, 360);
    EXPECT_EQ(tree.root().second->rect.width, 840);
    EXPECT_EQ(tree.root().second->rect.height, 803);
    EXPECT_EQ(FrameTree::sizeLabel(*tree.root().first), "30% H");
}
