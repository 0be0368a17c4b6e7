/*
 * Finds the program's folder, its shipped data files, and its per-user cache and configuration
 * folders, returning every folder with a trailing "/".
 */
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace apppaths {
namespace {

QString withSlash(QString folder) {
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

// Creates the writable location before returning it, so callers can write into it at once.
QString ensured(QStandardPaths::StandardLocation location) {
    QString folder = QStandardPaths::writableLocation(location);
    QDir().mkpath(folder);
    return withSlash(folder);
}

} // namespace

QString applicationFolder() {
    return withSlash(QCoreApplication::applicationDirPath());
}

QString dataPath(const QString& relative) {
    const QString beside = applicationFolder() + relative;
    if (QFileInfo::exists(beside))
        return beside;
    // With the executable in /usr/bin/, cleanPath turns /usr/bin/../share/… into /usr/share/….
    const QString installed =
        QDir::cleanPath(applicationFolder() + "../share/quillmark/" + relative);
    return QFileInfo::exists(installed) ? installed : beside;
}

QString cacheFolder() {
    return ensured(QStandardPaths::CacheLocation);
}
QString configFolder() {
    return ensured(QStandardPaths::AppConfigLocation);
}

} // namespace apppaths
