#pragma once
// The first step of the launchers of the dialogs that re-edit an element.

#include "dialogs/TagCapture.h"

#include <string>
#include <vector>

class TMDIChild;

// Narrows the selection of child to the first element of kinds in it and returns its text, or
// collapses the selection and returns nothing when there is none. fromEditTag: the edit-tag
// command held the editor's drawing, which resumes once the selection is narrowed.
std::string captureElement(TMDIChild& child, const std::vector<dialogs::ElementMarkers>& kinds,
                           bool fromEditTag);
