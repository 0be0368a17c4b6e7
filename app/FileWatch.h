#pragma once
// FileWatch: notices when another program changes or deletes the file of an open document.
// Owned by the main window, which tells it when a document was read from or written to a file
// (watch) and when its window closes (forget).
//
// A changed file reloads an unmodified window (the caret stays on its line); a modified window
// asks whether to reload or keep its text. A deleted file marks the window modified, so that
// closing it asks to save. Saves replace the file (a new inode), so every save of ours records
// the file's new state and adds the watch again; our own saves never count as changes.

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QFileSystemWatcher;
class TMDIChild;

class FileWatch : public QObject {
    Q_OBJECT
public:
    // What the file looked like when last read or written; exists false when it was missing.
    struct DiskState {
        bool exists = false;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        quint64 inode = 0;
        bool operator==(const DiskState& other) const;
        bool operator!=(const DiskState& other) const { return !(*this == other); }
        static DiskState of(const QString& path);
    };
    // Loads document text into a window the way an open does (colours included).
    using Loader = std::function<void(TMDIChild&, const std::string& text)>;

    explicit FileWatch(Loader loader, QObject* parent = nullptr);
    ~FileWatch() override;

    // The document now matches the file at path (just read or saved).
    void watch(TMDIChild& child, const QString& path);
    void forget(TMDIChild& child);
    // Before a save to path: true when the file is unchanged since read or saved, or the user
    // agrees to overwrite the other program's version.
    bool mayOverwrite(TMDIChild& child, const QString& path);
    // Compares every watched file with its recorded state and acts on the differences; the
    // watcher's signals end here.
    void checkAll();

private:
    struct Entry {
        QString path;
        DiskState state;
        bool missingOnce = false; // missing at the last look, not yet taken as deleted
    };
    static constexpr int kMissingRecheckMs = 300;
    void check(TMDIChild& child);
    void reload(TMDIChild& child, const QString& path);
    void arm(const QString& path);
    void onFileChanged(const QString& path);

    Loader m_loader;
    QFileSystemWatcher* m_watcher = nullptr;
    QHash<TMDIChild*, Entry> m_entries;
    bool m_checking = false;
    bool m_checkAgain = false;
};
