#include "app/LauncherHost.h"

#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"

#include <QWidget>

void Launcher::returnFocusToActiveDocument() {
    m_host.dialogParent()->activateWindow();
    if (TMDIChild* child = m_host.ActiveDocument())
        child->memo()->setFocus();
}
