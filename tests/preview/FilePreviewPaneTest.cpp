/*
 * Drives FilePreviewPane through showFile and checks what it shows: pictures with their
 * dimensions, animated GIFs, HTML and text pages in an HtmlView, sound in a player, and a message
 * for anything it cannot show. The fixture reaches into the pane by object names and reads the
 * current page of its QStackedWidget, so a helper gives a picture or message only when that widget
 * is on top. Several tests queue a zero-delay timer before showFile; it fires while the pane is
 * still loading, which lets a test change the selection, stop, or delete the pane in the middle of
 * a load.
 */
#include "preview/FilePreviewPane.h"
#include "PreviewFixtures.h"
#include "platform/Texts.h"
#include "preview/HtmlView.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class PreviewPane : public ::testing::Test {
protected:
    void SetUp() override {
        // A shown, sized pane gives the scaling and visibility checks a real area to work with.
        m_pane.resize(400, 300);
        m_pane.show();
    }
    QDir dir() const { return QDir(m_dir.path()); }
    QWidget* shown() const { return m_pane.findChild<QStackedWidget*>()->currentWidget(); }
    QString message() const {
        auto* label = m_pane.findChild<QLabel*>("message");
        // A fixed marker instead of the label's text keeps a hidden label's stale text from
        // matching an expected message.
        return shown() == label ? label->text() : QStringLiteral("<not shown>");
    }
    // The picture shown, null when the pane shows something else.
    QPixmap picture() const {
        auto* label = m_pane.findChild<QLabel*>("picture");
        return shown() == label ? label->pixmap() : QPixmap();
    }
    bool progressVisible() const {
        return m_pane.findChild<QProgressBar*>("progress")->isVisible();
    }

    QTemporaryDir m_dir;
    FilePreviewPane m_pane;
};

TEST_F(PreviewPane, PicturesShowTheirDimensions) {
    const QString paths[] = {fixtures::writePicture(dir(), "shot.png", 320, 240),
                             fixtures::dataFile("pic320x240.gif"),
                             fixtures::writePicture(dir(), "shot.JPG", 320, 240),
                             fixtures::writePicture(dir(), "shot.bmp", 320, 240)};
    for (const QString& path : paths) {
        // Clearing first makes each path a change from nothing, so the spy sees exactly one
        // dimensionsChanged per file even though all four sizes are equal.
        m_pane.showFile(QString());
        QSignalSpy changed(&m_pane, &FilePreviewPane::dimensionsChanged);
        m_pane.showFile(path);
        EXPECT_EQ(m_pane.dimensionsText(), "320x240") << path.toStdString();
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).toString(), "320x240");
        EXPECT_FALSE(m_pane.isLoading());
        EXPECT_FALSE(progressVisible());
        ASSERT_FALSE(picture().isNull());
        EXPECT_EQ(picture().size(), QSize(320, 240)); // fits: shown at its own size
    }
}

TEST_F(PreviewPane, LargePictureIsScaledDownKeepingProportions) {
    m_pane.showFile(fixtures::writePicture(dir(), "wide.png", 1600, 400));
    EXPECT_EQ(m_pane.dimensionsText(), "1600x400");
    ASSERT_FALSE(picture().isNull());
    const QSize size = picture().size();
    // The 1600x400 picture is four times as wide as high; after scaling the width should stay
    // about four times the height, within four pixels for rounding.
    EXPECT_LE(size.width(), m_pane.width());
    EXPECT_NEAR(size.width(), size.height() * 4, 4);
}

TEST_F(PreviewPane, AnimatedGifPlays) {
    m_pane.showFile(fixtures::dataFile("anim16x8.gif"));
    EXPECT_EQ(m_pane.dimensionsText(), "16x8");
    ASSERT_FALSE(picture().isNull());
    // One pixel of the first frame; the check below waits up to three seconds for that pixel to
    // change as the animation advances.
    const QRgb first = picture().toImage().pixel(2, 2);
    QTRY_VERIFY_WITH_TIMEOUT(!picture().isNull() && picture().toImage().pixel(2, 2) != first, 3000);
}

TEST_F(PreviewPane, UnreadablePictureSaysInvalidFormat) {
    m_pane.showFile(fixtures::writePicture(dir(), "good.png", 320, 240));
    ASSERT_EQ(m_pane.dimensionsText(), "320x240");
    QSignalSpy changed(&m_pane, &FilePreviewPane::dimensionsChanged);
    // The extension appears lowercased in the message, and a failed picture after a good one emits
    // dimensionsChanged once with an empty text.
    m_pane.showFile(fixtures::writeFile(dir(), "bad.PNG", "not a picture"));
    EXPECT_EQ(message(), ".png invalid format");
    EXPECT_EQ(message(), ".png" + tx(899));
    EXPECT_TRUE(m_pane.dimensionsText().isEmpty());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toString().isEmpty());
    // A file with a GIF signature but no valid data fails the same way.
    m_pane.showFile(fixtures::writeFile(dir(), "bad.gif", "GIF89a broken"));
    EXPECT_EQ(message(), ".gif invalid format");
}

TEST_F(PreviewPane, CannotBeDisplayed) {
    // Covers an empty path, an unknown extension, no extension at all and a missing HTML file.
    const QString cases[] = {QString(), fixtures::writeFile(dir(), "data.zip", "PK"),
                             fixtures::writeFile(dir(), "README", "text"),
                             dir().filePath("gone.html")};
    for (const QString& path : cases) {
        // Each case starts from a picture so that the message and the cleared dimensions come from
        // the case itself.
        m_pane.showFile(fixtures::dataFile("pic320x240.gif"));
        m_pane.showFile(path);
        EXPECT_EQ(message(), tx(885)) << path.toStdString();
        EXPECT_EQ(message(), "preview cannot be displayed");
        EXPECT_TRUE(m_pane.dimensionsText().isEmpty());
    }
}

TEST_F(PreviewPane, DocumentsAreRendered) {
    m_pane.showFile(
        fixtures::writeFile(dir(), "page.HTM", "<html><body><h1>Hello page</h1></body>"));
    auto* view = qobject_cast<HtmlView*>(shown());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->browser()->toPlainText().contains("Hello page"));
    // The text file lands in the same HtmlView and its tags appear literally, so it is shown as
    // plain text rather than parsed as HTML.
    m_pane.showFile(fixtures::writeFile(dir(), "notes.txt", "a <b>not bold</b> note"));
    ASSERT_EQ(shown(), view);
    EXPECT_TRUE(view->browser()->toPlainText().contains("a <b>not bold</b> note"));
    EXPECT_TRUE(m_pane.dimensionsText().isEmpty());
}

// Selecting another file while a picture loads abandons the load; the pane ends up showing the
// file chosen last and never reports the abandoned picture's size.
TEST_F(PreviewPane, NewSelectionDuringLoadAbandonsIt) {
    const QString first = fixtures::writePicture(dir(), "first.png", 320, 240);
    const QString other = fixtures::writeFile(dir(), "other.xyz", "x");
    QSignalSpy changed(&m_pane, &FilePreviewPane::dimensionsChanged);
    bool sawLoading = false;
    // Fires inside showFile(first) while the picture loads; it records whether the pane reported
    // loading with the progress bar visible, then selects a file the pane cannot show.
    QTimer::singleShot(0, &m_pane, [&] {
        sawLoading = m_pane.isLoading() && progressVisible();
        m_pane.showFile(other);
    });
    m_pane.showFile(first);
    EXPECT_TRUE(sawLoading);
    EXPECT_FALSE(m_pane.isLoading());
    EXPECT_FALSE(progressVisible());
    // The nested selection decides the final state: the cannot-display message for other.xyz.
    EXPECT_EQ(message(), tx(885));
    EXPECT_TRUE(m_pane.dimensionsText().isEmpty());
    EXPECT_EQ(changed.count(), 0);

    // The same with a picture chosen second: its size wins.
    const QString second = fixtures::dataFile("anim16x8.gif");
    // Here the nested selection is an animated GIF, so its 16x8 replaces the first picture's
    // 320x240.
    QTimer::singleShot(0, &m_pane, [&] { m_pane.showFile(second); });
    m_pane.showFile(first);
    EXPECT_EQ(m_pane.dimensionsText(), "16x8");
    EXPECT_FALSE(m_pane.isLoading());
}

TEST_F(PreviewPane, StopAbandonsALoad) {
    const QString first = fixtures::writePicture(dir(), "first.png", 320, 240);
    // stop runs in the middle of the load, leaving no picture, no size and no progress bar.
    QTimer::singleShot(0, &m_pane, [&] { m_pane.stop(); });
    m_pane.showFile(first);
    EXPECT_FALSE(m_pane.isLoading());
    EXPECT_FALSE(progressVisible());
    EXPECT_TRUE(m_pane.dimensionsText().isEmpty());
    EXPECT_TRUE(picture().isNull());
}

TEST_F(PreviewPane, DestroyedDuringLoad) {
    // The sanitizer build reports any use of the pane after it is gone.
    auto* pane = new FilePreviewPane;
    QPointer<FilePreviewPane> guard(pane);
    QTimer::singleShot(0, pane, [pane] { delete pane; });
    pane->showFile(fixtures::writePicture(dir(), "first.png", 320, 240));
    EXPECT_TRUE(guard.isNull());
}

TEST_F(PreviewPane, SoundThatCannotBePlayedSaysSo) {
    // Sixty-four bytes of 0x01 are no valid wave; the pane may need time to find out, so the
    // message is awaited for up to ten seconds.
    m_pane.showFile(fixtures::writeFile(dir(), "noise.wav", QByteArray(64, '\x01')));
    QTRY_COMPARE_WITH_TIMEOUT(message(), tx(885), 10000);
    EXPECT_TRUE(m_pane.dimensionsText().isEmpty());
}

// A short silent PCM wave file: the pane offers the player with its buttons, or says it cannot
// play it where the system has no audio at all.
TEST_F(PreviewPane, SoundGetsAPlayer) {
    QByteArray wave;
    const auto put32 = [&](quint32 v) { wave.append(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&](quint16 v) { wave.append(reinterpret_cast<const char*>(&v), 2); };
    const quint32 samples = 8000;
    wave.append("RIFF");
    // The RIFF size counts everything after its own field: 36 header bytes plus 8000 two-byte
    // samples, 16036 in all.
    put32(36 + samples * 2);
    wave.append("WAVEfmt ");
    // fmt chunk of 16 bytes: format 1 (PCM), one channel, 8000 samples per second, 16000 bytes per
    // second (8000 × 2), two bytes per block, 16 bits per sample.
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    put32(16000);
    put16(2);
    put16(16);
    wave.append("data");
    // A data chunk of 16000 zero bytes, which is silence in 16-bit PCM.
    put32(samples * 2);
    wave.append(QByteArray(samples * 2, '\0'));
    m_pane.showFile(fixtures::writeFile(dir(), "quiet.WAV", wave));
    QWidget* player = shown();
    ASSERT_NE(player, nullptr);
    // Either a player is shown, whose play button must become enabled unless the pane switches to
    // the message meanwhile, or the message is shown at once.
    if (player->objectName() != "message") {
        auto* play = player->findChild<QWidget*>("play");
        ASSERT_NE(play, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(play->isEnabled() || message() == tx(885), 10000);
    } else {
        EXPECT_EQ(message(), tx(885));
    }
    // Stopping playback and clearing the selection leaves the pane at the cannot-display message.
    m_pane.stop();
    m_pane.showFile(QString());
    EXPECT_EQ(message(), tx(885));
}

} // namespace
