#pragma once
// The windows of the Help menu that the main window also shows at start.

struct AppSettings;
class QWidget;

// The about box, shown modally.
void showAboutBox(QWidget* parent);
// The tip of the day, shown modally; closing it moves the settings' tip number on to the next
// tip and stores whether the window opens at start.
void showTipOfTheDay(AppSettings& settings, QWidget* parent);
