/*
 * Keeps each open document window in step with its file on disk by comparing a recorded size,
 * nanosecond modification time and inode against fresh stat results. watch records the state and
 * arms a QFileSystemWatcher on both the file and its folder; every watcher signal, and the delayed
 * recheck of a missing file, ends in checkAll, which runs check on each entry. check either marks
 * the window modified (file gone), asks before reloading a modified window, or reloads through the
 * Loader. mayOverwrite uses the same recorded state before a save.
 */
#include "app/FileWatch.h"

#include "editor/Childwin.h"
#include "editor/DocumentHost.h"
#include "editor/LineEnds.h"
#include "platform/DocumentEncoding.h"
#include "platform/MessageSeam.h"
#include "platform/RegularFile.h"
#include "platform/Texts.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <sys/stat.h>

namespace {

QString bracketed(const QString& path) {
    return "[" + path + "]";
}

} // namespace

bool FileWatch::DiskState::operator==(const DiskState& other) const {
    return exists == other.exists && size == other.size && modifiedNs == other.modifiedNs &&
           inode == other.inode;
}

// A failed stat leaves every field at its default, so a missing file compares equal only to
// another missing file. Example: 5 s and 250 ns give modifiedNs 5000000250.
FileWatch::DiskState FileWatch::DiskState::of(const QString& path) {
    struct stat info {};
    DiskState state;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return state;
    state.exists = true;
    state.size = info.st_size;
    state.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    state.inode = info.st_ino;
    return state;
}

FileWatch::FileWatch(Loader loader, QObject* parent)
    : QObject(parent), m_loader(std::move(loader)), m_watcher(new QFileSystemWatcher(this)) {
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &FileWatch::onFileChanged);
    // A file replaced or created again is seen through its folder.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileWatch::checkAll);
}

FileWatch::~FileWatch() = default;

void FileWatch::watch(TMDIChild& child, const QString& path) {
    // The destroyed connection is made only for a window that has no entry yet, so a second watch
    // call after a save does not add a second one.
    if (!m_entries.contains(&child))
        connect(&child, &QObject::destroyed, this, [this, key = &child] { m_entries.remove(key); });
    m_entries[&child] = Entry{path, DiskState::of(path)};
    arm(path);
}

void FileWatch::forget(TMDIChild& child) {
    m_entries.remove(&child);
}

void FileWatch::arm(const QString& path) {
    // A caption with no '/' is a never-saved page and has nothing on disk to watch.
    if (!path.contains('/'))
        return;
    // addPath is only tried on a file that exists; the folder is always added, so a file created
    // again later is still noticed.
    if (QFileInfo::exists(path) && !m_watcher->files().contains(path))
        m_watcher->addPath(path);
    const QString folder = QFileInfo(path).absolutePath();
    if (!m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);
}

bool FileWatch::mayOverwrite(TMDIChild& child, const QString& path) {
    const auto entry = m_entries.constFind(&child);
    // No entry, or a save to a different path, needs no question; a missing file also counts as
    // free to overwrite.
    if (entry == m_entries.constEnd() || entry->path != path)
        return true;
    const DiskState now = DiskState::of(path);
    if (!now.exists || now == entry->state)
        return true;
    const QString question = bracketed(path) + " " + tx("filewatch.overwriteChanged");
    return msg::show(question, msg::Icon::Warning, msg::Buttons::YesNo) == msg::Answer::Yes;
}

void FileWatch::onFileChanged(const QString& path) {
    Q_UNUSED(path);
    checkAll();
}

void FileWatch::checkAll() {
    // A question stays open while the event loop runs: changes seen meanwhile are checked once
    // it is answered.
    if (m_checking) {
        m_checkAgain = true;
        return;
    }
    m_checking = true;
    do {
        m_checkAgain = false;
        // Iterates over a copy of the keys: a question asked in check runs the event loop, where a
        // window may close and remove its entry, hence the contains test.
        for (TMDIChild* child : m_entries.keys())
            if (m_entries.contains(child))
                check(*child);
    } while (m_checkAgain);
    m_checking = false;
}

void FileWatch::check(TMDIChild& child) {
    Entry& entry = m_entries[&child];
    const QString path = entry.path;
    const DiskState now = DiskState::of(path);
    arm(path);
    if (now == entry.state)
        return;
    // Some programs delete a file and then write it anew: a file missing at the first look is
    // looked for again a moment later before the window is marked.
    if (!now.exists && !entry.missingOnce) {
        entry.missingOnce = true;
        // The entry keeps its old state, so the recheck sees the difference again and, with
        // missingOnce set, takes the file as deleted.
        QTimer::singleShot(kMissingRecheckMs, this, &FileWatch::checkAll);
        return;
    }
    entry.missingOnce = false;
    entry.state = now;
    DocumentEditor& memo = *child.memo();
    if (!now.exists) {
        memo.SetModified(true);
        child.host().updateCommandStates();
        return;
    }
    if (memo.Modified()) {
        const QString question = bracketed(path) + " " + tx("filewatch.changedReload");
        if (msg::show(question, msg::Icon::Question, msg::Buttons::YesNo) != msg::Answer::Yes)
            return;
    }
    // The question runs the event loop, so the window's entry may be gone by the time the answer
    // comes.
    if (m_entries.contains(&child))
        reload(child, path);
}

void FileWatch::reload(TMDIChild& child, const QString& path) {
    QFile file;
    if (!regularfile::open(file, path))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    DocumentEditor& memo = *child.memo();
    // Only the caret's line number and the first visible line survive the reload; the exact column
    // and selection do not.
    const int line = memo.LineOf(memo.SelStart());
    const int firstLine = memo.FirstVisibleLine();
    const bool tracking = child.tracking();
    child.setTracking(false);
    child.setIdle(false);
    const std::string_view view(bytes.constData(), bytes.size());
    const EncodingDecision encoding = decideEncoding(view);
    child.setEncoding(encoding);
    m_loader(child,
             documentTextFromFile(encoding.byteOrderMark ? withoutByteOrderMark(view) : view));
    const int start = memo.LineStart(std::min(line, memo.LineCount() - 1));
    memo.SetSelStart(std::max(start, 0));
    memo.setFirstVisibleLine(firstLine);
    memo.SetModified(false);
    child.setIdle(true);
    child.setTracking(tracking);
    child.history().FreeHistory(); // its records describe the text that was replaced
    // Recording the state after the reload keeps the watcher's own signals for this change from
    // counting as a second change.
    m_entries[&child].state = DiskState::of(path);
    child.host().updateCommandStates();
}
