// "HTML Tags Summary": the tag summary tool window, opened by the command and closed and freed
// by it again.

#include "app/TagSummaryLauncher.h"

#include "editor/Childwin.h"
#include "markup/CommandIds.h"
#include "markup/InsertMarkup.h"
#include "markup/TTagFrm.h"
#include "platform/UiGuards.h"
#include <QWidget>

TagSummaryLauncher::TagSummaryLauncher(LauncherHost& host) : Launcher(host) {
    m_host.on(cmd::TagsSummary, [this] {
        TTagFrm* frame = nullptr;
        {
            WaitCursor wait;
            if (TTagFrm* open = m_host.dialogParent()->findChild<TTagFrm*>()) {
                delete open;
                return;
            }
            TTagFrm::Host host;
            host.activeDocument = [this] { return m_host.ActiveDocument(); };
            host.repeat = &m_host.repeatLists();
            host.returnFocus = [this] { returnFocusToActiveDocument(); };
            frame = new TTagFrm(std::move(host), m_host.dialogParent());
            frame->show();
        }
        frame->Open();
    });
}
