#pragma once
// The image map designer's launcher: a selected map is captured and read into the designer, and
// OK writes the new map in its place (or at the caret) as one undo step.

#include "app/LauncherHost.h"

#include <string>

class MapLauncher : public Launcher {
public:
    explicit MapLauncher(LauncherHost& host);

private:
    // fromEditTag: run by the context menu's edit item, which holds the editor's drawing until
    // the selection is narrowed.
    void MapDialog(bool fromEditTag);
};

// The designer run without inserting (for the cell dialog): the whole map OK built, or empty
// after Cancel.
std::string ChooseImageMap(LauncherHost& host);
