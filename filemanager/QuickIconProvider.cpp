/*
 * Gives file icons and type texts from the lower-cased extension alone, caching each answer per
 * extension under one lock. Folders go to the base provider; other files use theme icons named by
 * the MIME type their name gives, with the stock file icon when the theme has neither.
 */
#include "filemanager/QuickIconProvider.h"

#include <QMimeDatabase>

namespace {

QMimeType mimeByName(const QFileInfo& info) {
    // One database shared by both lookups, matching by name only.
    static const QMimeDatabase database;
    return database.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

} // namespace

QuickIconProvider* QuickIconProvider::shared() {
    static auto* provider = new QuickIconProvider;
    return provider;
}

QIcon QuickIconProvider::icon(const QFileInfo& info) const {
    if (info.isDir())
        return QFileIconProvider::icon(QAbstractFileIconProvider::Folder);
    const QString suffix = info.suffix().toLower();
    // The lock stays held while a missing icon is looked up, so a second caller asking for the
    // same extension waits and then finds it cached.
    const QMutexLocker locker(&m_lock);
    auto found = m_icons.constFind(suffix);
    if (found != m_icons.constEnd())
        return *found;
    const QMimeType mime = mimeByName(info);
    // The generic icon name is tried when the specific one is missing from the theme.
    QIcon icon = QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName()));
    if (icon.isNull())
        icon = QFileIconProvider::icon(QAbstractFileIconProvider::File);
    m_icons.insert(suffix, icon);
    return icon;
}

QString QuickIconProvider::type(const QFileInfo& info) const {
    if (info.isDir())
        return QFileIconProvider::type(info);
    const QString suffix = info.suffix().toLower();
    const QMutexLocker locker(&m_lock);
    auto found = m_types.constFind(suffix);
    if (found != m_types.constEnd())
        return *found;
    const QString type = mimeByName(info).comment();
    m_types.insert(suffix, type);
    return type;
}
