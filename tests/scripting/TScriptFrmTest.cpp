// The JavaScript reference browser: opened and closed by its command, filled from the reference
// files, writing paths into the active document, and its refusals of broken reference files.

#include "scripting/TScriptFrm.h"

#include "app/main.h"
#include "editor/Childwin.h"
#include "platform/AppPaths.h"
#include "platform/Texts.h"
#include "scripting/ReferenceFiles.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <map>

namespace {

class TScriptFrmTest : public WindowTest {
protected:
    // Hides WindowTest::open, which gives the editor, and returns the active child window so that
    // tests can reach both the window and its memo().
    TMDIChild* open(const QByteArray& bytes) {
        WindowTest::open(bytes);
        return m_window->ActiveDocument();
    }

    // findChild searches all descendants of the main window, so this finds the browser the command
    // made, or nullptr once it is deleted.
    TScriptFrm* browser() const { return m_window->findChild<TScriptFrm*>(); }

    // A browser that reads its reference files from the test's folder.
    TScriptFrm* browserOn(const QString& folder) {
        // Builds a browser outside the command. The host hands it the active document and the
        // repeat lists. It also gets a referencePath that puts each relative file name under the
        // given folder, so the test chooses the files it reads.
        TScriptFrm::Host host;
        host.activeDocument = [this] { return m_window->ActiveDocument(); };
        host.repeat = &m_window->repeatLists();
        host.referencePath = [folder](const QString& relative) { return folder + "/" + relative; };
        // As a child of the main window, the frame is deleted along with the window if the test
        // does not free it first.
        auto* frame = new TScriptFrm(std::move(host), m_window.get());
        frame->show();
        return frame;
    }

    QString refFolder(const std::map<QString, QByteArray>& files) {
        // Files go under refs/ref because the browser asks for names such as "ref/obj10e.ref", as
        // the expected error texts show.
        QDir(m_dir.path()).mkpath("refs/ref");
        for (const auto& [name, bytes] : files)
            write("refs/ref/" + name, bytes);
        return m_dir.filePath("refs");
    }

    static void chooseObject(TScriptFrm& frame, const QString& name) {
        // MatchRecursive searches the whole tree, not only top-level items. A failed ASSERT here
        // ends only this helper, not the calling test.
        const auto found = frame.tree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        frame.tree()->setCurrentItem(found.first());
    }

    static QListWidgetItem* entry(TScriptFrm& frame, const QString& text) {
        const auto found = frame.list()->findItems(text, Qt::MatchExactly);
        // Gives nullptr when no entry has exactly this text, so callers check before use.
        return found.isEmpty() ? nullptr : found.first();
    }

    static QStringList entries(const TScriptFrm& frame) {
        QStringList texts;
        for (int i = 0; i < frame.list()->count(); ++i)
            texts << frame.list()->item(i)->text();
        return texts;
    }

    // Only the top-level names are listed here; nested objects are searched with findItems.
    static QStringList topLevel(const TScriptFrm& frame) {
        QStringList names;
        for (int i = 0; i < frame.tree()->topLevelItemCount(); ++i)
            names << frame.tree()->topLevelItem(i)->text(0);
        return names;
    }
};

} // namespace

TEST_F(TScriptFrmTest, CommandOpensInMethodsModeAndClosesAgain) {
    open("x");
    // The command makes the browser and loads the shipped reference files of the first of its
    // three versions.
    m_window->runCommand(cmd::JavaScriptSummary);
    QPointer<TScriptFrm> frame = browser();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isWindow());
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(frame->windowTitle(), tx(776));
    EXPECT_EQ(frame->versionBox()->count(), 3);
    EXPECT_EQ(frame->versionBox()->currentText(), tx("jsref.version10"));
    EXPECT_EQ(frame->mode(), TScriptFrm::Mode::Methods);
    EXPECT_TRUE(frame->methodsButton()->font().underline());
    EXPECT_FALSE(frame->eventsButton()->font().underline());

    // The first object is chosen and its methods listed.
    ASSERT_NE(frame->tree()->currentItem(), nullptr);
    EXPECT_EQ(frame->tree()->currentItem()->text(0), "window");
    EXPECT_NE(entry(*frame, "alert()"), nullptr);
    // In methods mode, the status line is the entry count, a blank, and the text with id 787.
    // Events mode uses id 788 instead, as a later test shows.
    EXPECT_EQ(frame->statusLine()->text(), QString::number(frame->list()->count()) + " " + tx(787));

    // The QPointer turns null once the frame is deleted, so this shows that a second run of the
    // command deletes the open browser rather than only hiding it.
    m_window->runCommand(cmd::JavaScriptSummary);
    EXPECT_TRUE(frame.isNull()) << "the command frees an open browser";

    // The close box frees it too, and the command then opens a new one.
    m_window->runCommand(cmd::JavaScriptSummary);
    frame = browser();
    ASSERT_NE(frame, nullptr);
    frame->close();
    // The close box frees the frame through a deferred delete. Sending the posted DeferredDelete
    // events carries it out now, so the QPointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
    m_window->runCommand(cmd::JavaScriptSummary);
    EXPECT_NE(browser(), nullptr);
}

TEST_F(TScriptFrmTest, F9TogglesTheBrowser) {
    open("x");
    ASSERT_EQ(m_window->action(cmd::JavaScriptSummary)->shortcut(), QKeySequence(Qt::Key_F9));
    // The window is made active before each F9 press so the shortcut goes to the main window, even
    // after the browser has opened as a window of its own.
    QApplication::setActiveWindow(m_window.get());
    QTest::keyClick(m_window.get(), Qt::Key_F9);
    ASSERT_NE(browser(), nullptr);
    QApplication::setActiveWindow(m_window.get());
    QTest::keyClick(m_window.get(), Qt::Key_F9);
    EXPECT_EQ(browser(), nullptr);
}

TEST_F(TScriptFrmTest, InsertWritesThePathAndKeepsTheSelectionAfterIt) {
    TMDIChild* child = open("sel here");
    DocumentEditor& memo = *child->memo();
    // The first three characters are selected so the test can see whether inserting keeps the
    // selection.
    memo.SetSelStart(0);
    memo.SetSelLength(3);
    m_window->runCommand(cmd::JavaScriptSummary);
    TScriptFrm* frame = browser();
    ASSERT_NE(frame, nullptr);

    chooseObject(*frame, "document");
    QListWidgetItem* write = entry(*frame, "write()");
    ASSERT_NE(write, nullptr);
    frame->list()->setCurrentItem(write);
    frame->insertButton()->click();
    // The path of write() under document under window goes in front of the selection. The
    // selection keeps its text "sel" and moves right by the 23 characters of
    // "window.document.write()".
    EXPECT_EQ(memo.Text(), "window.document.write()sel here");
    EXPECT_EQ(memo.SelStart(), 23);
    EXPECT_EQ(memo.SelText(), "sel");
    // Each insert is also recorded in the window's repeat lists as an opening text.
    EXPECT_EQ(m_window->repeatLists().openings,
              (std::vector<std::string>{"window.document.write()"}));

    // A single Undo removes the inserted path.
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "sel here");

    // A double click on an entry inserts it, at a caret without a selection.
    memo.SetSelStart(8);
    QListWidgetItem* writeln = entry(*frame, "writeln()");
    ASSERT_NE(writeln, nullptr);
    const QRect place = frame->list()->visualItemRect(writeln);
    // A view reports a double click only on the item that the first press went down on.
    QTest::mouseClick(frame->list()->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(frame->list()->viewport(), Qt::LeftButton, {}, place.center());
    EXPECT_EQ(memo.Text(), "sel herewindow.document.writeln()");
    // After the double click, the caret sits past the inserted path, here at the end of the text,
    // with nothing selected.
    EXPECT_EQ(memo.SelStart(), memo.TextLength());
    EXPECT_EQ(memo.SelLength(), 0);
}

TEST_F(TScriptFrmTest, InsertWithoutAnEntryWritesTheObjectPath) {
    TMDIChild* child = open("");
    m_window->runCommand(cmd::JavaScriptSummary);
    TScriptFrm* frame = browser();
    ASSERT_NE(frame, nullptr);
    // In the shipped tree, textarea lies under window, document and form, which gives the inserted
    // path checked below.
    chooseObject(*frame, "textarea");
    ASSERT_GT(frame->list()->count(), 0);
    EXPECT_TRUE(frame->list()->selectedItems().isEmpty()) << "refilling chooses no entry";
    frame->InsertPath();
    EXPECT_EQ(child->memo()->Text(), "window.document.form.textarea");
}

TEST_F(TScriptFrmTest, ModesListMethodsOrEventsOfTheChosenObject) {
    // These small files stand in for version 10: obj10e.ref gives the tree, funct10e.ref the
    // methods and even10e.ref the events, all read through the folder given to browserOn.
    const QString folder = refFolder({
        {"obj10e.ref", "window\r\n\tdocument\r\n\tlocation\r\nMath\r\n"},
        {"funct10e.ref", "window\r\n alert()\r\ndocument\r\n write()\r\n writeln()\r\n"},
        {"even10e.ref", "window\r\n onLoad\r\n onUnload\r\nMath\r\n"},
    });
    TScriptFrm* frame = browserOn(folder);
    frame->Open();

    chooseObject(*frame, "document");
    EXPECT_EQ(entries(*frame), (QStringList{"write()", "writeln()"}));
    EXPECT_EQ(frame->statusLine()->text(), "2 " + tx(787));

    // No section: an empty list and a count of 0.
    chooseObject(*frame, "location");
    EXPECT_TRUE(entries(*frame).isEmpty());
    EXPECT_EQ(frame->statusLine()->text(), "0 " + tx(787));

    chooseObject(*frame, "window");
    // Switching to events lists the chosen object's events again and moves the underline to the
    // events button.
    frame->eventsButton()->click();
    EXPECT_EQ(frame->mode(), TScriptFrm::Mode::Events);
    EXPECT_TRUE(frame->eventsButton()->font().underline());
    EXPECT_FALSE(frame->methodsButton()->font().underline());
    EXPECT_EQ(entries(*frame), (QStringList{"onLoad", "onUnload"}));
    EXPECT_EQ(frame->statusLine()->text(), "2 " + tx(788));

    chooseObject(*frame, "Math");
    EXPECT_EQ(frame->statusLine()->text(), "0 " + tx(788));
    // Changing mode refills the list for the same object, so Math still counts 0, now with the
    // methods text.
    frame->methodsButton()->click();
    EXPECT_EQ(frame->statusLine()->text(), "0 " + tx(787));
}

TEST_F(TScriptFrmTest, VersionChoosesTheFilesAndReloadsTheTree) {
    // Index 0 of the version box reads the 10e files and index 2 the 12e files. Index 1 would read
    // 11e files, which this folder lacks.
    const QString folder = refFolder({
        {"obj10e.ref", "window\n"},
        {"funct10e.ref", "window\n open()\n"},
        {"obj12e.ref", "layer\nwindow\n"},
        {"funct12e.ref", "layer\n moveTo()\n"},
    });
    TScriptFrm* frame = browserOn(folder);
    frame->Open();
    EXPECT_EQ(topLevel(*frame), QStringList{"window"});

    // Changing the version reloads the tree. The list is then refilled for layer, whose section
    // gives moveTo().
    frame->versionBox()->setCurrentIndex(2);
    EXPECT_EQ(topLevel(*frame), (QStringList{"layer", "window"}));
    EXPECT_EQ(entries(*frame), QStringList{"moveTo()"}) << "the list is filled again";

    // Version 1 has no files here: the error is shown and tree and list stay empty.
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    frame->versionBox()->setCurrentIndex(1);
    // The error shows the full file path in brackets, followed by the text with id 11.
    EXPECT_EQ(messages.texts(), QStringList{"[" + folder + "/ref/obj11e.ref]" + tx(11)});
    EXPECT_EQ(frame->tree()->topLevelItemCount(), 0);
    EXPECT_EQ(frame->list()->count(), 0);
}

TEST_F(TScriptFrmTest, UnreadableFilesAreReportedAndLeaveTheBrowserEmpty) {
    TMDIChild* child = open("keep");
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    // Here refs/ref is empty, so the object file cannot be opened. One error is shown and neither
    // tree nor list is filled.
    TScriptFrm* frame = browserOn(refFolder({}));
    frame->Open();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "[" + m_dir.filePath("refs") + "/ref/obj10e.ref]" + tx(11));
    EXPECT_EQ(messages.shown()[0].icon, msg::Icon::Error);
    EXPECT_EQ(frame->tree()->topLevelItemCount(), 0);
    EXPECT_EQ(frame->statusLine()->text(), "0 " + tx(787));
    frame->InsertPath();
    EXPECT_EQ(child->memo()->Text(), "keep") << "nothing to insert without an object";

    // A tree without its methods file: the error comes when the list needs the file.
    const QString folder = refFolder({{"obj10e.ref", "window\n"}});
    QDir(folder + "/ref").mkdir("funct10e.ref"); // a folder cannot be read as a file
    messages.answer(msg::Answer::Ok);
    // The tree loads from obj10e.ref, but listing the methods of its first object needs
    // funct10e.ref. That read fails, so the last message names funct10e.ref and the list stays
    // empty.
    TScriptFrm* second = browserOn(folder);
    second->Open();
    EXPECT_EQ(messages.texts().last(), "[" + folder + "/ref/funct10e.ref]" + tx(11));
    EXPECT_EQ(topLevel(*second), QStringList{"window"});
    EXPECT_EQ(second->list()->count(), 0);
}

TEST_F(TScriptFrmTest, TooDeepALineEndsTheLoadingWithItsLevelAndName) {
    // document sits at depth 1 and forms four tabs in, more than one level deeper. Loading
    // therefore stops before forms and never reaches Math.
    const QString folder = refFolder({
        {"obj10e.ref", "window\n\tdocument\n\t\t\t\tforms\nMath\n"},
        {"funct10e.ref", "window\n open()\n"},
    });
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    TScriptFrm* frame = browserOn(folder);
    frame->Open();
    // The message fills the level and the name into the format text, giving depth 4 and the name
    // without its tabs.
    EXPECT_EQ(messages.texts(), QStringList{"Invalid level (4) for item \"forms\""});
    EXPECT_EQ(messages.shown()[0].icon, msg::Icon::Error);
    EXPECT_EQ(topLevel(*frame), QStringList{"window"}) << "the objects before the line stay";
    EXPECT_EQ(frame->tree()->topLevelItem(0)->childCount(), 1);
    // The methods of window, the object still chosen, are listed even though loading stopped
    // early.
    EXPECT_EQ(entries(*frame), QStringList{"open()"});
}

// The shipped reference files: every version loads without an error, later versions add the
// objects they brought, and every section names an object of its version's tree.
TEST_F(TScriptFrmTest, ShippedReferenceFilesAreConsistent) {
    // Reads through apppaths::dataPath, the files the program itself uses, not a test folder. A
    // file that will not open fails the check and yields an empty text.
    auto read = [](const QString& relative) {
        QFile file(apppaths::dataPath(relative));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        return file.readAll().toStdString();
    };
    for (const char* version : {"10e", "11e", "12e"}) {
        const scripting::ObjectTree tree =
            scripting::parseObjectTree(read(QString("ref/obj%1.ref").arg(version)));
        EXPECT_FALSE(tree.error.has_value()) << version;
        QSet<QString> names;
        for (const scripting::ReferenceNode& node : tree.nodes)
            names.insert(QString::fromStdString(node.name));
        for (const char* kind : {"funct", "even"}) {
            const QString file = QString("ref/%1%2.ref").arg(kind, version);
            for (const QString& line : QString::fromStdString(read(file)).split('\n')) {
                // A line that is neither empty nor an indented entry is a section heading, and it
                // must name a node of the same version's tree.
                if (!line.isEmpty() && !line.startsWith(' ')) {
                    EXPECT_TRUE(names.contains(line))
                        << file.toStdString() << ": " << line.toStdString();
                }
            }
        }
    }

    open("");
    m_window->runCommand(cmd::JavaScriptSummary);
    TScriptFrm* frame = browser();
    ASSERT_NE(frame, nullptr);
    // Array is absent from the first version's tree and present in the second. layer appears only
    // in the third.
    EXPECT_FALSE(topLevel(*frame).contains("Array"));
    // Setting the index reloads the tree at once, so its contents can be checked right away.
    frame->versionBox()->setCurrentIndex(1);
    EXPECT_TRUE(topLevel(*frame).contains("Array"));
    EXPECT_TRUE(frame->tree()->findItems("layer", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    frame->versionBox()->setCurrentIndex(2);
    EXPECT_FALSE(
        frame->tree()->findItems("layer", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
}
