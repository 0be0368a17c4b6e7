#pragma once
// Font and Base Font: the font dialog in its two modes.

#include "app/LauncherHost.h"

class FontLauncher : public Launcher {
public:
    explicit FontLauncher(LauncherHost& host);
};
