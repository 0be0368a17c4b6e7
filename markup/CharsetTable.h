#pragma once
// The special characters grid: 6 columns by 16 rows of characters that HTML writes as character
// references, and the reference each cell gives. Text is Windows-1252 bytes.

#include <string>
#include <string_view>

namespace markup {

constexpr int kCharsetColumns = 6;
constexpr int kCharsetRows = 16;

// The text shown in a cell (one character, or "tm" for the trade mark).
std::string CharsetCellText(int row, int column);

// The reference chosen by the first character of a cell's text; empty when there is none.
std::string_view CellReference(std::string_view cellText);

} // namespace markup
