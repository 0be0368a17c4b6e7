// "JavaScript Commands Summary": the reference browser tool window, opened by the command and
// closed and freed by it again.

#include "app/main.h"

#include "scripting/TScriptFrm.h"

void TMainForm::connectReferenceBrowser() {
    on(cmd::JavaScriptSummary, [this] {
        if (TScriptFrm* open = findChild<TScriptFrm*>()) {
            delete open;
            return;
        }
        TScriptFrm::Host host;
        host.activeDocument = [this] { return ActiveDocument(); };
        host.repeat = &repeatLists();
        auto* frame = new TScriptFrm(std::move(host), this);
        frame->show();
        frame->Open();
    });
}
