#pragma once
// The frameset designer's frames: a tree whose inner nodes are framesets split into two columns
// or two rows with a 3-pixel divider between them, and whose leaves are frames. Every node is a
// rectangle of the preview area and owns its properties record. The first child of a split keeps
// its own size along the split; the second child takes the rest.

#include "designers/FrameRecords.h"

#include <memory>
#include <string>
#include <vector>

namespace designers {

constexpr int kFrameDivider = 3;

enum class FrameSplit { None, Columns, Rows };

struct FrameRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool contains(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

struct FrameNode {
    FrameProperties properties;
    FrameRect rect;
    FrameSplit split = FrameSplit::None;
    int firstSize = 0; // the first child's width (columns) or height (rows)
    std::unique_ptr<FrameNode> first;
    std::unique_ptr<FrameNode> second;
    FrameNode* parent = nullptr;

    bool isLeaf() const { return split == FrameSplit::None; }
    // The divider between the two children; empty for a leaf.
    FrameRect divider() const;
};

class FrameTree {
public:
    // One empty frame covering an area of the given size.
    FrameTree(int width, int height);

    FrameNode& root() { return *m_root; }
    const FrameNode& root() const { return *m_root; }
    FrameNode& current() { return *m_current; }
    const FrameNode& current() const { return *m_current; }
    void makeCurrent(FrameNode& node) { m_current = &node; }

    int verticalSplits() const { return m_verticalSplits; }
    int horizontalSplits() const { return m_horizontalSplits; }

    // Whether the current frame may be split into columns (vertically) or rows.
    bool canSplit(FrameSplit split) const;
    // Splits the current frame when allowed; the first child becomes current.
    bool splitCurrent(FrameSplit split);

    // Moves the divider of the node by delta pixels, reduced one pixel at a time towards zero
    // until no frame whose size changes falls below the minimum; returns the move made.
    int moveDivider(FrameNode& node, int delta);
    // The smallest width (columns) or height (rows) a frame may be dragged to; never below 1.
    int minimumSize(FrameSplit split) const;

    // The current frame's parent (the root for the root) becomes a frame again with its record.
    void deleteFrame();
    // Back to one empty frame with a default record.
    void deleteFrameset();

    // Resizes the whole area; every first child keeps its share of its node.
    void resize(int width, int height);

    // The frames (leaves) in drawing order, and the frame or divider under a point.
    std::vector<FrameNode*> frames();
    FrameNode* frameAt(int x, int y);
    FrameNode* dividerAt(int x, int y);

    // "%d%% V" for the first child of rows, "%d%% H" for the first child of columns, "*" for a
    // second child, nothing for the root.
    static std::string sizeLabel(const FrameNode& node);

private:
    int rootFourPercent(FrameSplit split) const;
    void countSplits(const FrameNode& node, int sign);

    std::unique_ptr<FrameNode> m_root;
    FrameNode* m_current = nullptr;
    int m_verticalSplits = 0;
    int m_horizontalSplits = 0;
};

// The first child's share of its node's size less the divider, in whole percent (rounded).
int firstChildPercent(const FrameNode& node);

} // namespace designers
