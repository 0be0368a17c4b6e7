#pragma once
// InsertMarkup: the one way markup reaches a document. It inserts an opening and a closing text
// at the caret (the caret then stands between them) or wraps them around the selection, records
// the edit for undo, remembers it for Repeat Last Command and keeps the colouring right.

#include "editor/UndoRing.h"

#include <string>
#include <string_view>
#include <vector>

class TMDIChild;

// What Repeat Last Command replays: the opening and closing texts of the last remembered
// command, one entry per insertion.
struct RepeatLists {
    std::vector<std::string> openings;
    std::vector<std::string> closings;
    bool empty() const { return openings.empty(); }
    void clear() {
        openings.clear();
        closings.clear();
    }
};

// kind: Insert (1), Wrap (2), ClosingOnly (3) or Replace (12). remember: keep the command for
// Repeat Last Command (in repeat, which may be null when nothing is remembered). newRecord:
// open a new undo record; otherwise the opening text is appended to the current record.
void InsertMarkup(TMDIChild& window, std::string_view opening, std::string_view closing,
                  EditKind kind, bool remember, bool newRecord, RepeatLists* repeat);
