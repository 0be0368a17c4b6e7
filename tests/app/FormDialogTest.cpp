// The form commands through the main window: a field written outside any form gets its form
// first, all one undo step; a field inside a form is written alone; the form dialog wraps the
// selection; a captured FORM tag or field is re-edited in place, keeping what the dialog does
// not know.

#include "dialogs/EntryListEditor.h"
#include "dialogs/FieldItemsPanel.h"
#include "dialogs/TBoitesFrm.h"
#include "dialogs/TFormeFrm.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The fixture owns the modal and message scripts, and the lambdas capture this so a dialog's
// answer can queue the next nested dialog while it is still open.
class FormDialogTest : public WindowTest {
protected:
    // A reference dynamic_cast throws std::bad_cast if a different dialog is shown, which fails
    // the test at once.
    static TBoitesFrm& fieldDialog(QDialog& dialog) { return dynamic_cast<TBoitesFrm&>(dialog); }
    static TFormeFrm& formDialog(QDialog& dialog) { return dynamic_cast<TFormeFrm&>(dialog); }

    ModalScript dialogs;
    MessageScript messages;
};

} // namespace

TEST_F(FormDialogTest, FieldOutsideAnyFormGetsItsFormFirstAndOneUndoRemovesBoth) {
    DocumentEditor& memo = open("<P>x</P>");
    memo.SetSelStart(0);
    memo.SetSelLength(3); // the field goes before the selected text, which stays
    // This Ok answers the message raised by the first accept below, which is refused because the
    // field has no name.
    messages.answer(msg::Answer::Ok);
    dialogs.then([this](QDialog& dialog) {
        TBoitesFrm& field = fieldDialog(dialog);
        EXPECT_EQ(field.windowTitle(), tx(481));
        field.accept();
        // The refused accept leaves the field dialog open with tx(25) as the only message, so it
        // can be filled and accepted again.
        EXPECT_EQ(messages.texts(), QStringList{tx(25)}) << "no name";
        field.nameBox()->setText("sizes");
        FieldItemsPanel& items = *field.itemsPanel();
        // The result is one entry, S, checked by default, which becomes VALUE="S" CHECKED with "
        // S" after the tag.
        items.entryBox()->setText("S");
        items.checkedByDefaultBox()->setChecked(true);
        items.addButton()->click();
        // This is queued before the second accept, because accepting a field outside any form
        // opens the form dialog as a nested modal.
        dialogs.then([](QDialog& dialog) {
            TFormeFrm& form = formDialog(dialog);
            EXPECT_TRUE(form.FormStartOnly());
            form.actionBox()->setEditText("/cgi-bin/order");
            return modal::Ok;
        });
        field.accept();
        EXPECT_EQ(field.result(), QDialog::Accepted);
        return modal::Ok;
    });
    m_window->runCommand(cmd::CheckBox);
    EXPECT_EQ(dialogs.shownCount(), 2);
    // FORM, the field and /FORM are written before the selected "<P>", which stays. They come out
    // as one undo step, as the single Undo below shows.
    EXPECT_EQ(memo.Text(), "<FORM ACTION=\"/cgi-bin/order\" METHOD=POST>\r\n"
                           "<INPUT TYPE=\"checkbox\" NAME=\"sizes\" VALUE=\"S\" CHECKED> S\r\n"
                           "</FORM><P>x</P>");
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "<P>x</P>");
}

TEST_F(FormDialogTest, FieldInsideAFormIsWrittenAlone) {
    // Offset 8 is just after "<form>\r\n", inside the form. So the field is written at once with
    // no form dialog, followed by its own "\r\n".
    DocumentEditor& memo = open("<form>\r\n\r\n</form>");
    memo.SetSelStart(8);
    dialogs.then([](QDialog& dialog) {
        TBoitesFrm& field = fieldDialog(dialog);
        field.valueBox()->setText("42");
        field.accept();
        return modal::Ok;
    });
    m_window->runCommand(cmd::HiddenField);
    EXPECT_EQ(dialogs.shownCount(), 1);
    EXPECT_EQ(memo.Text(), "<form>\r\n<INPUT TYPE=\"hidden\" VALUE=\"42\">\r\n\r\n</form>");
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "<form>\r\n\r\n</form>");
}

TEST_F(FormDialogTest, CancellingTheFormDialogKeepsTheFieldDialogOpenAndThePageUnchanged) {
    const QByteArray page = "<FORM></FORM>\r\nafter";
    // The caret at the end of the page is after </FORM>, so outside any form, and the form dialog
    // is opened.
    DocumentEditor& memo = open(page);
    memo.SetSelStart(page.size());
    dialogs.then([this](QDialog& dialog) {
        TBoitesFrm& field = fieldDialog(dialog);
        field.nameBox()->setText("q");
        // Cancelling the nested form dialog makes the field's accept fail. The field dialog stays
        // open with its name kept, and the page is untouched.
        dialogs.then([](QDialog&) { return modal::Cancel; });
        field.accept();
        EXPECT_NE(field.result(), QDialog::Accepted);
        EXPECT_EQ(field.nameBox()->text(), "q");
        return modal::Cancel;
    });
    m_window->runCommand(cmd::TextField);
    EXPECT_EQ(memo.Text(), page.toStdString());
}

TEST_F(FormDialogTest, FormDialogWrapsTheSelectionAndReEditsACapturedStartTag) {
    DocumentEditor& memo = open("a<P>b</P>");
    memo.SetSelStart(1);
    // Start 1 with length 8 selects exactly "<P>b</P>", which the new FORM then wraps.
    memo.SetSelLength(8);
    dialogs.then([](QDialog& dialog) {
        TFormeFrm& form = formDialog(dialog);
        EXPECT_FALSE(form.FormStartOnly());
        EXPECT_EQ(form.actionBox()->currentText(), tx(7956)) << "HTTP is chosen on opening";
        EXPECT_EQ(form.exampleLabel()->text(), tx(632));
        // Choosing Direct clears the action box.
        form.typeButton(dialogs::LinkType::Direct)->click();
        EXPECT_EQ(form.actionBox()->currentText(), "");
        form.nameBox()->setText("Pr\u00e9nom client");
        form.targetBox()->setText("_blank"); // no action: no target either
        return modal::Ok;
    });
    m_window->runCommand(cmd::Form);
    // The name loses its accent and its space. With no action, neither ACTION, TARGET nor METHOD
    // is written.
    EXPECT_EQ(memo.Text(), "a<FORM NAME=\"Prenomclient\"><P>b</P></FORM>");

    memo.SetSelStart(0);
    // Selecting the whole text captures the FORM start tag. The dialog is filled from it, and only
    // that tag is rewritten, in the order NAME, ACTION, METHOD.
    memo.SetSelLength(memo.TextLength());
    dialogs.then([](QDialog& dialog) {
        TFormeFrm& form = formDialog(dialog);
        EXPECT_EQ(form.nameBox()->text(), "Prenomclient");
        form.actionBox()->setEditText("/send");
        form.methodButton(dialogs::SendMethod::Get)->setChecked(true);
        return modal::Ok;
    });
    m_window->runCommand(cmd::Form);
    EXPECT_EQ(memo.Text(),
              "a<FORM NAME=\"Prenomclient\" ACTION=\"/send\" METHOD=GET><P>b</P></FORM>");
}

TEST_F(FormDialogTest, CapturedFieldIsReEditedInPlaceKeepingWhatTheDialogDoesNotKnow) {
    // The select carries a class attribute the dialog has no box for, which must survive the
    // rewrite.
    const std::string page = "<form>\r\n<select name=s class=\"big\"><option>One</select>\r\n"
                             "</form>";
    DocumentEditor& memo = open(QByteArray::fromStdString(page));
    memo.SetSelStart(0);
    memo.SetSelLength(memo.TextLength());
    dialogs.then([](QDialog& dialog) {
        TBoitesFrm& field = fieldDialog(dialog);
        // The kind comes from the captured SELECT, not from the list-box command that was run.
        EXPECT_EQ(field.kind(), dialogs::FieldKind::ComboBox) << "whatever the button";
        EntryListEditor& entries = *field.entriesEditor();
        EXPECT_EQ(entries.liveBox()->count(), 1);
        entries.entryBox()->setText("Two");
        entries.addButton()->click();
        field.accept();
        return modal::Ok;
    });
    m_window->runCommand(cmd::ListBox);
    // The SELECT is rewritten in place, with NAME uppercased and quoted and class kept as written.
    // Each OPTION goes on its own two-space-indented line, and a trailing "\r\n" adds an empty
    // line.
    EXPECT_EQ(memo.Text(), "<form>\r\n<SELECT NAME=\"s\" class=\"big\">\r\n"
                           "  <OPTION VALUE=\"One\"> One\r\n  <OPTION VALUE=\"Two\"> Two\r\n"
                           "</SELECT>\r\n\r\n</form>");
    // A single Undo brings back the original markup.
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), page);
}

TEST_F(FormDialogTest, CapturedRadioGroupIsReEditedWhole) {
    const std::string page = "<FORM>\r\n<INPUT TYPE=\"radio\" NAME=\"pay\" VALUE=\"Card\" "
                             "CHECKED id=\"c\"> Card<BR>\r\n"
                             "<INPUT TYPE=\"radio\" NAME=\"pay\" VALUE=\"Cash\"> Cash<BR>\r\n"
                             "</FORM>";
    DocumentEditor& memo = open(QByteArray::fromStdString(page));
    // Offset 8 skips "<FORM>\r\n", so the selection takes both radio inputs through /FORM.
    memo.SetSelStart(8);
    memo.SetSelLength(memo.TextLength() - 8);
    dialogs.then([](QDialog& dialog) {
        TBoitesFrm& field = fieldDialog(dialog);
        FieldItemsPanel& items = *field.itemsPanel();
        // The line-breaks box is checked because each captured input is followed by <BR>, and item
        // 0 is checked from Card's CHECKED.
        EXPECT_TRUE(field.lineBreaksBox()->isChecked());
        EXPECT_TRUE(items.itemBox(0)->isChecked());
        items.toggleItem(1); // one group: Cash now, Card no more
        field.accept();
        return modal::Ok;
    });
    m_window->runCommand(cmd::CheckBox);
    // CHECKED moves from Card to Cash, and Card keeps its id attribute.
    EXPECT_EQ(memo.Text(), "<FORM>\r\n<INPUT TYPE=\"radio\" NAME=\"pay\" VALUE=\"Card\" "
                           "id=\"c\"> Card<BR>\r\n"
                           "<INPUT TYPE=\"radio\" NAME=\"pay\" VALUE=\"Cash\" CHECKED> Cash<BR>\r\n"
                           "</FORM>");
}

TEST_F(FormDialogTest, EditItemReEditsTheFieldUnderTheCaret) {
    DocumentEditor& memo =
        open("<FORM>\r\n<INPUT TYPE=\"text\" NAME=\"q\" SIZE=10 MAXLENGTH=20>\r\n</FORM>");
    memo.SetSelStart(11); // inside the tag name
    // Popping up the context menu refreshes which items it shows. It is hidden at once so nothing
    // blocks, and Edit item must then be visible for a caret inside a field.
    QMenu& menu = *m_window->menus().contextMenu;
    menu.popup(QPoint(0, 0));
    menu.hide();
    ASSERT_TRUE(m_window->menus().editTag->isVisible());
    dialogs.then([](QDialog& dialog) {
        TBoitesFrm& field = fieldDialog(dialog);
        EXPECT_EQ(field.kind(), dialogs::FieldKind::Text);
        EXPECT_EQ(field.nameBox()->text(), "q");
        // SIZE is read into the displayed box and MAXLENGTH into the authorized box. Only the
        // latter changes, from 20 to 30.
        EXPECT_EQ(field.displayedBox()->value(), 10);
        field.authorizedBox()->setValue(30);
        field.accept();
        return modal::Ok;
    });
    m_window->menus().editTag->trigger();
    // The rewritten tag is followed by an added "\r\n", and the document is still tracking
    // afterwards.
    EXPECT_EQ(memo.Text(), "<FORM>\r\n<INPUT TYPE=\"text\" NAME=\"q\" SIZE=10 MAXLENGTH=30>\r\n"
                           "\r\n</FORM>");
    EXPECT_TRUE(m_window->ActiveDocument()->tracking());
}

TEST_F(FormDialogTest, ReEditedFormKeepsAnEncodingTheDialogDoesNotOffer) {
    DocumentEditor& memo =
        open("<form action=\"/up\" enctype=\"multipart/form-data\" class=k>\r\n</form>");
    memo.SetSelStart(0);
    memo.SetSelLength(memo.TextLength());
    dialogs.then([](QDialog& dialog) {
        TFormeFrm& form = formDialog(dialog);
        EXPECT_EQ(form.actionBox()->currentText(), "/up");
        // An enctype the encoding box does not offer leaves it at index 0.
        EXPECT_EQ(form.encodingBox()->currentIndex(), 0);
        form.nameBox()->setText("upload");
        return modal::Ok;
    });
    m_window->runCommand(cmd::Form);
    // NAME, ACTION and the default METHOD=POST are written first. The enctype and class are kept
    // after them as written, and </form> is untouched.
    EXPECT_EQ(memo.Text(), "<FORM NAME=\"upload\" ACTION=\"/up\" METHOD=POST "
                           "enctype=\"multipart/form-data\" class=k>\r\n</form>");
}
