/*
 * Checks the helpers for writing a whole file. fileSystemHasRoom compares a needed size with what
 * the file system reports. writeWholeFile returns an empty string on success and the file system's
 * error text otherwise. roomToWrite answers for a path.
 */
#include "platform/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace filewrite;

TEST(FileWrite, OnlyAFileSystemThatReportsItsSizeCanBeFull) {
    struct Case {
        const char* name;
        qint64 total, available, needed;
        bool room;
    } cases[] = {
        {"plenty", 1000, 500, 100, true},
        {"exactly", 1000, 100, 100, true},
        {"full", 1000, 50, 100, false},
        {"virtual file system reports 0 of 0", 0, 0, 100, true},
        {"replacing a larger file frees room", 1000, 0, -20, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileSystemHasRoom(c.total, c.available, c.needed), c.room) << c.name;
}

TEST(FileWrite, WritesTheBytesOrGivesTheFileSystemsReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("page.htm");
    // An empty result means the bytes were written.
    EXPECT_EQ(writeWholeFile(path, std::string_view("a\nb", 3)), "");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("a\nb"));

    const QString error = writeWholeFile(dir.filePath("missing/page.htm"), "x");
    EXPECT_FALSE(error.isEmpty());
    // A failed write into a missing folder leaves no file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/page.htm")));
    // When the folder cannot be asked about its space, the answer is that there is room.
    EXPECT_TRUE(roomToWrite(dir.filePath("missing/page.htm"), 1, 0)) << "unknown: not full";
}
