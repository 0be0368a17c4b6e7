#pragma once
// The entries of the open project in list order, with the rules that keep them sound: no two
// entries with the same name and folder, only accepted file types, at most one main file.
//
// Paths are byte strings as the file system names them (no conversion), so that a project file
// written here names exactly the files it was made from.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace project {

struct ProjectEntry {
    std::string name;   // file name with extension, no folder
    std::string folder; // folder part of the full path, ending in "/"
    std::string date;   // last-modification date when the entry was made, short date text
    std::string size;   // size in bytes when the entry was made, decimal; "0" when unknown
    bool main = false;

    std::string fullPath() const { return folder + name; }
};

// Splits a full path at its last "/": the folder keeps the "/", the name is the rest.
ProjectEntry entryForPath(std::string_view path, std::string date, std::string size);

// Path equality without regard to letter case (ASCII letters; other bytes compare exactly).
bool samePathIgnoringCase(std::string_view a, std::string_view b);

enum class AddResult { Added, Duplicate, NotAccepted };

// Columns of the manager's list, in display order.
enum class Column { Name, Path, Date, Size };

class ProjectList {
public:
    using AcceptFn = std::function<bool(std::string_view name)>;

    explicit ProjectList(AcceptFn accepted) : m_accepted(std::move(accepted)) {}

    // The duplicate test comes first, then the type test; a refused entry changes nothing.
    AddResult add(ProjectEntry entry);
    bool accepts(std::string_view name) const { return m_accepted(name); }
    void remove(int position);
    void clear() { m_entries.clear(); }

    // Gives the main mark to one entry (any other loses it); -1 removes the mark.
    void setMain(int position);
    // Position of the entry with the main mark, or -1.
    int mainIndex() const;

    // First entry whose full path equals path exactly, or -1.
    int indexOf(std::string_view path) const;
    // Some entry's full path equals path, ignoring letter case.
    bool IsProjectDocument(std::string_view path) const;

    // Ascending by one column; entries that compare equal keep their order. The main mark
    // travels with its entry.
    void sortBy(Column column);

    const std::vector<ProjectEntry>& entries() const { return m_entries; }
    int count() const { return static_cast<int>(m_entries.size()); }
    bool empty() const { return m_entries.empty(); }

private:
    bool valid(int position) const { return position >= 0 && position < count(); }

    AcceptFn m_accepted;
    std::vector<ProjectEntry> m_entries;
};

} // namespace project
