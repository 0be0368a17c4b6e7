#pragma once
// The ten custom buttons in the custom buttons file: one section per slot, "Button1" to
// "Button10", with the keys "Hint", "Shortcut", "Icon", "Content" and "ContentEnd" (the
// StringTable names them). Contents are kept in comma-text form.

#include "custom/CustomButton.h"
#include "custom/IniFile.h"

// The slots up to the first section without a hint; the others stay free.
CustomButtons readCustomButtons(const IniFile& file);

// Writes all ten sections with all five keys; free slots get an empty hint.
void writeCustomButtons(IniFile& file, const CustomButtons& buttons);
