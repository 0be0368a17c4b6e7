#pragma once
// The applet command: the applet dialog, which writes a new APPLET element or re-edits the one
// in the selection.

#include "app/LauncherHost.h"

class AppletLauncher : public Launcher {
public:
    explicit AppletLauncher(LauncherHost& host);

private:
    void AppletDialog();
    // The predefined applets' help at one of its topics, in a window of its own.
    void showAppletHelp(int context);
};
