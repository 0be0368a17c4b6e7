#pragma once
// The table designer: the table button and menu item, and the edit-tag command on a TABLE tag.

#include "app/LauncherHost.h"

class TableLauncher : public Launcher {
public:
    explicit TableLauncher(LauncherHost& host);

private:
    // fromEditTag: run by the edit-tag command, which holds the editor's drawing until the
    // selection is narrowed.
    void TableDialog(bool fromEditTag);
};
