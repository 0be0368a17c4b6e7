#pragma once
// Finding the table the designer re-edits in the user's selection.

#include <string>
#include <string_view>

namespace designers {

// Where the selection goes and what is captured: from "<TABLE" through the first "</TABLE>".
// Nothing is captured when there is no table, when it never ends, or when a second "<TABLE"
// opens before it ends (nested: the designer cannot show that, and says so); the selection then
// collapses to a caret at the table's start, or at the selection's start without one.
struct TableCapture {
    int start = 0;
    int length = 0;
    std::string captured;
    bool nested = false;
};

TableCapture captureTable(std::string_view selection, int selectionStart);

} // namespace designers
