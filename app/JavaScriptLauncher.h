#pragma once
// The ten JavaScript wizards: each menu item opens the wizards dialog on its own page.

#include "app/LauncherHost.h"

class JavaScriptLauncher : public Launcher {
public:
    explicit JavaScriptLauncher(LauncherHost& host);
};
