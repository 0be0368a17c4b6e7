#pragma once
// The HTML tag summary: the tag list read from its data file, the description of a tag, the
// jump by initial letter and the texts a tag inserts. Text is Windows-1252 bytes with CR LF or
// LF line ends; any bytes are accepted.
//
// The file alternates entry lines and description lines. An entry line starts with a browser
// code ("0" no mark, "1" Internet Explorer only, "2" Netscape Navigator only) followed by the
// markup the entry inserts, such as "<B></B>" or "<BR>"; the description line after it starts
// with a space. Entries are sorted by tag name, written in upper case.

#include <string>
#include <string_view>
#include <vector>

namespace markup {

enum class TagMark { None, Explorer, Netscape };

struct TagEntry {
    std::string text; // the markup inserted, without the browser code
    TagMark mark = TagMark::None;
};

struct TagSummary {
    std::vector<std::string> lines; // the file's lines, without their line ends
    std::vector<TagEntry> entries;  // one per entry line, in file order
};

// Reads the file's lines and lists its entries. A file of fewer than two lines lists none; an
// empty line, a description line and an entry line with no markup after its code are not
// entries.
TagSummary ReadTagSummary(std::string_view fileText);

// The description of the entry whose markup is entryText: the text after the leading space of
// the description line that follows its entry line. When several entry lines carry the same
// markup the last one wins; an entry without a description line has none.
std::string TagDescription(const std::vector<std::string>& lines, std::string_view entryText);

// The entry the letter jumps to from the selected entry (-1 for none), or -1 when there are no
// entries. The search starts after the selected entry when both it and the next entry begin
// with the letter, otherwise at the first entry, and stops at the first entry whose tag name
// (its first three characters) sorts at or after the letter; it never passes the last entry.
// Pressing the same letter again and again therefore steps through the tags that begin with it
// and comes back to the first of them.
int JumpToLetter(const std::vector<TagEntry>& entries, int selected, char letter);

// What inserting an entry writes: the opening text and, for a tag with an end tag, the closing
// text that goes after the selection. A comment entry ("<!--...") opens with "<!-- " and closes
// with " -->"; otherwise the markup is cut at its second "<" and a single tag has no closing
// text.
struct TagInsertion {
    std::string opening;
    std::string closing;
};
TagInsertion TagInsertionOf(std::string_view entryText);

} // namespace markup
