#pragma once
// The windows of the Help menu that the main window also shows at start, and the launcher of the
// Help menu's commands that show them.

#include "app/LauncherHost.h"

struct AppSettings;
class QWidget;

class HelpLauncher : public Launcher {
public:
    // settings: where the tip of the day keeps its number.
    HelpLauncher(LauncherHost& host, AppSettings& settings);
};

// The about box, shown modally.
void showAboutBox(QWidget* parent);
// The tip of the day, shown modally; closing it moves the settings' tip number on to the next
// tip and stores whether the window opens at start.
void showTipOfTheDay(AppSettings& settings, QWidget* parent);
