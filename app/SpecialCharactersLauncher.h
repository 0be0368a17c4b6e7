#pragma once
// "Special Characters": the tool window of named characters.

#include "app/LauncherHost.h"

class SpecialCharactersLauncher : public Launcher {
public:
    explicit SpecialCharactersLauncher(LauncherHost& host);

private:
    // Creates and shows the tool window, or releases it when it exists.
    void toggle();
};
