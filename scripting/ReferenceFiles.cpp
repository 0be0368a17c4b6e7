#include "scripting/ReferenceFiles.h"

#include <climits>

namespace scripting {
namespace {

// Walks the lines of a text; a line end is LF, with the CR before it dropped.
class Lines {
public:
    explicit Lines(std::string_view text) : m_rest(text) {}

    bool next(std::string_view& line) {
        if (m_done)
            return false;
        const std::size_t end = m_rest.find('\n');
        if (end == std::string_view::npos) {
            line = m_rest;
            m_done = true;
            if (line.empty())
                return false; // the text ended with a line end
        } else {
            line = m_rest.substr(0, end);
            m_rest.remove_prefix(end + 1);
        }
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return true;
    }

private:
    std::string_view m_rest;
    bool m_done = false;
};

std::size_t indentOf(std::string_view line) {
    const std::size_t first = line.find_first_not_of("\t ");
    return first == std::string_view::npos ? line.size() : first;
}

int clampedDepth(std::size_t depth) {
    return depth > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(depth);
}

} // namespace

ObjectTree parseObjectTree(std::string_view text) {
    ObjectTree tree;
    // The last node met at each depth from 0 to the current one: the parent of a node at depth d
    // is the last node at depth d - 1.
    std::vector<int> lastAtDepth;
    Lines lines(text);
    std::string_view line;
    while (lines.next(line)) {
        const std::size_t depth = indentOf(line);
        if (depth == line.size())
            continue;
        const std::string_view name = line.substr(depth);
        if (depth > lastAtDepth.size()) {
            tree.error = LevelError{clampedDepth(depth), std::string(name)};
            break;
        }
        lastAtDepth.resize(depth);
        const int parent = depth == 0 ? -1 : lastAtDepth.back();
        tree.nodes.push_back({std::string(name), static_cast<int>(depth), parent});
        lastAtDepth.push_back(static_cast<int>(tree.nodes.size()) - 1);
    }
    return tree;
}

std::vector<std::string> sectionEntries(std::string_view text, std::string_view name) {
    std::vector<std::string> entries;
    // No object is nameless, so an empty line never heads a section.
    if (name.empty())
        return entries;
    Lines lines(text);
    std::string_view line;
    bool inSection = false;
    while (lines.next(line)) {
        if (inSection) {
            if (line.empty() || line.front() != ' ')
                break;
            entries.emplace_back(line.substr(1));
        } else {
            inSection = line == name;
        }
    }
    return entries;
}

std::string insertedPath(const std::vector<std::string>& objectNames, std::string_view entry) {
    std::string path;
    for (const std::string& name : objectNames) {
        if (!path.empty())
            path += '.';
        path += name;
    }
    if (!entry.empty()) {
        if (!path.empty())
            path += '.';
        path += entry;
    }
    return path;
}

} // namespace scripting
