#pragma once
// The custom buttons: the ten records, read from their file when the window is made; the thirty
// controls that run them (tool bar buttons, main menu and context menu items); and the
// configure command with its dialog.

#include "app/LauncherHost.h"
#include "custom/CustomButton.h"

class CustomButtonsLauncher : public Launcher {
public:
    explicit CustomButtonsLauncher(LauncherHost& host);

    const CustomButtons& buttons() const { return m_buttons; }

private:
    // RebuildCustomCommands: the controls show the used slots and nothing else.
    void rebuild();
    // Runs custom button `slot` (from 0) on the active document.
    void runButton(int slot);
    void configure();
    // Stores confirmed buttons in the file, then in the records; false, with a message, when
    // the file cannot be written: the records then keep their old values.
    bool apply(const CustomButtons& buttons);

    CustomButtons m_buttons;
};
