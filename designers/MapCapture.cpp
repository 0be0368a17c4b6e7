/*
 * Finds the image map and its picture in a selection by searching an upper-cased copy, then cuts
 * the capture from the original text at the same offsets, so the captured tag keeps its own letter
 * case.
 */
#include "designers/MapCapture.h"

#include "markup/MarkupText.h"

namespace designers {

dialogs::Capture captureMap(std::string_view selection, int selectionStart) {
    dialogs::Capture capture;
    capture.start = selectionStart;
    const std::string upper = markup::upperCase1252(selection);
    const std::size_t map = upper.find("<MAP NAME=");
    if (map == std::string::npos)
        return capture;
    capture.openingFound = true;
    capture.start = selectionStart + static_cast<int>(map);
    // The picture is searched for only after the map's start, so an IMG that comes before the map
    // is never taken.
    const std::size_t image = upper.find("<IMG SRC=", map);
    if (image == std::string::npos)
        return capture;
    const std::size_t end = upper.find('>', image);
    if (end == std::string::npos)
        return capture;
    capture.length = static_cast<int>(end + 1 - map);
    capture.captured = std::string(selection.substr(map, end + 1 - map));
    return capture;
}

} // namespace designers
