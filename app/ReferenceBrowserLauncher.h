#pragma once
// "JavaScript Commands Summary": the reference browser tool window.

#include "app/LauncherHost.h"

class ReferenceBrowserLauncher : public Launcher {
public:
    explicit ReferenceBrowserLauncher(LauncherHost& host);
};
