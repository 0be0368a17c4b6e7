/*
 * Every query from a document window gets a fixed answer and every notification is ignored, so an
 * editor can run without the real window. The colour scheme and the caret context are the only
 * state; each is held by value and handed out by reference. Insert mode is on, margin mode is off,
 * both margins are 0, and a drop is never accepted.
 */
#pragma once
// The main window reduced to what a document window asks of it while the user types.

#include "editor/ColourScheme.h"
#include "editor/DocumentHost.h"

class BenchHost : public DocumentHost {
public:
    bool insertMode() const override { return true; }
    void setInsertMode(bool) override {}
    void showCaretPosition() override {}
    void updateCommandStates() override {}
    void setCutCopyEnabled(bool) override {}
    bool marginMode() const override { return false; }
    int leftMargin() const override { return 0; }
    int rightMargin() const override { return 0; }
    bool closeActiveDocument() override { return true; }
    void cutCommand() override {}
    void copyCommand() override {}
    void pasteCommand() override {}
    void helpOnTag() override {}
    void activateNextDocument() override {}
    void toggleSelectionCase() override {}
    const ColourScheme& colourScheme() const override { return m_scheme; }
    TextClass& caretContext() override { return m_context; }
    bool canOpenDrop(const QMimeData*) const override { return false; }
    void openDrop(const QMimeData*) override {}

private:
    ColourScheme m_scheme;
    // Starts as plain text; caretContext() returns a non-const reference, so a document window can
    // change it and will see that value on its next call.
    TextClass m_context = TextClass::Text;
};
