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
    std::string recordReturn(TMDIChild& window); // the text the line break replaced
    void recordTab(TMDIChild& window);
    void recordDelete(TMDIChild& window);

    // Live colouring.
    bool colourCharacter(TMDIChild& window, char character, bool replacing);
    void colourReturn(TMDIChild& window, const std::string& replaced);
    void colourAfterBackspace(TMDIChild& window);
    void repairRemoval(TMDIChild& window);

    bool m_removedText = false; // the Delete being handled removed text
    std::string m_backspaced;  // what the Backspace being handled removed; empty for a line end
    bool m_backspacing = false; // a Backspace removed something
};
