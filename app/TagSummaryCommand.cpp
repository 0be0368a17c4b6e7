// "HTML Tags Summary": the tag summary tool window, opened by the command and closed and freed
// by it again.

#include "app/main.h"

#include "editor/Childwin.h"
#include "markup/TTagFrm.h"
#include "platform/UiGuards.h"

void TMainForm::connectTagSummary() {
    on(cmd::TagsSummary, [this] {
        TTagFrm* frame = nullptr;
        {
            WaitCursor wait;
            if (TTagFrm* open = findChild<TTagFrm*>()) {
                delete open;
                return;
            }
            TTagFrm::Host host;
            host.activeDocument = [this] { return ActiveDocument(); };
            host.repeat = &repeatLists();
            host.returnFocus = [this] {
                activateWindow();
                if (TMDIChild* child = ActiveDocument())
                    child->memo()->setFocus();
            };
            frame = new TTagFrm(std::move(host), this);
            frame->show();
        }
        frame->Open();
    });
}
