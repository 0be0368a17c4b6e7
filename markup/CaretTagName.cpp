/*
 * Finds the tag name that the caret stands on in one line of text, and says whether that name is
 * one the context menu offers to edit.
 */
#include "markup/CaretTagName.h"

#include "markup/MarkupText.h"

#include <algorithm>
#include <iterator>

namespace markup {

std::string CaretTagName(std::string_view line, int column) {
    const int length = static_cast<int>(line.size());
    // The column is clamped into the line; in "<td x" at column 2 the run spans 1 to 3 after "<",
    // giving "TD".
    column = std::clamp(column, 0, length);
    auto letterAt = [&](int i) { return isLetter1252(static_cast<unsigned char>(line[i])); };
    int start = column;
    while (start > 0 && letterAt(start - 1))
        --start;
    int end = column;
    while (end < length && letterAt(end))
        ++end;
    if (start == 0 || line[start - 1] != '<')
        return {};
    return upperCase1252(line.substr(start, end - start));
}

bool offersEditTag(std::string_view name) {
    static constexpr std::string_view kEditable[] = {
        "TABLE", "OBJECT", "HR",   "IMG", "MAP",  "APPLET", "BODY",   "TITLE",
        "UL",    "OL",     "MENU", "DL",  "FORM", "INPUT",  "SELECT", "TEXTAREA"};
    return std::find(std::begin(kEditable), std::end(kEditable), name) != std::end(kEditable);
}

} // namespace markup
