#pragma once
// Define Script: the events dialog in its function-only form.

#include "app/LauncherHost.h"

class ScriptLauncher : public Launcher {
public:
    explicit ScriptLauncher(LauncherHost& host);
};
