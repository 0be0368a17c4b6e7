#pragma once
// "General &Preferences": the preferences dialog, then the main window laid out again after
// the settings it changed, and every open page recoloured when the font or colours changed.

#include "app/LauncherHost.h"

class TMainForm;
struct AppSettings;

class PreferencesLauncher : public Launcher {
public:
    explicit PreferencesLauncher(TMainForm& window);

    // Shows the dialog; true when the user pressed OK.
    bool openPreferences();

private:
    void applyToWindow(const AppSettings& before, bool appearanceChanged);
    void applyBars();
    void applyPreview(const AppSettings& before);

    TMainForm& m_window;
};
