#pragma once
// The form commands: the form dialog and the eleven field commands of the field dialog.

#include "app/LauncherHost.h"

namespace dialogs {
enum class FieldKind;
struct FieldFields;
} // namespace dialogs

class FormLauncher : public Launcher {
public:
    explicit FormLauncher(LauncherHost& host);

private:
    void FormDialog();
    void FieldDialog(dialogs::FieldKind kind, int preset);
    // Writes a new field inside a form (writing the form first when needed): false when the user
    // cancelled the form dialog.
    bool writeNewField(TMDIChild& child, const dialogs::FieldFields& fields);
    void replaceField(TMDIChild& child, const dialogs::FieldFields& fields,
                      const std::string& captured);
};
