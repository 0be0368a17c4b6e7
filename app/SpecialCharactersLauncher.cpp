// "Special Characters": the tool window of named characters, opened by the command and closed
// and freed by it again. The window also goes when the last document closes.

#include "app/SpecialCharactersLauncher.h"

#include "editor/Childwin.h"
#include "markup/CommandIds.h"
#include "markup/TcharsetFrm.h"

#include <QWidget>

SpecialCharactersLauncher::SpecialCharactersLauncher(LauncherHost& host) : Launcher(host) {
    m_host.on(cmd::SpecialCharacters, [this] { toggle(); });
}

void SpecialCharactersLauncher::toggle() {
    if (TcharsetFrm* open = m_host.dialogParent()->findChild<TcharsetFrm*>()) {
        delete open;
        return;
    }
    TcharsetFrm::Host host;
    host.activeDocument = [this] { return m_host.ActiveDocument(); };
    host.repeat = &m_host.repeatLists();
    host.returnFocus = [this] { returnFocusToActiveDocument(); };
    auto* frame = new TcharsetFrm(std::move(host), m_host.dialogParent());
    frame->show();
}
