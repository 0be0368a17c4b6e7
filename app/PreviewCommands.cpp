// Preview commands of the main window: the pane, its refresh, and the external browser.

#include "app/PreviewController.h"
#include "app/main.h"

#include <QToolButton>

void TMainForm::connectPreviewCommands() {
    on(7749, [this] { m_preview->toggle(); });
    on(842, [this] { m_preview->refresh(PreviewController::Sender::MenuItem); });
    on(7638, [this] { m_preview->startExternalBrowser(); });
    // The tool bar button is a sender of its own: it also brings a minimised pane back.
    QToolButton* button = toolButton(7769);
    disconnect(button, &QToolButton::clicked, nullptr, nullptr);
    connect(button, &QToolButton::clicked, this, [this] {
        m_preview->refresh(PreviewController::Sender::ToolButton);
        UpdateCommandStates();
    });
}
