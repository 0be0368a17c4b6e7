#pragma once
// The table designer: the table button and menu item, and the edit-tag command on a TABLE tag.

#include "app/LauncherHost.h"
#include "designers/TCelluleFrm.h"
#include "designers/TTableFrm.h"

class TableLauncher : public Launcher {
public:
    explicit TableLauncher(LauncherHost& host);

private:
    // fromEditTag: run by the edit-tag command, which holds the editor's drawing until the
    // selection is narrowed.
    void TableDialog(bool fromEditTag);
    // The property dialogs the designer opens for the page in child.
    TTableFrm::Host designerHost(TMDIChild& child);
    TCelluleFrm::Host cellHost(TMDIChild& child);
    // The reference to a file chosen in the file manager's mode; null when none was chosen.
    QString browse(int mode);
};
