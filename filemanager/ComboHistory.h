#pragma once

class QComboBox;

// Puts the box's text first in its drop-down list: an equal entry is removed, the list keeps at
// most 8 entries, and the box keeps showing the text. An empty text changes nothing.
void addToHistory(QComboBox* box);
