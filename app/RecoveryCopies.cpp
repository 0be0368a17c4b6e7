/*
 * Drives one recovery copy per document window. track gives a window a fresh record path and
 * timers; each content change restarts the quiet timer and starts the longest timer if idle, and
 * either timeout copies the text on this thread and posts the build and write to the worker.
 * Per-window state lives in m_tracked, keyed by window pointer and dropped when the window is
 * destroyed. discard, and a write for an unmodified window, post a deletion; offerAtStart reads
 * earlier records and hands reopened ones back into tracking under their existing file.
 */
#include "app/RecoveryCopies.h"

#include "app/RecoveryDialog.h"
#include "app/RecoveryRecord.h"
#include "editor/Childwin.h"
#include "platform/ModalSeam.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

namespace {

// Yields nothing when the file cannot be opened or is not a whole record, so offerAtStart skips
// it.
std::optional<recovery::Record> readRecordFile(const std::string& path) {
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return recovery::readRecord(std::string_view(bytes.constData(), bytes.size()));
}

QTimer* singleShotTimer(QObject* owner, int milliseconds) {
    auto* timer = new QTimer(owner);
    timer->setSingleShot(true);
    timer->setInterval(milliseconds);
    return timer;
}

} // namespace

RecoveryCopies::RecoveryCopies(const QString& folder, Reopener reopen, QWidget* dialogParent)
    : m_folder(folder), m_reopen(std::move(reopen)), m_dialogParent(dialogParent) {}

RecoveryCopies::~RecoveryCopies() = default;

QString RecoveryCopies::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/recovery";
}

void RecoveryCopies::track(TMDIChild& child) {
    // Pre-increment gives the first window serial 1; no file exists until the first write.
    const std::string name = recovery::recordName(QCoreApplication::applicationPid(), ++m_serial);
    add(child, QFile::encodeName(m_folder).toStdString() + "/" + name, false);
}

RecoveryCopies::Tracked& RecoveryCopies::add(TMDIChild& child, std::string file, bool onDisk) {
    // operator[] creates the entry on first use; a second add for the same window only replaces
    // file and onDisk, since its timers and connections already exist.
    Tracked& tracked = m_tracked[&child];
    tracked.file = std::move(file);
    tracked.onDisk = onDisk;
    if (!tracked.quiet) {
        // The timers belong to the window, so they stop when it goes.
        tracked.quiet = singleShotTimer(&child, m_quietMs);
        tracked.longest = singleShotTimer(&child, m_longestMs);
        connect(tracked.quiet, &QTimer::timeout, this, [this, &child] { write(child); });
        connect(tracked.longest, &QTimer::timeout, this, [this, &child] { write(child); });
        connect(child.memo(), &DocumentEditor::contentChanged, this,
                [this, &child] { changed(child); });
        // Only the map entry goes with the window; any record file it wrote stays on disk.
        connect(&child, &QObject::destroyed, this, [this, key = &child] { m_tracked.remove(key); });
    }
    return tracked;
}

void RecoveryCopies::changed(TMDIChild& child) {
    const auto tracked = m_tracked.find(&child);
    if (tracked == m_tracked.end())
        return;
    // With the defaults, keys every second keep pushing the 1.5 s timer back, while the 30 s
    // timer, started once, still fires and writes.
    tracked->quiet->start();
    if (!tracked->longest->isActive())
        tracked->longest->start();
}

void RecoveryCopies::write(TMDIChild& child) {
    Tracked& tracked = m_tracked[&child];
    tracked.quiet->stop();
    tracked.longest->stop();
    // A window back to unmodified, for instance after undo, has its copy deleted instead of
    // written.
    if (!child.memo()->Modified()) {
        removeFile(tracked);
        return;
    }
    // Caption and text are copied here on the window's thread; the job carries only these copies.
    recovery::Record record{child.caption().toStdString(), child.memo()->Text()};
    // Only the first write of this object posts the folder preparation, and the worker runs jobs
    // in order, so it precedes every write.
    const bool prepare = !m_folderReady;
    m_folderReady = true;
    // Set when posting, not when written, so a later removeFile posts a deletion the worker runs
    // after this write.
    tracked.onDisk = true;
    m_writer.post([record = std::move(record), file = tracked.file,
                   folder = QFile::encodeName(m_folder).toStdString(), prepare] {
        if (prepare)
            recovery::preparePrivateFolder(folder);
        recovery::writeAtomically(file, recovery::buildRecord(record));
    });
}

void RecoveryCopies::removeFile(Tracked& tracked) {
    // Nothing is posted for a window whose copy was never written or was already removed.
    if (!tracked.onDisk)
        return;
    tracked.onDisk = false;
    m_writer.post([file = tracked.file] { std::remove(file.c_str()); });
}

void RecoveryCopies::discard(TMDIChild& child) {
    const auto found = m_tracked.find(&child);
    if (found == m_tracked.end())
        return;
    // Stopping the timers keeps a pending write from recreating the file after the deletion.
    found->quiet->stop();
    found->longest->stop();
    removeFile(*found);
}

void RecoveryCopies::setIntervals(int quietMs, int longestMs) {
    m_quietMs = quietMs;
    m_longestMs = longestMs;
}

void RecoveryCopies::flush() {
    // Only windows with a running timer hold an unwritten change; waitUntilIdle then blocks until
    // these and all earlier jobs have run.
    for (TMDIChild* child : m_tracked.keys())
        if (m_tracked[child].quiet->isActive() || m_tracked[child].longest->isActive())
            write(*child);
    m_writer.waitUntilIdle();
}

void RecoveryCopies::offerAtStart() {
    std::vector<std::string> files;
    std::vector<recovery::Record> records;
    std::vector<RecoveredCopy> copies;
    for (const std::string& file :
         recovery::listRecords(QFile::encodeName(m_folder).toStdString())) {
        std::optional<recovery::Record> record = readRecordFile(file);
        if (!record)
            continue;
        const QString path = QFile::decodeName(file.c_str());
        copies.push_back(
            {QString::fromStdString(record->originalPath), QFileInfo(path).lastModified()});
        files.push_back(file);
        records.push_back(std::move(*record));
    }
    // No dialog when no readable record was found.
    if (copies.empty())
        return;
    RecoveryDialog dialog(copies, m_dialogParent);
    // Cancelling leaves every file in place for the next start.
    if (modal::run(dialog) != modal::Ok)
        return;
    const std::vector<RecoveryAction> actions = dialog.actions();
    // The dialog has one row per copy in the same order, so index i matches files and records;
    // Keep leaves the file untouched.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i] == RecoveryAction::Discard) {
            std::remove(files[i].c_str());
        } else if (actions[i] == RecoveryAction::Reopen) {
            const QString caption = QString::fromStdString(records[i].originalPath);
            // When the reopener returns null, the file stays; otherwise the window takes over that
            // file, so its next write replaces it and discard deletes it.
            if (TMDIChild* child = m_reopen(caption, records[i].text))
                add(*child, files[i], true); // the window's copy from now on
        }
    }
}
