/*
 * Keeps at most MaxPages locations and an index to the current one. Visit cuts off whatever lies
 * ahead of that index, back and forward only move the index, and the scroll saved in each entry is
 * what a return restores.
 */
#include "preview/PageHistory.h"

namespace preview {

void PageHistory::visit(const std::string& location) {
    // In A B C after going back to A, visiting D erases B and C and leaves A D with D current.
    if (!m_entries.empty())
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(m_current) + 1,
                        m_entries.end());
    m_entries.push_back({location, 0});
    // Adding a sixth entry drops the oldest, and current ends up on the newest.
    if (m_entries.size() > MaxPages)
        m_entries.erase(m_entries.begin());
    m_current = m_entries.size() - 1;
}

const HistoryEntry* PageHistory::back() {
    if (!canGoBack())
        return nullptr;
    --m_current;
    return &m_entries[m_current];
}

const HistoryEntry* PageHistory::forward() {
    if (!canGoForward())
        return nullptr;
    ++m_current;
    return &m_entries[m_current];
}

const HistoryEntry* PageHistory::current() const {
    return m_entries.empty() ? nullptr : &m_entries[m_current];
}

void PageHistory::setCurrentScroll(int scroll) {
    if (!m_entries.empty())
        m_entries[m_current].scroll = scroll;
}

bool PageHistory::contains(const std::string& location) const {
    for (const auto& entry : m_entries)
        if (entry.location == location)
            return true;
    return false;
}

void PageHistory::clear() {
    m_entries.clear();
    m_current = 0;
}

} // namespace preview
