#pragma once
// The main window's command vocabulary as data: the menu tree, the tool bars and the editor's
// context menu. Every caption, hint and command is keyed by its StringTable number.

#include "markup/CommandIds.h"

#include <vector>

enum class ItemKind {
    Command,
    Check, // a check item
    Radio, // one of a group of radio items
    Separator,
    Submenu,
    RecentList, // placeholder for numbered recent items (files or projects)
    CustomList, // placeholder for the ten custom button items
    EditTag,    // the context menu's first item, captioned when the menu opens
};

struct MenuItem {
    ItemKind kind = ItemKind::Command;
    int id = 0;                // StringTable number of the caption
    const char* shortcut = ""; // portable key sequence text, e.g. "Ctrl+Shift+P"
    const char* icon = "";     // tag tool bar icon name, when the item has a button
    std::vector<MenuItem> children;
};

// The six top menus, in order: File, Edit, Project, Options, Tabs, Help.
const std::vector<MenuItem>& mainMenus();
// The editor's (and tab strip's) context menu.
const std::vector<MenuItem>& editorContextMenu();

struct ToolButton {
    int id = 0;            // StringTable number of the hint
    int command = 0;       // caption number of the menu command it runs
    const char* icon = ""; // icon name
    bool groupStart = false;
};
// The main tool bar, left to right; the last two stand at its right end.
const std::vector<ToolButton>& mainToolBar();

// One tag tool bar page per Tabs submenu: its caption number and the submenu it repeats.
struct TagPage {
    int captionId;
    int menuId;
};
const std::vector<TagPage>& tagPages();

// Finds an item by caption id anywhere in a tree (nullptr when absent).
const MenuItem* findItem(const std::vector<MenuItem>& items, int id);
