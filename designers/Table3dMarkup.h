#pragma once
// The 3D table: a fixed table that draws a coloured frame with a drop shadow around a block of
// text, and the rule that sends a selection holding one whole table to the designer instead.

#include "dialogs/ColourHex.h"

#include <string>
#include <string_view>
#include <vector>

namespace designers {

struct Table3dFields {
    std::vector<std::string> lines; // the text, line by line
    std::string family;
    std::string size = "3"; // 1 to 7
    Colour text = rgb(0xFF, 0xFF, 0xFF);
    Colour table = rgb(0, 0, 0xFF);
    Colour shadow = rgb(0x80, 0x80, 0x80);
};

// The size as written: "1" to "7", anything else "3".
std::string table3dSize(std::string_view size);

// The whole table, every line ending with CR LF.
std::string buildTable3d(const Table3dFields& fields);

// Whether the selection holds exactly one whole table (one "<TABLE", and its "</TABLE>").
bool holdsOneWholeTable(std::string_view selection);

} // namespace designers
