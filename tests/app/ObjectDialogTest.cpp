// The object dialog through the main window: a new element, a captured one re-edited in place,
// and the context menu's edit item.

#include "dialogs/NumberBox.h"
#include "dialogs/ParamListEditor.h"
#include "dialogs/TActiveFrm.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace {

// Fixture for the object dialog; each modal handler is queued on dialogs before the command that
// shows it.
class ObjectDialogTest : public WindowTest {
protected:
    // Throws std::bad_cast if another dialog appears, which fails the test.
    static TActiveFrm& object(QDialog& dialog) { return dynamic_cast<TActiveFrm&>(dialog); }

    ModalScript dialogs;
};

} // namespace

// A new object starts at 320 by 240 with border 0, and OK without a class id shows tx(114) and
// leaves the dialog open. Alignment index 4 gives ALIGN=right, and BORDER=0 is left out of the
// tag.
TEST_F(ObjectDialogTest, NewObjectNeedsAClassIdAndIsOneUndoStep) {
    DocumentEditor& memo = open("<P>x</P>");
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    dialogs.then([](QDialog& dialog) {
        TActiveFrm& form = object(dialog);
        EXPECT_EQ(form.widthBox()->text(), "320");
        EXPECT_EQ(form.heightBox()->text(), "240");
        EXPECT_EQ(form.borderBox()->text(), "0");
        EXPECT_EQ(form.alignmentBox()->currentText(), tx(410));
        EXPECT_TRUE(form.tabIndexBox()->isEnabled());
        form.accept();
        EXPECT_EQ(form.result(), 0) << "refused: still open";

        form.classIdBox()->setText("clsid:05589FA1");
        form.alignmentBox()->setCurrentIndex(4);
        ParamListEditor& params = *form.paramEditor();
        params.nameBox()->setText("src");
        params.valueBox()->setText("a.avi");
        params.addButton()->click();
        form.accept();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        return modal::Ok;
    });
    m_window->runCommand(cmd::Object);
    EXPECT_EQ(messages.texts(), QStringList{tx(114)});
    // The tag, each PARAM indented two spaces, and the closing tag sit on their own CRLF lines,
    // inserted before the existing text.
    EXPECT_EQ(memo.Text(),
              "<OBJECT CLASSID=\"clsid:05589FA1\" ALIGN=right WIDTH=320 HEIGHT=240>\r\n"
              "  <PARAM NAME=\"src\" VALUE=\"a.avi\">\r\n</OBJECT>\r\n<P>x</P>");
    // One Undo removes everything, so the insertion is a single step.
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "<P>x</P>");
}

// A selection from offset 3 to the end covers more than one element. Running the command narrows
// it to the first object through its own closing tag and records that text as the captured tag,
// even when the dialog is cancelled.
TEST_F(ObjectDialogTest, CapturedObjectIsShownAndReplacedThroughItsClosingTag) {
    const std::string page = "<P>a</P>\r\n<object classid=\"clsid:9\" width=100 tabindex=4>\r\n"
                             "<param name=x value=y>\r\n</object> more <OBJECT></OBJECT>";
    DocumentEditor& memo = open(QByteArray::fromStdString(page));
    memo.SetSelStart(3);
    memo.SetSelLength(memo.TextLength() - 3);
    dialogs.then([](QDialog&) { return modal::Cancel; });
    m_window->runCommand(cmd::Object);
    EXPECT_EQ(memo.Text(), page);
    EXPECT_EQ(memo.SelText(), "<object classid=\"clsid:9\" width=100 tabindex=4>\r\n"
                              "<param name=x value=y>\r\n</object>");
    EXPECT_EQ(m_window->capturedTag(), memo.SelText());

    dialogs.then([](QDialog& dialog) {
        TActiveFrm& form = object(dialog);
        EXPECT_EQ(form.classIdBox()->text(), "clsid:9");
        EXPECT_EQ(form.widthBox()->text(), "100");
        // No height attribute was captured, so the box is empty rather than 240.
        EXPECT_EQ(form.heightBox()->text(), "");
        EXPECT_EQ(form.paramEditor()->list()->count(), 1);
        form.noTabBox()->setChecked(true);
        EXPECT_FALSE(form.tabIndexBox()->isEnabled());
        form.standbyBox()->setText("Loading the control, please wait");
        return modal::Ok;
    });
    m_window->runCommand(cmd::Object);
    // The rewrite upper-cases the element and its attributes, drops tabindex because NOTAB is set,
    // and adds STANDBY before WIDTH. The captured PARAM text is kept as written but indented.
    EXPECT_EQ(memo.Text(), "<P>a</P>\r\n<OBJECT CLASSID=\"clsid:9\" STANDBY=\"Loading the control, "
                           "please wait\" WIDTH=100 NOTAB>\r\n  <param name=x value=y>\r\n"
                           "</OBJECT>\r\n more <OBJECT></OBJECT>");
}

TEST_F(ObjectDialogTest, EditItemReEditsTheObjectUnderTheCaret) {
    DocumentEditor& memo =
        open("<P>x</P>\r\n<OBJECT CLASSID=\"a\" BORDER=3></OBJECT>\r\n<OBJECT CLASSID=\"b\">");
    memo.SetSelStart(14); // between the B and the J
    QMenu& menu = *m_window->menus().contextMenu;
    // Popping up the context menu decides whether the edit item is shown for the caret position;
    // hiding it leaves that state in place for the trigger.
    menu.popup(QPoint(0, 0));
    menu.hide();
    ASSERT_TRUE(m_window->menus().editTag->isVisible());
    dialogs.then([](QDialog& dialog) {
        TActiveFrm& form = object(dialog);
        EXPECT_EQ(form.classIdBox()->text(), "a");
        EXPECT_EQ(form.borderBox()->text(), "3");
        form.borderBox()->setText("0");
        return modal::Ok;
    });
    m_window->menus().editTag->trigger();
    // Border 0 drops BORDER. The rewritten element ends with its own CRLF, so the original CRLF
    // after it leaves a blank line.
    EXPECT_EQ(memo.Text(), "<P>x</P>\r\n<OBJECT CLASSID=\"a\">\r\n</OBJECT>\r\n\r\n"
                           "<OBJECT CLASSID=\"b\">");
    EXPECT_TRUE(m_window->ActiveDocument()->tracking());
}
