/*
 * Keeps the designer's binary tree of frames laid out in pixels. An inner node stores only its
 * first child's size along its split, and childRects derives both children's rectangles from that
 * size and the divider. Splitting, dragging and resizing change those sizes and then lay the
 * subtree out again from the top down. Limits are measured against four percent of the root's
 * width or height, lowered by the number of splits in each direction; countSplits keeps that
 * number in step when deleteFrame removes a subtree.
 */
#include "designers/FrameTree.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace designers {

namespace {

int along(const FrameRect& rect, FrameSplit split) {
    return split == FrameSplit::Columns ? rect.width : rect.height;
}

// a * b / c rounded to the nearest integer, halves away from zero, for a non-negative product.
int mulDiv(int a, int b, int c) {
    if (c == 0)
        return 0;
    const long long product = static_cast<long long>(a) * b;
    // Adding c to twice the product before dividing by 2c rounds to the nearest integer: mulDiv(7,
    // 100, 200) = (1400 + 200) / 400 = 4, from 3.5.
    return static_cast<int>((2 * product + c) / (2LL * c));
}

// The rectangles of an inner node's children, from the node's own and its first size.
std::pair<FrameRect, FrameRect> childRects(const FrameNode& node) {
    const FrameRect& r = node.rect;
    // The second child takes what is left after the first size and the divider; a 100-wide column
    // split with firstSize 48 gives widths 48 and 49, with the second starting at left + 51.
    const int rest = along(r, node.split) - node.firstSize - kFrameDivider;
    if (node.split == FrameSplit::Columns)
        return {{r.left, r.top, node.firstSize, r.height},
                {r.left + node.firstSize + kFrameDivider, r.top, rest, r.height}};
    return {{r.left, r.top, r.width, node.firstSize},
            {r.left, r.top + node.firstSize + kFrameDivider, r.width, rest}};
}

void placeChildren(FrameNode& node) {
    std::tie(node.first->rect, node.second->rect) = childRects(node);
}

void layout(FrameNode& node) {
    if (node.isLeaf())
        return;
    placeChildren(node);
    layout(*node.first);
    layout(*node.second);
}

// Places the node at a new rectangle, every first child keeping its share of its node.
void resizeNode(FrameNode& node, const FrameRect& rect) {
    if (!node.isLeaf()) {
        // Scales by the span without the divider, so a first child at 48 of 97 becomes mulDiv(48,
        // 197, 97) = 97 when the node grows from 100 to 200 pixels; a zero or negative old span
        // leaves firstSize as it is.
        const int oldSpan = along(node.rect, node.split) - kFrameDivider;
        const int newSpan = along(rect, node.split) - kFrameDivider;
        if (oldSpan > 0)
            node.firstSize = std::max(0, mulDiv(node.firstSize, newSpan, oldSpan));
    }
    node.rect = rect;
    if (node.isLeaf())
        return;
    const auto [first, second] = childRects(node);
    resizeNode(*node.first, first);
    resizeNode(*node.second, second);
}

void collect(FrameNode& node, std::vector<std::pair<FrameNode*, int>>& sizes, FrameSplit split) {
    sizes.emplace_back(&node, along(node.rect, split));
    if (node.isLeaf())
        return;
    collect(*node.first, sizes, split);
    collect(*node.second, sizes, split);
}

void collectFrames(FrameNode& node, std::vector<FrameNode*>& frames) {
    if (node.isLeaf()) {
        frames.push_back(&node);
        return;
    }
    collectFrames(*node.first, frames);
    collectFrames(*node.second, frames);
}

} // namespace

FrameRect FrameNode::divider() const {
    if (split == FrameSplit::Columns)
        return {rect.left + firstSize, rect.top, kFrameDivider, rect.height};
    if (split == FrameSplit::Rows)
        return {rect.left, rect.top + firstSize, rect.width, kFrameDivider};
    return {};
}

int firstChildPercent(const FrameNode& node) {
    const int span = along(node.rect, node.split) - kFrameDivider;
    if (node.isLeaf() || span <= 0)
        return 0;
    return mulDiv(node.firstSize, 100, span);
}

FrameTree::FrameTree(int width, int height) : m_root(std::make_unique<FrameNode>()) {
    m_root->rect = {0, 0, width, height};
    m_current = m_root.get();
}

int FrameTree::rootFourPercent(FrameSplit split) const {
    return mulDiv(along(m_root->rect, split), 4, 100);
}

bool FrameTree::canSplit(FrameSplit split) const {
    if (split == FrameSplit::None || !m_current->isLeaf())
        return false;
    if (m_current == m_root.get())
        return true;
    // A frame other than the root needs room for two halves of four percent of the root plus the
    // divider; with a 500-wide root that is 2 * 20 + 3 = 43 pixels.
    return along(m_current->rect, split) >= 2 * rootFourPercent(split) + kFrameDivider;
}

bool FrameTree::splitCurrent(FrameSplit split) {
    if (!canSplit(split))
        return false;
    FrameNode& node = *m_current;
    node.split = split;
    // The first child gets half the span, rounded down, so a 100-pixel frame splits into 48 and
    // 49.
    node.firstSize = std::max(0, (along(node.rect, split) - kFrameDivider) / 2);
    node.first = std::make_unique<FrameNode>();
    node.second = std::make_unique<FrameNode>();
    node.first->parent = &node;
    node.second->parent = &node;
    placeChildren(node);
    (split == FrameSplit::Columns ? m_verticalSplits : m_horizontalSplits) += 1;
    m_current = node.first.get();
    return true;
}

int FrameTree::minimumSize(FrameSplit split) const {
    const int splits = split == FrameSplit::Columns ? m_verticalSplits : m_horizontalSplits;
    // Each split in that direction lowers the minimum by one divider width; with a 500-wide root
    // and two column splits the minimum is 20 - 6 = 14.
    return std::max(1, rootFourPercent(split) - kFrameDivider * splits);
}

int FrameTree::moveDivider(FrameNode& node, int delta) {
    if (node.isLeaf())
        return 0;
    std::vector<std::pair<FrameNode*, int>> before;
    collect(node, before, node.split);
    const int original = node.firstSize;
    const int minimum = minimumSize(node.split);
    // Tries the full delta first, then one pixel nearer zero each round, laying the subtree out
    // again every time and keeping the first move that passes.
    for (int move = delta; move != 0; move += move > 0 ? -1 : 1) {
        node.firstSize = original + move;
        layout(node);
        const bool allowed = std::all_of(before.begin(), before.end(), [&](const auto& entry) {
            const int now = along(entry.first->rect, node.split);
            // A size that did not change passes even below the minimum, so a frame that is already
            // small does not block a drag that leaves it alone.
            return now == entry.second || now >= minimum;
        });
        if (allowed)
            return move;
    }
    node.firstSize = original;
    layout(node);
    return 0;
}

void FrameTree::countSplits(const FrameNode& node, int sign) {
    if (node.isLeaf())
        return;
    (node.split == FrameSplit::Columns ? m_verticalSplits : m_horizontalSplits) += sign;
    countSplits(*node.first, sign);
    countSplits(*node.second, sign);
}

void FrameTree::deleteFrame() {
    // The parent loses both children, and every split in its subtree, its own included, is
    // subtracted first, so minimumSize rises again; at the root the whole tree collapses to one
    // frame.
    FrameNode& target = m_current->parent ? *m_current->parent : *m_root;
    countSplits(target, -1);
    target.first.reset();
    target.second.reset();
    target.split = FrameSplit::None;
    target.firstSize = 0;
    m_current = &target;
}

void FrameTree::deleteFrameset() {
    m_current = m_root.get();
    deleteFrame();
    m_root->properties = FrameProperties();
}

void FrameTree::resize(int width, int height) {
    resizeNode(*m_root, {0, 0, width, height});
}

std::vector<FrameNode*> FrameTree::frames() {
    std::vector<FrameNode*> result;
    collectFrames(*m_root, result);
    return result;
}

FrameNode* FrameTree::frameAt(int x, int y) {
    for (FrameNode* frame : frames())
        if (frame->rect.contains(x, y))
            return frame;
    return nullptr;
}

FrameNode* FrameTree::dividerAt(int x, int y) {
    FrameNode* node = m_root.get();
    // Walks down through the child that contains the point, so only the dividers on that path are
    // tested; a point outside both children ends the walk with null.
    while (node && !node->isLeaf()) {
        if (node->divider().contains(x, y))
            return node;
        node = node->first->rect.contains(x, y)    ? node->first.get()
               : node->second->rect.contains(x, y) ? node->second.get()
                                                   : nullptr;
    }
    return nullptr;
}

std::string FrameTree::sizeLabel(const FrameNode& node) {
    const FrameNode* parent = node.parent;
    if (!parent)
        return {};
    if (parent->second.get() == &node)
        return "*";
    return std::to_string(firstChildPercent(*parent)) + "% " +
           (parent->split == FrameSplit::Rows ? "V" : "H");
}

} // namespace designers
