#pragma once
// The drop-down history of an editable combo box.

class QComboBox;

// When the box's text is not empty: removes the first entry equal to it (exact comparison),
// drops the last entry when the list already holds 8, and puts the text first. The box keeps
// showing the text.
void AddToHistory(QComboBox& box);
