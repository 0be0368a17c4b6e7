// Define Script: the events dialog in its function-only form, which writes the skeleton of a
// JavaScript function into the active document.

#include "app/main.h"
#include "platform/ModalSeam.h"
#include "scripting/TEventsFrm.h"

void TMainForm::connectScriptCommands() {
    on(cmd::DefineScript, [this] {
        if (!ActiveDocument())
            return;
        TEventsFrm dialog(TEventsFrm::Form::FunctionOnly,
                          {[this] { return ActiveDocument(); }, &repeatLists()}, this);
        modal::run(dialog);
        updateCommandStates();
    });
}
