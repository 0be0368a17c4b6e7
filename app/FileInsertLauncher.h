#pragma once
// Import File, Quick Image and Quick External Link: the file manager chooses a file that goes
// into the page.

#include "app/LauncherHost.h"

class FileInsertLauncher : public Launcher {
public:
    explicit FileInsertLauncher(LauncherHost& host);

private:
    struct ChosenReference {
        QString reference;
        QString dimensions;
    };
    ChosenReference chooseReference(int mode);

    void importFile();
    void quickImage();
    void quickExternalLink();
};
