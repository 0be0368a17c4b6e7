#pragma once
// The undo history of one document window: the ring of its last 32 edits, the typing run the
// newest record is still collecting, and Undo and Redo, which put text back coloured and repair
// the tag and comment boundaries around it.

#include "editor/UndoRing.h"

#include <cstdint>
#include <string_view>

class TMDIChild;

// The kind of keystroke run the current record is still collecting.
enum class TypingRun : std::uint8_t {
    None = 0,
    Backspace = 1,
    Return = 2,
    Delete = 3,
    Insert = 5,    // typing in insert mode
    Overwrite = 6, // typing in overwrite mode
};

class History {
public:
    explicit History(TMDIChild& window) : m_window(window) {}

    // Opens a record for a new edit. A selection ends the typing run and goes into the record
    // (Q and S); it is deleted except for wraps, drags and whole-document transforms. Then P, M
    // and for wraps Q and S are filled as the kind needs, first and second being the first and
    // second text (for a wrap: the opening and closing text).
    UndoRecord& RecordEdit(EditKind kind, std::string_view first = {},
                           std::string_view second = {});

    // The record a typing run or a continued command adds to; nullptr when empty.
    UndoRecord* current() { return m_ring.current(); }

    TypingRun typingRun() const { return m_run; }
    void setTypingRun(TypingRun run) { m_run = run; }
    void endTypingRun() { m_run = TypingRun::None; }

    bool CanUndo() const { return m_ring.canUndo(); }
    bool CanRedo() const { return m_ring.canRedo(); }
    void Undo();
    void Redo();

    void FreeHistory() {
        m_ring.clear();
        m_run = TypingRun::None;
    }
    const UndoRing& ring() const { return m_ring; }

private:
    void takeBack(const UndoRecord& record);
    void applyAgain(const UndoRecord& record);
    void finish();
    // Text edits of Undo and Redo; each leaves the colours as a full scan gives them.
    void remove(int pos, int length);
    void putBack(int pos, std::string_view text);
    void replace(int pos, int length, std::string_view text);
    void moveText(int from, int length, int to);
    void select(int pos, int length);
    void loadWhole(const std::string& text);

    TMDIChild& m_window;
    UndoRing m_ring;
    TypingRun m_run = TypingRun::None;
};
