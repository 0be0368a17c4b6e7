/*
 * Shared helpers for every launcher: giving the keyboard back to the active page, turning a file
 * manager choice into a reference, and testing whether a source file exists in a folder.
 */
#include "app/LauncherHost.h"

#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

void Launcher::returnFocusToActiveDocument() {
    m_host.dialogParent()->activateWindow();
    if (TMDIChild* child = m_host.ActiveDocument())
        child->memo()->setFocus();
}

QString Launcher::browseReference(int mode) {
    const FileChoice choice = m_host.runFileManager(mode);
    if (!choice.accepted || choice.fileName.isEmpty())
        return QString();
    const QString reference = m_host.ReferenceFile(QFileInfo(choice.fileName).absoluteFilePath());
    // QString() is null and QString("") is not, so an empty reference is kept apart from the
    // cancel returned above.
    return reference.isNull() ? QString("") : reference;
}

std::function<bool(const QString&)> Launcher::existsBeside(const QString& folder) {
    return [folder](const QString& source) {
        return QFileInfo(QDir(folder).filePath(source)).isFile();
    };
}
