#pragma once
// Reading a page's FRAMESET into a tree of frames, and sharing out the space between them.

#include <optional>
#include <string>
#include <vector>

namespace preview {

// One entry of a ROWS or COLS list: "120" pixels, "30%" or "*", "2*" for a share of the rest.
struct FrameSize {
    enum class Unit { Pixels, Percent, Share };
    Unit unit = Unit::Share;
    int value = 1;
};

struct FrameNode {
    bool isSet = false;
    // A set splits its area from top to bottom when it has ROWS, from left to right otherwise.
    bool splitsRows = false;
    std::vector<FrameSize> sizes;
    std::vector<FrameNode> children;
    std::string src;  // a frame's page, as written
    std::string name; // a frame's NAME, the target of links
};

std::vector<FrameSize> parseFrameSizes(const std::string& list);

// The outermost FRAMESET of a page, or nothing when the page has none.
std::optional<FrameNode> parseFrameset(const std::string& html);

// Pixel lengths of the parts of a total length: pixels first, then percentages, then the rest
// by shares; when fixed parts overflow they shrink in proportion. The lengths add up to total.
std::vector<int> distributeLengths(const std::vector<FrameSize>& sizes, int total);

} // namespace preview
