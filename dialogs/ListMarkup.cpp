/*
 * Turns list markup into the list dialog's fields and back. readList finds the kind from the
 * captured start tag, reads its attributes from a copy packed without blanks or quotes, and cuts
 * the items out at LI, DT and DD tags while stepping over a nested list. buildList writes the
 * start tag the chosen page calls for, adds back the captured attributes the dialog owns for
 * neither the old nor the new kind, and writes each item as an indented line. selectionToList
 * makes a list straight from selected lines, and newList gives the fields a new list of a kind
 * starts with.
 */
#include "dialogs/ListMarkup.h"

#include "dialogs/AttributeReader.h"
#include "dialogs/KeptAttributes.h"
#include "markup/IdentifierText.h"
#include "markup/MarkupText.h"

#include <algorithm>
#include <array>

namespace dialogs {
namespace {

// Lists are written with CR LF, and selectionToList cuts the selection only at CR LF.
constexpr std::string_view kLineEnd = "\r\n";

std::string_view tagName(ListKind kind) {
    switch (kind) {
    case ListKind::Unordered:
        return "UL";
    case ListKind::Ordered:
        return "OL";
    case ListKind::Definition:
        return "DL";
    case ListKind::Menu:
        return "MENU";
    }
    return "UL";
}

// The kind whose start tag opens the captured text.
ListKind kindOf(const std::string& upper) {
    // The upper-cased text is compared with < and the name for that many bytes, so <ol type=a>
    // reads as Ordered; text that opens with none of them is taken as Unordered.
    for (ListKind kind :
         {ListKind::Ordered, ListKind::Unordered, ListKind::Definition, ListKind::Menu})
        if (upper.compare(0, tagName(kind).size() + 1, "<" + std::string(tagName(kind))) == 0)
            return kind;
    return ListKind::Unordered;
}

// The attributes the dialog reads and writes on a list of the kind.
std::vector<std::string_view> ownedAttributes(ListKind kind) {
    switch (kind) {
    case ListKind::Unordered:
        return {"TYPE", "COMPACT"};
    case ListKind::Ordered:
        return {"TYPE", "START"};
    case ListKind::Definition:
        return {"COMPACT"};
    case ListKind::Menu:
        // A MENU owns no attribute, so every attribute of a captured MENU is kept while it stays a
        // MENU.
        return {};
    }
    return {};
}

ListKind builtKind(const ListFields& fields) {
    switch (fields.page) {
    case ListPage::Bullets:
        // A MENU is a bullet style of the Bullets page, not a page of its own.
        return fields.bullet == BulletStyle::Menu ? ListKind::Menu : ListKind::Unordered;
    case ListPage::Numbers:
        return ListKind::Ordered;
    case ListPage::Hierarchical:
        return ListKind::Definition;
    }
    return ListKind::Unordered;
}

// What a re-edited list's start tag keeps: the attributes the dialog owns neither for the kind
// the list had (what it read) nor for the kind it gets (what it writes), so that START goes
// when an ordered list becomes a bulleted one but COMPACT stays on an ordered list.
std::vector<std::string_view> ownedOnReEdit(std::string_view captured, const ListFields& fields) {
    // The old kind comes from the first six bytes, more than the longest name compared, <MENU. For
    // an OL turned into a UL this owns TYPE, COMPACT and START, so START is dropped.
    std::vector<std::string_view> owned = ownedAttributes(builtKind(fields));
    for (std::string_view name :
         ownedAttributes(kindOf(markup::upperCase1252(captured.substr(0, 6)))))
        if (std::find(owned.begin(), owned.end(), name) == owned.end())
            owned.push_back(name);
    return owned;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The attributes without blanks outside quotes and without the quotes themselves, so that
// TYPE = "square" reads as TYPE=square.
std::string packedAttributes(std::string_view attributes) {
    std::string packed = markup::RemoveSpacesOutsideQuotes(attributes);
    packed.erase(std::remove(packed.begin(), packed.end(), '"'), packed.end());
    return packed;
}

// Where a piece of a list that starts at begin ends: at the next stop tag, except that a nested
// list opening before it carries the piece past that list's first end tag; at the list's end tag
// when no stop tag follows. stopFound tells whether another piece starts there.
std::size_t pieceEnd(const std::string& upper, std::size_t begin, std::string_view stop,
                     std::string_view listEnd, bool& stopFound) {
    // Only the first of UL, OL, DL and MENU, in that order, that opens as a bare tag before the
    // stop is looked at; the piece is carried past its first end tag. For <LI>a<UL><LI>b</UL><LI>c
    // the first piece runs past </UL> to the second outer LI.
    std::size_t searchFrom = begin;
    std::size_t next = upper.find(stop, begin);
    for (std::string_view nested : {"UL", "OL", "DL", "MENU"}) {
        const std::size_t opening = upper.find("<" + std::string(nested) + ">", begin);
        // A nested list that opens after the stop belongs to a later piece.
        if (opening == std::string::npos || (next != std::string::npos && opening > next))
            continue;
        const std::string closing = "</" + std::string(nested) + ">";
        const std::size_t closed = upper.find(closing, opening);
        // With no end tag for the nested list, the stop found before it stands.
        if (closed != std::string::npos) {
            searchFrom = closed + closing.size();
            next = upper.find(stop, searchFrom);
        }
        break;
    }
    stopFound = next != std::string::npos;
    if (stopFound)
        return next;
    // With no stop, the piece ends at the list's end tag, or at the end of the text when that is
    // missing too.
    const std::size_t end = upper.find(listEnd, searchFrom);
    return end == std::string::npos ? upper.size() : end;
}

std::vector<ListItem> readItems(std::string_view captured, const std::string& upper,
                                ListKind kind) {
    // The end tag of the outer kind, such as </OL>, bounds the last item.
    const std::string listEnd = "</" + std::string(tagName(kind)) + ">";
    std::vector<ListItem> items;
    if (kind == ListKind::Definition) {
        // Each DT starts an item whose term runs to the next DD; its definition runs from there to
        // the next DT, which starts the next item. A DT with no DD after it gives an item with an
        // empty definition and ends the reading.
        for (std::size_t term = upper.find("<DT>"); term != std::string::npos;) {
            bool more = false;
            const std::size_t begin = term + 4;
            const std::size_t dd = pieceEnd(upper, begin, "<DD>", listEnd, more);
            // Items are cut from captured at positions found in upper, so they keep their letter
            // case.
            ListItem item{JoinLines(captured.substr(begin, dd - begin)), {}};
            term = std::string::npos;
            if (more) {
                const std::size_t definition = dd + 4;
                const std::size_t end = pieceEnd(upper, definition, "<DT>", listEnd, more);
                item.definition = JoinLines(captured.substr(definition, end - definition));
                if (more)
                    term = end;
            }
            items.push_back(std::move(item));
        }
        return items;
    }
    // Each LI runs to the next LI outside a nested list, or to the list's end tag.
    for (std::size_t li = upper.find("<LI>"); li != std::string::npos;) {
        bool more = false;
        const std::size_t begin = li + 4;
        const std::size_t end = pieceEnd(upper, begin, "<LI>", listEnd, more);
        items.push_back({JoinLines(captured.substr(begin, end - begin)), {}});
        li = more ? end : std::string::npos;
    }
    return items;
}

} // namespace

ListFields newList(ListKind kind) {
    ListFields fields;
    if (kind == ListKind::Ordered)
        fields.page = ListPage::Numbers;
    else if (kind == ListKind::Definition)
        fields.page = ListPage::Hierarchical;
    else if (kind == ListKind::Menu)
        fields.bullet = BulletStyle::Menu;
    return fields;
}

std::string selectionToList(std::string_view selection, ListKind kind) {
    const std::string name(tagName(kind));
    const std::string prefix = kind == ListKind::Definition ? "  <DD><DT>" : "  <LI>";
    std::string list = "<" + name + ">" + std::string(kLineEnd);
    // Dropping one final CR LF keeps the selection a CR LF b CR LF from making an empty third
    // item: it gives two LI lines.
    if (selection.size() >= kLineEnd.size() &&
        selection.substr(selection.size() - kLineEnd.size()) == kLineEnd)
        selection.remove_suffix(kLineEnd.size());
    // An empty selection still gives one empty item, since the loop writes before it checks for
    // the end.
    for (std::size_t start = 0;;) {
        const std::size_t end = selection.find(kLineEnd, start);
        list += prefix;
        // With no further CR LF, npos takes the rest of the selection.
        list += selection.substr(start, end == std::string_view::npos ? end : end - start);
        list += kLineEnd;
        if (end == std::string_view::npos)
            break;
        start = end + kLineEnd.size();
    }
    return list + "</" + name + ">";
}

ListFields readList(std::string_view captured) {
    const std::string upper = markup::upperCase1252(captured);
    const ListKind kind = kindOf(upper);
    ListFields fields = newList(kind);
    // afterName is clamped to the text, so a capture shorter than its name gives empty attributes
    // rather than reading past the end.
    const std::size_t afterName = std::min(tagName(kind).size() + 1, captured.size());
    const std::size_t close = captured.find('>', afterName);
    // Without a > the attributes run to the end of the capture.
    const std::string_view attributes =
        captured.substr(afterName, close == std::string_view::npos ? close : close - afterName);
    const std::string upperAttributes = markup::upperCase1252(attributes);
    if (kind == ListKind::Ordered) {
        // Any negative result gives a start of 1.
        const int start = ReadAttrNumber("START=", attributes);
        fields.start = start < 0 ? 1 : start;
        // The numbering style is told by letter case: TYPE=a against TYPE=A.
        const std::string packed = packedAttributes(attributes);
        constexpr std::array<std::pair<std::string_view, NumberStyle>, 4> styles = {
            {{"TYPE=a", NumberStyle::LowerAlpha},
             {"TYPE=A", NumberStyle::UpperAlpha},
             {"TYPE=i", NumberStyle::LowerRoman},
             {"TYPE=I", NumberStyle::UpperRoman}}};
        // The first style found wins; with none, the Arabic numbering of newList stays.
        for (const auto& [written, style] : styles)
            if (contains(packed, written)) {
                fields.numbering = style;
                break;
            }
    } else if (kind == ListKind::Unordered || kind == ListKind::Definition) {
        // COMPACT is found anywhere in the upper-cased attributes, with or without a value.
        fields.compact = contains(upperAttributes, "COMPACT");
        // Bullet types are matched without letter case, unlike the numbering styles; with none of
        // them, the Disc of newList stays.
        const std::string packed = markup::upperCase1252(packedAttributes(attributes));
        if (kind == ListKind::Unordered) {
            if (contains(packed, "TYPE=CIRCLE"))
                fields.bullet = BulletStyle::Circle;
            else if (contains(packed, "TYPE=SQUARE"))
                fields.bullet = BulletStyle::Square;
            else if (contains(packed, "TYPE=DISC"))
                fields.bullet = BulletStyle::Disc;
        }
    }
    std::vector<ListItem> items = readItems(captured, upper, kind);
    // A list with no items found keeps the one empty item of ListFields, so the dialog still has
    // an item to show.
    if (!items.empty())
        fields.items = std::move(items);
    return fields;
}

ListMarkup buildList(const ListFields& fields, std::string_view captured) {
    ListMarkup markup;
    switch (fields.page) {
    case ListPage::Bullets:
        if (fields.bullet == BulletStyle::Menu) {
            markup.startTag = "<MENU>";
            markup.endTag = "</MENU>";
            break;
        }
        // TYPE=DISC is written for every style other than Circle and Square, so a UL start tag
        // always carries a TYPE.
        markup.startTag = std::string("<UL") + (fields.compact ? " COMPACT" : "") +
                          (fields.bullet == BulletStyle::Circle   ? " TYPE=CIRCLE"
                           : fields.bullet == BulletStyle::Square ? " TYPE=SQUARE"
                                                                  : " TYPE=DISC") +
                          ">";
        markup.endTag = "</UL>";
        break;
    case ListPage::Numbers: {
        // The table follows NumberStyle's order, so Arabic writes no TYPE and LowerAlpha writes
        // TYPE=a; a start of 5 adds START=5, while 1 writes none.
        static constexpr std::array<std::string_view, 5> types = {"", " TYPE=a", " TYPE=A",
                                                                  " TYPE=i", " TYPE=I"};
        markup.startTag = "<OL" + std::string(types[static_cast<std::size_t>(fields.numbering)]) +
                          (fields.start != 1 ? " START=" + std::to_string(fields.start) : "") + ">";
        markup.endTag = "</OL>";
        break;
    }
    case ListPage::Hierarchical:
        markup.startTag = std::string("<DL") + (fields.compact ? " COMPACT" : "") + ">";
        markup.endTag = "</DL>";
        break;
    }
    // Kept attributes go after the ones just written: re-editing <UL CLASS=x TYPE=SQUARE> as a
    // circle list gives <UL TYPE=CIRCLE CLASS=x>. An empty capture adds nothing.
    markup.startTag =
        WithKeptAttributes(markup.startTag, captured, ownedOnReEdit(captured, fields));
    // Each item is one line; in a definition list the definition follows its term on the same
    // line.
    for (const ListItem& item : fields.items)
        markup.lines.push_back(fields.page == ListPage::Hierarchical
                                   ? "  <DT>" + item.text + "<DD>" + item.definition
                                   : "  <LI>" + item.text);
    return markup;
}

} // namespace dialogs
