// The project commands through a real main window: a project made, filled, saved, closed and
// opened again; the questions that guard unsaved work; damaged project files; command states.

#include "app/TabStrip.h"
#include "app/main.h"
#include "editor/Childwin.h"
#include "filemanager/TFileManFrm.h"
#include "platform/Texts.h"
#include "project/TGestionFrm.h"
#include "tests/app/FileManagerSteps.h"
#include "tests/support/QuietStart.h"
#include "tests/support/SeamScripts.h"

#include <QAction>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Fixture: each test gets its own temporary directory holding a settings file and a started main
// window that uses that file; TearDown closes the window without keeping any work.
class ProjectCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // canonicalPath resolves symbolic links and dot segments, so every path the tests build
        // from m_root has one spelling when compared as a string with paths the window reports.
        m_root = QDir(m_dir.path()).canonicalPath();
        m_window = makeWindow();
    }
    void TearDown() override {
        // m_window is tested because a test may have reset it.
        if (m_window) {
            // Leave without questions: nothing here is to be kept.
            MessageScript quiet;
            // Eight No answers are queued; any question the close raises is answered No, up to
            // that many.
            for (int i = 0; i < 8; ++i)
                quiet.answer(msg::Answer::No);
            // Clearing every document's modified flag keeps the close from asking about each
            // document's edits.
            for (TMDIChild* child : m_window->documents())
                child->memo()->SetModified(false);
            m_window->close();
        }
        // Moves the working directory out of m_dir before the temporary directory is deleted along
        // with the fixture.
        QDir::setCurrent(QDir::tempPath());
    }

    // The start windows are turned off in the settings file before the window is built on that
    // same file, so the order of these two steps matters. The window owns its QSettings. The
    // ClosingStores test calls this again to start a second window on the values the first one
    // stored.
    std::unique_ptr<TMainForm> makeWindow() {
        turnOffStartWindows(m_root + "/settings.ini");
        auto window = std::make_unique<TMainForm>(
            std::make_unique<QSettings>(m_root + "/settings.ini", QSettings::IniFormat));
        window->startUp({});
        return window;
    }

    // Makes any missing parent folders (for "site/index.htm" it makes m_root/site) and returns the
    // full path, which tests use as the expected value. The file is closed when it goes out of
    // scope, so its bytes are on disk before the window reads them.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = m_root + "/" + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QByteArray read(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Captions come in the window's document order; in these tests they equal full file paths.
    QStringList openCaptions() const {
        QStringList captions;
        for (TMDIChild* child : m_window->documents())
            captions << child->caption();
        return captions;
    }

    bool enabled(int id) const { return m_window->action(id)->isEnabled(); }

    QTemporaryDir m_dir;
    QString m_root;
    std::unique_ptr<TMainForm> m_window;
};

} // namespace

// Follows one project through its whole life: new, two files added, a main file set, saved under a
// name, closed, and reopened from the recent list.
TEST_F(ProjectCommandsTest, AProjectIsMadeSavedClosedAndOpenedAgainFromTheRecentList) {
    const QString index = write("site/index.htm", "<P>home</P>");
    const QString about = write("site/about.htm", "<P>about</P>");

    m_window->runCommand(cmd::NewProject);
    TGestionFrm* panel = m_window->projects().projectManager();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    // An unnamed project shows tx(498) where the path would go, followed by its file count.
    EXPECT_EQ(panel->statusText(), tx(498) + ", 0" + tx(499));
    // A new project counts as modified from the start, which is why the save button is enabled.
    EXPECT_TRUE(m_window->projects().projectModified());
    EXPECT_TRUE(m_window->toolButton(button::SaveProject)->isEnabled());

    for (const QString& page : {index, about}) {
        // Opening a page makes it the active document, and Add File adds the active document.
        m_window->docs().OpenDocumentFile(page);
        EXPECT_TRUE(enabled(cmd::AddFileToProject));
        m_window->runCommand(cmd::AddFileToProject);
    }
    EXPECT_EQ(panel->statusText(), tx(498) + ", 2" + tx(499));
    // Row 1 is about.htm, so the main index becomes 1.
    panel->selectRows({1});
    panel->markMainFile();
    EXPECT_EQ(m_window->projects().mainFileIndex(), 1);

    // An unchanged main file is written again by every save: take it off the disk to see it.
    QFile::remove(about);
    // Saving an unnamed project shows a Save As dialog; the script answers it with site.proj in
    // m_root.
    ModalScript dialogs;
    dialogs.then(saveAs(m_root, "site.proj"));
    m_window->runCommand(cmd::SaveProject);
    const QString projectPath = m_root + "/site.proj";
    // The file lists one path per line with CRLF endings, and a last line holding the main index
    // ("1") with no line ending.
    EXPECT_EQ(read(projectPath), (index + "\r\n" + about + "\r\n1").toUtf8());
    EXPECT_TRUE(QFileInfo::exists(about));
    EXPECT_FALSE(m_window->projects().projectModified());
    EXPECT_FALSE(m_window->toolButton(button::SaveProject)->isEnabled());
    EXPECT_EQ(m_window->projects().recentProjects(), QStringList{projectPath});

    MessageScript messages;
    // Yes answers the question asking whether to close the project's files, so both documents are
    // closed.
    messages.answer(msg::Answer::Yes);
    m_window->runCommand(cmd::CloseProject);
    // The question shows only the file name in brackets, not the full path.
    EXPECT_EQ(messages.texts(), QStringList{tx(84) + " [site.proj]?"});
    EXPECT_TRUE(m_window->documents().isEmpty());
    EXPECT_EQ(m_window->projects().projectManager(), nullptr);
    EXPECT_FALSE(m_window->projects().projectOpen());
    EXPECT_FALSE(enabled(cmd::SaveProject));

    ASSERT_TRUE(m_window->menus().recentProjects[0]->isVisible());
    // Recent entries are the full path after an "&1 " shortcut prefix.
    EXPECT_EQ(m_window->menus().recentProjects[0]->text(), "&1 " + projectPath);
    m_window->menus().recentProjects[0]->trigger();
    ASSERT_NE(m_window->projects().projectManager(), nullptr);
    EXPECT_EQ(m_window->projects().projectList().count(), 2);
    EXPECT_EQ(m_window->projects().mainFileIndex(), 1);
    EXPECT_FALSE(m_window->projects().projectModified());
    // Once the project has a file, the status shows its path instead of tx(498).
    EXPECT_EQ(m_window->projects().projectManager()->statusText(), projectPath + ", 2" + tx(499));

    m_window->runCommand(cmd::OpenAllProjectFiles);
    EXPECT_EQ(openCaptions(), (QStringList{index, about}));
    // The second run opens no second copy; as files are activated in list order, about.htm ends up
    // active.
    m_window->runCommand(cmd::OpenAllProjectFiles); // already open: only activated, no question
    EXPECT_EQ(openCaptions(), (QStringList{index, about}));
    EXPECT_EQ(m_window->ActiveDocument()->caption(), about);
    EXPECT_FALSE(m_window->projects().projectModified());
}

// Open Project takes its file from the file manager dialog; the main index "0" points to the only
// listed file.
TEST_F(ProjectCommandsTest, OpenProjectGoesThroughTheFileManager) {
    const QString page = write("p.htm", "x");
    write("one.proj", (page + "\r\n0").toUtf8());
    ModalScript dialogs;
    dialogs.then(chooseFiles(m_root, {"one.proj"}));
    m_window->runCommand(cmd::OpenProject);
    EXPECT_EQ(m_window->projects().projectFile(), m_root + "/one.proj");
    EXPECT_EQ(m_window->projects().mainFileIndex(), 0);
    EXPECT_TRUE(enabled(cmd::CloseProject));
    // The same command hides the panel and then shows it again.
    m_window->runCommand(cmd::ToggleProjectManager);
    EXPECT_FALSE(m_window->projects().projectManager()->isVisible());
    m_window->runCommand(cmd::ToggleProjectManager);
    EXPECT_TRUE(m_window->projects().projectManager()->isVisible());
}

// Closing the window with an unsaved, unnamed project asks first; Cancel keeps the window open.
TEST_F(ProjectCommandsTest, UnsavedProjectChangesGuardClosingTheWindow) {
    m_window->runCommand(cmd::NewProject);
    {
        MessageScript messages;
        messages.answer(msg::Answer::Cancel);
        EXPECT_FALSE(m_window->close());
        EXPECT_EQ(messages.texts(), QStringList{tx(7) + tx("project.unnamedSaveSuffix")});
    }
    {
        // Yes on an unnamed project asks for a name; cancelling that keeps the window open.
        MessageScript messages;
        messages.answer(msg::Answer::Yes);
        ModalScript dialogs;
        dialogs.then([](QDialog& dialog) {
            // The save dialog proposes tx(925) as the name of the unnamed project.
            EXPECT_EQ(dynamic_cast<TFileManFrm&>(dialog).fileNameBox()->currentText(), tx(925));
            return modal::Cancel;
        });
        EXPECT_FALSE(m_window->close());
        // Only one dialog appears: after the cancelled save, the close stops and asks nothing
        // more.
        EXPECT_EQ(dialogs.shownCount(), 1);
    }
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(m_window->projects().projectOpen());
}

// Five projects are loaded, but the recent list keeps four, newest first, so a.proj drops off.
TEST_F(ProjectCommandsTest, ClosingStoresTheRecentProjectsAndThePanelPlace) {
    QStringList paths;
    for (const char* name : {"a.proj", "b.proj", "c.proj", "d.proj", "e.proj"})
        paths << write(name, "");
    for (const QString& path : paths)
        m_window->projects().LoadProject(path);
    m_window->projects().LoadProject(paths.last()); // already first: nothing moves
    EXPECT_EQ(m_window->projects().recentProjects(),
              (QStringList{paths[4], paths[3], paths[2], paths[1]}));
    m_window->projects().projectManager()->move(33, 44);
    // m_window.reset() destroys the window and the QSettings it owns, which writes any pending
    // values before the file is read again below.
    ASSERT_TRUE(m_window->close());
    m_window.reset();

    QSettings stored(m_root + "/settings.ini", QSettings::IniFormat);
    // Keys are numbered from 1: key 1 is the newest (e.proj) and key 4 the oldest kept (b.proj).
    EXPECT_EQ(stored.value("Last Projects/1").toString(), paths[4]);
    EXPECT_EQ(stored.value("Last Projects/4").toString(), paths[1]);
    EXPECT_EQ(stored.value("Project/ManagerLeft").toString(), "33");
    EXPECT_EQ(stored.value("Project/ManagerTop").toString(), "44");
    m_window = makeWindow();
    // The new window rebuilds its menu from the stored list: entry index 3 carries "&4 " and
    // b.proj.
    EXPECT_EQ(m_window->menus().recentProjects[3]->text(), "&4 " + paths[1]);
}

TEST_F(ProjectCommandsTest, ADamagedProjectFileOpensWithWhatCanBeRead) {
    const QString a = write("a.htm", "a");
    const QString b = write("b.htm", "b");
    // Lines: a.htm, a missing absolute path, a relative name, binary bytes, a.htm again, b.htm,
    // and a last line "xx" that cannot be read as a main index.
    QByteArray bytes = (a + "\r\n" + m_root + "/gone.htm\r\nrelative.htm\r\n").toUtf8();
    // The length 5 is given so the embedded NUL byte is kept; building from a plain char pointer
    // would stop at it.
    bytes += QByteArray("\0\x01\xff\r\n", 5) + (a + "\r\n" + b + "\r\nxx").toUtf8();
    const QString project = write("damaged.proj", bytes);
    MessageScript messages;
    for (int i = 0; i < 3; ++i)
        messages.answer(msg::Answer::Ok);
    m_window->projects().LoadProject(project);
    ASSERT_EQ(messages.texts().size(), 3);
    // The repeated a.htm gets the same refusal as a double add (compare "[page.htm]" + tx(54)
    // below): it shows the file name only.
    EXPECT_EQ(messages.texts()[0], "[a.htm]" + tx(54));
    EXPECT_EQ(messages.texts()[1], tx(86));
    EXPECT_TRUE(messages.texts()[2].startsWith(tx("project.skipped")));
    EXPECT_TRUE(messages.texts()[2].contains(tx("project.skip.line") + " 3" +
                                             tx("project.skip.notAbsolute")));
    EXPECT_TRUE(messages.texts()[2].contains(tx("project.skip.notText")));
    // Only two entries are kept. Because "xx" is not a number, no main file is set (-1), yet the
    // project still opens under its own path.
    EXPECT_EQ(m_window->projects().projectList().count(), 2);
    EXPECT_EQ(m_window->projects().mainFileIndex(), -1);
    EXPECT_TRUE(m_window->projects().projectOpen());
    EXPECT_EQ(m_window->projects().projectFile(), project);
}

TEST_F(ProjectCommandsTest, AnUnreadableProjectFileLeavesTheStateAsItWas) {
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    m_window->projects().LoadProject(m_root + "/none.proj");
    // A file that cannot be read gives one message with the full path, and leaves no project and
    // no panel.
    EXPECT_EQ(messages.texts(), QStringList{"[" + m_root + "/none.proj]" + tx(11)});
    EXPECT_FALSE(m_window->projects().projectOpen());
    EXPECT_EQ(m_window->projects().projectManager(), nullptr);
}

TEST_F(ProjectCommandsTest, CommandStatesFollowTheProjectAndItsDocuments) {
    const QString page = write("page.htm", "p");
    m_window->docs().OpenDocumentFile(page);
    // With no project open, Add is disabled even with a document open, while New and Open stay
    // available.
    EXPECT_FALSE(enabled(cmd::AddFileToProject));
    for (int id : {cmd::CloseProject, cmd::SaveProject, cmd::SaveProjectAs,
                   cmd::OpenAllProjectFiles, cmd::ToggleProjectManager})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(cmd::NewProject));
    EXPECT_TRUE(enabled(cmd::OpenProject));
    EXPECT_FALSE(m_window->toolButton(button::CloseProject)->isEnabled());

    // A main index of -1 means the project has no main file.
    const QString project = write("p.proj", (page + "\r\n-1").toUtf8());
    m_window->projects().LoadProject(project);
    for (int id : {cmd::AddFileToProject, cmd::RemoveFileFromProject, cmd::CloseProject,
                   cmd::SaveProject, cmd::SaveProjectAs, cmd::OpenAllProjectFiles})
        EXPECT_TRUE(enabled(id)) << id;
    // The Save action is enabled, but the toolbar button follows the modified state and stays
    // disabled.
    EXPECT_FALSE(m_window->toolButton(button::SaveProject)->isEnabled());

    // A project document with edits makes the project modified.
    m_window->ActiveDocument()->memo()->SetModified(true);
    // The project picks up a document's modified flag only when command states are updated.
    m_window->updateCommandStates();
    EXPECT_TRUE(m_window->projects().projectModified());
    EXPECT_TRUE(m_window->toolButton(button::SaveProject)->isEnabled());
    // Save Project writes the changed document too.
    m_window->ActiveDocument()->memo()->setText("changed");
    m_window->ActiveDocument()->memo()->SetModified(true);
    m_window->runCommand(cmd::SaveProject);
    EXPECT_TRUE(read(page).startsWith("changed"));
    EXPECT_FALSE(m_window->projects().projectModified());
}

TEST_F(ProjectCommandsTest, AddAndRemoveTheActiveDocumentWithTheirRefusals) {
    const QString page = write("page.htm", "p");
    const QString script = write("tool.php", "p");
    m_window->projects().LoadProject(write("p.proj", ""));
    MessageScript messages;
    for (int i = 0; i < 3; ++i)
        messages.answer(msg::Answer::Ok);
    m_window->docs().OpenDocumentFile(script);
    m_window->runCommand(cmd::AddFileToProject);
    m_window->runCommand(cmd::RemoveFileFromProject);
    m_window->docs().OpenDocumentFile(page);
    m_window->runCommand(cmd::AddFileToProject);
    m_window->runCommand(cmd::AddFileToProject);
    EXPECT_EQ(messages.texts(),
              (QStringList{tx(53), "[" + script + "]" + tx(66), "[page.htm]" + tx(54)}));
    // Only page.htm was added, and that is enough to mark the project modified.
    EXPECT_EQ(m_window->projects().projectList().count(), 1);
    EXPECT_TRUE(m_window->projects().projectModified());
    m_window->runCommand(cmd::RemoveFileFromProject);
    EXPECT_EQ(m_window->projects().projectList().count(), 0);
    // Two blanks before "File(s)" after a removal.
    EXPECT_EQ(m_window->projects().projectManager()->statusText(),
              m_root + "/p.proj, 0 " + tx(499));
}

// Open All on a project with no files shows tx(107) and opens nothing.
TEST_F(ProjectCommandsTest, OpenAllOnAnEmptyProjectSaysSo) {
    m_window->runCommand(cmd::NewProject);
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    m_window->runCommand(cmd::OpenAllProjectFiles);
    EXPECT_EQ(messages.texts(), QStringList{tx(107)});
}

// Only page.htm belongs to the project; other.htm is open beside it, and the page's edits are
// unsaved.
TEST_F(ProjectCommandsTest, ClosingProjectDocumentsStillAsksForUnsavedEdits) {
    const QString page = write("page.htm", "p");
    const QString other = write("other.htm", "o");
    m_window->projects().LoadProject(write("p.proj", (page + "\r\n-1").toUtf8()));
    m_window->docs().OpenDocumentFile(other);
    m_window->docs().OpenDocumentFile(page);
    m_window->ActiveDocument()->memo()->SetModified(true);
    m_window->updateCommandStates();
    MessageScript messages;
    messages.answer(msg::Answer::No).answer(msg::Answer::Yes).answer(msg::Answer::Cancel);
    m_window->runCommand(cmd::CloseProject);
    // Project changes: No; close its files: Yes; the edited page: Cancel stops the whole close.
    ASSERT_EQ(messages.texts().size(), 3);
    // Here the project name follows tx(7) directly, with no separator between them.
    EXPECT_EQ(messages.texts()[0], tx(7) + "[p.proj]?");
    // After Cancel both documents stay open in their order, and the project, its one file and its
    // panel all remain.
    EXPECT_EQ(openCaptions(), (QStringList{other, page}));
    EXPECT_TRUE(m_window->projects().projectOpen());
    EXPECT_EQ(m_window->projects().projectList().count(), 1);
    ASSERT_NE(m_window->projects().projectManager(), nullptr);
}
