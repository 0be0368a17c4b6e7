#pragma once
// Reads and writes the program's options in a QSettings store: one group per section, every
// value a string encoded as integer, yes/no or colour text.

#include "app/AppSettings.h"

class QSettings;

// Reads every option; a missing or malformed value gives its default, so reading never fails.
// The recent lists come back most recent first; lastFolder and mediaFolder are computed from them.
AppSettings loadSettings(const QSettings& store);

// Writes every option that is kept between runs. The second browser path is written only when
// set; the recent lists always fill all eight and four entries, unused ones as empty strings.
void saveSettings(QSettings& store, const AppSettings& settings);
