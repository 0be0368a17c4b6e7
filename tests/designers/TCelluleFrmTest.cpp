// The cell and row properties dialog: what it reads from and gives back to the records, its
// insertion menus and its content editor's keys.

#include "designers/TCelluleFrm.h"
#include "designers/CellContentEditor.h"
#include "dialogs/NumberBox.h"
#include "platform/Texts.h"
#include "tests/support/SeamScripts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace designers;

namespace {

// Returns the first action whose text equals the translated caption for the given number, or null
// when none matches.
QAction* item(QMenu* menu, int caption) {
    for (QAction* action : menu->actions())
        if (action->text() == tx(caption))
            return action;
    return nullptr;
}

} // namespace

// Cell mode shows two pages. The record goes in through setCell and comes back through cell(), so
// any field the test does not touch, such as height 50, heightPercent and colspan 3, must pass
// through unchanged.
TEST(TCelluleFrm, CellRecordInAndOut) {
    TCelluleFrm form(TCelluleFrm::Mode::Cell, {});
    EXPECT_EQ(form.pages()->count(), 2);
    CellRecord cell;
    cell.width = 40;
    cell.height = 50;
    cell.heightPercent = true;
    cell.colspan = 3;
    cell.content = {"a", "b"};
    form.setCell(cell);
    EXPECT_EQ(form.widthBox()->text(), "40");
    // Blank lines at either end, including lines holding only spaces, are dropped. The empty line
    // between the two words and the two leading spaces of "second" are kept, which gives {"first",
    // "", "  second"}.
    form.contentEditor()->setPlainText("\n   \nfirst\n\n  second\n \n");
    form.widthBox()->setText(""); // an emptied box drops the width
    form.headerButton()->click(); // a header is centred, which writes no ALIGN
    const CellRecord out = form.cell();
    EXPECT_EQ(out.content, (std::vector<std::string>{"first", "", "  second"}));
    EXPECT_EQ(out.width, 0);
    EXPECT_EQ(out.height, 50);
    EXPECT_TRUE(out.heightPercent);
    EXPECT_EQ(out.kind, CellKind::Header);
    EXPECT_EQ(out.align, kCellAlignMiddle);
    EXPECT_EQ(out.colspan, 3);
    // Switching back to a data cell turns the centred alignment into 0, so a data cell writes no
    // ALIGN either.
    form.dataButton()->click();
    EXPECT_EQ(form.cell().align, 0);
}

// The height's own percent box is unchecked, so 9000 and 9001 both pass. Checking the width's
// percent box must not cap the height at 100.
TEST(TCelluleFrm, HeightLimitFollowsItsOwnPercentBox) {
    TCelluleFrm form(TCelluleFrm::Mode::Cell, {});
    form.setCell(CellRecord());
    form.heightBox()->setText("9000");
    EXPECT_EQ(form.cell().height, 9000);
    form.widthPercent()->setChecked(true); // the width's box does not limit the height
    form.heightBox()->setText("9001");
    EXPECT_EQ(form.cell().height, 9001);
}

TEST(TCelluleFrm, MissingWallpaperIsAskedAbout) {
    TCelluleFrm::Host host;
    // Only "here.gif" counts as present, so the "gone.gif" typed below is reported missing on each
    // accept.
    host.wallpaperExists = [](const QString& name) { return name == "here.gif"; };
    TCelluleFrm form(TCelluleFrm::Mode::Cell, host);
    form.setCell(CellRecord());
    form.wallpaperBox()->setEditText("gone.gif");
    MessageScript messages;
    // The scripted answers are used in order: No for the first accept, then Yes for the second.
    messages.answer(msg::Answer::No).answer(msg::Answer::Yes);
    form.accept();
    EXPECT_EQ(form.result(), 0) << "No keeps it open";
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // Both accepts asked the same question, so the message text appears twice.
    EXPECT_EQ(messages.texts(), (QStringList{tx(75), tx(75)}));
    // A wallpaper accepted with Yes is stored as typed, even though the file is missing.
    EXPECT_EQ(form.cell().wallpaper, "gone.gif");
}

TEST(TCelluleFrm, MenusPutMarkupAroundTheSelection) {
    TCelluleFrm::Host host;
    // The host's font provider returns an opening and a closing tag, and the font menu wraps the
    // selection in them.
    host.font = [] { return TCelluleFrm::Markup({"<FONT SIZE=2>", "</FONT>"}); };
    TCelluleFrm form(TCelluleFrm::Mode::Cell, host);
    form.setCell(CellRecord());
    CellContentEditor& editor = *form.contentEditor();
    editor.setPlainText("a word");
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(2);
    // Anchor at 2 and caret at 6 select "word", so the comment markup goes around that word.
    cursor.setPosition(6, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    item(form.commonMenu(), 7532)->trigger();
    EXPECT_EQ(editor.toPlainText(), "a <!-- word --->");
    EXPECT_FALSE(editor.document()->isUndoAvailable()) << "menu inserts empty the undo memory";
    item(form.commonMenu(), 350)->trigger();
    EXPECT_EQ(editor.toPlainText(), "a <!-- word ---><FONT SIZE=2></FONT>");
    // The markup goes at the caret with nothing between its two tags. "a <!-- word --->" is 16
    // characters and "<FONT SIZE=2>" is 13 more, which puts the caret at 29.
    EXPECT_EQ(editor.textCursor().position(), 29) << "the caret stands between the two";
    EXPECT_FALSE(item(form.specializedMenu(), 7533)->isEnabled()) << "no image dialog given";
    EXPECT_FALSE(item(form.specializedMenu(), 7535)->isEnabled()) << "no link dialog given";
}

TEST(TCelluleFrm, EditorKeys) {
    TCelluleFrm form(TCelluleFrm::Mode::Cell, {});
    CellContentEditor& editor = *form.contentEditor();
    // Tab, Ctrl+J, Ctrl+M and then "x" leave 16 spaces before the x and no line break.
    QTest::keyClick(&editor, Qt::Key_Tab);
    QTest::keyClick(&editor, Qt::Key_J, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_M, Qt::ControlModifier);
    QTest::keyClicks(&editor, "x");
    EXPECT_EQ(editor.toPlainText(), QString(16, ' ') + "x");
    QApplication::clipboard()->setText("<B>");
    // Shift+Insert pastes the clipboard's "<B>" at the caret, after the x.
    QTest::keyClick(&editor, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(editor.toPlainText(), QString(16, ' ') + "x<B>");
    editor.selectAll();
    QMenu& menu = *editor.contextMenu();
    // With the whole text selected, the two selection items of the context menu are enabled.
    EXPECT_TRUE(item(&menu, 7616)->isEnabled());
    EXPECT_TRUE(item(&menu, 7618)->isEnabled());
    EXPECT_FALSE(item(&menu, 7725)->isEnabled()) << "paste emptied the undo memory";
}

// Row mode has a single page and its own title. A row record passes through setRow and row()
// unchanged.
TEST(TCelluleFrm, RowMode) {
    TCelluleFrm form(TCelluleFrm::Mode::Row, {});
    EXPECT_EQ(form.pages()->count(), 1);
    EXPECT_EQ(form.windowTitle(), tx(682));
    RowRecord row;
    row.align = 2;
    row.valign = 3;
    row.background = rgb(1, 2, 3);
    row.kept = " id=r";
    form.setRow(row);
    const RowRecord out = form.row();
    EXPECT_EQ(out.align, 2);
    EXPECT_EQ(out.valign, 3);
    EXPECT_EQ(out.background, rgb(1, 2, 3));
    // A border colour that was never set reads back as kNoColour.
    EXPECT_EQ(out.border, dialogs::kNoColour);
    EXPECT_EQ(out.kept, " id=r");
}
