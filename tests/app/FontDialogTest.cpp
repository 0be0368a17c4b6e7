// The font dialog through the main window: Font wraps the selection, Base Font writes its tag
// before it, Undo takes either back; and the dialog's face list, size list and sample.

#include "dialogs/ColourButton.h"
#include "dialogs/TFontFrm.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using dialogs::PhraseElement;

namespace {

const char* const kMissingFace = "No Such Face 7";

class FontDialogTest : public WindowTest {
protected:
    // Opens "a word b" with "word" selected.
    DocumentEditor& openWithWordSelected() {
        DocumentEditor& memo = open("a word b");
        // Offset 2 skips "a ", and length 4 covers exactly "word". So each test starts with a
        // non-empty selection that has plain text on both sides.
        memo.SetSelStart(2);
        memo.SetSelLength(4);
        return memo;
    }
};

// Casts the shown modal to the font dialog. If it is some other dialog, it records a non-fatal
// failure instead of aborting, because an ASSERT cannot be used in a function that returns a
// reference.
TFontFrm& fontDialog(QDialog& dialog) {
    auto* font = dynamic_cast<TFontFrm*>(&dialog);
    EXPECT_NE(font, nullptr);
    return *font;
}

// Picks the first family the font database reports, so the face counts as installed on any
// machine. Returns an empty string when no family exists, and the callers assert against that
// before using it.
QString installedFace() {
    const QStringList families = QFontDatabase::families();
    return families.isEmpty() ? QString() : families.first();
}

} // namespace

TEST_F(FontDialogTest, FontWrapsTheSelectionAndUndoTakesItBack) {
    const QString face = installedFace();
    ASSERT_FALSE(face.isEmpty());
    DocumentEditor& memo = openWithWordSelected();
    ModalScript dialogs;
    // The scripted answer runs while the dialog is modal. It changes the widgets exactly as a user
    // would and then accepts.
    dialogs.then([&face](QDialog& dialog) {
        TFontFrm& font = fontDialog(dialog);
        EXPECT_EQ(font.windowTitle(), tx(cmd::Font));
        EXPECT_EQ(font.pages()->count(), 2);
        font.faceBox()->setEditText(face);
        font.addButton()->click();
        // The size row index is one less than the HTML size: row 3 gives SIZE=4, just as row 6
        // gives "7" in the sample test.
        font.sizeList()->setCurrentRow(3);
        font.colourButton()->setColour(rgb(255, 0, 0));
        font.elementBox(PhraseElement::B)->setChecked(true);
        font.elementBox(PhraseElement::I)->setChecked(true);
        font.accept();
        return modal::Ok;
    });
    m_window->runCommand(cmd::Font);
    const std::string opening =
        "<FONT FACE=\"" + face.toStdString() + "\" SIZE=4 COLOR=\"#FF0000\"><B><I>";
    const std::string closing = "</I></B></FONT>";
    EXPECT_EQ(memo.Text(), "a " + opening + "word" + closing + " b");
    EXPECT_EQ(memo.SelText(), "word");
    // The expected string has one class character per document character. The two inserted tag
    // runs are marked 'T', and the original text around and inside them is marked 't'.
    EXPECT_EQ(classes(), "tt" + std::string(opening.size(), 'T') + "tttt" +
                             std::string(closing.size(), 'T') + "tt");

    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "a word b");

    // The context menu's item opens the same dialog.
    memo.SetSelStart(2);
    memo.SetSelLength(4);
    dialogs.then([](QDialog& dialog) {
        TFontFrm& font = fontDialog(dialog);
        EXPECT_EQ(font.windowTitle(), tx(cmd::Font));
        font.elementBox(PhraseElement::PlainText)->setChecked(true);
        font.elementBox(PhraseElement::U)->setChecked(true);
        font.accept();
        return modal::Ok;
    });
    m_window->runCommand(cmd::ContextFont);
    // The context-menu command builds its tags from the elements alone. U goes outside PLAINTEXT,
    // and only U gets a closing tag.
    EXPECT_EQ(memo.Text(), "a <U><PLAINTEXT>word</U> b");
}

TEST_F(FontDialogTest, BaseFontGoesBeforeTheSelectionWhichStays) {
    DocumentEditor& memo = openWithWordSelected();
    ModalScript dialogs;
    dialogs.then([](QDialog& dialog) {
        TFontFrm& font = fontDialog(dialog);
        EXPECT_EQ(font.windowTitle(), tx(cmd::BaseFont));
        // Base Font mode shows a single page because it offers no phrase elements.
        EXPECT_EQ(font.pages()->count(), 1); // no phrase elements
        font.sizeBox()->setText("5");
        font.accept();
        return modal::Ok;
    });
    m_window->runCommand(cmd::BaseFont);
    // BASEFONT is written before the selection with no closing tag, and the selection is kept on
    // "word".
    EXPECT_EQ(memo.Text(), "a <BASEFONT SIZE=5>word b");
    EXPECT_EQ(memo.SelText(), "word");
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "a word b");
}

TEST_F(FontDialogTest, NothingChosenOrCancelLeavesTheDocumentAlone) {
    ModalScript dialogs;
    // With no document open, the command returns before any dialog, so the script's queue stays
    // unused.
    m_window->runCommand(cmd::Font); // no document: no dialog either
    EXPECT_EQ(dialogs.shownCount(), 0);

    DocumentEditor& memo = openWithWordSelected();
    dialogs
        .then([](QDialog& dialog) {
            // Accepting with nothing chosen must add no text, no modified flag and no undo step.
            // Cancelling after checking B must do the same.
            fontDialog(dialog).accept();
            return modal::Ok;
        })
        .then([](QDialog& dialog) {
            fontDialog(dialog).elementBox(PhraseElement::B)->setChecked(true);
            dialog.reject();
            return modal::Cancel;
        });
    m_window->runCommand(cmd::Font);
    m_window->runCommand(cmd::Font);
    EXPECT_EQ(dialogs.shownCount(), 2);
    EXPECT_EQ(memo.Text(), "a word b");
    EXPECT_EQ(memo.SelText(), "word");
    EXPECT_FALSE(memo.Modified());
    EXPECT_FALSE(m_window->action(cmd::Undo)->isEnabled()); // no empty undo step either
}

TEST_F(FontDialogTest, FaceListKeepsOneOfEachInTheUsersOrder) {
    const QString face = installedFace();
    ASSERT_FALSE(face.isEmpty());
    // The dialog is built directly, with no parent and no inserter. Add and Erase stay disabled
    // while the face box is empty and the list has no current row.
    TFontFrm font(TFontFrm::Mode::Font, nullptr);
    EXPECT_FALSE(font.addButton()->isEnabled());
    EXPECT_FALSE(font.eraseButton()->isEnabled());

    MessageScript messages;
    font.faceBox()->setEditText(kMissingFace);
    EXPECT_TRUE(font.addButton()->isEnabled());
    // The answer is queued before addFace, because the availability question is asked inside that
    // call. With No, the face is not listed.
    messages.answer(msg::Answer::No);
    EXPECT_FALSE(font.addFace());
    ASSERT_EQ(messages.shown().size(), 1u);
    // The question's text embeds the typed face name between square brackets.
    EXPECT_EQ(messages.shown()[0].text, "La police [" + QString(kMissingFace) +
                                            "] n'est pas disponible sur ce syst\u00E8me, "
                                            "voulez-vous l'utiliser quand m\u00EAme?");
    EXPECT_EQ(messages.shown()[0].icon, msg::Icon::Question);
    EXPECT_EQ(messages.shown()[0].buttons, msg::Buttons::YesNo);
    EXPECT_EQ(font.faceList()->count(), 0);
    messages.answer(msg::Answer::Yes);
    EXPECT_TRUE(font.addFace());

    font.faceBox()->setEditText(face);
    EXPECT_TRUE(font.addFace()); // installed: no question
    // Surrounding spaces and letter case are ignored when looking for a duplicate, so this face is
    // refused without asking anything.
    font.faceBox()->setEditText(" " + face.toUpper() + " ");
    EXPECT_FALSE(font.addFace()); // already listed, whatever its letter case
    EXPECT_EQ(messages.shown().size(), 2u);
    ASSERT_EQ(font.faceList()->count(), 2);
    // A newly added face becomes the current row. Since it is the last row, Down is disabled.
    EXPECT_EQ(font.faceList()->currentRow(), 1);
    EXPECT_FALSE(font.downButton()->isEnabled());

    // Up swaps rows 1 and 0, so the installed face comes first and stays current. Up is then
    // disabled at the top.
    font.upButton()->click();
    EXPECT_EQ(font.fields().faces, (std::vector<std::string>{face.toStdString(), kMissingFace}));
    EXPECT_EQ(font.faceList()->currentRow(), 0);
    EXPECT_FALSE(font.upButton()->isEnabled());
    // Erase removes the current row, which is the installed face, leaving only the missing one.
    font.eraseButton()->click();
    EXPECT_EQ(font.fields().faces, std::vector<std::string>{kMissingFace});

    // Without an inserter OK only keeps the markup for the caller.
    EXPECT_FALSE(font.InsertResult());
    font.accept();
    // Only FACE appears because no size or colour was chosen.
    EXPECT_EQ(font.ResultTag(), "<FONT FACE=\"No Such Face 7\">");
    EXPECT_EQ(font.ResultClosingTag(), "</FONT>");
}

TEST_F(FontDialogTest, SampleFollowsFaceSizeColourAndElements) {
    TFontFrm font(TFontFrm::Mode::Font, nullptr);
    QLabel& sample = *font.sample();
    EXPECT_EQ(sample.text(), "AaBbYyZz");
    EXPECT_EQ(sample.font().family(), "Times New Roman");
    EXPECT_EQ(sample.font().pointSize(), 10);

    // The sample follows the face box text as it is typed, before any Add.
    font.faceBox()->setEditText("Verdana"); // typed, not yet added
    EXPECT_EQ(sample.font().family(), "Verdana");
    // Row 6 sets the size box to "7", which the sample shows at 24 points.
    font.sizeList()->setCurrentRow(6);
    EXPECT_EQ(font.sizeBox()->text(), "7");
    EXPECT_EQ(sample.font().pointSize(), 24);
    font.colourButton()->setColour(rgb(0, 0, 255));
    // The signal is emitted explicitly, and the sample's WindowText colour follows it.
    emit font.colourButton()->colourChanged(rgb(0, 0, 255));
    EXPECT_EQ(sample.palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // Checking Code switches the sample to the face and 8-point size asserted below. Those values
    // override the chosen Verdana at 24.
    font.elementBox(PhraseElement::Code)->setChecked(true);
    EXPECT_EQ(sample.font().family(), "Courrier New");
    EXPECT_EQ(sample.font().pointSize(), 8);
    font.elementBox(PhraseElement::BlockQuote)->setChecked(true);
    EXPECT_TRUE(sample.alignment() & Qt::AlignRight);

    // Blink starts the sample blinking, and reject stops it, so no timer outlives the dialog.
    font.elementBox(PhraseElement::Blink)->setChecked(true);
    EXPECT_TRUE(font.blinking());
    font.reject();
    EXPECT_FALSE(font.blinking());
}
