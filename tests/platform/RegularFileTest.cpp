/*
 * Checks that regularfile::open succeeds only on a regular file or a symbolic link to one, and
 * refuses FIFOs, device files, directories, missing paths and an empty path. It also checks that
 * regularfile::read returns a file's bytes only when the file is no larger than the given size,
 * and no value otherwise. A FIFO helper records whether a reader was ever left waiting on it, so
 * the check must not block on a FIFO.
 */
#include "platform/RegularFile.h"
#include "tests/support/Fifo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString writeFile(const QDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
    // returning void.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

} // namespace

TEST(RegularFile, OpensRegularFilesAndLinksToThemOnly) {
    QTemporaryDir temp;
    const QDir dir(temp.path());
    const QString page = writeFile(dir, "page.htm", "<P>x</P>");
    ASSERT_TRUE(QFile::link(page, dir.filePath("link.htm")));
    Fifo fifo(dir.filePath("fifo.htm"));
    ASSERT_TRUE(fifo.made());
    ASSERT_TRUE(QFile::link(fifo.path(), dir.filePath("fifo-link.htm")));

    struct Case {
        QString path;
        bool opens;
    } cases[] = {
        {page, true},         {dir.filePath("link.htm"), true},
        {fifo.path(), false}, {dir.filePath("fifo-link.htm"), false},
        {"/dev/zero", false}, {"/dev/null", false},
        {temp.path(), false}, {dir.filePath("missing.htm"), false},
        {QString(), false},
    };
    for (const Case& c : cases) {
        QFile file;
        EXPECT_EQ(regularfile::open(file, c.path), c.opens) << c.path.toStdString();
        if (c.opens) {
            // Whatever the path, an open that succeeds must read the page's bytes.
            EXPECT_EQ(file.readAll(), "<P>x</P>");
        }
    }
    // Checking the FIFO, directly or through its link, never left a reader waiting on it.
    EXPECT_FALSE(fifo.readerWasBlocked());
}

TEST(RegularFile, ReadsAtMostTheGivenSize) {
    QTemporaryDir temp;
    const QDir dir(temp.path());
    const QString path = writeFile(dir, "ten.bin", QByteArray(10, 'a'));
    EXPECT_EQ(regularfile::read(path, 10), QByteArray(10, 'a'));
    // A ten-byte file with a limit of nine is refused whole, not cut short.
    EXPECT_FALSE(regularfile::read(path, 9));
    // An empty file with a limit of zero gives an empty array, not a failure.
    EXPECT_EQ(regularfile::read(writeFile(dir, "empty.bin", {}), 0), QByteArray());
    // /dev/zero is not a regular file, so it is refused whatever the limit.
    EXPECT_FALSE(regularfile::read("/dev/zero", 1 << 20));
}
