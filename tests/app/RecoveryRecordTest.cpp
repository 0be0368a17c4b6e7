// The recovery record format and its private, atomic files.

#include "app/RecoveryRecord.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace std::string_literals;

// Each record is built and read back unchanged, including a newline in the path, bytes that are
// not UTF-8, an embedded NUL and empty text.
TEST(RecoveryRecordTest, RecordsReadBackWhole) {
    // The s suffix on the last text makes a std::string that keeps the NUL and the bytes after it.
    const recovery::Record cases[] = {
        {"/home/u/page.html", "<P>typed\r\n"},
        {"NoName.html", ""},
        {"/odd\nname/\xE9t\xC3\xA9.htm", "bin\0ary\xFF\r\n"s},
    };
    for (const recovery::Record& record : cases) {
        const auto back = recovery::readRecord(recovery::buildRecord(record));
        ASSERT_TRUE(back) << record.originalPath;
        EXPECT_EQ(back->originalPath, record.originalPath);
        EXPECT_EQ(back->text, record.text);
    }
}

// The cases break, one at a time, the header they imply: a magic line, the path's byte count in
// decimal, that many path bytes, then a newline; a count far larger than the bytes present is
// refused rather than read past.
TEST(RecoveryRecordTest, AnythingButAWholeHeaderIsRefused) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"other magic", "QMREC2\n3\nabc\ntext"},
        {"no length", "QMREC1\n\nabc\n"},
        {"length not a number", "QMREC1\n3x\nabc\n"},
        {"length too long to be real", "QMREC1\n9999999999\nabc\n"},
        {"path cut off", "QMREC1\n10\nabc"},
        {"no line after the path", "QMREC1\n3\nabcd"},
        {"empty path", "QMREC1\n0\n\ntext"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(recovery::readRecord(c.bytes)) << c.name;
}

TEST(RecoveryRecordTest, FilesArePrivateAndListedByTheirNamesOnly) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/a/recovery";
    ASSERT_TRUE(recovery::preparePrivateFolder(folder));
    const std::string first = folder + "/" + recovery::recordName(42, 1);
    const std::string second = folder + "/" + recovery::recordName(42, 2);
    // Writing the same name twice replaces the content, so the file reads "new".
    ASSERT_TRUE(recovery::writeAtomically(second, "old"));
    ASSERT_TRUE(recovery::writeAtomically(second, "new"));
    ASSERT_TRUE(recovery::writeAtomically(first, "x"));
    // A stray file and the .tmp leftover of a cut-short write sit beside the records but are not
    // listed.
    std::ofstream(folder + "/stray.txt") << "not a record";
    std::ofstream(second + ".tmp") << "a write cut short";

    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(second.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::ifstream in(second);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");
    // Listing gives the full paths of the record files only, first before second.
    EXPECT_EQ(recovery::listRecords(folder), (std::vector<std::string>{first, second}));
    // A missing folder makes the write fail; the folder is not created.
    EXPECT_FALSE(recovery::writeAtomically(folder + "/missing/x.qmrec", "x"));
}
