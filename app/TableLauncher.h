#pragma once
// The table designer (the table button and menu item, and the edit-tag command on a TABLE tag)
// and the 3D table.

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
    // The 3D table, or the designer for a selection holding one whole table.
    void Table3dDialog();
    // The property dialogs the designer opens for the page in child.
    TTableFrm::Host designerHost(TMDIChild& child);
    TCelluleFrm::Host cellHost(TMDIChild& child);
    // The reference to a file chosen in the file manager's mode; null when none was chosen.
};
