#pragma once
// What the project manager panel needs from the window that owns the project: the entry list
// and the project commands that act on it. The main window implements it.

#include "project/ProjectList.h"

#include <QFile>
#include <QRect>
#include <QString>
#include <QStringList>

class ProjectHost {
public:
    virtual ~ProjectHost() = default;

    virtual project::ProjectList& projectEntries() = 0;
    // Adds one file with the duplicate and type checks and their messages; true when added.
    virtual bool AddProjectEntry(const QString& path) = 0;
    virtual void RemoveProjectEntry(int position) = 0;
    // Opens (or activates) one file of the project and makes its folder the last-used one.
    virtual void openProjectEntry(const QString& path) = 0;
    // Files the user picks to add; empty when cancelled.
    virtual QStringList chooseFilesToAdd() = 0;
    // After the main mark changed: the project is modified, the commands follow.
    virtual void markProjectModified() = 0;
    // After entries were added: the status line and the commands follow.
    virtual void projectEntriesAdded() = 0;
    virtual void openAllProjectFiles() = 0;
    virtual void saveProject() = 0;
    virtual void saveProjectAs() = 0;
    // The panel's place and size when it was hidden, to be stored with the settings.
    virtual void storeManagerGeometry(const QRect& geometry) = 0;
};

namespace project {

// Entries hold paths as the file system's bytes; Qt's names convert to and from them.
inline std::string fsPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
inline QString qtPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace project
