#pragma once
// The program's one help window: a modeless viewer of the HTML help files in the help folder.

#include "platform/HelpSeam.h"

class QWidget;

namespace help {

// The window the help window belongs to (the main window): it closes with it.
void setOwner(QWidget* owner);

// Closes the help window, when open.
void closeHelpWindow();

// Shows the request in the help window, opening the window when needed. A file that cannot be
// read or a topic it does not have is reported with the file's path and leaves the window as it
// was.
void showInHelpWindow(const Request& request);

} // namespace help
