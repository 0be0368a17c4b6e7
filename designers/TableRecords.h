#pragma once
// The records the table designer edits: one per cell, one per row, and the table's own
// properties, with the values a new table starts from.

#include "dialogs/ColourHex.h"

#include <string>
#include <vector>

namespace designers {

constexpr int kMaxColumns = 12;
constexpr int kMaxRows = 40;

enum class CellKind { Header = 1, Data = 2 };

// Horizontal alignment of a cell: 0 to the left, 1 to the left (forced), 2 in the middle,
// 3 to the right. Vertical alignments everywhere: 0 none (middle), 1 top, 2 bottom, 3 baseline.
constexpr int kCellAlignMiddle = 2;

struct CellRecord {
    CellKind kind = CellKind::Data;
    int align = 0;
    int valign = 0;
    bool noWrap = false;
    Colour border = dialogs::kNoColour;
    Colour background = dialogs::kNoColour;
    std::string wallpaper;
    bool selected = false;
    int height = 0; // 0: none
    bool heightPercent = false;
    int width = 0; // 0: none
    bool widthPercent = false;
    int colspan = 1;
    int rowspan = 1;
    std::vector<std::string> content;
    // Attributes of a re-edited cell's start tag that the designer does not own, as written,
    // each with its leading space.
    std::string kept;
};

struct RowRecord {
    int align = 0; // 0 default (left), 1 center, 2 right
    int valign = 0;
    Colour border = dialogs::kNoColour;
    Colour background = dialogs::kNoColour;
    std::string kept;
};

struct TableProperties {
    // The texts of the number boxes, as the rules below leave them.
    std::string width;
    bool widthPercent = true;
    std::string height;
    bool heightPercent = true;
    std::string border = "0";
    std::string padding = "1";
    std::string spacing = "2";
    bool alignRight = false;
    int valign = 0; // 0 none, 1 top, 2 bottom
    std::string wallpaper;
    int frame = 0; // 0 to 8
    int rules = 0; // 0 to 4
    Colour background = dialogs::kNoColour;
    Colour borderColour = dialogs::kNoColour;
    std::string title;
    bool titleExtended = false;
    // Standard mode: 0 top, 1 bottom. Extended mode: titleHorizontal 0 middle, 1 left, 2 right,
    // and titleVertical 0 top, 1 bottom.
    int titlePlacement = 0;
    int titleHorizontal = 0;
    int titleVertical = 0;
    std::string kept;
    std::string captionKept;
};

// What the number boxes keep of the text typed into them.
// Width or height: 1 to 100 with "%", 1 to 9999 without; anything else, and 0, empties.
std::string sizeRule(const std::string& text, bool percent);
// Checking "%": a number above 100 becomes "100"; anything else stays.
std::string percentCheckedRule(const std::string& text);
// Border: a negative, non-numeric or above-100 text becomes "0".
std::string borderRule(const std::string& text);
// Padding and spacing: a negative or non-numeric text becomes "1" and "2".
std::string paddingRule(const std::string& text);
std::string spacingRule(const std::string& text);

} // namespace designers
