// Define Script: the events dialog in its function-only form, which writes the skeleton of a
// JavaScript function into the active document.

#include "app/ScriptLauncher.h"
#include "markup/CommandIds.h"
#include "markup/InsertMarkup.h"
#include "platform/ModalSeam.h"
#include "scripting/TEventsFrm.h"

ScriptLauncher::ScriptLauncher(LauncherHost& host) : Launcher(host) {
    m_host.on(cmd::DefineScript, [this] {
        if (!m_host.ActiveDocument())
            return;
        TEventsFrm dialog(TEventsFrm::Form::FunctionOnly,
                          {[this] { return m_host.ActiveDocument(); }, &m_host.repeatLists()},
                          m_host.dialogParent());
        modal::run(dialog);
        m_host.updateCommandStates();
    });
}
