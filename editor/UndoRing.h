#pragma once
// The history of a document's last 32 edits. Records are kept oldest first; `current` is the
// record the next Undo takes back, and `done` says whether it is in effect (it only matters for
// the oldest record: every later record up to `current` is in effect by construction).

#include <deque>
#include <string>

enum class EditKind : int {
    Insert = 1,         // typing run, Tab, inserted markup, paste, import
    Wrap = 2,           // markup wrapped around a selection
    ClosingOnly = 3,    // only a closing text was inserted: nothing to take back
    Backspace = 4,      // backspace run
    Return = 5,         // run of line breaks
    JoinLines = 6,      // backspace at the start of a line
    DeleteRun = 7,      // delete run that could not select the next character
    Block = 8,          // block deletion: Delete, Backspace on a selection, Clear, Cut
    DragMove = 9,       // selected text dragged inside the editor
    DragCopy = 10,      // the same with Ctrl held: a copy
    Replace = 12,       // the selection replaced: paste over a selection, case toggle
    WholeDocument = 13, // whole-document transform
};

struct UndoRecord {
    EditKind kind = EditKind::Insert;
    int mainPos = 0;        // P
    std::string mainText;   // M
    int secondPos = 0;      // Q
    std::string secondText; // S
};

class UndoRing {
public:
    static constexpr int kCapacity = 32;

    // Chooses and clears the record a new edit fills, dropping redoable records, or the oldest
    // record when the ring is full. The returned record is current and in effect.
    UndoRecord& open(EditKind kind);

    bool canUndo() const;
    bool canRedo() const;

    // The record Undo takes back, with the ring moved one step back; nullptr when none.
    const UndoRecord* stepBack();
    // The record Redo applies again, with the ring moved one step forward; nullptr when none.
    const UndoRecord* stepForward();

    // The record a typing run continues; nullptr when the history is empty.
    UndoRecord* current();
    const UndoRecord* current() const;
    bool done() const { return m_done; }
    int count() const { return static_cast<int>(m_records.size()); }

    void clear();

private:
    int newest() const { return count() - 1; }

    std::deque<UndoRecord> m_records; // oldest first
    int m_current = 0;
    bool m_done = false;
};
