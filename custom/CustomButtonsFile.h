#pragma once
// The custom buttons file, quillmark.ini in the user's configuration folder: read once when the
// main window is made, written when the user confirms the configuration dialog.

#include "custom/CustomButton.h"

#include <QString>

namespace custombuttons {

QString filePath();

// LoadCustomButtons: the buttons the file holds; none when it is missing or unreadable.
CustomButtons load(const QString& path);

// SaveCustomButtons: writes the ten slots, keeping what else the file holds. The old file stays
// whole when the write fails; false then.
bool save(const QString& path, const CustomButtons& buttons);

} // namespace custombuttons
