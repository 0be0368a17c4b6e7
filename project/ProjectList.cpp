/*
 * Keeps the project's entries in a vector in list order and enforces their rules at insertion: an
 * entry is refused when one with the same name and folder already exists (compared byte for byte),
 * or when the accepting function given at construction rejects its name. The main mark is a flag
 * inside each entry, so setMain rewrites every flag and sorting carries the mark along with its
 * entry. The case-insensitive comparison folds only ASCII letters; it serves both the path lookup
 * and the text sort keys.
 */
#include "project/ProjectList.h"

#include <algorithm>

namespace project {

namespace {

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Negative, zero or positive, as a case-insensitive text comparison.
int compareIgnoringCase(std::string_view a, std::string_view b) {
    // Compares over the common length first; when that prefix matches, the shorter text sorts
    // first. Example: "ABc" against "abd" gives -1 at the third byte, and "ab" against "abc" gives
    // -1 from the lengths.
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The cast to unsigned char makes bytes above 127 sort after ASCII rather than as negative
        // chars.
        const auto x = static_cast<unsigned char>(lowerAscii(a[i]));
        const auto y = static_cast<unsigned char>(lowerAscii(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The size texts are the program's own decimal numbers; anything else counts as 0.
unsigned long long sizeValue(const std::string& text) {
    unsigned long long value = 0;
    for (char c : text) {
        // An empty text leaves the loop at once with 0; "12a" returns 0 at the 'a'.
        if (c < '0' || c > '9')
            return 0;
        // Before each step the value must still allow value * 10 + 9 without wrapping; past that
        // bound the result saturates at the largest value, so a huge size sorts last rather than
        // wrapping to a small number.
        if (value > (~0ULL - 9) / 10)
            return ~0ULL;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

} // namespace

ProjectEntry entryForPath(std::string_view path, std::string date, std::string size) {
    const std::size_t slash = path.find_last_of('/');
    ProjectEntry entry;
    // Example: "/home/a/b.txt" gives folder "/home/a/" and name "b.txt"; "b.txt" with no slash
    // gives folder "" and name "b.txt".
    entry.folder = std::string(slash == std::string_view::npos ? "" : path.substr(0, slash + 1));
    entry.name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    entry.date = std::move(date);
    // An empty size becomes "0", keeping the "0 when unknown" rule of the size field.
    entry.size = size.empty() ? "0" : std::move(size);
    return entry;
}

bool samePathIgnoringCase(std::string_view a, std::string_view b) {
    return compareIgnoringCase(a, b) == 0;
}

AddResult ProjectList::add(ProjectEntry entry) {
    for (const ProjectEntry& existing : m_entries)
        if (existing.name == entry.name && existing.folder == entry.folder)
            return AddResult::Duplicate;
    if (!m_accepted(entry.name))
        return AddResult::NotAccepted;
    // A new entry never brings a main mark with it; only setMain sets one.
    entry.main = false;
    m_entries.push_back(std::move(entry));
    return AddResult::Added;
}

void ProjectList::remove(int position) {
    if (valid(position))
        m_entries.erase(m_entries.begin() + position);
}

void ProjectList::setMain(int position) {
    // Rewrites every flag, so -1 or any position outside the list leaves no entry marked.
    for (int i = 0; i < count(); ++i)
        m_entries[static_cast<std::size_t>(i)].main = i == position;
}

int ProjectList::mainIndex() const {
    for (int i = 0; i < count(); ++i)
        if (m_entries[static_cast<std::size_t>(i)].main)
            return i;
    return -1;
}

int ProjectList::indexOf(std::string_view path) const {
    for (int i = 0; i < count(); ++i)
        if (m_entries[static_cast<std::size_t>(i)].fullPath() == path)
            return i;
    return -1;
}

bool ProjectList::IsProjectDocument(std::string_view path) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const ProjectEntry& entry) {
        return samePathIgnoringCase(entry.fullPath(), path);
    });
}

void ProjectList::sortBy(Column column) {
    auto less = [column](const ProjectEntry& a, const ProjectEntry& b) {
        switch (column) {
        case Column::Name:
            return compareIgnoringCase(a.name, b.name) < 0;
        case Column::Path:
            return compareIgnoringCase(a.folder, b.folder) < 0;
        case Column::Date:
            return compareIgnoringCase(a.date, b.date) < 0;
        case Column::Size:
            // Sizes compare as numbers, so "9" sorts before "10"; the other columns compare as
            // text.
            return sizeValue(a.size) < sizeValue(b.size);
        }
        return false;
    };
    // stable_sort keeps entries with equal keys in their previous order.
    std::stable_sort(m_entries.begin(), m_entries.end(), less);
}

} // namespace project
