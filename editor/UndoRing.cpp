/*
 * Keeps undo records with m_current pointing at one record and m_done telling whether that record
 * is applied; m_current 0 with m_done false means everything is undone. open writes a new record
 * after the applied ones and drops any redoable records. stepBack and stepForward move the pointer
 * and return the record to undo or redo.
 */
#include "editor/UndoRing.h"

UndoRecord& UndoRing::open(EditKind kind) {
    if (m_records.empty()) {
        m_records.emplace_back();
        m_current = 0;
    } else if (m_current == newest() && m_done) {
        if (count() >= kCapacity)
            m_records.pop_front(); // the oldest record silently falls out
        m_records.emplace_back();
        m_current = newest();
    } else {
        // Redoable records exist, or the only record left is undone: fill the next one and
        // dispose of everything after it.
        const int fill = (m_current == 0 && !m_done) ? 0 : m_current + 1;
        m_records.resize(static_cast<std::size_t>(fill) + 1);
        m_current = fill;
    }
    m_done = true;
    UndoRecord& record = m_records[static_cast<std::size_t>(m_current)];
    // Clears a reused slot that still holds a discarded record.
    record = UndoRecord{};
    record.kind = kind;
    return record;
}

bool UndoRing::canUndo() const {
    return !m_records.empty() && (m_current != 0 || m_done);
}

bool UndoRing::canRedo() const {
    return !m_records.empty() && (m_current != newest() || !m_done);
}

const UndoRecord* UndoRing::stepBack() {
    if (!canUndo())
        return nullptr;
    const UndoRecord* record = &m_records[static_cast<std::size_t>(m_current)];
    // Record 0 has nothing below it, so undoing it only clears m_done.
    if (m_current == 0)
        m_done = false;
    else
        --m_current;
    return record;
}

const UndoRecord* UndoRing::stepForward() {
    if (!canRedo())
        return nullptr;
    // Either the undone newest record or the undone record 0 is redone in place.
    if (m_current == newest() || !m_done)
        m_done = true;
    else
        ++m_current;
    return &m_records[static_cast<std::size_t>(m_current)];
}

UndoRecord* UndoRing::current() {
    return m_records.empty() ? nullptr : &m_records[static_cast<std::size_t>(m_current)];
}

const UndoRecord* UndoRing::current() const {
    return m_records.empty() ? nullptr : &m_records[static_cast<std::size_t>(m_current)];
}

void UndoRing::clear() {
    m_records.clear();
    m_current = 0;
    m_done = false;
}
