#pragma once
// The commands that write a page's HEAD: the header elements dialog and the page properties.

#include "app/LauncherHost.h"

class HeaderLauncher : public Launcher {
public:
    explicit HeaderLauncher(LauncherHost& host);

private:
    // The header elements dialog on one of its pages (0 Base, 1 Meta, 2 Link, 3 Isindex).
    void HeaderElementsDialog(int page);
    // Title, description, author and keywords of the page.
    void TitleDialog();
};
