#pragma once
// The elements of a page's HEAD. The header elements dialog writes BASE, META, ISINDEX and LINK
// tags, one line each; the page properties command reads the page's TITLE and its Keywords,
// Description and Author META elements, and plans the edits that replace them in place or add
// the missing ones after HEAD or TITLE.

#include "dialogs/HeaderFields.h"

#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// The predefined META forms; Free is the "-----" item.
enum class MetaForm { Free, Refresh, ExtCache, ReplyTo, Expires };

struct HeaderElements {
    // Base page
    std::string url;
    std::string target;
    // Meta page
    std::string metaInfo;
    std::string content;
    std::string name;
    int delay = 20;
    MetaForm form = MetaForm::Free;
    // Link page
    std::string link;
    std::string relation;
    std::string reverseRelation;
    bool styleSheet = false;
    // Isindex page
    std::string action;
    std::string prompt;
};

// What choosing a predefined form puts in the meta information and content boxes.
struct MetaPreset {
    std::string metaInfo;
    std::string content;
};
MetaPreset metaPreset(MetaForm form);

// True when none of the four key fields (URL, meta information, link, action) is filled.
bool nothingToWrite(const HeaderElements& fields);

// The BASE, META, ISINDEX and LINK tags, in that order, of the pages whose key field is filled;
// one tag per entry, without line ends.
std::vector<std::string> buildHeaderElements(const HeaderElements& fields);

// The page's title and the contents of its Keywords, Description and Author META elements. A
// line break inside an element reads as one space; a META element without a quoted CONTENT value
// gives its whole text.
PageHeader readPageHeader(std::string_view document);

// Replace length characters at start with text.
struct TextEdit {
    int start = 0;
    int length = 0;
    std::string text;
};

// The four edits that write header into the page, each planned on the text the previous ones
// leave: the TITLE replaced, or added after the first <HEAD> (at caret when there is no HEAD);
// then the Author, Description and Keywords META elements replaced, or each added on its own
// line directly after </TITLE>, so that new ones end up as keywords, description, author.
std::vector<TextEdit> pageHeaderEdits(std::string_view document, const PageHeader& header,
                                      int caret);

std::string applyEdits(std::string document, const std::vector<TextEdit>& edits);

struct Selection {
    int start = 0;
    int length = 0;
};

// Where the user's selection stands after the edits: moved by what the edits before it gained
// or lost, and grown or shrunk by the edits inside it.
Selection selectionAfterEdits(Selection selection, const std::vector<TextEdit>& edits);

} // namespace dialogs
