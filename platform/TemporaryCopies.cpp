/*
 * Each copy is made as a new file with O_EXCL and O_NOFOLLOW, and its device and inode are kept
 * with its path in m_copies. Removal lstat()s the path and unlinks it only while it is still that
 * regular file of this user, so a file put there later under the same name stays. Every change to
 * m_copies rewrites the per-process record file. At a later start, removeLeftovers reads the
 * records of processes that no longer run and applies the same identity check to each line.
 */
#include "platform/TemporaryCopies.h"

#include <QDir>
#include <QSaveFile>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* RecordPrefix = "temporary-copies-";
constexpr const char* RecordSuffix = ".list";
constexpr qint64 MaxRecordBytes = 1024 * 1024;

QByteArray nativeName(const QString& path) {
    return QFile::encodeName(path);
}

// The page's permissions within owner read and write; the owner can always read the copy back.
mode_t copyMode(const QString& pagePath) {
    struct stat page {};
    if (pagePath.isEmpty() || ::stat(nativeName(pagePath).constData(), &page) != 0)
        return S_IRUSR | S_IWUSR;
    // The owner-read bit is added after masking, e.g. page 0644 gives 0600, page 0444 gives 0400
    // and a write-only page 0200 gives 0600.
    return (page.st_mode & (S_IRUSR | S_IWUSR)) | S_IRUSR;
}

// A regular file of this user, not a link: something this program may remove under its own name.
bool isOwnFile(const struct stat& info) {
    // Called with lstat() results, so a symbolic link is never S_ISREG here and is never treated
    // as own.
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

// Removes path when it is still the very file that was created there.
void removeIfSame(const QString& path, dev_t device, ino_t inode) {
    const QByteArray name = nativeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0 && isOwnFile(info) && info.st_dev == device &&
        info.st_ino == inode)
        ::unlink(name.constData());
}

bool processRuns(pid_t pid) {
    // Signal 0 sends nothing and only tests the pid; EPERM means a process exists but belongs to
    // another user, so it also counts as running.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

} // namespace

TemporaryCopies::TemporaryCopies(QString recordFolder) : m_recordFolder(std::move(recordFolder)) {
    if (!m_recordFolder.endsWith('/'))
        m_recordFolder += '/';
}

TemporaryCopies::~TemporaryCopies() {
    removeAll();
}

QString TemporaryCopies::recordPath() const {
    // For example, folder "/x/" and pid 4321 give "/x/temporary-copies-4321.list".
    return m_recordFolder + RecordPrefix + QString::number(::getpid()) + RecordSuffix;
}

bool TemporaryCopies::create(QFile& file, const QString& path, const QString& pagePath,
                             Existing existing) {
    // A copy this object made earlier at the same path is removed and forgotten first; otherwise
    // O_EXCL would fail on it.
    remove(path);
    const QByteArray name = nativeName(path);
    const mode_t mode = copyMode(pagePath);
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    // With O_EXCL and O_NOFOLLOW, anything already at the name, a dangling link included, makes
    // open fail with EEXIST; the umask still narrows mode.
    int fd = ::open(name.constData(), flags, mode);
    struct stat there {};
    // Only with ReplaceOwn, and only for a regular file of this user, is the name freed and open
    // tried once more; a second failure returns false.
    if (fd < 0 && errno == EEXIST && existing == Existing::ReplaceOwn &&
        ::lstat(name.constData(), &there) == 0 && isOwnFile(there) &&
        ::unlink(name.constData()) == 0)
        fd = ::open(name.constData(), flags, mode);
    if (fd < 0)
        return false;
    struct stat created {};
    // The identity is taken from the descriptor, so it is that of the file actually created,
    // whatever the name points at later.
    if (::fstat(fd, &created) != 0) {
        ::close(fd);
        return false;
    }
    file.setFileName(path);
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        // The file was created but cannot be used, so it is unlinked, and only while it is still
        // the same file.
        removeIfSame(path, created.st_dev, created.st_ino);
        return false;
    }
    m_copies.push_back({path, created.st_dev, created.st_ino});
    // The record is rewritten after each change, so that a crash leaves the current list on disk.
    writeRecord();
    return true;
}

void TemporaryCopies::remove(const QString& path) {
    const auto found = std::find_if(m_copies.begin(), m_copies.end(),
                                    [&](const Copy& copy) { return copy.path == path; });
    if (found == m_copies.end())
        return;
    // A file that has since been replaced at the path is left, but the entry is still dropped.
    removeIfSame(found->path, found->device, found->inode);
    m_copies.erase(found);
    writeRecord();
}

void TemporaryCopies::removeAll() {
    for (const Copy& copy : m_copies)
        removeIfSame(copy.path, copy.device, copy.inode);
    m_copies.clear();
    writeRecord();
}

// One line per copy: device, inode and the percent-encoded path, so that any path fits a line.
void TemporaryCopies::writeRecord() const {
    // With no copies left, the record is deleted instead of being written empty.
    if (m_copies.empty()) {
        QFile::remove(recordPath());
        return;
    }
    // QSaveFile writes beside the record and renames on commit, so a crash mid-write leaves the
    // previous record whole.
    QSaveFile record(recordPath());
    if (!record.open(QIODevice::WriteOnly))
        return;
    for (const Copy& copy : m_copies)
        record.write(QByteArray::number(quint64(copy.device)) + ' ' +
                     QByteArray::number(quint64(copy.inode)) + ' ' +
                     QUrl::toPercentEncoding(copy.path) + '\n');
    record.commit();
}

void TemporaryCopies::removeLeftovers(const QString& recordFolder) {
    const QDir folder(recordFolder);
    const QStringList records =
        folder.entryList({QString(RecordPrefix) + "*" + RecordSuffix}, QDir::Files | QDir::Hidden);
    for (const QString& recordName : records) {
        // "temporary-copies-4321.list" has 26 characters; after the 17 of the prefix and before
        // the 5 of the suffix, 4 remain: "4321".
        const QString number =
            recordName.mid(int(strlen(RecordPrefix)),
                           recordName.size() - int(strlen(RecordPrefix) + strlen(RecordSuffix)));
        bool isNumber = false;
        const qint64 pid = number.toLongLong(&isNumber);
        // This process's own record and any pid that still answers are skipped; their copies may
        // be in use.
        if (!isNumber || pid <= 0 || pid == ::getpid() || processRuns(pid_t(pid)))
            continue;
        QFile record(folder.filePath(recordName));
        if (!record.open(QIODevice::ReadOnly))
            continue;
        // At most MaxRecordBytes are read, so an oversized record cannot take unbounded memory.
        const QList<QByteArray> lines = record.read(MaxRecordBytes).split('\n');
        record.close();
        for (const QByteArray& line : lines) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() != 3)
                continue;
            bool deviceOk = false, inodeOk = false;
            const quint64 device = fields[0].toULongLong(&deviceOk);
            const quint64 inode = fields[1].toULongLong(&inodeOk);
            if (deviceOk && inodeOk)
                removeIfSame(QUrl::fromPercentEncoding(fields[2]), dev_t(device), ino_t(inode));
        }
        // The record goes once its lines are handled, even when some listed copies were already
        // gone.
        record.remove();
    }
}
