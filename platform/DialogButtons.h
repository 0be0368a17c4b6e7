#pragma once
// The buttons every dialog of the program ends with: OK (the default), Cancel and, for the
// dialogs that have a help topic, Help, which shows that topic of the program's help. OK and
// Cancel close the dialog through its own accept() and reject(), so a dialog that checks its
// fields on OK overrides accept(). The topic also names the dialog's section of field help
// (platform/FieldHelp.h).

#include <functional>

class QDialog;
class QDialogButtonBox;

inline constexpr int kNoHelp = 0;

// helpTopic: the dialog's topic in the program's help, kNoHelp for a dialog without Help.
QDialogButtonBox* dialogButtons(QDialog& dialog, int helpTopic);
// For a dialog whose topic follows what it shows (its page or mode): asked when Help is pressed.
QDialogButtonBox* dialogButtons(QDialog& dialog, std::function<int()> helpTopic);
