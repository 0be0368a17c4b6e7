// The two custom button dialogs: the shortcut field, the property dialog's refusals and import,
// and the configuration dialog's list of buttons.

#include "custom/TMacroFrm.h"
#include "custom/TMacroPropFrm.h"
#include "platform/Texts.h"
#include "tests/support/SeamScripts.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Scripted steps receive a plain QDialog. The reference cast throws std::bad_cast if some other
// kind of dialog opened, which fails the test.
TMacroPropFrm& properties(QDialog& d) {
    return dynamic_cast<TMacroPropFrm&>(d);
}

// Each row starts from a field already showing CTRL+9, and pressing Control alone keeps that text.
// Alt is ignored. A shifted symbol key maps to its digit, so Key_Exclam gives 1. A key with no
// modifier, or a function key, empties the field.
TEST(ShortcutField, KeysBuildTheText) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    };
    const Case cases[] = {
        {Qt::Key_5, Qt::ControlModifier, "CTRL+5"},
        {Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier, "CTRL+SHIFT+K"},
        {Qt::Key_K, Qt::ControlModifier | Qt::AltModifier, "CTRL+K"},
        {Qt::Key_Exclam, Qt::ControlModifier | Qt::ShiftModifier, "CTRL+SHIFT+1"},
        {Qt::Key_K, Qt::NoModifier, ""},
        {Qt::Key_F5, Qt::ControlModifier, ""},
    };
    for (const Case& row : cases) {
        ShortcutField field;
        field.setText("CTRL+9");
        QTest::keyClick(&field, Qt::Key_Control, Qt::ControlModifier); // shows nothing yet
        EXPECT_EQ(field.text(), "CTRL+9");
        QTest::keyClick(&field, row.key, row.modifiers);
        EXPECT_EQ(field.text(), row.text) << row.text;
    }
}

// OK accepts only a button with a title, a shortcut and content, plus an end tag when the icon is
// the tag pair. Each refusal shows message 115 once, answered Ok by the script, and pressOk
// reports Cancel. An accepted button shows no message.
TEST(MacroPropFrm, OkRefusesAnIncompleteButton) {
    struct Case {
        const char* name;
        RButton button;
        bool accepted;
    };
    const Case cases[] = {
        {"complete content", {"T", "CTRL+1", "<HR>", "", kIconKey}, true},
        {"complete tag pair", {"T", "CTRL+1", "<B>", "</B>", kIconTagPair}, true},
        {"no title", {"", "CTRL+1", "<HR>", "", kIconKey}, false},
        {"no shortcut", {"T", "", "<HR>", "", kIconCup}, false},
        {"no content", {"T", "CTRL+1", "", "", kIconKey}, false},
        {"no end tag", {"T", "CTRL+1", "<B>", "", kIconTagPair}, false},
    };
    for (const Case& row : cases) {
        MessageScript messages;
        if (!row.accepted)
            messages.answer(msg::Answer::Ok);
        TMacroPropFrm dialog(nullptr);
        dialog.setButton(row.button);
        EXPECT_EQ(pressOk(dialog), row.accepted ? modal::Ok : modal::Cancel) << row.name;
        EXPECT_EQ(messages.texts(), row.accepted ? QStringList() : QStringList{tx(115)})
            << row.name;
    }
}

// The dialog is shown first because in Qt a child of a hidden window always reports isVisible
// false. The tag pair icon shows the tag fields and hides the content box and import button, and
// the cup icon swaps them.
TEST(MacroPropFrm, TheIconChoosesTheFieldsAndTheTextsGoBackAsTheyCame) {
    TMacroPropFrm dialog(nullptr);
    dialog.show();
    dialog.setButton({"Pair", "CTRL+2", "<FONT COLOR=\"red\">", "</FONT>", kIconTagPair});
    EXPECT_TRUE(dialog.beginTagField()->isVisible());
    EXPECT_FALSE(dialog.contentBox()->isVisible());
    EXPECT_FALSE(dialog.importButton()->isVisible());
    EXPECT_EQ(dialog.button(),
              (RButton{"Pair", "CTRL+2", "<FONT COLOR=\"red\">", "</FONT>", kIconTagPair}));

    dialog.iconList()->setCurrentIndex(kIconCup);
    EXPECT_FALSE(dialog.endTagField()->isVisible());
    EXPECT_TRUE(dialog.contentBox()->isVisible());
    dialog.contentBox()->setPlainText("<CENTER>\n\xc2\xa0two\n</CENTER>\n");
    // No final line end, CR LF between lines, and the no-break space kept.
    EXPECT_EQ(dialog.button().content, "<CENTER>\r\n\xa0two\r\n</CENTER>");
    EXPECT_EQ(dialog.button().contentEnd, "");
}

// The chooser lambda holds chosen by reference, so reassigning chosen changes the file each later
// import reads.
TEST(MacroPropFrm, ImportReplacesTheContentOrKeepsItWithMessage11) {
    QTemporaryDir dir;
    const QString path = dir.filePath("snippet.js");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<SCRIPT>\r\nalert(1);\r\n</SCRIPT>");
    file.close();

    QString chosen = path;
    TMacroPropFrm dialog([&chosen] { return chosen; });
    dialog.contentBox()->setPlainText("old");
    dialog.importFile();
    // The file's CR LF shows as LF in the box. The import is a single undoable edit, so one undo
    // restores old.
    EXPECT_EQ(dialog.contentBox()->toPlainText(), "<SCRIPT>\nalert(1);\n</SCRIPT>");
    dialog.contentBox()->undo();
    EXPECT_EQ(dialog.contentBox()->toPlainText(), "old");

    // A missing file and a folder both count as unreadable. Each shows the bracketed path followed
    // by message 11, and leaves the box unchanged.
    for (const QString& unreadable : {dir.filePath("missing.txt"), dir.path()}) {
        chosen = unreadable;
        MessageScript messages;
        messages.answer(msg::Answer::Ok);
        dialog.importFile();
        EXPECT_EQ(messages.texts(), QStringList{"[" + unreadable + "]" + tx(11)});
        EXPECT_EQ(dialog.contentBox()->toPlainText(), "old");
    }
}

// The actions are fetched once and checked again after a second contentMenu call, so the same
// action objects must be updated in place. With an empty box the first two are disabled. With text
// selected the first three are enabled, and triggering the first empties the box, since all of it
// was selected.
TEST(MacroPropFrm, ContentMenuFollowsTheBoxState) {
    TMacroPropFrm dialog(nullptr);
    QMenu* menu = dialog.contentMenu();
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->text(), tx(7725));
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());
    dialog.contentBox()->insertPlainText("abc");
    dialog.contentBox()->selectAll();
    dialog.contentMenu();
    EXPECT_TRUE(items[0]->isEnabled());
    EXPECT_TRUE(items[1]->isEnabled());
    EXPECT_TRUE(items[2]->isEnabled());
    items[0]->trigger();
    EXPECT_EQ(dialog.contentBox()->toPlainText(), "");
}

// Fixture for the configuration dialog. Each property dialog it opens is handled by the next step
// queued on dialogs, in queue order.
class MacroFrmTest : public ::testing::Test {
protected:
    // Fills the next property dialog with a complete button and presses OK; records what the
    // dialog proposed.
    void addNext(const std::string& title) {
        // title is captured by value because the step runs only when a later key press opens the
        // dialog, after addNext has returned. The shortcut is recorded before the fields are
        // filled, so proposed holds what the dialog offered.
        dialogs.then([this, title](QDialog& d) {
            TMacroPropFrm& form = properties(d);
            proposed.push_back(form.shortcutField()->text());
            form.titleField()->setText(QString::fromStdString(title));
            form.contentBox()->setPlainText("<" + QString::fromStdString(title) + ">\n");
            return pressOk(d);
        });
    }

    ModalScript dialogs;
    QStringList proposed;
};

// Starting from no buttons, each Insert press opens one property dialog. The proposals run CTRL+1
// to CTRL+9, then CTRL+0 for the tenth. With ten buttons the add button is disabled. addEntry is
// also called directly, so the limit is checked apart from the button state; pending is 0 because
// every queued step was used.
TEST_F(MacroFrmTest, AddProposesCtrlAndTheNumberUpToTenButtons) {
    TMacroFrm dialog(CustomButtons{}, {});
    EXPECT_EQ(dialog.list()->count(), 0);
    for (int i = 1; i <= 10; ++i) {
        addNext("B" + std::to_string(i));
        QTest::keyClick(dialog.list(), Qt::Key_Insert);
    }
    EXPECT_EQ(proposed, (QStringList{"CTRL+1", "CTRL+2", "CTRL+3", "CTRL+4", "CTRL+5", "CTRL+6",
                                     "CTRL+7", "CTRL+8", "CTRL+9", "CTRL+0"}));
    EXPECT_FALSE(dialog.addButton()->isEnabled());
    dialog.addEntry(); // an eleventh: no dialog opens
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(dialog.list()->count(), 10);
    EXPECT_EQ(dialog.buttons()[9].content, "<B10>"); // the final line end is dropped
}

// Deleting row 1 moves the third button up into slot 1 and leaves slot 2 empty. Properties on the
// new row 1 opens with that button's content and writes the edit back into the same slot, turning
// it into a tag pair while its title stays in the list.
TEST_F(MacroFrmTest, EraseMovesTheLaterButtonsUpAndPropertiesEditInPlace) {
    CustomButtons buttons;
    buttons[0] = {"One", "CTRL+1", "<A>", "", kIconKey};
    buttons[1] = {"Two", "CTRL+2", "<B>", "</B>", kIconTagPair};
    buttons[2] = {"Three", "CTRL+3", "<C>", "", kIconCup};
    TMacroFrm dialog(buttons, {});
    EXPECT_EQ(dialog.list()->currentRow(), 0);
    EXPECT_TRUE(dialog.addButton()->isEnabled());
    dialog.list()->setCurrentRow(1);
    QTest::keyClick(dialog.list(), Qt::Key_Delete);
    CustomButtons expected;
    expected[0] = buttons[0];
    expected[1] = buttons[2];
    EXPECT_EQ(dialog.buttons(), expected);

    dialog.list()->setCurrentRow(1);
    dialogs.then([](QDialog& d) {
        TMacroPropFrm& form = properties(d);
        EXPECT_EQ(form.contentBox()->toPlainText(), "<C>");
        form.iconList()->setCurrentIndex(kIconTagPair);
        form.beginTagField()->setText("<I>");
        form.endTagField()->setText("</I>");
        return pressOk(d);
    });
    dialog.propertiesButton()->click();
    expected[1] = {"Three", "CTRL+3", "<I>", "</I>", kIconTagPair};
    EXPECT_EQ(dialog.buttons(), expected);
    EXPECT_EQ(dialog.list()->item(1)->text(), "Three");
}

// The host's apply result decides whether OK closes. False keeps the dialog open and pressOk
// reports Cancel; true lets it close with Ok. stored is captured by reference, so the second press
// sees the change.
TEST_F(MacroFrmTest, OkStaysOpenWhenTheHostCannotStoreTheButtons) {
    bool stored = false;
    TMacroFrm::Host host;
    host.apply = [&stored](const CustomButtons&) { return stored; };
    TMacroFrm dialog(CustomButtons{}, host);
    EXPECT_EQ(pressOk(dialog), modal::Cancel);
    stored = true;
    EXPECT_EQ(pressOk(dialog), modal::Ok);
}

} // namespace
