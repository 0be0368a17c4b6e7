#include "dialogs/TagCapture.h"

#include "markup/MarkupText.h"

namespace dialogs {

Capture CaptureElement(std::string_view selection, int selectionStart,
                       const std::vector<ElementMarkers>& kinds) {
    const std::string upper = markup::upperCase1252(selection);
    const ElementMarkers* kind = nullptr;
    std::size_t opening = std::string::npos;
    for (const ElementMarkers& candidate : kinds) {
        const std::size_t at = upper.find(candidate.opening);
        if (at < opening) {
            opening = at;
            kind = &candidate;
        }
    }
    if (!kind)
        return Capture{selectionStart, 0, {}};

    const int start = selectionStart + static_cast<int>(opening);
    const std::size_t end = upper.find(kind->end, opening + kind->opening.size());
    if (end == std::string::npos)
        return Capture{start, 0, {}};
    const std::size_t length = end + kind->end.size() - opening;
    return Capture{start, static_cast<int>(length), std::string(selection.substr(opening, length))};
}

} // namespace dialogs
