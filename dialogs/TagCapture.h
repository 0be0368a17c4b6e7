#pragma once
// Finding the element a tag dialog re-edits inside the user's selection: the selection is
// narrowed to exactly that element and its text becomes the captured tag.

#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// One kind of element: the upper-case text it opens with, and its end, either ">" (the first
// one after the opening text) or its closing tag, which the element includes.
struct ElementMarkers {
    std::string_view opening;
    std::string_view end;
};

inline constexpr ElementMarkers kHorizontalRule{"<HR", ">"};
inline constexpr ElementMarkers kApplet{"<APPLET", "</APPLET>"};
inline constexpr ElementMarkers kObject{"<OBJECT", "</OBJECT>"};
// A list is any of these, whichever opens first, up to the closing tag of its own kind.
inline const std::vector<ElementMarkers> kLists = {
    {"<OL", "</OL>"}, {"<UL", "</UL>"}, {"<DL", "</DL>"}, {"<MENU", "</MENU>"}};

// Where the selection goes and what is captured. An empty captured text means no element was
// found: the selection collapses to a caret at start (the former selection's start, or the
// opening text when only the end was missing) and the dialog makes a new element.
struct Capture {
    int start = 0;
    int length = 0;
    std::string captured;
    bool openingFound = false; // an opening text was there, with or without its end
    std::size_t kind = 0;      // which of the kinds opened first, when one did
};

// Looks for the earliest opening text of kinds in selection (any letter case), which starts at
// selectionStart in the document.
Capture CaptureElement(std::string_view selection, int selectionStart,
                       const std::vector<ElementMarkers>& kinds);

} // namespace dialogs
