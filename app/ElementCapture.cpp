/*
 * Narrows an editor's selection to what a capture function finds in it and returns the captured
 * text. captureElement passes dialogs::CaptureElement as that function.
 */
#include "app/ElementCapture.h"

#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"

std::string captureSelection(TMDIChild& child, const SelectionCapture& capture, bool fromEditTag) {
    DocumentEditor& memo = *child.memo();
    std::string captured;
    // With no selection, nothing is captured, the selection stays as it is and the result is
    // empty.
    if (memo.SelLength() > 0) {
        const dialogs::Capture found = capture(memo.SelText(), memo.SelStart());
        memo.SetSelStart(found.start);
        memo.SetSelLength(found.length);
        captured = found.captured;
    }
    // EndUpdate runs even when nothing was selected.
    if (fromEditTag)
        memo.EndUpdate();
    return captured;
}

std::string captureElement(TMDIChild& child, const std::vector<dialogs::ElementMarkers>& kinds,
                           bool fromEditTag) {
    return captureSelection(
        child,
        [&kinds](std::string_view selection, int start) {
            return dialogs::CaptureElement(selection, start, kinds);
        },
        fromEditTag);
}
