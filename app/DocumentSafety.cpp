// The document controller's side of keeping documents safe: the watch on the files of open
// documents and the recovery copies of modified ones.

#include "app/DocumentController.h"

#include "app/FileWatch.h"
#include "app/PreviewController.h"
#include "app/RecoveryCopies.h"
#include "app/main.h"
#include "editor/Childwin.h"

void DocumentController::createDocumentSafety() {
    m_fileWatch = std::make_unique<FileWatch>([this](TMDIChild& child, const std::string& text) {
        loadText(child, text);
        m_preview->refreshIfShown();
    });
    m_recovery = std::make_unique<RecoveryCopies>(
        RecoveryCopies::defaultFolder(),
        [this](const QString& caption, const std::string& text) {
            return openRecoveredDocument(caption, text);
        },
        &m_window);
}

TMDIChild* DocumentController::openRecoveredDocument(const QString& caption,
                                                     const std::string& text) {
    TMDIChild* child = createDocumentWindow(caption);
    child->setIdle(false);
    loadText(*child, text);
    child->memo()->SetModified(true); // the file on disk stays as it was until a save
    child->memo()->SetSelStart(0);
    child->setIdle(true);
    if (caption.contains('/'))
        m_fileWatch->watch(*child, caption);
    ApplyMarginMode();
    updateCommandStates();
    return child;
}
