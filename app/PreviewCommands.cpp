// Preview commands of the main window: the pane, its refresh, and the external browser.

#include "app/PreviewController.h"
#include "app/main.h"

#include <QToolButton>

void TMainForm::connectPreviewCommands() {
    on(cmd::ShowInternalBrowser, [this] { m_preview->toggle(); });
    on(cmd::StartInternalBrowser,
       [this] { m_preview->refresh(PreviewController::Sender::MenuItem); });
    on(cmd::StartExternalBrowser, [this] { m_preview->startExternalBrowser(); });
    // The tool bar button is a sender of its own: it also brings a minimised pane back.
    QToolButton* button = toolButton(button::StartInternalBrowser);
    disconnect(button, &QToolButton::clicked, nullptr, nullptr);
    connect(button, &QToolButton::clicked, this, [this] {
        m_preview->refresh(PreviewController::Sender::ToolButton);
        updateCommandStates();
    });
}
