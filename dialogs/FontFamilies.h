#pragma once
// The font families the system offers, as the font dialogs list them.

#include <QStringList>

// The families in alphabetical order whatever their letter case, without private ones.
QStringList installedFamilies();
