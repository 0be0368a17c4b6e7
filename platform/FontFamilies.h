#pragma once
// The font families the system offers, as the font lists of the dialogs show them.

#include <QStringList>

// In alphabetical order whatever their letter case, without the system's private families.
QStringList installedFamilies();
