#pragma once
// Small rules of the application shell that need no window: tab labels, the recent-file list,
// the page template of a new document, its modification stamp, and the caret position text.

#include "dialogs/HeaderFields.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Label of a document's tab: the file name up to its first ".", cut to 8 characters + "~".
std::string tabLabel(std::string_view fileName);

// Puts path first in a most-recent-first list of at most capacity entries; an entry equal to
// path (exact comparison) moves up instead of standing twice.
template <class List, class Path>
void addRecent(List& list, const Path& path, std::size_t capacity) {
    auto found = std::find(list.begin(), list.end(), path);
    if (found != list.end())
        list.erase(found);
    list.insert(list.begin(), path);
    while (static_cast<std::size_t>(list.size()) > capacity)
        list.pop_back();
}

// The date of a page stamp, zero-padded as MM/dd/yy: always 8 characters, the length that
// refreshedStamp recognises, so every stamp the program writes can be refreshed later.
std::string stampDate(int year, int month, int day);

// The 18 lines of a new page; date is today's stampDate.
std::vector<std::string> newPageLines(const PageHeader& header, const std::string& date);

// The replacement of line index 4 when it is a "LAST MODIFIED: " stamp of another day, or an
// empty string when the line stays as it is.
std::string refreshedStamp(const std::vector<std::string>& lines, const std::string& today);

// Status bar panel 0: "Line", line, "Col", column, each right-aligned in six characters.
std::string caretPositionText(const std::string& lineWord, int line, const std::string& colWord,
                              int column);
