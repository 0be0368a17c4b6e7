#pragma once
// The pages a view has shown, with back and forward through them. Only the last few pages are
// kept; visiting a page after going back drops the pages ahead, as a browser does.

#include <cstddef>
#include <string>
#include <vector>

namespace preview {

struct HistoryEntry {
    std::string location;
    int scroll = 0;
};

class PageHistory {
public:
    static constexpr std::size_t MaxPages = 5;

    void visit(const std::string& location);
    bool canGoBack() const { return m_current > 0; }
    bool canGoForward() const { return m_current + 1 < m_entries.size(); }
    // Move through the history; return the entry now current, or nullptr when there is none.
    const HistoryEntry* back();
    const HistoryEntry* forward();
    const HistoryEntry* current() const;
    // Remember where the current page was scrolled to, so going back returns there.
    void setCurrentScroll(int scroll);
    std::size_t size() const { return m_entries.size(); }
    bool contains(const std::string& location) const;
    void clear();

private:
    std::vector<HistoryEntry> m_entries;
    std::size_t m_current = 0;
};

} // namespace preview
