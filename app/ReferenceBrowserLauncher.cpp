// "JavaScript Commands Summary": the reference browser tool window, opened by the command and
// closed and freed by it again.

#include "app/ReferenceBrowserLauncher.h"

#include "markup/CommandIds.h"
#include "markup/InsertMarkup.h"
#include "scripting/TScriptFrm.h"
#include <QWidget>

ReferenceBrowserLauncher::ReferenceBrowserLauncher(LauncherHost& host) : Launcher(host) {
    m_host.on(cmd::JavaScriptSummary, [this] {
        if (TScriptFrm* open = m_host.dialogParent()->findChild<TScriptFrm*>()) {
            delete open;
            return;
        }
        TScriptFrm::Host host;
        host.activeDocument = [this] { return m_host.ActiveDocument(); };
        host.repeat = &m_host.repeatLists();
        auto* frame = new TScriptFrm(std::move(host), m_host.dialogParent());
        frame->show();
        frame->Open();
    });
}
