#pragma once
// The buttons every dialog of the program ends with: OK (the default), Cancel and, for the
// dialogs that have a help topic, Help. OK and Cancel close the dialog through its own accept()
// and reject(), so a dialog that checks its fields on OK overrides accept().

class QDialog;
class QDialogButtonBox;

enum class HelpButton { No, Yes };

QDialogButtonBox* dialogButtons(QDialog& dialog, HelpButton help);
