#pragma once
// What the document windows see of the main window: the insert mode and its status panel, the
// margins, the commands a document starts from its own keys and menus, the shared colours and
// the files dropped on an editor. The main window owns one and hands it to every document.

#include "editor/DocumentHost.h"

class TMainForm;

class DocumentWindowsHost final : public DocumentHost {
public:
    explicit DocumentWindowsHost(TMainForm& window) : m_window(window) {}

    bool insertMode() const override { return m_insertMode; }
    void setInsertMode(bool insert) override;
    void showCaretPosition() override;
    void updateCommandStates() override;
    void setCutCopyEnabled(bool enabled) override;
    bool marginMode() const override;
    int leftMargin() const override;
    int rightMargin() const override;
    bool closeActiveDocument() override;
    void cutCommand() override;
    void copyCommand() override;
    void pasteCommand() override;
    void helpOnTag() override;
    void activateNextDocument() override;
    void toggleSelectionCase() override;
    const ColourScheme& colourScheme() const override;
    TextClass& caretContext() override { return m_caretContext; }
    bool canOpenDrop(const QMimeData* data) const override;
    void openDrop(const QMimeData* data) override;

private:
    TMainForm& m_window;
    bool m_insertMode = true;
    TextClass m_caretContext = TextClass::Text;
};
