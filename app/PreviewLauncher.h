#pragma once
// The preview commands: show the pane, refresh it, start the external browser.

#include "app/LauncherHost.h"

class PreviewController;
class QToolButton;

class PreviewLauncher : public Launcher {
public:
    // refreshButton: the tool bar's refresh button, which also brings a minimised pane back.
    PreviewLauncher(LauncherHost& host, PreviewController& preview, QToolButton& refreshButton);

private:
    PreviewController& m_preview;
};
