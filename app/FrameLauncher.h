#pragma once
// The frameset designer (the frames button and menu item).

#include "app/LauncherHost.h"

class FrameLauncher : public Launcher {
public:
    explicit FrameLauncher(LauncherHost& host);

private:
    void FramesDialog();
};
