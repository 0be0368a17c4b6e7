#pragma once
// The system colour dialog, shared by every command and dialog that lets the user pick a colour.

#include "editor/CharFormat.h"

#include <optional>

class QWidget;

// Shows the colour dialog preset with the given colour (when there is one); the colour chosen
// on OK, nothing on Cancel.
std::optional<Colour> chooseColour(QWidget* parent, std::optional<Colour> preset);
