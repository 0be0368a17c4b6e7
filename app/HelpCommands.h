#pragma once
// The windows of the Help menu that the main window also shows at start, help on the tag, and
// the launcher of the Help menu's commands.

#include "app/LauncherHost.h"

struct AppSettings;
class QWidget;
class TMDIChild;

class HelpLauncher : public Launcher {
public:
    // settings: where the tip of the day keeps its number.
    HelpLauncher(LauncherHost& host, AppSettings& settings);
    ~HelpLauncher() override;
};

// The about box, shown modally.
void showAboutBox(QWidget* parent);
// The tip of the day, shown modally; closing it moves the settings' tip number on to the next
// tip and stores whether the window opens at start.
void showTipOfTheDay(AppSettings& settings, QWidget* parent);
// Help on the word under the caret of document (none: no page open): its topic of the HTML
// reference, else a keyword search there, else the contents of the program's help.
void showHelpOnTag(TMDIChild* document);
