#pragma once
// Finding the image map the designer re-edits in the user's selection.

#include "dialogs/TagCapture.h"

#include <string_view>

namespace designers {

// From "<MAP NAME=" (any letter case) through the first ">" after a later "<IMG SRC=": the map
// and the picture that uses it. Without "<MAP NAME=" nothing is captured and the selection
// collapses to its start; with it but without an "<IMG SRC=" and its ">" after it, nothing is
// captured and the selection collapses to a caret at "<MAP NAME=" (openingFound is set).
// selectionStart is where the selection starts in the document.
dialogs::Capture captureMap(std::string_view selection, int selectionStart);

} // namespace designers
