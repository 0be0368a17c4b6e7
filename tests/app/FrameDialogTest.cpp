// The frameset designer through the main window: framesets around a page's BODY, after the head
// of a page without one, and the floating frame around the selection.

#include "designers/TCadreFrm.h"
#include "designers/TFrameFrm.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

class FrameDialogTest : public WindowTest {
protected:
    static TFrameFrm& designer(QDialog& dialog) { return dynamic_cast<TFrameFrm&>(dialog); }
    // The source is the name plus ".htm", so the expected FRAME lines can be read straight from
    // the names.
    static void name(designers::FrameNode& frame, const std::string& text) {
        frame.properties.name = text;
        frame.properties.source = text + ".htm";
    }
    // Two columns, the left one at 30 %, named left and main.
    static void twoColumns(TFrameFrm& form) {
        // The fixed size and the divider shift of -120 are what produce the expected COLS="30%,*".
        // Changing either changes that percentage.
        form.tree().resize(603, 403);
        form.button(929)->click();
        form.tree().moveDivider(form.tree().root(), -120);
        name(*form.tree().root().first, "left");
        name(*form.tree().root().second, "main");
    }

    ModalScript dialogs;
    MessageScript messages;
};

} // namespace

TEST_F(FrameDialogTest, FramesetWrapsTheBodyInNoFramesInTwoUndoSteps) {
    const QByteArray page = "<HTML>\r\n<BODY>\r\n<P>x</P>\r\n</BODY>\r\n</HTML>\r\n";
    DocumentEditor& memo = open(page);
    dialogs.then([](QDialog& dialog) {
        twoColumns(designer(dialog));
        return modal::Ok;
    });
    m_window->runCommand(cmd::Frames);
    // The frameset goes right after <HTML>, and the whole BODY moves inside NOFRAMES within it.
    EXPECT_EQ(memo.Text(), "<HTML>\r\n"
                           "<FRAMESET COLS=\"30%,*\">\r\n"
                           "  <FRAME NAME=\"left\" SRC=\"left.htm\">\r\n"
                           "  <FRAME NAME=\"main\" SRC=\"main.htm\">\r\n"
                           "<NOFRAMES>\r\n"
                           "<BODY>\r\n<P>x</P>\r\n</BODY>\r\n</NOFRAMES>\r\n</FRAMESET>\r\n"
                           "</HTML>\r\n");
    // Two Undo commands are needed to get the original page back.
    m_window->runCommand(cmd::Undo);
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), page.toStdString());
}

TEST_F(FrameDialogTest, WithoutABodyTheFramesetFollowsTheHead) {
    DocumentEditor& memo = open("<HTML><HEAD>\r\n</HEAD>\r\n</HTML>");
    dialogs.then([](QDialog& dialog) {
        twoColumns(designer(dialog));
        return modal::Ok;
    });
    m_window->runCommand(cmd::Frames);
    // Without a BODY, there is nothing to put in NOFRAMES. The frameset follows the closing HEAD
    // line.
    EXPECT_EQ(memo.Text(), "<HTML><HEAD>\r\n</HEAD>\r\n"
                           "<FRAMESET COLS=\"30%,*\">\r\n"
                           "  <FRAME NAME=\"left\" SRC=\"left.htm\">\r\n"
                           "  <FRAME NAME=\"main\" SRC=\"main.htm\">\r\n"
                           "</FRAMESET>\r\n"
                           "</HTML>");
}

TEST_F(FrameDialogTest, TheSingleFrameWrapsTheSelectionAfterItsPropertiesAreGiven) {
    // The source file is written beside the page first, so the properties dialog raises no
    // missing-file question.
    write("news.htm", "<P>n</P>");
    DocumentEditor& memo = open("<P>x</P>");
    memo.SetSelStart(3);
    // Offset 3 with length 1 selects the "x" inside P, which the floating frame then wraps.
    memo.SetSelLength(1);
    dialogs.then([this](QDialog& dialog) {
        TFrameFrm& form = designer(dialog);
        // Unnamed, OK refuses with message 49 and the designer stays open.
        messages.answer(msg::Answer::Ok);
        form.accept();
        // Result 0 means the refused accept left the designer open.
        EXPECT_EQ(form.result(), 0);
        EXPECT_EQ(messages.texts().value(0), tx(49));
        // The frameset properties of an unsplit area are those of the single frame.
        dialogs.then([](QDialog& properties) {
            auto& frame = dynamic_cast<TCadreFrm&>(properties);
            EXPECT_EQ(frame.windowTitle(), tx(374));
            // The no-resize box is hidden for the single frame.
            EXPECT_FALSE(frame.noResizeBox()->isVisibleTo(&frame));
            frame.nameBox()->setText("Début news");
            frame.sourceBox()->setEditText("news.htm");
            return pressOk(frame);
        });
        // The properties script is queued before the click, because the click opens that dialog as
        // a nested modal.
        form.button(934)->click();
        return modal::Ok;
    });
    m_window->runCommand(cmd::Frames);
    // The name loses its accent and its space, and IFRAME wraps the selected text inside P.
    EXPECT_EQ(memo.Text(), "<P><IFRAME SRC=\"news.htm\" NAME=\"Debutnews\">x</IFRAME></P>");
}

TEST_F(FrameDialogTest, FramePropertiesNeedANameAndASourceThatExists) {
    open("<P>x</P>");
    dialogs.then([this](QDialog& dialog) {
        TFrameFrm& form = designer(dialog);
        form.button(930)->click();
        dialogs.then([this](QDialog& properties) {
            auto& frame = dynamic_cast<TCadreFrm&>(properties);
            EXPECT_EQ(frame.windowTitle(), tx(371));
            messages.answer(msg::Answer::Ok);
            // Each refused accept shows one message and keeps the dialog open, so the answers are
            // queued in the order the messages come.
            frame.accept(); // no name: message 38
            frame.nameBox()->setText("top");
            frame.sourceBox()->setEditText("missing.htm");
            messages.answer(msg::Answer::No);
            frame.accept(); // a source that names no file: question 75, No stays
            EXPECT_EQ(frame.result(), 0);
            messages.answer(msg::Answer::Yes);
            return pressOk(frame);
        });
        form.button(932)->click();
        // Accepted properties are stored on the first child of the designer's tree.
        EXPECT_EQ(form.tree().root().first->properties.name, "top");
        EXPECT_EQ(form.tree().root().first->properties.source, "missing.htm");
        return modal::Cancel;
    });
    m_window->runCommand(cmd::Frames);
    // Three messages were shown: the missing-name message, then the missing-file question twice,
    // answered No and then Yes.
    EXPECT_EQ(messages.texts(), (QStringList{tx(38), tx(75), tx(75)}));
}
