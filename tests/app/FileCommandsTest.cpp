// Commands that choose files through the file manager dialog, driven as a user would.

#include "app/TabStrip.h"
#include "app/main.h"
#include "dialogs/TEtiquetteFrm.h"
#include "dialogs/TImportFrm.h"
#include "editor/Childwin.h"
#include "filemanager/TFileManFrm.h"
#include "platform/Texts.h"
#include "tests/app/FileManagerSteps.h"
#include "tests/support/QuietStart.h"
#include "tests/support/SeamScripts.h"
#include "tests/support/TestFiles.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds its own TMainForm on a settings file inside a temporary folder, instead of using
// WindowTest.
class FileCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // Canonical, so paths built from m_root compare equal to the paths the window reports.
        m_root = QDir(m_dir.path()).canonicalPath();
        // Must come before the window is built, because the window reads the same settings file.
        turnOffStartWindows(m_root + "/settings.ini");
        m_window = std::make_unique<TMainForm>(
            std::make_unique<QSettings>(m_root + "/settings.ini", QSettings::IniFormat));
        m_window->startUp({});
    }
    // Moves the current folder out of m_dir, which is removed when the fixture is destroyed.
    void TearDown() override { QDir::setCurrent(QDir::tempPath()); }

    QString write(const QString& name, const QByteArray& bytes) {
        return writeTestFile(m_root, name, bytes);
    }
    QByteArray read(const QString& path) { return readTestFile(path); }

    QTemporaryDir m_dir;
    QString m_root;
    std::unique_ptr<TMainForm> m_window;
};

} // namespace

TEST_F(FileCommandsTest, OpenTakesEveryChosenFileInListOrder) {
    write("a.htm", "a");
    write("b.htm", "b");
    ModalScript dialogs;
    // The names are chosen as b then a, yet the documents below open as a then b, which is the
    // list's order.
    dialogs.then(chooseFiles(m_root, {"b.htm", "a.htm"}));
    m_window->runCommand(cmd::Open);
    ASSERT_EQ(m_window->documents().size(), 2);
    EXPECT_EQ(m_window->documents()[0]->caption(), m_root + "/a.htm");
    EXPECT_EQ(m_window->documents()[1]->caption(), m_root + "/b.htm");
}

TEST_F(FileCommandsTest, SavingANewPageAsksForANameAndRelabelsItsTab) {
    ModalScript dialogs;
    dialogs.then([](QDialog& dialog) {
        // New asks for a title through TEtiquetteFrm, and that title ends up in the saved page's
        // TITLE element.
        dynamic_cast<TEtiquetteFrm&>(dialog).titleBox()->setText("Fresh");
        return modal::Ok;
    });
    m_window->runCommand(cmd::New);
    // The name is typed without an extension, and the saved file gets ".html".
    dialogs.then(saveAs(m_root, "fresh"));
    m_window->runCommand(cmd::Save);
    const QString path = m_root + "/fresh.html";
    EXPECT_TRUE(read(path).contains("<TITLE>Fresh</TITLE>"));
    EXPECT_EQ(m_window->ActiveDocument()->caption(), path);
    // The tab shows the file's base name, without folder or extension.
    EXPECT_EQ(m_window->parts().tabStrip->tabText(0), "fresh");
    EXPECT_EQ(m_window->docs().recentFiles().value(0), path);
    EXPECT_FALSE(m_window->ActiveDocument()->memo()->Modified());
}

TEST_F(FileCommandsTest, ImportPutsTheFileAtTheChosenPlace) {
    write("notes.txt", "one\ntwo");
    struct Case {
        ImportPosition position;
        const char* text;
    } cases[] = {
        {ImportPosition::AtCursor, "fione<BR>\r\ntwo<BR>\r\nrst\r\nlast"},
        {ImportPosition::AtBeginning, "one<BR>\r\ntwo<BR>\r\nfirst\r\nlast"},
        {ImportPosition::AtEnd, "first\r\none<BR>\r\ntwo<BR>\r\nlast"}, // before the last line
    };
    for (const auto& c : cases) {
        m_window->docs().OpenDocumentFile(write("page.htm", "first\r\nlast"));
        m_window->ActiveDocument()->memo()->SetSelStart(2);
        ModalScript dialogs;
        dialogs.then(chooseFiles(m_root, {"notes.txt"})).then([&c](QDialog& dialog) {
            dynamic_cast<TImportFrm&>(dialog).positionButton(c.position)->setChecked(true);
            return modal::Ok;
        });
        m_window->runCommand(cmd::ImportFile);
        EXPECT_EQ(m_window->ActiveDocument()->memo()->Text(), c.text);
        // Marked unmodified so closing the page asks no question.
        m_window->ActiveDocument()->memo()->SetModified(false);
        m_window->docs().closeActiveDocument();
    }
}

TEST_F(FileCommandsTest, QuickImageRefersToThePictureWithItsSize) {
    QDir(m_root).mkpath("pics");
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(m_root + "/pics/x.png"));
    m_window->docs().OpenDocumentFile(write("page.htm", ""));
    ModalScript dialogs;
    dialogs.then(chooseFiles(m_root + "/pics", {"x.png"}));
    m_window->runCommand(cmd::QuickImage);
    // The path is relative to the page's folder, and the size comes from the 320 by 240 picture.
    EXPECT_EQ(m_window->ActiveDocument()->memo()->Text(),
              "<IMG SRC=\"pics/x.png\" BORDER=0 WIDTH=320 HEIGHT=240>");
}

TEST_F(FileCommandsTest, QuickExternalLinkWrapsTheSelection) {
    write("other/target.htm", "t");
    m_window->docs().OpenDocumentFile(write("site/page.htm", "here"));
    m_window->ActiveDocument()->memo()->selectAll();
    ModalScript dialogs;
    dialogs.then(chooseFiles(m_root + "/other", {"target.htm"}));
    m_window->runCommand(cmd::QuickExternalLink);
    // The page is in site and the target in other, so the reference climbs one folder first.
    EXPECT_EQ(m_window->ActiveDocument()->memo()->Text(),
              "<A HREF=\"../other/target.htm\">here</A>");
}

TEST_F(FileCommandsTest, ReferencesFromANeverSavedPageNeedASaveFirst) {
    ModalScript dialogs;
    // Accepts the New dialog as it stands.
    dialogs.then([](QDialog&) { return modal::Ok; });
    m_window->runCommand(cmd::New);
    MessageScript messages;
    messages.answer(msg::Answer::No);
    EXPECT_EQ(m_window->docs().RelativeReference(write("x.gif", "x")), "");
    // Answering No to the offer to save leaves the reference empty, and the message joins two
    // texts with a space.
    EXPECT_EQ(messages.texts(), QStringList{tx(14) + " " + tx(21)});
}

TEST_F(FileCommandsTest, ReferencesToAnotherFileSystemAreRefused) {
    const QString elsewhere = "/dev/shm";
    // Runs only where /dev/shm is writable and on a different root from the temporary folder.
    if (!QFileInfo(elsewhere).isWritable() ||
        QStorageInfo(elsewhere).rootPath() == QStorageInfo(m_root).rootPath())
        GTEST_SKIP() << "no second file system to refer to";
    QTemporaryDir other(elsewhere + "/quillmark-XXXXXX");
    QFile picture(other.filePath("far.gif"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    m_window->docs().OpenDocumentFile(write("page.htm", ""));
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    EXPECT_EQ(m_window->docs().RelativeReference(other.filePath("far.gif")), "");
    EXPECT_EQ(messages.texts(), QStringList{tx(85)});
}

TEST_F(FileCommandsTest, CopyBesideTheDocumentCopiesFromAnotherFolder) {
    const QString source = write("elsewhere/pic.gif", "GIF");
    m_window->docs().OpenDocumentFile(write("site/page.htm", ""));
    // The copy is made in the page's folder, and the returned name is relative to the page.
    EXPECT_EQ(m_window->docs().CopyBesideDocument(source), "pic.gif");
    EXPECT_EQ(read(m_root + "/site/pic.gif"), "GIF");
}

TEST_F(FileCommandsTest, AFileNameThePageCannotHoldIsRefusedNotMangled) {
    // A file name with a character the page's code page cannot hold, going by the test's name.
    const QString name = QString::fromUtf8("\u0416.htm");
    write("other/" + name, "t");
    m_window->docs().OpenDocumentFile(write("site/page.htm", "here"));
    m_window->ActiveDocument()->memo()->selectAll();
    ModalScript dialogs;
    dialogs.then(chooseFiles(m_root + "/other", {name}));
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    m_window->runCommand(cmd::QuickExternalLink);
    // The selection stays unwrapped, and the message starts with the name in square brackets.
    EXPECT_EQ(m_window->ActiveDocument()->memo()->Text(), "here");
    EXPECT_EQ(messages.texts(), QStringList{"[" + name + "]" + tx("reference.nameNotInCodePage")});
}
