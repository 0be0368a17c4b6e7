#pragma once
// The one-click tag commands: each is one InsertMarkup of a fixed opening and closing text,
// remembered for Repeat Last Command and opening a new undo record.

#include "editor/UndoRing.h"

#include <string>
#include <vector>

namespace markup {

struct TagCommand {
    int id = 0; // caption number of the menu item that runs it
    std::string opening;
    std::string closing;
    EditKind kind = EditKind::Wrap; // Wrap around the selection, or Insert replacing it
};

// Every simple tag command of the Common page and its submenus, the headings and font sizes
// included.
const std::vector<TagCommand>& simpleTagCommands();

// The command run by the menu item with that caption number; nullptr when none.
const TagCommand* findTagCommand(int id);

} // namespace markup
