#pragma once
// "HTML Tags Summary": the tag summary tool window.

#include "app/LauncherHost.h"

class TagSummaryLauncher : public Launcher {
public:
    explicit TagSummaryLauncher(LauncherHost& host);
};
