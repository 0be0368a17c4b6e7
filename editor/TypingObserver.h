#pragma once
// Where a document window hands the user's keystrokes and drags to undo recording and live
// colouring. The window calls these with its change tracking cleared; a window without an
// observer edits plainly. Positions and the character window are read from the window.

#include <string_view>

class TMDIChild;

// Editing keys that undo recording tells apart.
enum class EditKey { Backspace, Tab, Return, Delete };

class TypingObserver {
public:
    virtual ~TypingObserver() = default;

    // Key down of an editing key, before the editor acts on it. A Delete whose key was a
    // Backspace (or Ctrl+Backspace, Ctrl+Delete) on a selection arrives as EditKey::Delete with
    // the window's blockDelete() set. Returning true consumes the key: the observer has made the
    // edit itself and the editor does nothing.
    virtual bool editKey(TMDIChild& window, EditKey key) = 0;

    // A printable character (code above 31), before the editor inserts it with the typing
    // attributes: one byte, or the whole sequence of a UTF-8 character. In overwrite mode the
    // character after the caret is already selected and overwrite is true. Returning true
    // consumes the key.
    virtual bool characterTyped(TMDIChild& window, std::string_view character, bool overwrite) = 0;

    // After a Backspace without a selection removed the character (or line end) before the
    // caret.
    virtual void backspaced(TMDIChild& window) = 0;

    // After a Delete, or a Backspace on a selection, removed text (also when the observer's
    // editKey made the deletion itself).
    virtual void blockDeleted(TMDIChild& window) = 0;

    // After selected text was dragged inside the editor and dropped: the dropped text is
    // selected, sourcePosition is the caret position of the mouse press, copy is true when Ctrl
    // was held at the press.
    virtual void textDragged(TMDIChild& window, int sourcePosition, bool copy) = 0;
};
