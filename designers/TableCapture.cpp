/*
 * Locates the first table in the selection and captures it only when it is closed and not nested.
 */
#include "designers/TableCapture.h"

#include "markup/MarkupText.h"

namespace designers {

TableCapture captureTable(std::string_view selection, int selectionStart) {
    TableCapture capture;
    capture.start = selectionStart;
    const std::string upper = markup::upperCase1252(selection);
    const std::size_t open = upper.find("<TABLE");
    if (open == std::string::npos)
        return capture;
    capture.start = selectionStart + static_cast<int>(open);
    const std::size_t end = upper.find("</TABLE>", open);
    const std::size_t next = upper.find("<TABLE", open + 1);
    // Because npos is the largest value, a second opening with no closing tag at all also counts
    // as nested.
    if (next < end) {
        capture.nested = true;
        return capture;
    }
    if (end == std::string::npos)
        return capture;
    // 8 is the length of "</TABLE>": the selection "ab<TABLE></TABLE>" starting at 10 gives start
    // 12 and length 15.
    capture.length = static_cast<int>(end + 8 - open);
    capture.captured = std::string(selection.substr(open, end + 8 - open));
    return capture;
}

} // namespace designers
