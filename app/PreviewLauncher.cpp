// Preview commands of the main window: the pane, its refresh, and the external browser.

#include "app/PreviewLauncher.h"

#include "app/PreviewController.h"
#include "markup/CommandIds.h"

#include <QToolButton>

PreviewLauncher::PreviewLauncher(LauncherHost& host, PreviewController& preview,
                                 QToolButton& refreshButton)
    : Launcher(host), m_preview(preview) {
    m_host.on(cmd::ShowInternalBrowser, [this] { m_preview.toggle(); });
    m_host.on(cmd::StartInternalBrowser,
              [this] { m_preview.refresh(PreviewController::Sender::MenuItem); });
    m_host.on(cmd::StartExternalBrowser, [this] { m_preview.startExternalBrowser(); });
    // The tool bar button is a sender of its own: it also brings a minimised pane back.
    QObject::disconnect(&refreshButton, &QToolButton::clicked, nullptr, nullptr);
    QObject::connect(&refreshButton, &QToolButton::clicked, m_host.dialogParent(), [this] {
        m_preview.refresh(PreviewController::Sender::ToolButton);
        m_host.updateCommandStates();
    });
}
