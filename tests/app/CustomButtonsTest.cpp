// The custom buttons through the main window: the file read at start, the configure command,
// the thirty controls that run a button, and their keys.

#include "app/TagToolBar.h"
#include "custom/CustomButtonsFile.h"
#include "custom/TMacroFrm.h"
#include "custom/TMacroPropFrm.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Runs the custom buttons through a real main window, writing the buttons file directly or through
// the configure dialog, then reading the result from the menus, the context menu, the tool bar and
// the file on disk.
class CustomButtonsTest : public WindowTest {
protected:
    // Every window reads the one file, so each test starts without it and leaves none behind.
    void SetUp() override {
        // Removed before WindowTest::SetUp runs, so nothing the base set-up builds can read a file
        // left by an earlier test.
        QFile::remove(custombuttons::filePath());
        WindowTest::SetUp();
    }
    void TearDown() override { QFile::remove(custombuttons::filePath()); }

    // Writes raw INI bytes. Callers follow with restart(), because only a newly built window reads
    // the file.
    void writeButtons(const QByteArray& ini) {
        QFile file(custombuttons::filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }
    void restart() {
        // The old window is destroyed before the new one is made, so there is never more than one
        // window at a time.
        m_window.reset();
        m_window = makeWindow();
    }
    const BuiltMenus& menus() { return m_window->menus(); }
    QList<QToolButton*> toolButtons() { return m_window->parts().tagToolBar->customButtons(); }
    // What each slot shows: the main menu's caption and key, "-" for a hidden slot.
    QStringList shownSlots() {
        QStringList shown;
        for (int slot = 0; slot < 10; ++slot) {
            const QAction* item = menus().customItems[slot];
            const QAction* context = menus().contextCustomItems[slot];
            EXPECT_EQ(context->isVisible(), item->isVisible());
            EXPECT_EQ(!toolButtons()[slot]->isHidden(), item->isVisible());
            if (!item->isVisible()) {
                shown << "-";
                continue;
            }
            EXPECT_EQ(context->text(), item->text());
            EXPECT_EQ(context->shortcut(), item->shortcut());
            EXPECT_EQ(toolButtons()[slot]->toolTip(), item->text());
            shown << item->text() + " " + item->shortcut().toString();
        }
        return shown;
    }
    bool separatorsShown() {
        // Starts at true, so the result is false as soon as any separator is hidden. The count
        // check below catches an empty list, which would otherwise read as shown.
        bool shown = true;
        for (const QAction* separator : menus().customSeparators)
            shown = shown && separator->isVisible();
        EXPECT_EQ(menus().customSeparators.size(), 2);
        return shown;
    }
    DocumentEditor& openWithHelloSelected() {
        DocumentEditor& memo = open("say Hello there");
        // "say " is four characters long, so start 4 and length 5 select exactly "Hello".
        memo.SetSelStart(4);
        memo.SetSelLength(5);
        return memo;
    }

    // Scripted answers for the modal dialogs and message boxes that the commands open, consumed in
    // the order they were queued.
    ModalScript dialogs;
    MessageScript messages;
};

// All ten slots hidden, which is what shownSlots reports when no button is defined.
const QStringList kNoSlots = {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-"};

TEST_F(CustomButtonsTest, WithoutAFileOnlyTheConfigureEntriesShow) {
    EXPECT_EQ(shownSlots(), kNoSlots);
    EXPECT_FALSE(separatorsShown());
}

TEST_F(CustomButtonsTest, ATagPairButtonWrapsTheSelectionAlsoAfterARestart) {
    dialogs.then([this](QDialog& d) {
        auto& form = dynamic_cast<TMacroFrm&>(d);
        // The properties step is queued before Add is clicked, so it is waiting when the click
        // opens TMacroPropFrm inside the configure dialog.
        dialogs.then([](QDialog& p) {
            auto& properties = dynamic_cast<TMacroPropFrm&>(p);
            properties.titleField()->setText("Red");
            properties.iconList()->setCurrentIndex(kIconTagPair);
            properties.beginTagField()->setText("<FONT COLOR=\"#FF0000\">");
            properties.endTagField()->setText("</FONT>");
            return pressOk(p);
        });
        form.addButton()->click();
        return pressOk(d);
    });
    m_window->runCommand(cmd::ConfigureCustomButtons);
    // The saved Content value is quoted, with each inner quote doubled, and lines end in CRLF.
    EXPECT_TRUE(read(custombuttons::filePath())
                    .contains("\r\nContent=\"<FONT COLOR=\"\"#FF0000\"\">\"\r\n"));

    // The second run follows a restart, so it checks the button as read back from the file rather
    // than as held in memory.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(shownSlots()[0], "Red Ctrl+1") << run;
        EXPECT_TRUE(separatorsShown());
        DocumentEditor& memo = openWithHelloSelected();
        menus().customItems[0]->trigger();
        EXPECT_EQ(memo.Text(), "say <FONT COLOR=\"#FF0000\">Hello</FONT> there");
        EXPECT_EQ(m_window->repeatLists().closings, std::vector<std::string>{"</FONT>"});
        m_window->runCommand(cmd::Undo);
        EXPECT_EQ(memo.Text(), "say Hello there");
        memo.SetSelLength(0);
        toolButtons()[0]->click(); // at the caret, the caret between the two
        EXPECT_EQ(memo.Text(), "say <FONT COLOR=\"#FF0000\"></FONT>Hello there");
        // The opening tag `<FONT COLOR="#FF0000">` is 22 characters long, so with nothing selected
        // the caret lands right after it, between the two tags.
        EXPECT_EQ(memo.SelStart(), 4 + 22);
        m_window->runCommand(cmd::Undo);
        restart();
    }
}

TEST_F(CustomButtonsTest, ErasingTheSecondOfThreeRenumbersTheThird) {
    // The third button's Content is a comma-separated list, and one of its items is quoted because
    // it holds a space.
    writeButtons("[Button1]\r\nHint=One\r\nShortcut=CTRL+1\r\nIcon=0\r\nContent=<A>\r\n"
                 "[Button2]\r\nHint=Two\r\nShortcut=CTRL+2\r\nIcon=1\r\nContent=<B>\r\n"
                 "[Button3]\r\nHint=Three\r\nShortcut=CTRL+3\r\nIcon=1\r\n"
                 "Content=<CENTER>,\"two words\",</CENTER>\r\n");
    restart();
    EXPECT_EQ(shownSlots().mid(0, 4),
              (QStringList{"One Ctrl+1", "Two Ctrl+2", "Three Ctrl+3", "-"}));
    dialogs.then([](QDialog& d) {
        auto& form = dynamic_cast<TMacroFrm&>(d);
        form.list()->setCurrentRow(1);
        form.eraseButton()->click();
        return pressOk(d);
    });
    m_window->runCommand(cmd::ConfigureCustomButtons);
    // After row 1 is erased, the former third button moves up to slot 1 and keeps its own key.
    EXPECT_EQ(shownSlots().mid(0, 3), (QStringList{"One Ctrl+1", "Three Ctrl+3", "-"}));
    const QByteArray file = read(custombuttons::filePath());
    EXPECT_TRUE(file.contains("[Button2]\r\nHint=Three\r\nShortcut=CTRL+3\r\nIcon=1\r\n"
                              "Content=<CENTER>,\"two words\",</CENTER>\r\n"));
    // The section for the now unused third slot stays in the file with an empty Hint.
    EXPECT_TRUE(file.contains("[Button3]\r\nHint=\r\n"));

    DocumentEditor& memo = openWithHelloSelected();
    memo.SetSelLength(0);
    menus().contextCustomItems[1]->trigger();
    // Slot 1 now runs the former third button. Its list items go in on separate lines joined by
    // CRLF, and "two words" loses its quotes.
    EXPECT_EQ(memo.Text(), "say <CENTER>\r\ntwo words\r\n</CENTER>Hello there");
}

TEST_F(CustomButtonsTest, ErasingEveryButtonHidesTheEntriesAndTheSeparators) {
    // Lines ending in LF alone and a missing Icon key are accepted as well.
    writeButtons("[Button1]\nHint=One\nShortcut=CTRL+1\nContent=<A>\n");
    restart();
    EXPECT_TRUE(separatorsShown());
    dialogs.then([](QDialog& d) {
        // No row is chosen, yet the only button is erased.
        dynamic_cast<TMacroFrm&>(d).eraseButton()->click();
        return pressOk(d);
    });
    m_window->runCommand(cmd::ConfigureCustomButtons);
    EXPECT_EQ(shownSlots(), kNoSlots);
    EXPECT_FALSE(separatorsShown());
}

TEST_F(CustomButtonsTest, AKeyHeldElsewhereIsGivenToNoOtherButton) {
    // Ctrl+N is already held by the New command, Ctrl+5 is wanted twice, and Ctrl+F5 is the fourth
    // key. The expected slots show which of these buttons end up with no key.
    writeButtons("[Button1]\nHint=New\nShortcut=CTRL+N\nContent=a\n"
                 "[Button2]\nHint=Five\nShortcut=CTRL+5\nContent=b\n"
                 "[Button3]\nHint=Again\nShortcut=CTRL+5\nContent=c\n"
                 "[Button4]\nHint=Hand\nShortcut=CTRL+F5\nContent=d\n"
                 "[Button5]\nHint=Both\nShortcut=CTRL+SHIFT+K\nIcon=9\nContent=e\n");
    restart();
    EXPECT_EQ(shownSlots().mid(0, 6),
              (QStringList{"New ", "Five Ctrl+5", "Again ", "Hand ", "Both Ctrl+Shift+K", "-"}));
    EXPECT_EQ(m_window->action(cmd::New)->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_FALSE(toolButtons()[4]->icon().isNull()); // an unknown picture leaves the number
}

TEST_F(CustomButtonsTest, AFailedWriteKeepsTheButtonsAndTheDialogOpen) {
    writeButtons("[Button1]\nHint=One\nShortcut=CTRL+1\nContent=<A>\n");
    restart();
    const QString path = custombuttons::filePath();
    const QString folder = QFileInfo(path).path();
    // Two ways the file cannot be written: a folder in its place, and a file in place of the
    // configuration folder.
    const std::function<void()> blockers[] = {[&] { QDir().mkdir(path); },
                                              [&] {
                                                  QDir(folder).removeRecursively();
                                                  QFile file(folder);
                                                  // A plain file is created where the configuration
                                                  // folder should be.
                                                  file.open(QIODevice::WriteOnly);
                                              }};
    int round = 0;
    for (const auto& block : blockers) {
        QFile::remove(path);
        block();
        messages.answer(msg::Answer::Ok);
        int firstOk = 0;
        int entriesAfter = -1;
        dialogs.then([&](QDialog& d) {
            auto& form = dynamic_cast<TMacroFrm&>(d);
            form.eraseButton()->click();
            // pressOk returns Cancel here because the dialog stayed open after the failed write.
            // The list count taken afterwards shows the erase is still pending.
            firstOk = pressOk(d);
            entriesAfter = form.list()->count();
            // Cancel closes the dialog that stayed open.
            return modal::Cancel;
        });
        m_window->runCommand(cmd::ConfigureCustomButtons);
        QDir(path).removeRecursively();
        QFile::remove(folder);
        // Restores a real configuration folder so the next blocker and the later steps can work
        // with it.
        QDir().mkpath(folder);
        EXPECT_EQ(firstOk, modal::Cancel);
        EXPECT_EQ(entriesAfter, 0); // still open with the edit
        // The message text has its %s replaced by the path in square brackets, and each round adds
        // one message.
        EXPECT_EQ(messages.texts().value(round++),
                  tx("custom.writeFailedFormat").replace("%s", "[" + path + "]"));
        EXPECT_EQ(shownSlots()[0], "One Ctrl+1");
    }

    // Cancel drops the edits too.
    dialogs.then([](QDialog& d) {
        dynamic_cast<TMacroFrm&>(d).eraseButton()->click();
        return modal::Cancel;
    });
    m_window->runCommand(cmd::ConfigureCustomButtons);
    EXPECT_EQ(shownSlots()[0], "One Ctrl+1");
    // The file was removed in the last round's cleanup, so its absence shows that Cancel wrote
    // nothing.
    EXPECT_FALSE(QFile::exists(path));
    // Only the two failed writes produced messages, so cancelling the dialog showed none.
    EXPECT_EQ(messages.texts().size(), 2);
}

} // namespace
