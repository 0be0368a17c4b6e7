#pragma once
// The search for a browser program on disk: a depth-first walk of one folder tree that lists
// every executable file bearing one of the wanted names. Folders that cannot be listed are
// skipped, links to folders are not followed and the walk stays on the file system it started
// on, so it neither loops nor wanders into /proc.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct BrowserSearch {
    QStringList names; // exact file names, compared case-sensitively
    // Asked before every entry; the walk unwinds at once when it answers true.
    std::function<bool()> stopped;
    // Called after every entry with a step counter that runs from 1 to 39 and starts again; the
    // caller moves its busy picture and lets pending input run here.
    std::function<void(int step)> stepped;
    // Lists a folder's entries; a folder that cannot be read gives none. Tests replace it; the
    // real listing also tells which entries are plain files, which then need no look-up.
    std::function<QStringList(const QString& folder)> list;

    // The paths found under root, as the file system spells them.
    QStringList run(const QString& root);

    // A folder's entry; mayBeFolder is false when the listing knows it is no folder.
    struct Entry {
        QString name;
        bool mayBeFolder = true;
    };

private:
    std::vector<Entry> entriesOf(const QString& folder) const;
    void walk(const QString& folder, unsigned long long device, QStringList& found);
    void step();

    int m_step = 0;
};

// The names of the entries of a folder, hidden ones included; empty when it cannot be read.
QStringList listFolder(const QString& folder);
