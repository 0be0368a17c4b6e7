/*
 * Searches an upper-cased copy of the selection for the earliest opening text among the given
 * kinds, then for that kind's end after it. It reports the span and the text cut from the
 * original-case selection.
 */
#include "dialogs/TagCapture.h"

#include "markup/MarkupText.h"

namespace dialogs {

Capture CaptureElement(std::string_view selection, int selectionStart,
                       const std::vector<ElementMarkers>& kinds) {
    const std::string upper = markup::upperCase1252(selection);
    Capture capture{selectionStart, 0, {}, false, 0};
    std::size_t opening = std::string::npos;
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const std::size_t at = upper.find(kinds[index].opening);
        // An absent kind gives npos, the largest size_t, so it never wins. On a tie the strict <
        // keeps the kind listed first.
        if (at < opening) {
            opening = at;
            capture.kind = index;
        }
    }
    if (opening == std::string::npos)
        return capture;

    const ElementMarkers& kind = kinds[capture.kind];
    capture.openingFound = true;
    capture.start = selectionStart + static_cast<int>(opening);
    // The end is looked for only past the opening text.
    const std::size_t end = upper.find(kind.end, opening + kind.opening.size());
    if (end == std::string::npos)
        return capture;
    // For example, "ab<HR x>" gives opening 2 and end 7, so the length is 7 + 1 - 2 = 6 and the
    // captured text is "<HR x>".
    const std::size_t length = end + kind.end.size() - opening;
    capture.length = static_cast<int>(length);
    capture.captured = std::string(selection.substr(opening, length));
    return capture;
}

} // namespace dialogs
