// The tip of the day and the about box: through the Help menu, at start, and the windows
// themselves with small tips files and pictures.

#include "app/TAstuceFrm.h"
#include "app/TLoadingFrm.h"
#include "app/TipsOfTheDay.h"
#include "app/main.h"
#include "platform/AppPaths.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// "Tip 1\r\n" ... "Tip <count>\r\n".
QByteArray numberedTips(int count) {
    // Each tip is one CRLF-ended line, so count gives that many tips, and a count of 0 gives an
    // empty file; numberedTips(2) gives "Tip 1\r\nTip 2\r\n".
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "Tip " + QByteArray::number(i) + "\r\n";
    return bytes;
}

// The tests here go through a whole main window, started either the way the program starts or
// through the fixture's own m_window.
class HelpCommandsTest : public WindowTest {
protected:
    // A window started the way the program starts, with these stored settings.
    std::unique_ptr<TMainForm> startWindow(const QStringList& arguments, const char* about,
                                           const char* tips, int tipsNum = 1) {
        {
            // The inner block destroys this QSettings before the window opens the same file, so
            // the values are written to start.ini by the time the window reads them.
            QSettings stored(m_dir.filePath("start.ini"), QSettings::IniFormat);
            stored.setValue("Quillmark/About", about);
            stored.setValue("Quillmark/Tips", tips);
            // TipsNum is stored as text, as in a real settings file; the window still reads it
            // back as a number, as the start test's 3 becoming 4 shows.
            stored.setValue("Quillmark/TipsNum", QString::number(tipsNum));
        }
        // The window gets its own QSettings on the same file, so it reads only what was just
        // stored.
        auto window = std::make_unique<TMainForm>(
            std::make_unique<QSettings>(m_dir.filePath("start.ini"), QSettings::IniFormat));
        // With no arguments, startUp shows the about box and the tip as the stored switches ask;
        // with file arguments it opens the files instead.
        window->startUp(arguments);
        return window;
    }

    // Counts the shipped tips with the same parser the tip window uses, so the test follows the
    // shipped file's length. A file that cannot be opened fails the test.
    int shippedTips() const {
        QFile file(apppaths::dataPath("ref/tips.ref"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return static_cast<int>(tips::parseTips(file.readAll().toStdString()).size());
    }
};

// With both switches on, the about box comes first and the tip second. The tip opens on stored
// number 3 and closes remembering the next one, 4.
TEST_F(HelpCommandsTest, StartWithoutFilesShowsAboutBoxThenTip) {
    ModalScript dialogs;
    QStringList shown;
    const auto record = [&shown](QDialog& dialog) {
        shown << dialog.metaObject()->className();
        return modal::Ok;
    };
    // One scripted answer for each dialog; the order of the recorded class names is the order in
    // which the dialogs were shown.
    dialogs.then(record).then(record);
    auto window = startWindow({}, "1", "1", 3);
    EXPECT_EQ(shown, (QStringList{"TLoadingFrm", "TAstuceFrm"}));
    EXPECT_EQ(window->settings().tipsNum, 4);
}

// Each case turns on at most one of the two start windows.
TEST_F(HelpCommandsTest, StartShowsOnlyWhatTheSettingsAsk) {
    const struct {
        const char* about;
        const char* tips;
        const char* expected; // class of the only window shown, or "" for none
    } cases[] = {{"1", "0", "TLoadingFrm"}, {"0", "1", "TAstuceFrm"}, {"0", "0", ""}};
    for (const auto& c : cases) {
        ModalScript dialogs;
        QString shown;
        // An answer is scripted only when a window is expected, so pending() being 0 shows it was
        // used. In the "" case, shown stays empty.
        if (*c.expected)
            dialogs.then([&shown](QDialog& dialog) {
                shown = dialog.metaObject()->className();
                return modal::Ok;
            });
        auto window = startWindow({}, c.about, c.tips);
        // The two switches are streamed so a failing case can be told apart.
        EXPECT_EQ(shown, QString(c.expected)) << c.about << c.tips;
        EXPECT_EQ(dialogs.pending(), 0);
    }
}

// When files are given, the start windows are skipped and the first file becomes the active
// document.
TEST_F(HelpCommandsTest, StartWithFilesOpensThemWithoutStartWindows) {
    const QString page = write("page.htm", "<P>x</P>");
    ModalScript dialogs; // no dialog may show
    auto window = startWindow({page}, "1", "1");
    EXPECT_EQ(dialogs.shownCount(), 0);
    ASSERT_NE(window->ActiveDocument(), nullptr);
}

// Storing the last number opens the tip at count/count, and Next wraps to 1/count. Closing
// remembers the tip after the one shown, so with 40 tips: "40/40", then "1/40", then tipsNum 2.
// Unchecking the start box clears showTips.
TEST_F(HelpCommandsTest, TipCommandStepsAndRemembersTheNextTip) {
    const int count = shippedTips();
    ASSERT_GT(count, 2);
    m_window->settings().tipsNum = count;
    ModalScript dialogs;
    QString before, after, text;
    dialogs.then([&](QDialog& dialog) {
        auto& tip = dynamic_cast<TAstuceFrm&>(dialog);
        EXPECT_EQ(tip.windowTitle(), tx(10002));
        before = tip.positionText();
        tip.nextButton()->click();
        after = tip.positionText();
        text = tip.tipText();
        tip.startupBox()->setChecked(false);
        tip.okButton()->click();
        return modal::Ok;
    });
    m_window->runCommand(cmd::TipOfTheDay);
    EXPECT_EQ(before, QString("%1/%1").arg(count));
    EXPECT_EQ(after, QString("1/%1").arg(count));
    EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(m_window->settings().tipsNum, 2);
    EXPECT_FALSE(m_window->settings().showTips);
}

// A version text starting with the product text and " 2.50a - " is expected; the picture must load
// from the shipped data.
TEST_F(HelpCommandsTest, AboutCommandShowsShippedPictureAndVersion) {
    ModalScript dialogs; // a missing picture would show an unscripted message
    bool picture = false;
    QString version;
    dialogs.then([&](QDialog& dialog) {
        auto& about = dynamic_cast<TLoadingFrm&>(dialog);
        EXPECT_EQ(about.windowTitle(), tx(579));
        picture = about.hasPicture();
        version = about.versionText();
        return modal::Ok;
    });
    m_window->runCommand(cmd::About);
    EXPECT_TRUE(picture);
    EXPECT_TRUE(version.startsWith(tx(576) + " 2.50a - ")) << version.toStdString();
}

// The tip window on its own, with tips files written by the test.
class TipWindowTest : public ::testing::Test {
protected:
    // Writes the bytes as tips.ref in this test's temporary folder and returns the full path.
    QString tipsFile(const QByteArray& bytes) {
        return writeTestFile(m_dir.path(), "tips.ref", bytes);
    }
    QTemporaryDir m_dir;
};

// The stored number is brought into 1..30. 0 falls to the last tip and 31 wraps to the first. The
// number after close is the next tip, wrapping 30 to 1.
TEST_F(TipWindowTest, OpensOnStoredNumberBroughtIntoRange) {
    const QString path = tipsFile(numberedTips(30));
    const struct {
        int stored;
        const char* position;
        const char* text;
        int afterClose;
    } cases[] = {{30, "30/30", "Tip 30", 1},
                 {0, "30/30", "Tip 30", 1},
                 {31, "1/30", "Tip 1", 2},
                 {5, "5/30", "Tip 5", 6}};
    for (const auto& c : cases) {
        TAstuceFrm tip(path, c.stored, true);
        EXPECT_EQ(tip.positionText(), c.position) << c.stored;
        EXPECT_EQ(tip.tipText(), c.text) << c.stored;
        EXPECT_EQ(tip.numberAfterClose(), c.afterClose) << c.stored;
    }
}

// Stepping back does not move the remembered number: from 5, Previous shows 4 but 5 is still next.
// After Previous to 3 and Next twice, the window is back on Tip 5.
TEST_F(TipWindowTest, PreviousThenCloseLeavesTheSameTipNext) {
    TAstuceFrm tip(tipsFile(numberedTips(30)), 5, true);
    tip.previousButton()->click();
    EXPECT_EQ(tip.positionText(), "4/30");
    EXPECT_EQ(tip.numberAfterClose(), 5);
    tip.previousButton()->click();
    tip.nextButton()->click();
    tip.nextButton()->click();
    EXPECT_EQ(tip.tipText(), "Tip 5");
}

// The line is shown literally: tags are not rendered and "&amp;" is not decoded.
TEST_F(TipWindowTest, TipMarkupIsShownAsText) {
    TAstuceFrm tip(tipsFile("Write <B>bold</B> &amp; more\r\n"), 1, true);
    EXPECT_EQ(tip.tipText(), "Write <B>bold</B> &amp; more");
}

// A missing file gives one message naming its path. An empty file gives none. Both leave an empty
// window with both buttons off, keep the stored 7, and report showAtStart() false.
TEST_F(TipWindowTest, WithoutTipsNothingToShowAndNumberKept) {
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    const QString missing = m_dir.filePath("none.ref");
    TAstuceFrm unreadable(missing, 7, false);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().front().contains(missing));

    TAstuceFrm empty(tipsFile(""), 7, false);
    EXPECT_EQ(messages.texts().size(), 1); // an empty file is no error
    for (TAstuceFrm* tip : {&unreadable, &empty}) {
        EXPECT_EQ(tip->tipText(), "");
        EXPECT_EQ(tip->positionText(), "");
        EXPECT_FALSE(tip->nextButton()->isEnabled());
        EXPECT_FALSE(tip->previousButton()->isEnabled());
        EXPECT_EQ(tip->numberAfterClose(), 7);
        EXPECT_FALSE(tip->showAtStart());
    }
}

// A missing file and a file that is not a picture are handled alike: one error message with the
// same text and no picture. A fresh MessageScript for each path keeps the counts separate.
TEST(AboutBox, MissingOrBrokenPictureIsReportedAndLeftOut) {
    QTemporaryDir dir;
    const QString broken = writeTestFile(dir.path(), "qmark.grf", "not a picture");
    for (const QString& path : {dir.filePath("missing.grf"), broken}) {
        MessageScript messages;
        messages.answer(msg::Answer::Ok);
        TLoadingFrm about(path);
        EXPECT_FALSE(about.hasPicture());
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown().front().text, tx(95));
        EXPECT_EQ(messages.shown().front().icon, msg::Icon::Error);
    }
}

} // namespace
