#pragma once
// RecoveryCopies: keeps a copy of every modified document in a private folder so that unsaved
// work survives a crash, and offers the copies of an earlier run at start. Owned by the main
// window, which registers each new document window (track), and says when a document was saved
// or closed without saving (discard).
//
// A copy is written a second and a half after the last change (a crash soon after typing
// stops still finds it), and at least every 30 seconds while
// changes go on. The text is copied on the window's thread; building and writing the file runs
// on a worker thread.

#include "app/RecoveryWriter.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QTimer;
class QWidget;
class TMDIChild;

class RecoveryCopies : public QObject {
    Q_OBJECT
public:
    static constexpr int kQuietMs = 1500;
    static constexpr int kLongestMs = 30000;

    // Opens a recovered text in a new window marked modified, captioned with its original path.
    using Reopener = std::function<TMDIChild*(const QString& caption, const std::string& text)>;

    RecoveryCopies(const QString& folder, Reopener reopen, QWidget* dialogParent);
    ~RecoveryCopies() override;

    // The folder under the user's data directory.
    static QString defaultFolder();
    QString folder() const { return m_folder; }

    void track(TMDIChild& child);
    void discard(TMDIChild& child);
    // Lists the copies left by earlier runs and lets the user reopen, discard or keep each.
    void offerAtStart();

    // Writes the copies that wait for their timer now and returns once they are on disk.
    void flush();
    // The two intervals for windows tracked from now on (benchmarks shorten them).
    void setIntervals(int quietMs, int longestMs);

private:
    struct Tracked {
        std::string file; // the record's path
        bool onDisk = false;
        QTimer* quiet = nullptr;
        QTimer* longest = nullptr;
    };
    Tracked& add(TMDIChild& child, std::string file, bool onDisk);
    void changed(TMDIChild& child);
    void write(TMDIChild& child);
    void removeFile(Tracked& tracked);

    QString m_folder;
    Reopener m_reopen;
    QWidget* m_dialogParent;
    QHash<TMDIChild*, Tracked> m_tracked;
    std::uint64_t m_serial = 0;
    int m_quietMs = kQuietMs;
    int m_longestMs = kLongestMs;
    bool m_folderReady = false;
    RecoveryWriter m_writer; // its jobs hold copies only; its destructor finishes them
};
