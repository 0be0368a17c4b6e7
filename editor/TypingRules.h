#pragma once
// What every document window does with the user's keystrokes and drags: it records them for
// undo, merging keystrokes of one kind into typing runs, and keeps tags and comments coloured
// while the user types, from the characters around the caret, without recolouring the whole
// document.

#include "editor/TypingObserver.h"

#include <string>
#include <string_view>

class Colouring;
class DocumentEditor;

class TypingRules : public TypingObserver {
public:
    bool editKey(TMDIChild& window, EditKey key) override;
    bool characterTyped(TMDIChild& window, char character, bool overwrite) override;
    void backspaced(TMDIChild& window) override;
    void blockDeleted(TMDIChild& window) override;
    void textDragged(TMDIChild& window, int sourcePosition, bool copy) override;

private:
    // Undo recording; each leaves the selection (and an overwritten character) removed.
    void recordCharacter(TMDIChild& window, char character, bool overwrite);
    void recordBackspace(TMDIChild& window);
    bool recordReturn(TMDIChild& window); // true when the line break replaced a selection
    void recordTab(TMDIChild& window);
    void recordDelete(TMDIChild& window);

    // Live colouring.
    bool colourCharacter(TMDIChild& window, char character, bool replacing);
    void colourReturn(TMDIChild& window);
    void colourAfterBackspace(TMDIChild& window);
    void repairRemoval(TMDIChild& window);
    void insertRepaired(TMDIChild& window, std::string_view text);

    bool m_removedText = false;  // the Delete being handled removed text
    char m_backspaced = '\0';    // what the Backspace being handled removed; NUL for a line end
    bool m_backspacing = false;  // a Backspace removed something
    bool m_sharedDashes = false; // "<!-->" or "<!--->" stood next to it
};
