#pragma once
// The temporary copies of pages that the previews write, usually beside the page so that its
// relative links resolve. That folder may be shared with other users, who could have put a
// link or a file of theirs under the copy's name: each copy is therefore a new file, created
// without following a link, readable by its owner only (and never more than the page), and a
// file that stands there already is left alone unless the folder is the program's own. The copies
// are listed in a record file per process, so that a start after a crash removes those the crashed
// process left behind.

#include <QFile>
#include <QString>
#include <sys/types.h>
#include <vector>

class TemporaryCopies {
public:
    // recordFolder holds the record files; it is the user's own folder.
    explicit TemporaryCopies(QString recordFolder);
    ~TemporaryCopies(); // removes every copy still there
    TemporaryCopies(const TemporaryCopies&) = delete;
    TemporaryCopies& operator=(const TemporaryCopies&) = delete;

    // What to do with a file that already stands under the copy's name: keep it (and make no
    // copy there), or, in a folder of the program's own, replace it when it is a regular file of
    // this user.
    enum class Existing { Keep, ReplaceOwn };
    // Opens file for writing as a new file at path, with the permissions of the page at
    // pagePath but at most owner read and write (0600 without a page). False when no new file
    // can be made there, always when a link or another user's file stands there.
    bool create(QFile& file, const QString& path, const QString& pagePath,
                Existing existing = Existing::Keep);
    // Removes the copy at path when it is still the file this object created.
    void remove(const QString& path);
    void removeAll();

    // Removes the copies recorded by processes that no longer run, and their records.
    static void removeLeftovers(const QString& recordFolder);

private:
    struct Copy {
        QString path;
        dev_t device = 0;
        ino_t inode = 0;
    };
    void writeRecord() const;
    QString recordPath() const;

    QString m_recordFolder;
    std::vector<Copy> m_copies;
};
