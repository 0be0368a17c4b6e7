// The table designer through the main window: a new table, a selected table read and replaced
// as one undo step, the messages of tables it cannot show, and the context menu's edit item.

#include "designers/CellContentEditor.h"
#include "designers/TCelluleFrm.h"
#include "designers/TImgSrcFrm.h"
#include "designers/TTable3dFrm.h"
#include "designers/TTableFrm.h"
#include "dialogs/TFontFrm.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>

namespace {

class TableDialogTest : public WindowTest {
protected:
    // A reference dynamic_cast throws if the open dialog is not the designer.
    static TTableFrm& designer(QDialog& dialog) { return dynamic_cast<TTableFrm&>(dialog); }

    ModalScript dialogs;
};

// The text written for a three-column, two-row table whose first two cells in the first row are
// merged: rows indented two spaces, cells four, CRLF line ends including a final one after
// "</TABLE>".
const std::string kMerged = "<TABLE BORDER=0>\r\n"
                            "  <CAPTION>Sums</CAPTION>\r\n"
                            "  <TR>\r\n"
                            "    <TD COLSPAN=2></TD>\r\n"
                            "    <TD></TD>\r\n"
                            "  </TR>\r\n"
                            "  <TR>\r\n"
                            "    <TD></TD>\r\n"
                            "    <TD></TD>\r\n"
                            "    <TD></TD>\r\n"
                            "  </TR>\r\n"
                            "</TABLE>\r\n";

} // namespace

TEST_F(TableDialogTest, NewTableMergedIsWrittenAndReadBackAsOneUndoStep) {
    DocumentEditor& memo = open("<P>x</P>");
    dialogs.then([](QDialog& dialog) {
        TTableFrm& form = designer(dialog);
        // A new table starts with two columns and two rows.
        EXPECT_EQ(form.columnCount()->value(), 2);
        EXPECT_EQ(form.rowCount()->value(), 2);
        form.AddColonne();
        EXPECT_EQ(form.grid().columns(), 3);
        // The two selections differ in the first argument and the merge spans two columns of the
        // first row, so the first argument is the column.
        form.SelectionCellule(0, 0);
        form.SelectionCellule(1, 0);
        form.FusionBtnClick();
        designers::TableProperties table = form.properties();
        table.title = "Sums";
        form.setProperties(table);
        return modal::Ok;
    });
    m_window->runCommand(cmd::Table);
    // The new table goes in at the caret, before the existing paragraph.
    EXPECT_EQ(memo.Text(), kMerged + "<P>x</P>");

    // Reselect the table and reopen it: the merged cell is back and OK writes the same text.
    memo.SetSelStart(0);
    // The selection runs three characters past the table, over "<P>"; the designer still reads the
    // table and only the table is replaced.
    memo.SetSelLength(static_cast<int>(kMerged.size()) + 3);
    dialogs.then([](QDialog& dialog) {
        TTableFrm& form = designer(dialog);
        EXPECT_EQ(form.grid().columns(), 3);
        EXPECT_EQ(form.grid().cell(0, 0).colspan, 2);
        EXPECT_EQ(form.properties().title, "Sums");
        return modal::Ok;
    });
    m_window->runCommand(cmd::Table);
    EXPECT_EQ(memo.Text(), kMerged + "<P>x</P>");
    // Replacing the table with the same text is still its own undo step, so two Undos are needed
    // to reach the first page.
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), kMerged + "<P>x</P>");
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "<P>x</P>");
}

// For each table the designer cannot show, a message is shown and the designer opens with the
// default two columns; the cases differ in whether the selection is kept or replaced and whether a
// CRLF follows the new table.
TEST_F(TableDialogTest, TablesTheDesignerCannotShow) {
    struct Case {
        const char* name;
        std::string page;
        int message;
        std::string written; // what OK of the new table leaves in the page
    } cases[] = {
        {"nested", "<TABLE><TR><TD><TABLE></TABLE></TD></TR></TABLE>", 18,
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD></TD>\r\n    <TD></TD>\r\n  </TR>\r\n  <TR>\r\n"
         "    <TD></TD>\r\n    <TD></TD>\r\n  </TR>\r\n</TABLE>\r\n"
         "<TABLE><TR><TD><TABLE></TABLE></TD></TR></TABLE>"},
        {"unreadable: replaced", "<TABLE><TR><TD></TABLE>", 90,
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD></TD>\r\n    <TD></TD>\r\n  </TR>\r\n  <TR>\r\n"
         "    <TD></TD>\r\n    <TD></TD>\r\n  </TR>\r\n</TABLE>"},
        {"too many columns: replaced as an insertion",
         "<TABLE><TR><TD COLSPAN=13></TD></TR></TABLE>", 58,
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD></TD>\r\n    <TD></TD>\r\n  </TR>\r\n  <TR>\r\n"
         "    <TD></TD>\r\n    <TD></TD>\r\n  </TR>\r\n</TABLE>\r\n"},
    };
    int page = 0;
    for (const Case& c : cases) {
        DocumentEditor& memo =
            open(QByteArray::fromStdString(c.page), QString("page%1.htm").arg(++page));
        memo.SetSelStart(0);
        memo.SetSelLength(memo.TextLength());
        // A new script is made for each case and answers the one message with Ok.
        MessageScript messages;
        messages.answer(msg::Answer::Ok);
        dialogs.then([](QDialog& dialog) {
            EXPECT_EQ(designer(dialog).grid().columns(), 2);
            return modal::Ok;
        });
        m_window->runCommand(cmd::Table);
        EXPECT_EQ(messages.texts(), QStringList{tx(c.message)}) << c.name;
        EXPECT_EQ(memo.Text(), c.written) << c.name;
    }
}

TEST_F(TableDialogTest, EditItemOnATableTagOpensItInTheDesigner) {
    const std::string page = "<P>a</P><table border=1><tr><td>x</td></tr></table><P>b</P>";
    DocumentEditor& memo = open(QByteArray::fromStdString(page));
    memo.SetSelStart(10); // between "<t" and "able"
    QMenu& menu = *m_window->menus().contextMenu;
    // The menu is shown and hidden so its items are updated for the caret; the edit item must then
    // be visible.
    menu.popup(QPoint(0, 0));
    menu.hide();
    ASSERT_TRUE(m_window->menus().editTag->isVisible());
    dialogs.then([](QDialog& dialog) {
        TTableFrm& form = designer(dialog);
        EXPECT_EQ(form.grid().columns(), 1);
        // Cell content is held as a list of lines, here the single line "x".
        EXPECT_EQ(form.grid().cell(0, 0).content, std::vector<std::string>{"x"});
        // The added row shows in the output as a second TR with an empty TD; tags are upper-cased
        // and only the table's range is replaced, with no CRLF after "</TABLE>".
        form.AddRangee();
        return modal::Ok;
    });
    m_window->menus().editTag->trigger();
    EXPECT_EQ(memo.Text(), "<P>a</P><TABLE BORDER=1>\r\n  <TR>\r\n    <TD>\r\nx\r\n    </TD>\r\n"
                           "  </TR>\r\n  <TR>\r\n    <TD></TD>\r\n  </TR>\r\n</TABLE><P>b</P>");
}

TEST_F(TableDialogTest, CellPropertiesPutAFontElementInTheContent) {
    DocumentEditor& memo = open("");
    dialogs.then([this](QDialog& dialog) {
        TTableFrm& form = designer(dialog);
        form.SelectionCellule(1, 0);
        // The cell dialog opens inside propertiesClick and the font dialog inside the menu action,
        // so their steps are queued from within the running step; this is why the lambdas capture
        // this.
        dialogs.then([this](QDialog& cellDialog) {
            auto& cell = dynamic_cast<TCelluleFrm&>(cellDialog);
            cell.contentEditor()->setPlainText("Total");
            cell.contentEditor()->selectAll();
            dialogs.then([](QDialog& font) {
                auto& fontDialog = dynamic_cast<TFontFrm&>(font);
                // Opened from the cell's content editor, the font dialog does not report an insert
                // result.
                EXPECT_FALSE(fontDialog.InsertResult());
                fontDialog.sizeBox()->setText("5");
                font.accept();
                return modal::Ok;
            });
            // The action is found by its text, tx(350), and its trigger opens the font dialog
            // queued above.
            for (QAction* action : cell.commonMenu()->actions())
                if (action->text() == tx(350))
                    action->trigger();
            return modal::Ok;
        });
        form.propertiesClick();
        // The wrapped text is stored as one content line.
        EXPECT_EQ(form.grid().cell(1, 0).content.size(), 1u);
        return modal::Ok;
    });
    m_window->runCommand(cmd::Table);
    const std::string text = memo.Text();
    const std::size_t font = text.find("    <TD>\r\n<FONT");
    ASSERT_NE(font, std::string::npos) << text;
    // The FONT element starts on the line after the TD tag, and "Total</FONT>" ends the content
    // before the closing TD line.
    EXPECT_NE(text.find("Total</FONT>\r\n    </TD>", font), std::string::npos) << text;
}

TEST_F(TableDialogTest, CellImageEntryPutsTheImageTagInTheContent) {
    // The GIF from the test data is copied into the page folder as dot.gif; the WIDTH=16 and
    // HEIGHT=8 in the expected tag come from that file.
    QFile picture(QStringLiteral(QM_TEST_DATA_DIR "/anim16x8.gif"));
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    write("dot.gif", picture.readAll());
    DocumentEditor& memo = open("");
    dialogs.then([this](QDialog& dialog) {
        TTableFrm& form = designer(dialog);
        form.SelectionCellule(0, 0);
        dialogs.then([this](QDialog& cellDialog) {
            auto& cell = dynamic_cast<TCelluleFrm&>(cellDialog);
            dialogs.then([](QDialog& image) {
                auto& imageDialog = dynamic_cast<TImgSrcFrm&>(image);
                imageDialog.sourceBox()->setEditText("dot.gif");
                image.accept();
                return modal::Ok;
            });
            // The action with text tx(7533) opens the image dialog queued above.
            for (QAction* action : cell.specializedMenu()->actions())
                if (action->text() == tx(7533))
                    action->trigger();
            return modal::Ok;
        });
        form.propertiesClick();
        return modal::Ok;
    });
    m_window->runCommand(cmd::Table);
    EXPECT_NE(memo.Text().find("<TD>\r\n<IMG SRC=\"dot.gif\" BORDER=0 WIDTH=16 HEIGHT=8>\r\n"
                               "    </TD>"),
              std::string::npos)
        << memo.Text();
}

TEST_F(TableDialogTest, Table3dCommand) {
    // Two tables in the selection: the 3D table dialog, its frame written at the selection's
    // start even with no text.
    const std::string two = "<TABLE></TABLE><TABLE></TABLE>";
    DocumentEditor& memo = open(QByteArray::fromStdString(two));
    memo.SetSelStart(0);
    memo.SetSelLength(memo.TextLength());
    dialogs.then([](QDialog& dialog) {
        EXPECT_NE(dynamic_cast<TTable3dFrm*>(&dialog), nullptr);
        return modal::Ok;
    });
    m_window->runCommand(cmd::Table3D);
    // The frame's first line is 36 characters up to its "\r"; it is written at the selection's
    // start without replacing the two tables.
    EXPECT_EQ(memo.Text().substr(0, 36), "<TABLE CELLPADDING=0 CELLSPACING=0>\r");
    EXPECT_NE(memo.Text().find("\">\r\n</FONT>\r\n  </TD>"), std::string::npos);
    // The last two.size() characters are the two original tables, unchanged.
    EXPECT_EQ(memo.Text().substr(memo.Text().size() - two.size()), two);

    // One whole table: the designer, reading it.
    memo.SetSelStart(memo.TextLength() - 15);
    memo.SetSelLength(15);
    dialogs.then([](QDialog& dialog) {
        EXPECT_NE(dynamic_cast<TTableFrm*>(&dialog), nullptr);
        return modal::Cancel;
    });
    m_window->runCommand(cmd::Table3D);
    // Exactly two dialogs opened across both commands.
    EXPECT_EQ(dialogs.shownCount(), 2);
}
