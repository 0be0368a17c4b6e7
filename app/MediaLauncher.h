#pragma once
// The media commands: the banner, the spacer, the embedded module and the background sound.

#include "app/LauncherHost.h"

class MediaLauncher : public Launcher {
public:
    explicit MediaLauncher(LauncherHost& host);
};
