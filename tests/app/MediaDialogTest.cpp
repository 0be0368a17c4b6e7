// The media dialogs through the main window: the banner and the spacer wrap the selection, the
// embedded module and the background sound write their tag before it; their input rules, their
// refusals and the banner's preview.

#include "dialogs/ColourButton.h"
#include "dialogs/NumberBox.h"
#include "dialogs/TEmbedFrm.h"
#include "dialogs/TMarqueeFrm.h"
#include "dialogs/TSpacerFrm.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using dialogs::MarqueeBehaviour;
using dialogs::MarqueeDirection;

namespace {

// Fixture for the media dialogs. Each test opens a document, queues one handler per expected modal
// dialog on dialogs and one answer per expected message box on messages, then runs a window
// command. A handler's return value is the dialog's result, and handlers and answers are used in
// the order they were queued.
class MediaDialogTest : public WindowTest {
protected:
    // Opens "say Hello there" beside a sound file, with Hello selected.
    DocumentEditor& openWithHelloSelected() {
        // The sound file exists, so sounds/tada.wav passes as a source without a question;
        // movie.avi is never written and draws the missing-file question later.
        write("sounds/tada.wav", "RIFF");
        DocumentEditor& memo = open("say Hello there");
        // Start 4 and length 5 cover Hello: "say " fills offsets 0 to 3, so H is at offset 4 and o
        // at offset 8.
        memo.SetSelStart(4);
        memo.SetSelLength(5);
        return memo;
    }
    // A dynamic_cast to a reference throws std::bad_cast when the shown dialog is of another type,
    // so a wrongly routed command fails the test instead of being driven as the wrong form.
    static TMarqueeFrm& banner(QDialog& d) { return dynamic_cast<TMarqueeFrm&>(d); }
    static TEmbedFrm& module(QDialog& d) { return dynamic_cast<TEmbedFrm&>(d); }
    static TSpacerFrm& spacer(QDialog& d) { return dynamic_cast<TSpacerFrm&>(d); }

    // Queued dialog handlers, taken one per modal dialog in order; shownCount() counts the dialogs
    // that appeared.
    ModalScript dialogs;
    // Queued message-box answers, taken in order; texts(), shown() and pending() report what was
    // asked and what is left.
    MessageScript messages;
};

} // namespace

// Each of the four commands needs an active document; with none open, no dialog may appear.
TEST_F(MediaDialogTest, WithoutADocumentTheCommandsDoNothing) {
    for (int id : {cmd::Marquee, cmd::BackgroundSound, cmd::EmbeddedModule, cmd::Spacer})
        m_window->runCommand(id); // an unscripted dialog would fail the test
    EXPECT_EQ(dialogs.shownCount(), 0);
}

TEST_F(MediaDialogTest, BannerWrapsTheSelection) {
    DocumentEditor& memo = openWithHelloSelected();
    // With nothing entered, the tag carries no attribute and wraps only the selection: a plain
    // MARQUEE around Hello.
    dialogs.then([](QDialog& d) {
        d.show(); // showing must not put numbers into the empty boxes
        return pressOk(d);
    });
    m_window->runCommand(cmd::Marquee);
    EXPECT_EQ(memo.Text(), "say <MARQUEE>Hello</MARQUEE> there");
    // One Undo removes the whole insertion, so the wrap is a single undo step.
    m_window->runCommand(cmd::Undo);
    EXPECT_EQ(memo.Text(), "say Hello there");

    // Undo restored the text but not the selection, so Hello is selected again.
    memo.SetSelStart(4);
    memo.SetSelLength(5);
    dialogs.then([](QDialog& d) {
        TMarqueeFrm& form = banner(d);
        // Traced to the expected text: the text colour becomes an outer FONT COLOR and the
        // background becomes BGCOLOR on the MARQUEE itself. Width 80 with its percent box left
        // ticked becomes WIDTH=80%, and height 40 with its box unticked stays in pixels as
        // HEIGHT=40.
        form.textButton()->setColour(rgb(255, 0, 0));
        form.backgroundButton()->setColour(rgb(255, 255, 0));
        form.behaviourButton(MarqueeBehaviour::Alternate)->setChecked(true);
        form.directionButton(MarqueeDirection::Right)->setChecked(true);
        form.widthBox()->setText("80");
        form.heightPercentBox()->setChecked(false);
        form.heightBox()->setText("40");
        return pressOk(d);
    });
    m_window->runCommand(cmd::Marquee);
    // The attribute order is BGCOLOR, BEHAVIOR, DIRECTION, WIDTH, HEIGHT, whatever order the
    // fields were set in.
    EXPECT_EQ(memo.Text(), "say <FONT COLOR=\"#FF0000\"><MARQUEE BGCOLOR=\"#FFFF00\" "
                           "BEHAVIOR=ALTERNATE DIRECTION=RIGHT WIDTH=80% HEIGHT=40>Hello"
                           "</MARQUEE></FONT> there");

    // Cancel writes nothing.
    dialogs.then([](QDialog&) { return modal::Cancel; });
    // The text before the cancelled run, to show that Cancel leaves it untouched.
    const std::string before = memo.Text();
    m_window->runCommand(cmd::Marquee);
    EXPECT_EQ(memo.Text(), before);
}

// Each box has its own rule and its own moment: most judge every edit, while the loop box waits
// for focus-out or OK.
TEST_F(MediaDialogTest, BannerBoxesKeepOnlyValidNumbers) {
    DocumentEditor& memo = openWithHelloSelected();
    dialogs.then([](QDialog& d) {
        TMarqueeFrm& form = banner(d);
        // Above 100 with "%": the box empties as the last digit is typed.
        QTest::keyClicks(form.widthBox(), "150");
        // Typing 1 and then 15 stands; the third key makes 150, above the percent limit of 100, so
        // the box empties.
        EXPECT_EQ(form.widthBox()->text(), "");
        // In pixels 150 stands; ticking "%" brings it down to 100.
        form.widthPercentBox()->setChecked(false);
        QTest::keyClicks(form.widthBox(), "150");
        EXPECT_EQ(form.widthBox()->text(), "150");
        // Ticking percent again clamps the pixel value 150 to 100 instead of emptying the box.
        form.widthPercentBox()->setChecked(true);
        EXPECT_EQ(form.widthBox()->text(), "100");

        // Zero is not a valid amount and a letter is not a number, so both boxes empty at once.
        form.amountBox()->setText("0");
        EXPECT_EQ(form.amountBox()->text(), "");
        form.hspaceBox()->setText("x");
        EXPECT_EQ(form.hspaceBox()->text(), "");
        // The loop is judged when the focus leaves the box, and by OK in any case.
        form.loopBox()->setText("0");
        form.loopBox()->applyFocusRule();
        EXPECT_EQ(form.loopBox()->text(), "");
        // Left for OK to judge: -7 is dropped there, so no LOOP attribute appears.
        form.loopBox()->setText("-7");
        return pressOk(d);
    });
    m_window->runCommand(cmd::Marquee);
    // Only the clamped width survives; the amount, space and loop boxes were emptied, so their
    // attributes are left out.
    EXPECT_EQ(memo.Text(), "say <MARQUEE WIDTH=100%>Hello</MARQUEE> there");
}

// The preview's sample moves once per timer tick. The step comes from the amount box and the
// direction, the interval from the delay box, and the timer must stop however the dialog closes.
TEST_F(MediaDialogTest, BannerPreviewFollowsAmountAndDelayAndStopsWithTheDialog) {
    openWithHelloSelected();
    dialogs.then([](QDialog& d) {
        TMarqueeFrm& form = banner(d);
        form.show();
        // Showing starts the timer at 100 ms; the first tick resets the interval from the delay
        // box, here to 16 * 5 = 80 ms.
        EXPECT_TRUE(form.previewTimer()->isActive());
        EXPECT_EQ(form.previewTimer()->interval(), 100);
        form.previewTick();
        EXPECT_EQ(form.previewTimer()->interval(), 16 * 5);
        int before = form.samplePosition();
        form.previewTick();
        // By default the sample moves 6 pixels to the left on each tick.
        EXPECT_EQ(form.samplePosition() - before, -6);

        form.amountBox()->setText("0"); // emptied: 4 pixels a tick
        // An empty delay gives an interval of 80 * 5 = 400 ms from the next tick on.
        form.delayBox()->setText("");
        before = form.samplePosition();
        form.previewTick();
        EXPECT_EQ(form.samplePosition() - before, -4);
        EXPECT_EQ(form.previewTimer()->interval(), 80 * 5);

        // Direction Right turns the step positive: +4 with the empty amount.
        form.directionButton(MarqueeDirection::Right)->setChecked(true);
        before = form.samplePosition();
        form.previewTick();
        EXPECT_EQ(form.samplePosition() - before, 4);

        // Accepting stops the timer before the dialog's result is returned.
        const int result = pressOk(d);
        EXPECT_FALSE(form.previewTimer()->isActive());
        return result;
    });
    m_window->runCommand(cmd::Marquee);

    // A rejected dialog must stop the timer too, not only OK.
    dialogs.then([](QDialog& d) {
        d.show();
        d.reject();
        EXPECT_FALSE(banner(d).previewTimer()->isActive());
        return modal::Cancel;
    });
    m_window->runCommand(cmd::Marquee);
}

// Unlike the banner, the module is inserted before the selection without wrapping it; with no size
// entered the tag gets WIDTH=145 and HEIGHT=60.
TEST_F(MediaDialogTest, EmbeddedModuleGoesBeforeTheSelectedText) {
    DocumentEditor& memo = openWithHelloSelected();
    dialogs.then([this](QDialog& d) {
        TEmbedFrm& form = module(d);
        form.show();
        EXPECT_EQ(form.windowTitle(), tx(306));
        // No source: refused with a message.
        EXPECT_EQ(pressOk(d), modal::Cancel);
        EXPECT_EQ(messages.texts(), QStringList{tx(32)});
        form.sourceBox()->setCurrentText("sounds/tada.wav");
        form.autoStartBox()->setChecked(true);
        return pressOk(d);
    });
    // The answer for the no-source message is queued before the command, because the message
    // appears while the dialog is open.
    messages.answer(msg::Answer::Ok);
    m_window->runCommand(cmd::EmbeddedModule);
    EXPECT_EQ(memo.Text(),
              "say <EMBED SRC=\"sounds/tada.wav\" WIDTH=145 HEIGHT=60 AUTOSTART=true>Hello there");
}

// With no selection the tag goes at the caret, offset 4. A source that does not exist asks a
// question: No keeps the dialog open, Yes accepts it.
TEST_F(MediaDialogTest, EmbeddedModuleAsksAboutAMissingFileAndKeepsItsBoxesValid) {
    DocumentEditor& memo = openWithHelloSelected();
    memo.SetSelLength(0);
    messages.answer(msg::Answer::No).answer(msg::Answer::Yes);
    dialogs.then([this](QDialog& d) {
        TEmbedFrm& form = module(d);
        form.sourceBox()->setCurrentText("movie.avi");
        // Choosing the small console sets the height box to 16, which is what reaches HEIGHT=16.
        form.smallConsoleBox()->setChecked(true);
        EXPECT_EQ(form.heightBox()->text(), "16");
        // An emptied volume box writes no VOLUME attribute.
        form.volumeBox()->setText("");
        // A negative border is refused as it is set, so BORDER is absent too.
        form.borderBox()->setText("-3");
        EXPECT_EQ(form.borderBox()->text(), "");
        form.alignButton(dialogs::EmbedAlign::Top)->setChecked(true);
        EXPECT_EQ(pressOk(d), modal::Cancel); // No: the dialog stays open
        EXPECT_EQ(messages.texts(), QStringList{tx(75)});
        return pressOk(d); // Yes
    });
    m_window->runCommand(cmd::EmbeddedModule);
    EXPECT_EQ(memo.Text(), "say <EMBED SRC=\"movie.avi\" WIDTH=145 HEIGHT=16 ALIGN=\"top\" "
                           "CONTROLS=SMALLCONSOLE>Hello there");
    // Both queued answers, No then Yes, were used.
    EXPECT_EQ(messages.pending(), 0);
}

// The background sound reuses the module form under its own title. Its loop box starts at 1 and
// accepts -1, which is written as LOOP=-1 with no size.
TEST_F(MediaDialogTest, BackgroundSoundGoesBeforeTheSelectedText) {
    DocumentEditor& memo = openWithHelloSelected();
    dialogs.then([](QDialog& d) {
        TEmbedFrm& form = module(d);
        EXPECT_EQ(form.windowTitle(), tx(295));
        EXPECT_EQ(form.loopBox()->text(), "1");
        form.sourceBox()->setCurrentText("sounds/tada.wav");
        form.loopBox()->setText("-1");
        return pressOk(d);
    });
    m_window->runCommand(cmd::BackgroundSound);
    EXPECT_EQ(memo.Text(), "say <BGSOUND SRC=\"sounds/tada.wav\" LOOP=-1>Hello there");
}

// The form is built without the window. The host's first callback stands for the file chooser,
// taking a mode and returning the chosen reference; the second callback is left null.
TEST_F(MediaDialogTest, BrowsedFileBecomesTheSourceAndJoinsTheHistory) {
    QString reference = "sounds/tada.wav";
    int browsedMode = -1;
    TEmbedFrm form(TEmbedFrm::Page::BgSound, {[&](int mode) {
                                                  browsedMode = mode;
                                                  return reference;
                                              },
                                              nullptr});
    form.browse();
    // The BgSound page asks the chooser with mode 7.
    EXPECT_EQ(browsedMode, 7);
    EXPECT_EQ(form.sourceBox()->currentText(), "sounds/tada.wav");
    // The chosen reference is also added once to the box's history list.
    EXPECT_EQ(form.sourceBox()->count(), 1);
    // QString("") is empty but not null, while QString() is null; browse treats the first as a
    // choice to apply and the second as a cancel.
    reference = QString(""); // chosen, but nothing to refer to: the box empties
    form.browse();
    EXPECT_EQ(form.sourceBox()->currentText(), "");
    form.sourceBox()->setCurrentText("kept.wav");
    reference = QString(); // the file manager was cancelled
    form.browse();
    EXPECT_EQ(form.sourceBox()->currentText(), "kept.wav");
}

// The second host callback answers false for any path, so every source counts as missing and OK
// only asks a question.
TEST_F(MediaDialogTest, VideoExtensionsPageOnlyEditsItsValues) {
    MessageScript answers;
    TEmbedFrm form(TEmbedFrm::Page::Video, {nullptr, [](const QString&) { return false; }});
    EXPECT_EQ(form.windowTitle(), tx(399));
    // The fields are, in order, source, loop, controls and start event; video() reads back what
    // setVideo() put in.
    form.setVideo({"clip.avi", "3", true, 1});
    const dialogs::VideoExtensions shown = form.video();
    EXPECT_EQ(shown.source, "clip.avi");
    EXPECT_EQ(shown.loop, "3");
    EXPECT_TRUE(shown.controls);
    EXPECT_EQ(shown.startEvent, 1);

    // Even an empty source is only a question; Yes accepts it.
    form.sourceBox()->setCurrentText("");
    answers.answer(msg::Answer::No).answer(msg::Answer::Yes);
    form.accept();
    // result() stays 0 after the No, because the dialog was neither accepted nor rejected.
    EXPECT_EQ(form.result(), 0);
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(answers.texts(), (QStringList{tx(75), tx(75)}));
    EXPECT_EQ(form.video().source, "");
    // This page produces no tag; its values are read through video() only.
    EXPECT_TRUE(form.ResultTag().empty());
}

// A spacer with neither width nor height is refused with a warning. With a height of 10 it wraps
// Hello, and type block and bottom alignment are added.
TEST_F(MediaDialogTest, SpacerNeedsASizeAndWrapsTheSelection) {
    DocumentEditor& memo = openWithHelloSelected();
    dialogs.then([this](QDialog& d) {
        TSpacerFrm& form = spacer(d);
        EXPECT_EQ(pressOk(d), modal::Cancel);
        EXPECT_EQ(messages.texts(), QStringList{tx(93)});
        EXPECT_EQ(messages.shown().front().icon, msg::Icon::Warning);
        form.heightBox()->setValue(10);
        return pressOk(d);
    });
    messages.answer(msg::Answer::Ok);
    m_window->runCommand(cmd::Spacer);
    EXPECT_EQ(memo.Text(), "say <SPACER TYPE=block HEIGHT=10 ALIGN=bottom>Hello</SPACER> there");

    // Offsets 0 to 2 select say, left of the first spacer.
    memo.SetSelStart(0);
    memo.SetSelLength(3);
    dialogs.then([](QDialog& d) {
        TSpacerFrm& form = spacer(d);
        // The sketch draws the effect: a width normally pushes the word right by that width.
        const int wordX = form.sketch().word.x;
        form.widthBox()->setValue(20);
        EXPECT_EQ(form.sketch().word.x, wordX + 20); // the word is pushed right
        form.alignBox()->setCurrentIndex(3);         // to the left: the bottom row moves instead
        EXPECT_EQ(form.sketch().word.x, wordX);
        EXPECT_EQ(form.sketch().bottom.x, form.sketch().top.x + 20);
        return pressOk(d);
    });
    m_window->runCommand(cmd::Spacer);
    // The new spacer wraps say with WIDTH=20 and ALIGN=left from index 3; the earlier spacer is
    // unchanged.
    EXPECT_EQ(memo.Text(), "<SPACER TYPE=block WIDTH=20 ALIGN=left>say</SPACER> <SPACER TYPE=block "
                           "HEIGHT=10 ALIGN=bottom>Hello</SPACER> there");
}
