// The image commands through the main window: a new picture takes its size from the file, a
// selected or clicked image tag is re-edited in place, OK refuses what cannot be written, and a
// form image stands inside a form, written with it in one undo step.

#include "designers/TImgSrcFrm.h"
#include "dialogs/NumberBox.h"
#include "dialogs/TFormeFrm.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using designers::ImageAlign;

namespace {

// The fixture keeps the dialog and message scripts for the whole test, so answers scripted in a
// handler still apply to dialogs opened later in the same command.
class ImageDialogTest : public WindowTest {
protected:
    // Opens a page with the 320 x 240 test picture beside it as pics/logo.gif.
    DocumentEditor& open(const QByteArray& text) {
        // QM_TEST_DATA_DIR names the test data folder, where the 320 x 240 picture lives.
        QFile picture(QStringLiteral(QM_TEST_DATA_DIR "/pic320x240.gif"));
        EXPECT_TRUE(picture.open(QIODevice::ReadOnly));
        // The picture is written beside the page, so the relative source "pics/logo.gif" resolves
        // from the page's folder.
        write("pics/logo.gif", picture.readAll());
        return WindowTest::open(text);
    }
    // dynamic_cast on a reference throws std::bad_cast if another dialog shows, which fails the
    // test at that point.
    static TImgSrcFrm& image(QDialog& dialog) { return dynamic_cast<TImgSrcFrm&>(dialog); }

    ModalScript dialogs;
    MessageScript messages;
};

} // namespace

// The caret at 3 lies between <P> and </P>. Naming the source fills width and height from the file
// (320 and 240). The default alignment is Bottom, and with no low source its button is off.
TEST_F(ImageDialogTest, NewImageTakesThePictureSizeAndOneUndoRemovesIt) {
    DocumentEditor& memo = open("<P></P>");
    memo.SetSelStart(3);
    dialogs.then([](QDialog& dialog) {
        TImgSrcFrm& form = image(dialog);
        EXPECT_EQ(form.windowTitle(), tx("image.caption"));
        EXPECT_TRUE(form.alignAction(ImageAlign::Bottom)->isChecked());
        EXPECT_FALSE(form.lowImageButton()->isEnabled());
        form.sourceBox()->setEditText("pics/logo.gif");
        EXPECT_EQ(form.widthBox()->text(), "320");
        EXPECT_EQ(form.heightBox()->text(), "240");
        EXPECT_FALSE(form.lastPicture().isNull());
        form.altBox()->setText("Logo");
        form.alignAction(ImageAlign::Left)->trigger();
        return pressOk(dialog);
    });
    m_window->runCommand(cmd::Image);
    EXPECT_EQ(memo.Text(),
              "<P><IMG SRC=\"pics/logo.gif\" BORDER=0 WIDTH=320 HEIGHT=240 ALT=\"Logo\" "
              "ALIGN=left></P>");
    // The whole tag is one undo step.
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "<P></P>");
}

// The first accept, with an empty source, gives one message (tx(40)). The second, for a missing
// file, asks tx(75); answering No keeps the dialog open. pressOk asks again, and Yes writes the
// tag with only the width set.
TEST_F(ImageDialogTest, OkRefusesAnEmptySourceAndAsksAboutAMissingFile) {
    DocumentEditor& memo = open("");
    messages.answer(msg::Answer::Ok).answer(msg::Answer::No).answer(msg::Answer::Yes);
    dialogs.then([this](QDialog& dialog) {
        TImgSrcFrm& form = image(dialog);
        form.accept();
        EXPECT_EQ(form.result(), QDialog::Rejected);
        form.sourceBox()->setEditText("gone.gif");
        form.widthBox()->setText("50");
        form.accept();
        EXPECT_EQ(form.result(), QDialog::Rejected) << "No keeps the dialog open";
        return pressOk(dialog);
    });
    m_window->runCommand(cmd::Image);
    EXPECT_EQ(messages.texts(), (QStringList{tx(40), tx(75), tx(75)}));
    EXPECT_EQ(memo.Text(), "<IMG SRC=\"gone.gif\" BORDER=0 WIDTH=50>");
}

TEST_F(ImageDialogTest, EditItemReEditsTheImageKeepingWhatTheDialogDoesNotOwn) {
    DocumentEditor& memo =
        open("<P><IMG class=\"x\" SRC=\"pics/logo.gif\" WIDTH=10 ALT=\"Logo\" ALIGN=absmiddle>"
             "</P>");
    // Offset 6 is inside "IMG".
    memo.SetSelStart(6); // inside the tag name
    QMenu& menu = *m_window->menus().contextMenu;
    // The context menu is popped up and hidden so its Edit item is set up for the caret's tag; the
    // assert checks the item came up visible before it is triggered.
    menu.popup(QPoint(0, 0));
    menu.hide();
    ASSERT_TRUE(m_window->menus().editTag->isVisible());
    dialogs.then([](QDialog& dialog) {
        TImgSrcFrm& form = image(dialog);
        EXPECT_EQ(form.sourceBox()->currentText(), "pics/logo.gif");
        EXPECT_EQ(form.altBox()->text(), "Logo");
        EXPECT_EQ(form.widthBox()->text(), "10");
        EXPECT_EQ(form.heightBox()->text(), "0");
        EXPECT_TRUE(form.alignAction(ImageAlign::AbsMiddle)->isChecked());
        EXPECT_FALSE(form.lowImageButton()->isEnabled()) << "no low source";
        form.alignAction(ImageAlign::Right)->trigger();
        return pressOk(dialog);
    });
    m_window->menus().editTag->trigger();
    // The attributes the dialog handles are rewritten in its own order, with BORDER=0 added.
    // class, which the dialog does not own, is kept and moved to the end. A zero height is left
    // out.
    EXPECT_EQ(memo.Text(), "<P><IMG SRC=\"pics/logo.gif\" BORDER=0 WIDTH=10 ALT=\"Logo\" "
                           "ALIGN=right class=\"x\"></P>");
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(),
              "<P><IMG class=\"x\" SRC=\"pics/logo.gif\" WIDTH=10 ALT=\"Logo\" ALIGN=absmiddle>"
              "</P>");
}

// Offset 8 is just after "<FORM>\r\n". Inside a form, the form image gets its own title and
// description and hides the video button. Zero width and height are left out, and the tag goes on
// a line of its own.
TEST_F(ImageDialogTest, FormImageInsideAFormIsWrittenAlone) {
    DocumentEditor& memo = open("<FORM>\r\n</FORM>");
    memo.SetSelStart(8);
    dialogs.then([](QDialog& dialog) {
        TImgSrcFrm& form = image(dialog);
        EXPECT_EQ(form.windowTitle(), tx(416));
        EXPECT_EQ(form.descriptionLabel()->text(), tx(417));
        EXPECT_TRUE(form.videoButton()->isHidden());
        form.sourceBox()->setEditText("pics/logo.gif");
        form.widthBox()->setText("0");
        form.heightBox()->setText("0");
        return pressOk(dialog);
    });
    m_window->runCommand(cmd::FormImage);
    EXPECT_EQ(memo.Text(), "<FORM>\r\n<INPUT TYPE=\"image\" SRC=\"pics/logo.gif\" BORDER=0>\r\n"
                           "</FORM>");
}

// Outside a form, OK first asks for a form. Cancelling that refuses the image; the second try
// writes the FORM with the action, METHOD=POST and the image inside it, all before the page. One
// undo removes the lot.
TEST_F(ImageDialogTest, FormImageOutsideAFormGetsOneAndOneUndoRemovesBoth) {
    DocumentEditor& memo = open("<P>x</P>");
    dialogs.then([this](QDialog& dialog) {
        TImgSrcFrm& form = image(dialog);
        form.sourceBox()->setEditText("pics/logo.gif");
        // The next answers are scripted from inside the running handler, so they apply to the form
        // dialogs that the image dialog opens itself.
        dialogs.then([](QDialog&) { return modal::Cancel; });
        form.accept();
        EXPECT_EQ(form.result(), QDialog::Rejected) << "no form, no image";
        dialogs.then([](QDialog& dialog) {
            dynamic_cast<TFormeFrm&>(dialog).actionBox()->setEditText("/go");
            return modal::Ok;
        });
        return pressOk(dialog);
    });
    m_window->runCommand(cmd::FormImage);
    // Three dialogs in all: the image dialog, the cancelled form dialog, and the accepted form
    // dialog.
    EXPECT_EQ(dialogs.shownCount(), 3);
    EXPECT_EQ(memo.Text(), "<FORM ACTION=\"/go\" METHOD=POST>\r\n<INPUT TYPE=\"image\" "
                           "SRC=\"pics/logo.gif\" BORDER=0 WIDTH=320 HEIGHT=240>\r\n</FORM>"
                           "<P>x</P>");
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "<P>x</P>");
}

// An unreadable picture gives one message and no preview. A width that is not a number falls back
// to the preview's width, 0 here, so only SRC and BORDER are written.
TEST_F(ImageDialogTest, UnreadablePictureLeavesThePreviewEmptyAndTheTagCanBeWritten) {
    write("bad.png", "not a picture");
    DocumentEditor& memo = open("");
    messages.answer(msg::Answer::Ok);
    dialogs.then([](QDialog& dialog) {
        TImgSrcFrm& form = image(dialog);
        form.sourceBox()->setEditText("bad.png");
        EXPECT_TRUE(form.lastPicture().isNull());
        form.widthBox()->setText("abc"); // not a number: the preview's width, none here
        EXPECT_EQ(form.widthBox()->text(), "0");
        return pressOk(dialog);
    });
    m_window->runCommand(cmd::Image);
    EXPECT_EQ(messages.texts(), QStringList{"Reading png file failed"});
    EXPECT_EQ(memo.Text(), "<IMG SRC=\"bad.png\" BORDER=0>");
}
