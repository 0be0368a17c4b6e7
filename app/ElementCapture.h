#pragma once
// The first step of the launchers of the dialogs that re-edit an element.

#include "dialogs/TagCapture.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TMDIChild;

// Finds what a dialog re-edits in the selected text, which starts at selectionStart.
using SelectionCapture =
    std::function<dialogs::Capture(std::string_view selection, int selectionStart)>;

// Narrows the selection of child to what capture finds in it and returns its text, or collapses
// the selection where capture says and returns nothing. fromEditTag: the edit-tag command held
// the editor's drawing, which resumes once the selection is narrowed.
std::string captureSelection(TMDIChild& child, const SelectionCapture& capture, bool fromEditTag);

// captureSelection for the first element of kinds.
std::string captureElement(TMDIChild& child, const std::vector<dialogs::ElementMarkers>& kinds,
                           bool fromEditTag);
