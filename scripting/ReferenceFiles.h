#pragma once
// The JavaScript reference lists: the object tree, the methods and events of each object, and
// the dotted path the reference browser writes into a page. Text is Windows-1252 bytes with CR LF
// or LF line ends; any bytes are accepted.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scripting {

// One object of the tree. parent is the index of the enclosing object in the tree's nodes, or
// -1 for a top-level object; a parent always comes before its children.
struct ReferenceNode {
    std::string name;
    int depth = 0;
    int parent = -1;
};

// A line that goes more than one level deeper than the line before it.
struct LevelError {
    int depth = 0;
    std::string name;
};

struct ObjectTree {
    std::vector<ReferenceNode> nodes;
    // Set when a line was too deep; the nodes are those of the lines before it.
    std::optional<LevelError> error;
};

// One object per line; the number of tabs or blanks that start a line is the object's depth,
// the rest of the line its name. Empty lines are skipped. The first object must be at depth 0.
ObjectTree parseObjectTree(std::string_view text);

// The entries of the first section headed by a line equal to name: the lines after the heading
// that begin with a blank, each without that blank, up to the first line that does not begin
// with one. No section (or an empty name) gives no entries.
std::vector<std::string> sectionEntries(std::string_view text, std::string_view name);

// The names from the top-level object down to the chosen object, each followed by ".", then the
// entry; without an entry the path ends with the object's name.
std::string insertedPath(const std::vector<std::string>& objectNames, std::string_view entry);

} // namespace scripting
