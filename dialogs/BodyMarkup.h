#pragma once
// The BODY start tag a page's body dialog edits: its fields, the two default colour sets, the
// fields read back from the page's tag, and the tag written from them.

#include "editor/CharFormat.h"

#include <string>
#include <string_view>

namespace dialogs {

// Whose default colours the page starts from.
enum class BodyColours { Navigator, Explorer };

struct BodyFields {
    std::string image;
    Colour background = rgb(255, 255, 255);
    Colour text = rgb(0, 0, 0);
    Colour link = rgb(0, 0, 128);
    Colour activeLink = rgb(255, 0, 0);
    Colour visitedLink = rgb(128, 0, 128);
    std::string leftMargin = "10";
    std::string topMargin = "20";
    bool fixedBackground = false;
    bool scrollBar = true;
    std::string onLoad;
    std::string onUnload;
};

BodyFields defaultBody(BodyColours colours);

// Moves the background and link colours that are one set's defaults to the other set's;
// colours the user chose stay.
void switchBodyColours(BodyFields& fields, BodyColours to);

// The page's BODY start tag with its lines joined by spaces; empty when the page has none, or
// only a bare <BODY> with nothing to read.
std::string pageBodyTag(std::string_view page);

// The fields of the page's BODY start tag, its lines already joined.
BodyFields readBody(std::string_view tag);

// <BODY BGCOLOR="#FFFFFF" TEXT="#000000" LINK="#000080" VLINK="#800080" ALINK="#FF0000">.
// Replacing the page's tag captured keeps the attributes of it that the dialog does not own
// (id, class, style, lang, other handlers), after these.
std::string buildBody(const BodyFields& fields, std::string_view captured = {});

// The small page the dialog previews the colours with.
std::string bodyPreviewPage(const BodyFields& fields, std::string_view normalText,
                            std::string_view link, std::string_view activeLink,
                            std::string_view visitedLink);

} // namespace dialogs
