/*
 * Drives the parameter-list editor only through the widgets it exposes. Adding builds a PARAM item
 * from the name and value boxes. The selected row decides which row buttons are enabled, moves and
 * erases change params(), and editing opens an input dialog answered by a scripted handler.
 * buttons() condenses the four enabled states into letters so that each check is a single string.
 */
#include "dialogs/ParamListEditor.h"
#include "tests/support/SeamScripts.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using Items = std::vector<std::string>;

// Which of edit, erase, up and down are enabled, as four letters: "EXUD" all, "-" one off.
std::string buttons(const ParamListEditor& editor) {
    std::string states;
    states += editor.editButton()->isEnabled() ? 'E' : '-';
    states += editor.eraseButton()->isEnabled() ? 'X' : '-';
    states += editor.upButton()->isEnabled() ? 'U' : '-';
    states += editor.downButton()->isEnabled() ? 'D' : '-';
    return states;
}

} // namespace

TEST(ParamListEditor, AddNeedsANameAndAValue) {
    ParamListEditor editor;
    // Add stays disabled until both the name and the value hold text.
    EXPECT_FALSE(editor.addButton()->isEnabled());
    editor.nameBox()->setText("bg");
    EXPECT_FALSE(editor.addButton()->isEnabled());
    editor.valueBox()->setText("FF FFFF");
    ASSERT_TRUE(editor.addButton()->isEnabled());
    editor.addButton()->click();
    // The value is quoted whole, space and all.
    EXPECT_EQ(editor.params(), Items{"<PARAM NAME=\"bg\" VALUE=\"FF FFFF\">"});
    // Both boxes are cleared after an add, which disables Add again.
    EXPECT_TRUE(editor.nameBox()->text().isEmpty());
    EXPECT_TRUE(editor.valueBox()->text().isEmpty());
    EXPECT_FALSE(editor.addButton()->isEnabled());
    EXPECT_EQ(buttons(editor), "----"); // nothing selected yet
}

TEST(ParamListEditor, SelectionDrivesTheButtonsAndMovesKeepIt) {
    ParamListEditor editor;
    editor.setParams({"<PARAM A>", "<PARAM B>", "<PARAM C>"});
    EXPECT_EQ(buttons(editor), "----");
    editor.list()->setCurrentRow(0);
    // The first row has no Up and the last row has no Down. The middle row has all four buttons.
    EXPECT_EQ(buttons(editor), "EX-D");
    editor.list()->setCurrentRow(1);
    EXPECT_EQ(buttons(editor), "EXUD");

    // The selection follows the moved item to row 2, which disables Down.
    editor.downButton()->click();
    EXPECT_EQ(editor.params(), (Items{"<PARAM A>", "<PARAM C>", "<PARAM B>"}));
    EXPECT_EQ(editor.list()->currentRow(), 2);
    EXPECT_EQ(buttons(editor), "EXU-");
    editor.upButton()->click();
    editor.upButton()->click();
    EXPECT_EQ(editor.params(), (Items{"<PARAM B>", "<PARAM A>", "<PARAM C>"}));
    EXPECT_EQ(buttons(editor), "EX-D");

    // Erasing leaves nothing selected, so all four buttons go disabled, and a click on the
    // disabled Erase changes nothing.
    editor.eraseButton()->click();
    EXPECT_EQ(editor.params(), (Items{"<PARAM A>", "<PARAM C>"}));
    EXPECT_EQ(buttons(editor), "----");
    editor.eraseButton()->click(); // disabled: nothing more goes
    EXPECT_EQ(editor.params().size(), 2u);
}

TEST(ParamListEditor, EditAsTextRewritesTheItemInTheDialogsForm) {
    ParamListEditor editor;
    editor.setParams({"<param name=\"my name\" value=y>", "<PARAM NAME=\"b\" VALUE=\"2\">"});
    editor.list()->setCurrentRow(0);
    ModalScript dialogs;
    // Each then() queues a handler for the next modal dialog the editor opens. The handler checks
    // and fills the dialog and returns the button that closes it.
    dialogs.then([](QDialog& dialog) {
        auto& input = dynamic_cast<QInputDialog&>(dialog);
        EXPECT_EQ(input.windowTitle(), "Edit value");
        EXPECT_EQ(input.labelText(), "Enter a value for: my name");
        // The dialog shows the name without its quotes and the current value as read from the
        // item.
        EXPECT_EQ(input.textValue(), "y");
        input.setTextValue("a \"big\" one");
        return modal::Ok;
    });
    editor.editButton()->click();
    // The edited item is rewritten in the dialog's own upper-case, quoted form, with the typed
    // quotes written as &quot;.
    EXPECT_EQ(editor.params()[0], "<PARAM NAME=\"my name\" VALUE=\"a &quot;big&quot; one\">");

    // Cancel leaves the item as written.
    dialogs.then([](QDialog&) { return modal::Cancel; });
    // A double-click takes the same edit path as the Edit button.
    emit editor.list()->itemDoubleClicked(editor.list()->item(1));
    EXPECT_EQ(editor.params()[1], "<PARAM NAME=\"b\" VALUE=\"2\">");
    // No handler is left over, so both scripted dialogs were shown.
    EXPECT_EQ(dialogs.pending(), 0);
}
