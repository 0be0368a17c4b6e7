#pragma once
// The lists the list dialog writes and re-edits: unordered (with a bullet style, or as a MENU),
// ordered (with a numbering style and a start value) and definition lists; and selected lines
// turned into a list at once.

#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

enum class ListKind { Unordered, Ordered, Definition, Menu };
enum class ListPage { Bullets, Numbers, Hierarchical };
enum class BulletStyle { Disc, Circle, Square, Menu };
enum class NumberStyle { Arabic, LowerAlpha, UpperAlpha, LowerRoman, UpperRoman };

struct ListItem {
    std::string text;       // the item, or the term of a definition list
    std::string definition; // definition lists only
};

struct ListFields {
    ListPage page = ListPage::Bullets;
    BulletStyle bullet = BulletStyle::Disc;
    NumberStyle numbering = NumberStyle::Arabic;
    int start = 1;
    bool compact = false;
    std::vector<ListItem> items = std::vector<ListItem>(1);
};

// The page a new list of the kind starts on, with the menu sample chosen for a MENU.
ListFields newList(ListKind kind);

// Each selected line as an item of a list of the kind, one line per item; a line end at the very
// end of the selection makes no empty item.
std::string selectionToList(std::string_view selection, ListKind kind);

// The fields of a captured list element, from its start tag to its end tag.
ListFields readList(std::string_view captured);

struct ListMarkup {
    std::string startTag; // followed by a line end
    std::vector<std::string> lines;
    std::string endTag;
};
// Re-editing the captured list keeps the attributes of its start tag that the dialog does not
// own for the kind it had or the kind it gets (the item tags are written anew).
ListMarkup buildList(const ListFields& fields, std::string_view captured = {});

} // namespace dialogs
