/*
 * Exercises TemporaryCopies, which creates files by name under a directory it keeps records in and
 * removes them again. Each test builds its own scratch folder holding a records subfolder, writes
 * pages and copies into it with small helpers, and checks the results with lstat and QFileInfo so
 * that links are seen as links. The tests cover the permission bits a copy gets from its page,
 * refusing to write through planted or dangling links or over a user's file, removal that never
 * deletes a link or its target, and the static cleanup that removes copies recorded by an ended
 * process while keeping the records of one still running.
 */
#include "platform/TemporaryCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class TemporaryCopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_temp.isValid());
        // Every test needs the records folder to exist before a TemporaryCopies is built on it.
        ASSERT_TRUE(m_dir.mkdir("records"));
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString records() const { return path("records"); }
    // Writes the bytes, then sets the mode with chmod so that it does not depend on the umask;
    // returns the full path of the file.
    QString write(const QString& name, const QByteArray& bytes, int mode = 0644) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ::chmod(QFile::encodeName(file.fileName()).constData(), mode);
        return file.fileName();
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static int modeOf(const QString& path) {
        // lstat reads the entry itself rather than what a link points to; the mask keeps the
        // permission, setuid, setgid and sticky bits and drops the file type.
        struct stat info {};
        ::lstat(QFile::encodeName(path).constData(), &info);
        return info.st_mode & 07777;
    }
    // True only when create accepted the name and the whole payload was written; a refused name
    // returns false before any write.
    bool create(TemporaryCopies& copies, const QString& name, const QString& page,
                const QByteArray& bytes = "copy") {
        QFile file;
        if (!copies.create(file, path(name), page))
            return false;
        return file.write(bytes) == bytes.size();
    }

    QTemporaryDir m_temp;
    // Declared after m_temp, so it is initialised from the temporary folder's path only once that
    // folder exists.
    QDir m_dir{m_temp.path()};
};

} // namespace

TEST_F(TemporaryCopiesTest, ACopyIsPrivateAndNeverMorePermissiveThanItsPage) {
    // A zero umask lets the mode that create asks for show through unchanged; the old mask is
    // restored at the end.
    const ::mode_t mask = ::umask(0);
    struct Case {
        int pageMode; // -1: no page
        int copyMode;
    } cases[] = {{0644, 0600}, {0600, 0600}, {0666, 0600}, {0400, 0400}, {0200, 0600}, {-1, 0600}};
    TemporaryCopies copies(records());
    // The same object makes copy.htm on every round, so the test also expects a copy it made
    // itself to be made again.
    for (const Case& c : cases) {
        const QString page = c.pageMode < 0
                                 ? QString()
                                 : write(QString("page%1.htm").arg(c.pageMode), "page", c.pageMode);
        ASSERT_TRUE(create(copies, "copy.htm", page)) << c.pageMode;
        EXPECT_EQ(modeOf(path("copy.htm")), c.copyMode) << std::oct << c.pageMode;
    }
    ::umask(mask);
}

TEST_F(TemporaryCopiesTest, APlantedLinkIsNeitherFollowedNorRemoved) {
    const QString victim = write("victim.htm", "victim's own text");
    // copy.htm is a link to an existing file and dangling.htm a link to a name that does not
    // exist; create must refuse both.
    ASSERT_TRUE(QFile::link(victim, path("copy.htm")));
    ASSERT_TRUE(QFile::link(path("nowhere.htm"), path("dangling.htm")));
    {
        TemporaryCopies copies(records());
        EXPECT_FALSE(create(copies, "copy.htm", QString()));
        EXPECT_FALSE(create(copies, "dangling.htm", QString()));
    }
    // These checks run after copies is destroyed, so they also cover whatever its destructor does.
    EXPECT_EQ(read(victim), "victim's own text");
    EXPECT_TRUE(QFileInfo(path("copy.htm")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(path("nowhere.htm"))) << "a dangling link makes no file";
}

TEST_F(TemporaryCopiesTest, AnExistingFileIsKeptUnlessAskedAndALinkNeverRemoved) {
    TemporaryCopies copies(records());
    write("copy.htm", "the user's own file");
    // Without the ReplaceOwn choice an existing regular file is refused and its bytes stay as they
    // were.
    EXPECT_FALSE(create(copies, "copy.htm", QString()));
    EXPECT_EQ(read(path("copy.htm")), "the user's own file");
    QFile file;
    ASSERT_TRUE(
        copies.create(file, path("copy.htm"), QString(), TemporaryCopies::Existing::ReplaceOwn));
    file.write("new");
    file.close();
    EXPECT_EQ(read(path("copy.htm")), "new");
    copies.remove(path("copy.htm"));
    EXPECT_FALSE(QFileInfo::exists(path("copy.htm")));

    // A copy that was replaced by a link in the meantime: the link stays, and so does its target.
    const QString victim = write("victim.htm", "victim's own text");
    // The copy is made, deleted and swapped for a link to victim.htm before removeAll runs.
    ASSERT_TRUE(create(copies, "copy.htm", QString()));
    ASSERT_TRUE(QFile::remove(path("copy.htm")));
    ASSERT_TRUE(QFile::link(victim, path("copy.htm")));
    copies.removeAll();
    EXPECT_TRUE(QFileInfo(path("copy.htm")).isSymLink());
    EXPECT_EQ(read(victim), "victim's own text");
}

TEST_F(TemporaryCopiesTest, AStartRemovesWhatACrashedProcessLeft) {
    // A name holding a line end must still be found and removed by the cleanup.
    const QString named = "a copy\nwith a line end.htm";
    // A process that makes copies and ends without cleaning up, as a crash would.
    const pid_t child = ::fork();
    // The child makes three copies and leaves with _exit, which runs no destructors, so its
    // records and copies stay behind; exit code 0 means all three were made.
    ASSERT_GE(child, 0);
    if (child == 0) {
        TemporaryCopies copies(records());
        const bool made = create(copies, "left.htm", QString()) &&
                          create(copies, named, QString()) &&
                          create(copies, "replaced.htm", QString());
        ::_exit(made ? 0 : 1);
    }
    int status = 0;
    // Waits for that child only and requires a normal exit with code 0 before its leftovers are
    // inspected.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFileInfo::exists(path("left.htm")));
    const QString victim = write("victim.htm", "victim's own text");
    // replaced.htm is swapped for a link so that the cleanup meets a link where a file was
    // recorded.
    ASSERT_TRUE(QFile::remove(path("replaced.htm")));
    ASSERT_TRUE(QFile::link(victim, path("replaced.htm")));

    // The record of a process that still runs is left alone.
    TemporaryCopies running(records());
    ASSERT_TRUE(create(running, "live.htm", QString()));

    // Expected: the ended process's plain copies are deleted, its swapped-in link and that link's
    // target stay, and the live instance's copy is kept.
    TemporaryCopies::removeLeftovers(records());
    EXPECT_FALSE(QFileInfo::exists(path("left.htm")));
    EXPECT_FALSE(QFileInfo::exists(path(named)));
    EXPECT_TRUE(QFileInfo(path("replaced.htm")).isSymLink());
    EXPECT_EQ(read(victim), "victim's own text");
    EXPECT_TRUE(QFileInfo::exists(path("live.htm")));
    // The ended process's record is gone too, so the records folder holds a single file.
    EXPECT_EQ(QDir(records()).entryList(QDir::Files).size(), 1) << "only the running one's record";
}
