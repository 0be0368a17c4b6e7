#pragma once
// What every document window does with the user's keystrokes and drags: it records them for
// undo, merging keystrokes of one kind into typing runs, and keeps tags and comments coloured
// while the user types: every edit goes in, then the plan of planRepair (ColourRepair.h) says
// which characters around it change class, without recolouring the whole document.

#include "editor/TypingObserver.h"

#include <string>
#include <string_view>

class Colouring;
class DocumentEditor;

class TypingRules : public TypingObserver {
public:
    bool editKey(TMDIChild& window, EditKey key) override;
    bool characterTyped(TMDIChild& window, std::string_view character, bool overwrite) override;
    void backspaced(TMDIChild& window) override;
    void blockDeleted(TMDIChild& window) override;
    void textDragged(TMDIChild& window, int sourcePosition, bool copy) override;

private:
    // Undo recording; each leaves the selection (and an overwritten character) removed.
    void recordCharacter(TMDIChild& window, std::string_view character, bool overwrite);
    void recordBackspace(TMDIChild& window);
    void recordReturn(TMDIChild& window);
    void recordTab(TMDIChild& window);
    void recordDelete(TMDIChild& window);

    // Live colouring: the edit, then the repair planned from the text around it.
    void repairRemoval(TMDIChild& window);
    void insertRepaired(TMDIChild& window, std::string_view text);

    bool m_removedText = false; // the Delete being handled removed text
    bool m_backspacing = false; // a Backspace removed something
};
