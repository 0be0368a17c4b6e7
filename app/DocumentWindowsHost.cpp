/*
 * Carries out the document windows' DocumentHost calls by passing each one on to the main window,
 * its settings, its tool buttons or its document controller. Only the insert mode and the caret
 * context are held here. Setting the insert mode also rewrites a status panel. A drop is opened
 * file by file through the main window's own open path.
 */
#include "app/DocumentWindowsHost.h"

#include "app/BottomPanel.h"
#include "app/main.h"
#include "markup/CommandIds.h"
#include "platform/Texts.h"

#include <QMimeData>
#include <QToolButton>
#include <QUrl>

void DocumentWindowsHost::setInsertMode(bool insert) {
    m_insertMode = insert;
    // The status panel at index 2 shows the mode, so it changes together with the stored flag.
    // m_insertMode starts true, but the panel text is written only when this is called.
    m_window.parts().bottom->setPanelText(2, tx(insert ? "status.insert" : "status.overwrite"));
}

void DocumentWindowsHost::showCaretPosition() {
    m_window.showCaretPosition();
}

void DocumentWindowsHost::updateCommandStates() {
    m_window.updateCommandStates();
}

void DocumentWindowsHost::setCutCopyEnabled(bool enabled) {
    // The Cut and Copy buttons always take the same state.
    m_window.toolButton(button::Cut)->setEnabled(enabled);
    m_window.toolButton(button::Copy)->setEnabled(enabled);
}

bool DocumentWindowsHost::marginMode() const {
    return m_window.settings().marginMode;
}

int DocumentWindowsHost::leftMargin() const {
    return m_window.settings().leftMargin;
}

int DocumentWindowsHost::rightMargin() const {
    return m_window.settings().rightMargin;
}

bool DocumentWindowsHost::closeActiveDocument() {
    return m_window.docs().closeActiveDocument();
}

void DocumentWindowsHost::helpOnTag() {
    m_window.runCommand(cmd::TagHelp);
}

void DocumentWindowsHost::cutCommand() {
    m_window.cutCommand();
}

void DocumentWindowsHost::copyCommand() {
    m_window.copyCommand();
}

void DocumentWindowsHost::pasteCommand() {
    m_window.pasteCommand();
}

void DocumentWindowsHost::activateNextDocument() {
    m_window.docs().activateNextDocument();
}

void DocumentWindowsHost::toggleSelectionCase() {
    m_window.toggleSelectionCase();
}

const ColourScheme& DocumentWindowsHost::colourScheme() const {
    return m_window.settings().scheme;
}

// A drop qualifies when at least one URL names a local file. Null data, data without URLs and data
// with only remote URLs all give false.
bool DocumentWindowsHost::canOpenDrop(const QMimeData* data) const {
    if (!data || !data->hasUrls())
        return false;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return true;
    return false;
}

// The check runs again here, so a call without a prior canOpenDrop still ignores unusable data.
// Non-local URLs mixed among local ones are skipped, and command states refresh once after all
// files.
void DocumentWindowsHost::openDrop(const QMimeData* data) {
    if (!canOpenDrop(data))
        return;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            m_window.openDroppedOrHandedOver(url.toLocalFile());
    m_window.updateCommandStates();
}
