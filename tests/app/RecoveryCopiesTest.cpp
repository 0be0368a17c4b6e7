// Recovery copies of unsaved documents: written while the work is unsaved, gone once it is
// saved or given up, and offered again at the next start.

#include "app/RecoveryCopies.h"
#include "app/RecoveryDialog.h"
#include "app/RecoveryRecord.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QComboBox>
#include <QTableWidget>
#include <QTest>
#include <sys/stat.h>

namespace {

// Tests run against the window in m_window and read the copies straight from
// RecoveryCopies::defaultFolder() through the recovery record functions, so each check is on what
// reached the disk.
class RecoveryCopiesTest : public WindowTest {
protected:
    // Every window of this program shares the data folder: each test starts and ends with it
    // empty, so no other window's start finds copies to offer.
    void SetUp() override {
        QDir(RecoveryCopies::defaultFolder()).removeRecursively();
        WindowTest::SetUp();
    }
    void TearDown() override {
        m_window.reset();
        QDir(RecoveryCopies::defaultFolder()).removeRecursively();
        QDir::setCurrent(QDir::tempPath());
    }

    // Returns the full paths that listRecords gives, which leaves out stray files and leftover
    // .tmp files, so only finished copies are counted.
    QStringList copyFiles() const {
        QStringList files;
        for (const std::string& file : recovery::listRecords(folder().toStdString()))
            files << QString::fromStdString(file);
        return files;
    }
    static QString folder() { return RecoveryCopies::defaultFolder(); }
    // Parses a copy the way the recovery records are read; an empty optional means the bytes do
    // not hold a whole record.
    std::optional<recovery::Record> copyOf(const QString& file) const {
        const QByteArray bytes = read(file);
        return recovery::readRecord(std::string_view(bytes.constData(), bytes.size()));
    }
    // Types with real key clicks at the caret, which sits at 0 after opening, so "typed " lands
    // before the saved text and the document becomes modified.
    void typeInto(const QString& text) {
        QTest::keyClicks(m_window->ActiveDocument()->memo(), text);
    }
    void newPage() {
        ModalScript dialogs;
        // cmd::New shows a dialog; the queued handler accepts it with modal::Ok so the page is
        // made without a user.
        dialogs.then([](QDialog&) { return modal::Ok; });
        m_window->runCommand(cmd::New);
    }
};

} // namespace

TEST_F(RecoveryCopiesTest, AModifiedDocumentIsCopiedPrivatelyWithItsPath) {
    const QString path = write("page.htm", "<P>saved\r\n");
    m_window->docs().OpenDocumentFile(path);
    typeInto("typed ");
    // Copies are looked at only after flush(), so the test does not depend on when they would
    // otherwise be written.
    m_window->docs().recoveryCopies().flush();
    const QStringList files = copyFiles();
    ASSERT_EQ(files.size(), 1);
    const auto copy = copyOf(files[0]);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->originalPath, path.toStdString());
    EXPECT_EQ(copy->text, "typed <P>saved\r\n");
    // The copy holds the typed text while the file on disk keeps what was saved.
    EXPECT_EQ(read(path), "<P>saved\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder()).constData(), &info), 0);
    // Folder 0700 and file 0600: only the owner may read the unsaved text.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(QFile::encodeName(files[0]).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(RecoveryCopiesTest, AnUnmodifiedDocumentHasNoCopy) {
    m_window->docs().OpenDocumentFile(write("page.htm", "<P>saved\r\n"));
    m_window->docs().recoveryCopies().flush();
    EXPECT_TRUE(copyFiles().isEmpty());
}

TEST_F(RecoveryCopiesTest, TheCopyGoesWhenTheDocumentIsSavedOrClosedWithoutSaving) {
    const struct {
        const char* name;
        std::function<void(TMainForm&)> endWork;
    } cases[] = {
        {"saved", [](TMainForm& window) { window.runCommand(cmd::Save); }},
        {"closed without saving",
         [](TMainForm& window) {
             // Closing a modified document asks whether to save, and No gives up the changes.
             MessageScript messages;
             messages.answer(msg::Answer::No);
             window.docs().closeActiveDocument();
         }},
    };
    // Both cases run in the same window, each on its own file; the first case's copy must be gone
    // for the second case's count of one to hold.
    for (const auto& c : cases) {
        m_window->docs().OpenDocumentFile(write(QString(c.name) + ".htm", "<P>saved\r\n"));
        typeInto("typed");
        m_window->docs().recoveryCopies().flush();
        ASSERT_EQ(copyFiles().size(), 1) << c.name;
        c.endWork(*m_window);
        m_window->docs().recoveryCopies().flush();
        EXPECT_TRUE(copyFiles().isEmpty()) << c.name;
    }
}

TEST_F(RecoveryCopiesTest, TheNextStartOffersEachCopyToReopenDiscardOrKeep) {
    const QString path = write("page.htm", "<P>on disk\r\n");
    m_window->docs().OpenDocumentFile(path);
    typeInto("typed ");
    newPage();
    typeInto("fresh ");
    m_window->docs().recoveryCopies().flush();
    ASSERT_EQ(copyFiles().size(), 2);
    // Read from the editor because the new page's text is not only what this test typed.
    const std::string newPageText = m_window->ActiveDocument()->memo()->Text();
    // A copy of an earlier run that the user keeps for later.
    recovery::writeAtomically(folder().toStdString() + "/1-1.qmrec",
                              recovery::buildRecord({"/kept.htm", "kept"}));
    // The program stops without closing its windows, as in a crash.
    m_window->docs().recoveryCopies().flush();
    const QStringList before = copyFiles();
    m_window.reset();

    ModalScript dialogs;
    QStringList listed;
    dialogs.then([&](QDialog& dialog) {
        auto& recovery = dynamic_cast<RecoveryDialog&>(dialog);
        for (int row = 0; row < recovery.table()->rowCount(); ++row) {
            const QString original = recovery.table()->item(row, 0)->text();
            listed << original;
            // Every other row keeps its default action, which reopens the document, as the checks
            // after the dialog show.
            if (original == "/kept.htm")
                recovery.actionBox(row)->setCurrentIndex(int(RecoveryAction::Keep));
        }
        return modal::Ok;
    });
    // Starting the next window finds the three copies and shows the recovery dialog once.
    m_window = makeWindow();
    EXPECT_EQ(dialogs.shownCount(), 1);
    listed.sort();
    // The new page is listed under tx(923), the same caption its reopened window gets.
    EXPECT_EQ(listed, QStringList({"/kept.htm", path, tx(923)}));

    ASSERT_EQ(m_window->documents().size(), 2);
    TMDIChild* reopenedFile = m_window->documents()[0];
    TMDIChild* reopenedNew = m_window->documents()[1];
    // The order of the reopened windows is not relied on; the caption tells them apart.
    if (reopenedFile->caption() != path)
        std::swap(reopenedFile, reopenedNew);
    EXPECT_EQ(reopenedFile->caption(), path);
    EXPECT_EQ(reopenedFile->memo()->Text(), "typed <P>on disk\r\n");
    // Reopened documents count as modified, so closing them asks whether to save.
    EXPECT_TRUE(reopenedFile->memo()->Modified());
    EXPECT_EQ(read(path), "<P>on disk\r\n");
    EXPECT_EQ(reopenedNew->caption(), tx(923));
    EXPECT_EQ(reopenedNew->memo()->Text(), newPageText);
    EXPECT_TRUE(reopenedNew->memo()->Modified());
    // The reopened windows own their copies now: closing one without saving removes its copy.
    EXPECT_EQ(copyFiles(), before);
    // Answering No to each save question closes every reopened document without saving.
    while (m_window->ActiveDocument()) {
        MessageScript messages;
        messages.answer(msg::Answer::No);
        m_window->docs().closeActiveDocument();
    }
    m_window->docs().recoveryCopies().flush();
    EXPECT_EQ(copyFiles(), QStringList{folder() + "/1-1.qmrec"});
}

TEST_F(RecoveryCopiesTest, DiscardRemovesTheCopyAndCancelKeepsAll) {
    for (int result : {modal::Cancel, modal::Ok}) {
        // The folder must exist again: writeAtomically does not create a missing folder, and
        // set-up removed it.
        recovery::preparePrivateFolder(folder().toStdString());
        recovery::writeAtomically(folder().toStdString() + "/1-1.qmrec",
                                  recovery::buildRecord({"/gone.htm", "x"}));
        // The window made without copies is dropped so that the next start finds this record.
        m_window.reset();
        ModalScript dialogs;
        dialogs.then([result](QDialog& dialog) {
            dynamic_cast<RecoveryDialog&>(dialog).actionBox(0)->setCurrentIndex(
                int(RecoveryAction::Discard));
            return result;
        });
        m_window = makeWindow();
        EXPECT_TRUE(m_window->documents().isEmpty());
        // Cancel leaves the copy for a later start, while Ok with Discard removes it; neither
        // opens a document.
        EXPECT_EQ(copyFiles().size(), result == modal::Cancel ? 1 : 0);
    }
}
