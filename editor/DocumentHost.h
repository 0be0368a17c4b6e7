#pragma once
// What a document window needs from the window that holds it. The main window implements it;
// tests use a small fake. Keeps the editor library free of the application library.

#include "editor/ColourScheme.h"

class QMimeData;

class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    // Typing inserts (true) or overwrites (false); the host shows it in the status bar.
    virtual bool insertMode() const = 0;
    virtual void setInsertMode(bool insert) = 0;

    virtual void showCaretPosition() = 0;
    virtual void updateCommandStates() = 0;
    // Cut and Copy buttons follow the editor's selection between two full state updates.
    virtual void setCutCopyEnabled(bool enabled) = 0;

    // Margin mode: ruler shown and word wrap on, text between the two margins (pixels).
    virtual bool marginMode() const = 0;
    virtual int leftMargin() const = 0;
    virtual int rightMargin() const = 0;

    // Commands a document window starts from its own keys and menus.
    // False when the user kept the document open.
    virtual bool closeActiveDocument() = 0;
    virtual void cutCommand() = 0;
    virtual void copyCommand() = 0;
    virtual void pasteCommand() = 0;
    virtual void helpOnTag() = 0;
    virtual void activateNextDocument() = 0;

    // Shift+F3: the selection in upper case, or in lower case when it already is upper case.
    virtual void toggleSelectionCase() = 0;

    // The colours of the three classes, and the class decided at the caret by the last scan or
    // key repair; the colouring primitives of every document share them.
    virtual const ColourScheme& colourScheme() const = 0;
    virtual TextClass& caretContext() = 0;

    // Files dropped on a document's editor open as documents.
    virtual bool canOpenDrop(const QMimeData* data) const = 0;
    virtual void openDrop(const QMimeData* data) = 0;
};
