// The file manager dialog driven offscreen: the search entry, the listing filter, type changes,
// OK in save and open modes, deletion, the status line and the properties panel.

#include "filemanager/TFileManFrm.h"
#include "platform/Texts.h"
#include "tests/support/SeamScripts.h"
#include "tests/support/WaitUntil.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Takes the list by value, so sorting never reorders the caller's list. Listings are compared this
// way because their order is not fixed.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// Each test gets a fresh temporary folder holding a "sub" folder and the same small files. The
// folders record starts at that folder, so dialogs open there unless a test says otherwise.
class FileManagerDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // OK in a save mode changes the process's current folder (see SaveModesBuildThePathOnOk),
        // so the folder is saved here and restored in TearDown.
        m_previousCurrent = QDir::currentPath();
        ASSERT_TRUE(m_dir.isValid());
        // canonicalPath resolves symbolic links. Every expected path is built from this resolved
        // form.
        m_root = QDir(m_dir.path()).canonicalPath();
        QDir(m_root).mkpath("sub");
        // All of these files hold the same line, so only notes.txt contains "hello" or "world" for
        // the text search.
        for (const char* name : {"a.gif", "b.gif", "page.htm", "index.html", "a.b.html", "README",
                                 "sub/x.htm", "sub/y.gif"})
            write(name, "<P>nothing here</P>\r\n");
        write("notes.txt", "hello\r\nworld\r\n");
        // The trailing slash matters: the dialog reports its folder without one (m_root), while
        // the record keeps one (m_root + "/").
        m_folders.lastUsed = m_root + "/";
    }
    void TearDown() override { QDir::setCurrent(m_previousCurrent); }

    void write(const QString& name, const QByteArray& content) {
        QFile file(m_root + "/" + name);
        // An ASSERT inside a helper returns only from the helper, not from the test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Waits until the list shows exactly these names (any order) and returns what it shows.
    static QStringList settle(TFileManFrm& dialog, const QStringList& expected) {
        waitUntil([&] {
            // The listing can be refilled while a search runs, so both conditions must hold
            // together before the names are trusted.
            return !dialog.isSearching() && sorted(dialog.listedNames()) == sorted(expected);
        });
        // The names are returned even after a timeout, so a failed EXPECT_EQ prints what the list
        // really shows.
        return sorted(dialog.listedNames());
    }

    static void enterName(TFileManFrm& dialog, const QString& name) {
        dialog.fileNameBox()->setEditText(name);
        // Return goes to the line edit, which is how the name box both searches and, in save
        // modes, presses OK.
        QTest::keyClick(dialog.fileNameBox()->lineEdit(), Qt::Key_Return);
    }

    QTemporaryDir m_dir;
    QString m_root;
    QString m_previousCurrent;
    FileManagerFolders m_folders;
    // Only top-level names appear. "sub" stays listed under every name pattern and period tried
    // below.
    const QStringList m_all = {"sub",        "a.gif",    "b.gif",  "page.htm",
                               "index.html", "a.b.html", "README", "notes.txt"};
};

} // namespace

TEST_F(FileManagerDialog, ModeSetsCaptionsAndButtons) {
    TFileManFrm save(3, m_folders);
    EXPECT_EQ(save.windowTitle(), "Save As...");
    EXPECT_EQ(save.okButton()->text(), tx(7600));
    EXPECT_EQ(save.typeBox()->currentText(), "HTML files (*.html; *.htm; *.shtml)");
    EXPECT_EQ(save.periodBox()->currentText(), tx(883));
    // mode 3 is a save mode here. Its default type is the first HTML type, and it opens in the
    // last-used folder.
    EXPECT_EQ(save.currentFolder(), m_root);

    TFileManFrm browse(12, m_folders);
    EXPECT_EQ(browse.windowTitle(), tx(924));
    EXPECT_TRUE(browse.cancelButton()->isHidden());
    EXPECT_EQ(browse.typeBox()->currentText(), "All files(*.*)"); // the last of 3009 + 3003

    m_folders.media = m_root + "/sub/";
    m_folders.imageCollection = m_root;
    TFileManFrm picture(5, m_folders);
    // The media folder is given with a trailing slash and reported without one.
    EXPECT_EQ(picture.currentFolder(), m_root + "/sub");
    EXPECT_FALSE(picture.collectionButton()->isHidden());
    EXPECT_FALSE(picture.leftPane()->isHidden()); // the preview is down

    FileManagerFolders none;
    TFileManFrm firstTime(0, none);
    // With an empty record the dialog falls back to the home folder.
    EXPECT_EQ(firstTime.currentFolder(), QDir::homePath()) << "no last-used folder yet";
}

TEST_F(FileManagerDialog, ListingFilterFollowsTheTypeAndTheNameBox) {
    TFileManFrm dialog(1, m_folders);
    // "HTML files (*.html; *.htm; *.shtml)": a.b.html is not matched (no backtracking).
    EXPECT_EQ(settle(dialog, {"sub", "page.htm", "index.html"}),
              sorted({"sub", "page.htm", "index.html"}));
    // The last type in the box is All files. Under it, README, which has no extension, is listed
    // too.
    dialog.typeBox()->setCurrentIndex(dialog.typeBox()->count() - 1); // All files (*.*)
    EXPECT_EQ(settle(dialog, m_all), sorted(m_all));                  // README included

    enterName(dialog, "*.gif");
    // The typed pattern replaces the type's pattern for the listing, but folders still pass.
    EXPECT_EQ(settle(dialog, {"sub", "a.gif", "b.gif"}), sorted({"sub", "a.gif", "b.gif"}));
    EXPECT_EQ(dialog.fileNameBox()->currentText(), "*.gif");
    EXPECT_EQ(dialog.fileNameBox()->itemText(0), "*.gif"); // kept in the history
}

TEST_F(FileManagerDialog, SearchEntryWalksFolders) {
    TFileManFrm dialog(1, m_folders);
    enterName(dialog, "sub");
    EXPECT_EQ(dialog.currentFolder(), m_root + "/sub");
    // A folder name typed and entered opens that folder and empties the name box.
    EXPECT_EQ(dialog.fileNameBox()->currentText(), "");
    EXPECT_EQ(dialog.folderBox()->currentText(), m_root + "/sub");

    enterName(dialog, "..");
    EXPECT_EQ(dialog.currentFolder(), m_root);

    // A full path ending in a pattern splits in two: the folder part is opened and the pattern
    // stays in the name box.
    enterName(dialog, m_root + "/sub/*.htm");
    EXPECT_EQ(dialog.currentFolder(), m_root + "/sub");
    EXPECT_EQ(dialog.fileNameBox()->currentText(), "*.htm");
    EXPECT_EQ(settle(dialog, {"x.htm"}), QStringList{"x.htm"});

    dialog.goUp();
    EXPECT_EQ(dialog.currentFolder(), m_root);
}

// Enter typed as a user types it: the key reaches the window and the application delivers it to
// the focus widget, which for an editable combo box is the box itself, not its line edit.
TEST_F(FileManagerDialog, EnterTypedIntoTheShownDialogSearches) {
    // Modes 1 and 12 both treat Enter in the name box as a search, not as OK.
    for (int mode : {1, 12}) {
        SCOPED_TRACE(mode);
        TFileManFrm dialog(mode, m_folders);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Types into a box as a user does and presses Enter; what is typed stays what was typed.
        auto type = [&](QComboBox* box, const QString& text) {
            // Clicking gives the line edit focus, so the keys sent below reach it through the
            // focus widget, as a user's keys would.
            QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
            box->lineEdit()->selectAll();
            // Delete is sent to the window, which removes the selected old text, so the box holds
            // only what is typed next.
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Delete);
            QTest::keyClicks(QApplication::focusWidget(), text);
            EXPECT_EQ(box->currentText(), text);
            // Return is sent to the window, not to the box, so the dialog's default button has a
            // chance to take it.
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
        };
        QComboBox* name = dialog.fileNameBox();

        type(name, m_root + "/sub/");
        EXPECT_EQ(dialog.currentFolder(), m_root + "/sub");
        EXPECT_TRUE(dialog.isVisible()); // the default button did not take the key
        // Typing m_root/ after m_root/sub/ is in the history must leave m_root/ as typed. If the
        // history's entry were filled in, the folder would stay sub.
        type(name, m_root + "/");        // the history's m_root/sub/ is not filled in
        EXPECT_EQ(dialog.currentFolder(), m_root);
        type(name, "sub");
        EXPECT_EQ(dialog.currentFolder(), m_root + "/sub");
        EXPECT_EQ(name->currentText(), "");
        type(name, "..");
        EXPECT_EQ(dialog.currentFolder(), m_root);
        EXPECT_EQ(name->currentText(), "");

        dialog.showFolder(m_root + "/sub");
        // The folder box is also searched on Enter, and the dialog stays open.
        type(dialog.folderBox(), m_root); // the box lists m_root/sub above it
        EXPECT_EQ(dialog.currentFolder(), m_root);
        EXPECT_TRUE(dialog.isVisible());
        dialog.close();
    }
}

TEST_F(FileManagerDialog, EnterTypedInASaveModeIsOk) {
    TFileManFrm dialog(3, m_folders);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::mouseClick(dialog.fileNameBox()->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), "typed");
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The default type is the first HTML type, so ".html" is appended to a bare name.
    EXPECT_EQ(dialog.fileName(), m_root + "/typed.html");
}

TEST_F(FileManagerDialog, TextSearchReadsDocumentsLineByLine) {
    TFileManFrm dialog(1, m_folders);
    dialog.typeBox()->setCurrentIndex(dialog.typeBox()->count() - 1);
    dialog.textBox()->setEditText("WORLD");
    dialog.search();
    // "WORLD" finds "world": text matching ignores case.
    EXPECT_EQ(settle(dialog, {"sub", "notes.txt"}), sorted({"sub", "notes.txt"}));
    EXPECT_EQ(dialog.textBox()->itemText(0), "WORLD");

    // Lines are searched one at a time, so text across a CRLF is never found.
    dialog.textBox()->setEditText("hello world"); // spans two lines: not found
    dialog.search();
    EXPECT_EQ(settle(dialog, {"sub"}), QStringList{"sub"});

    dialog.textBox()->setEditText(QDir(m_root).dirName()); // in every file's path
    dialog.search();
    // Every file matches here, which shows the search text is also matched against each file's
    // path.
    EXPECT_EQ(settle(dialog, m_all), sorted(m_all));

    dialog.newSearch();
    EXPECT_EQ(dialog.textBox()->currentText(), "");
    // newSearch empties the text box and lists the folder without a text filter again.
    EXPECT_EQ(settle(dialog, m_all), sorted(m_all));
}

TEST_F(FileManagerDialog, PeriodNarrowsByLastWriteTime) {
    QFile old(m_root + "/a.gif");
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    // Noon yesterday is a time that lies inside yesterday.
    const QDateTime yesterdayNoon(QDate::currentDate().addDays(-1), QTime(12, 0));
    ASSERT_TRUE(old.setFileTime(yesterdayNoon, QFileDevice::FileModificationTime));
    old.close();

    TFileManFrm dialog(1, m_folders);
    dialog.typeBox()->setCurrentIndex(dialog.typeBox()->count() - 1);
    dialog.periodBox()->setCurrentIndex(0); // yesterday
    // sub is kept under the yesterday filter, so folders are not narrowed by date.
    EXPECT_EQ(settle(dialog, {"sub", "a.gif"}), sorted({"sub", "a.gif"}));
    dialog.periodBox()->setCurrentIndex(1); // today
    QStringList today = m_all;
    today.removeAll("a.gif");
    EXPECT_EQ(settle(dialog, today), sorted(today));
}

TEST_F(FileManagerDialog, TypeChangeRenamesInSaveModesAndEmptiesOtherwise) {
    TFileManFrm save(3, m_folders);
    save.setProposedName("page.htm");
    save.typeBox()->setCurrentIndex(1); // HTML files (*.html)
    // In a save mode a type change swaps the extension: page.htm becomes page.html. All files
    // leaves the name as it is.
    EXPECT_EQ(save.fileNameBox()->currentText(), "page.html");
    save.typeBox()->setCurrentIndex(save.typeBox()->count() - 1); // All files (*.*)
    EXPECT_EQ(save.fileNameBox()->currentText(), "page.html");

    TFileManFrm open(1, m_folders);
    open.fileNameBox()->setEditText("page");
    open.typeBox()->setCurrentIndex(2);
    // In an open mode a type change empties the name box instead.
    EXPECT_EQ(open.fileNameBox()->currentText(), "");
}

TEST_F(FileManagerDialog, SaveModesBuildThePathOnOk) {
    struct Row {
        int mode;
        int type;
        const char* name;
        const char* file;
    };
    // Type 2 gives .htm and type 0 gives .html. Type 7 (All files) adds nothing. Modes 4 and 15
    // add their own extensions.
    const Row rows[] = {{3, 2, "page", "page.htm"}, // HTML files (*.htm)
                        {3, 0, "doc", "doc.html"},  // the first HTML type
                        {3, 7, "plain", "plain"},   // All files (*.*)
                        {4, 0, "site", "site.proj"},
                        {15, 0, "style", "style.css"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FileManagerFolders folders;
        folders.lastUsed = m_root + "/sub/";
        TFileManFrm dialog(row.mode, folders);
        // The record starts at sub, but the dialog is moved to m_root, so the record checked after
        // OK must have followed the folder saved to.
        dialog.showFolder(m_root);
        dialog.typeBox()->setCurrentIndex(row.type);
        ModalScript script;
        script.then([&](QDialog&) {
            dialog.fileNameBox()->setEditText(row.name);
            dialog.okButton()->click();
            // Reports Ok only if the click accepted the dialog. Otherwise run returns Cancel and
            // the ASSERT fails.
            return dialog.result() == QDialog::Accepted ? modal::Ok : modal::Cancel;
        });
        ASSERT_EQ(modal::run(dialog), modal::Ok);
        EXPECT_EQ(dialog.fileName(), m_root + "/" + row.file);
        EXPECT_EQ(folders.lastUsed, m_root + "/");
        // OK also makes the saved-to folder the process's current folder.
        EXPECT_EQ(QDir::currentPath(), m_root);
    }
    // A full path typed in the name box: the last-used folder is the one saved to.
    FileManagerFolders folders;
    folders.lastUsed = m_root + "/";
    TFileManFrm dialog(3, folders);
    ModalScript script;
    script.then([&](QDialog&) {
        dialog.fileNameBox()->setEditText(m_root + "/sub/full.htm");
        dialog.okButton()->click();
        return dialog.result() == QDialog::Accepted ? modal::Ok : modal::Cancel;
    });
    ASSERT_EQ(modal::run(dialog), modal::Ok);
    EXPECT_EQ(dialog.fileName(), m_root + "/sub/full.htm");
    // The folder is taken from the typed path, not from the listed folder.
    EXPECT_EQ(folders.lastUsed, m_root + "/sub/");
}

TEST_F(FileManagerDialog, SaveRefusesANameThatIsOnlyAnExtension) {
    for (const char* name : {".html", ""}) {
        SCOPED_TRACE(name);
        TFileManFrm dialog(3, m_folders);
        MessageScript messages;
        messages.answer(msg::Answer::Ok);
        enterName(dialog, name); // Enter in a save mode is OK
        // Both names are refused with one warning, so OK does nothing else.
        EXPECT_EQ(messages.texts(), QStringList{tx(109)});
        EXPECT_EQ(messages.shown().at(0).icon, msg::Icon::Warning);
        // A result of 0 is neither Accepted nor Rejected: the dialog was not closed.
        EXPECT_EQ(dialog.result(), 0); // still open
    }
}

TEST_F(FileManagerDialog, OpenModesTakeSelectedFilesInListOrder) {
    TFileManFrm dialog(0, m_folders);
    // The record is cleared after the dialog is built, so the m_root/ checked at 319 can only have
    // been written by OK.
    m_folders.lastUsed.clear();
    dialog.typeBox()->setCurrentIndex(dialog.typeBox()->count() - 1);
    settle(dialog, m_all);
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), 0); // nothing selected: nothing happens

    dialog.selectNames({"notes.txt", "sub", "a.gif", "page.htm"});
    // 8 names are listed and 4 are selected. The count includes the selected folder.
    EXPECT_EQ(dialog.statusLine()->text(), QString("8 %1, 4 %2").arg(tx(7962), tx(7963)));
    QStringList expected;
    for (const QString& name : dialog.listedNames())
        if (QStringList({"notes.txt", "a.gif", "page.htm"}).contains(name))
            expected << m_root + "/" + name;
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // With several files chosen, fileName stays empty and the paths are in chosenFiles.
    EXPECT_EQ(dialog.fileName(), "");
    EXPECT_EQ(dialog.chosenFiles(), expected);
    EXPECT_EQ(m_folders.lastUsed, m_root + "/");

    FileManagerFolders folders = m_folders;
    folders.media = m_root + "/";
    TFileManFrm single(7, folders);
    single.typeBox()->setCurrentIndex(0);
    enterName(single, "*.*");
    settle(single, m_all);
    single.selectNames({"b.gif", "a.gif"});
    single.okButton()->click();
    // Mode 7 keeps one file: of b.gif and a.gif it takes a.gif, the first in list order.
    EXPECT_EQ(single.fileName(), m_root + "/a.gif");
    EXPECT_EQ(folders.media, m_root + "/");
}

TEST_F(FileManagerDialog, ShiftDeleteRemovesAfterOneConfirmation) {
    TFileManFrm dialog(1, m_folders);
    dialog.typeBox()->setCurrentIndex(dialog.typeBox()->count() - 1);
    settle(dialog, m_all);
    dialog.selectNames({"a.gif", "sub"});
    {
        MessageScript messages;
        messages.answer(msg::Answer::No);
        // Shift+Delete asks once for both selected items. Answering No deletes nothing.
        QTest::keyClick(dialog.fileList(), Qt::Key_Delete, Qt::ShiftModifier);
        EXPECT_EQ(messages.shown().size(), 1u);
        EXPECT_TRUE(QFile::exists(m_root + "/a.gif"));
    }
    MessageScript messages;
    messages.answer(msg::Answer::Yes);
    QTest::keyClick(dialog.fileList(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_FALSE(QFile::exists(m_root + "/a.gif"));
    // Yes removes the folder sub along with the files inside it.
    EXPECT_FALSE(QFile::exists(m_root + "/sub"));
    EXPECT_TRUE(QFile::exists(m_root + "/b.gif"));
}

TEST_F(FileManagerDialog, PropertiesAndPictureDimensions) {
    write("big.txt", QByteArray(1500, 'x'));
    QImage(320, 240, QImage::Format_RGB32).save(m_root + "/shot.png");
    m_folders.media = m_root + "/";
    TFileManFrm dialog(5, m_folders); // preview and properties down
    dialog.typeBox()->setCurrentIndex(dialog.typeBox()->count() - 1);
    QStringList all = m_all;
    all << "big.txt"
        << "shot.png";
    settle(dialog, all);

    dialog.selectNames({"big.txt"});
    EXPECT_EQ(dialog.sizeLabel()->text(), "2" + tx(20004));
    EXPECT_FALSE(dialog.dateLabel()->text().isEmpty());
    dialog.selectNames({"sub"});
    // A folder's size reads as 0.
    EXPECT_EQ(dialog.sizeLabel()->text(), "0" + tx(20004));

    dialog.selectNames({"shot.png"});
    // Picture dimensions appear later than the size, so they are polled.
    EXPECT_TRUE(waitUntil([&] { return dialog.dimensionsText() == "320x240"; }));
    dialog.selectNames({});
    EXPECT_TRUE(waitUntil([&] { return dialog.dimensionsText().isEmpty(); }));
    // An empty selection clears both the dimensions and the size.
    EXPECT_EQ(dialog.sizeLabel()->text(), "");
}

// A picture chosen with the mouse in the shown dialog: the view selects the item's first column
// only, unlike selectNames.
TEST_F(FileManagerDialog, ClickedPictureIsPreviewedAndDoubleClickChoosesIt) {
    QImage(320, 240, QImage::Format_RGB32).save(m_root + "/shot.png");
    m_folders.media = m_root + "/";
    TFileManFrm dialog(5, m_folders);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QStringList pictures = {"sub", "a.gif", "b.gif", "shot.png"};
    ASSERT_EQ(settle(dialog, pictures), sorted(pictures));
    QAbstractItemView* list = dialog.fileList();
    auto itemCentre = [&](const QString& name) {
        const int row = static_cast<int>(dialog.listedNames().indexOf(name));
        // Column 0 of the row under the list's root gives the point where a user would click the
        // name.
        return list->visualRect(list->model()->index(row, 0, list->rootIndex())).center();
    };

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemCentre("shot.png"));
    // 4 names are listed, since the type shows only gifs, pngs and folders, and 1 is selected.
    EXPECT_EQ(dialog.statusLine()->text(), QString("4 %1, 1 %2").arg(tx(7962), tx(7963)));
    EXPECT_TRUE(waitUntil([&] { return dialog.dimensionsText() == "320x240"; }));
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    // The dimensions must also be shown in a visible label, not only returned by dimensionsText.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
        return label->text() == "320x240" && label->isVisible();
    }));

    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, itemCentre("shot.png"));
    // Double-clicking a picture accepts the dialog with that file.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.fileName(), m_root + "/shot.png");
}

TEST_F(FileManagerDialog, NewFolderAndPasteWriteIntoTheListedFolder) {
    TFileManFrm dialog(1, m_folders);
    dialog.createFolder();
    dialog.createFolder();
    EXPECT_TRUE(QFileInfo(m_root + "/" + tx("filemanager.newFolder")).isDir());
    // A second new folder does not reuse the first name; it gets " (2)".
    EXPECT_TRUE(QFileInfo(m_root + "/" + tx("filemanager.newFolder") + " (2)").isDir());

    dialog.showFolder(m_root + "/sub");
    // QClipboard::setMimeData takes ownership of data, so it is not deleted here.
    auto* data = new QMimeData;
    data->setUrls(
        {QUrl::fromLocalFile(m_root + "/notes.txt"), QUrl::fromLocalFile(m_root + "/sub/x.htm")});
    QApplication::clipboard()->setMimeData(data);
    dialog.pasteFiles();
    QFile copy(m_root + "/sub/notes.txt");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "hello\r\nworld\r\n");
    // x.htm is pasted into its own folder, so the copy is named "x (2).htm".
    EXPECT_TRUE(QFile::exists(m_root + "/sub/x (2).htm")); // an existing name is never overwritten
    // sub/x.htm still holds the fixture line, the same as page.htm, which shows the original was
    // left as it was.
    EXPECT_EQ(QFileInfo(m_root + "/sub/x.htm").size(), QFileInfo(m_root + "/page.htm").size());
}
