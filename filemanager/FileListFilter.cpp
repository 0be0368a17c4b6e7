/*
 * Filters the file system model's rows for one chosen folder: folders pass, and files must match a
 * name pattern, the period and, when a search text is set, that text. The setters only store
 * rules; automatic re-filtering is off, so refilter must be called before they take effect. The
 * search text is kept as typed and lower-cased in Windows-1252, and a file passes the text rule if
 * its path holds it or it was added as a text hit. The size and date columns get the program's own
 * texts.
 */
#include "filemanager/FileListFilter.h"

#include "filemanager/FileTypes.h"
#include "filemanager/SaveNames.h"
#include "platform/Codec.h"
#include "platform/Texts.h"

#include <QFileSystemModel>
#include <QLocale>

using namespace filemanager;

FileListFilter::FileListFilter(QFileSystemModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), m_source(source) {
    setSourceModel(source);
    // With this off, the proxy does not filter again by itself when source rows change; only
    // refilter applies new rules.
    setDynamicSortFilter(false);
}

void FileListFilter::setFolder(const QModelIndex& sourceFolder) {
    m_folder = sourceFolder;
}

void FileListFilter::setPatterns(std::vector<std::string> patterns) {
    m_patterns = std::move(patterns);
}

void FileListFilter::setPeriod(const PeriodRange& range) {
    m_period = range;
}

void FileListFilter::setText(const QString& text) {
    m_text = text;
    m_lowerText = lowerCase1252(codec::fromQt(text));
    // Hits found for the previous text no longer apply, so they are dropped; addTextHits fills the
    // set again.
    m_textHits.clear();
}

void FileListFilter::addTextHits(const QSet<QString>& paths) {
    m_textHits.unite(paths);
}

void FileListFilter::refilter() {
    invalidateFilter();
}

bool FileListFilter::passesNameAndPeriod(const QString& fileName, const QDateTime& modified) const {
    if (!matchesAny(codec::fromQt(fileName), m_patterns))
        return false;
    // With no active period, or no valid modification time, the name patterns alone decide.
    if (!m_period.active || !modified.isValid())
        return true;
    const QDateTime local = modified.toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    return inPeriod(m_period, LocalTime{date.year(), date.month(), date.day(), time.hour(),
                                        time.minute(), time.second(), time.msec()});
}

bool FileListFilter::pathHoldsText(const QString& path) const {
    return lowerCase1252(codec::fromQt(path)).find(m_lowerText) != std::string::npos;
}

bool FileListFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    // Rows under any other parent, and every row while no folder is set, are never hidden.
    if (!m_folder.isValid() || sourceParent != m_folder)
        return true;
    const QModelIndex index = m_source->index(sourceRow, 0, sourceParent);
    if (m_source->isDir(index))
        return true;
    if (!passesNameAndPeriod(m_source->fileName(index), m_source->lastModified(index)))
        return false;
    if (m_text.isEmpty())
        return true;
    const QString path = m_source->filePath(index);
    // The set lookup comes first. The path test lower-cases the whole path, so a text inside the
    // folder's own path matches every file in it.
    return m_textHits.contains(path) || pathHoldsText(path);
}

QString FileListFilter::sizeText(qint64 bytes) {
    // Negative sizes are clamped to zero before the rounded-up kilobyte text is built with the
    // system's group separator.
    const std::string separator = codec::fromQt(QLocale::system().groupSeparator());
    return codec::toQt(
        filemanager::sizeText(static_cast<unsigned long long>(qMax<qint64>(0, bytes)), separator,
                              codec::fromQt(tx(20004))));
}

QVariant FileListFilter::data(const QModelIndex& index, int role) const {
    // Only the display text of column 1 (size) and column 3 (date) is replaced; folders show an
    // empty size.
    if (role == Qt::DisplayRole && (index.column() == 1 || index.column() == 3)) {
        const QModelIndex source = mapToSource(index);
        if (index.column() == 3)
            return QLocale::system().toString(m_source->lastModified(source), QLocale::ShortFormat);
        if (m_source->isDir(source))
            return QString();
        return sizeText(m_source->size(source));
    }
    return QSortFilterProxyModel::data(index, role);
}

QVariant FileListFilter::headerData(int section, Qt::Orientation orientation, int role) const {
    // Text ids of the four column titles, in column order.
    static const int titles[] = {7699, 7702, 7774, 7701};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
        return tx(titles[section]);
    return QSortFilterProxyModel::headerData(section, orientation, role);
}
