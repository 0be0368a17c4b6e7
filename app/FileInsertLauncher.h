#pragma once
// Import File, Quick Image and Quick External Link: the file manager chooses a file that goes
// into the page.

#include "app/LauncherHost.h"

class FileInsertLauncher : public Launcher {
public:
    explicit FileInsertLauncher(LauncherHost& host);

private:
    void importFile();
    void quickImage();
    void quickExternalLink();
};
