/*
 * Turns a cell of the 6-by-16 special characters grid into its shown text through a row-major
 * table of codes, and turns a cell's text back into the reference to insert. The space,
 * markup-sensitive and "tm" cells get fixed references here, and every other cell goes to
 * CharacterReference by its first character.
 */
#include "markup/CharsetTable.h"

#include "markup/CharacterConversion.h"

#include <array>

namespace markup {
namespace {

// Cell codes row by row; 0 marks the trade mark cell, shown as "tm".
constexpr std::array<unsigned char, kCharsetColumns* kCharsetRows> kCells = {
    ' ', '<', '>', '&', '"', 193, //
    194, 192, 197, 195, 196, 199, //
    208, 201, 202, 200, 203, 205, //
    206, 204, 207, 209, 211, 212, //
    210, 216, 213, 214, 222, 218, //
    219, 217, 220, 221, 225, 226, //
    230, 224, 229, 227, 228, 231, //
    233, 234, 232, 240, 235, 237, //
    238, 236, 239, 241, 243, 244, //
    242, 248, 245, 246, 223, 254, //
    250, 251, 249, 252, 253, 255, //
    198, 174, 169, 0,   163, 171, //
    187, 177, 176, 162, 164, 165, //
    186, 185, 178, 179, 170, 167, //
    188, 189, 190, 181, 182, 166, //
    161, 191, 183, 168, 180, 184, //
};

} // namespace

std::string CharsetCellText(int row, int column) {
    // An out-of-range row or column gives an empty text, which CellReference in turn maps to an
    // empty reference.
    if (row < 0 || row >= kCharsetRows || column < 0 || column >= kCharsetColumns)
        return {};
    // Row-major index: row 2, column 3 reads entry 2 * 6 + 3 = 15.
    const unsigned char code = kCells[static_cast<std::size_t>(row * kCharsetColumns + column)];
    return code == 0 ? std::string("tm") : std::string(1, static_cast<char>(code));
}

std::string_view CellReference(std::string_view cellText) {
    if (cellText.empty())
        return {};
    switch (cellText[0]) {
    case ' ':
        return "&#160;";
    case '"':
        return "&quot;";
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    // Only the trade mark cell's "tm" starts with 't', since no other cell in the table holds that
    // code.
    case 't':
        return "&#153;";
    default:
        return CharacterReference(static_cast<unsigned char>(cellText[0]));
    }
}

} // namespace markup
