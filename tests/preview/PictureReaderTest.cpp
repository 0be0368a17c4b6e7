/*
 * Tests PictureReader::read, which loads a picture file into a PictureResult with a status, size
 * and image, and reports progress as percentages to an optional callback whose false return
 * abandons the load. The tests cover PNG, JPEG, BMP and GIF, unreadable and truncated files,
 * stopping at several points including the banded decoding of a tall JPEG, and the QImageReader
 * allocation limit. They also check openAnimation, which gives a QMovie only for GIFs with more
 * than one frame.
 */
#include "preview/PictureReader.h"
#include "PreviewFixtures.h"

#include <QImageReader>
#include <QMovie>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class PictureReaderTest : public ::testing::Test {
protected:
    QTemporaryDir m_dir;
    QDir dir() const { return QDir(m_dir.path()); }
};

TEST_F(PictureReaderTest, ReadsEachFormatWithItsSize) {
    const QString paths[] = {
        fixtures::writePicture(dir(), "a.png", 320, 240),
        fixtures::writePicture(dir(), "b.JPG", 320, 240),
        fixtures::writePicture(dir(), "c.Bmp", 320, 240),
        fixtures::dataFile("pic320x240.gif"),
    };
    // Mixed-case extensions are included; progress must run from 0 to 100 without going backwards.
    for (const QString& path : paths) {
        ASSERT_FALSE(path.isEmpty());
        std::vector<int> reports;
        const PictureResult result = PictureReader::read(path, [&](int percent) {
            reports.push_back(percent);
            return true;
        });
        ASSERT_TRUE(result.loaded()) << path.toStdString();
        EXPECT_EQ(result.width, 320);
        EXPECT_EQ(result.height, 240);
        EXPECT_EQ(result.image.size(), QSize(320, 240));
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.front(), 0);
        EXPECT_EQ(reports.back(), 100);
        EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    }
}

TEST_F(PictureReaderTest, UnreadableFilesFail) {
    // Garbage bytes, an empty file, a missing file and a folder all end as Unreadable with a null
    // image and zero width.
    const QString paths[] = {
        fixtures::writeFile(dir(), "garbage.png", QByteArray("this is not a picture", 21)),
        fixtures::writeFile(dir(), "empty.gif", QByteArray()), dir().filePath("missing.jpg"),
        m_dir.path(), // a folder
    };
    for (const QString& path : paths) {
        const PictureResult result = PictureReader::read(path);
        EXPECT_EQ(result.status, PictureResult::Status::Unreadable) << path.toStdString();
        EXPECT_TRUE(result.image.isNull());
        EXPECT_EQ(result.width, 0);
    }
}

// A truncated file must not pass for a good picture of the full size filled with garbage.
TEST_F(PictureReaderTest, TruncatedPngFails) {
    const QString whole = fixtures::writePicture(dir(), "whole.png", 320, 240);
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Sixty bytes keep the PNG signature and header, so a size is known, but hardly any pixel
    // data.
    const QString cut = fixtures::writeFile(dir(), "cut.png", bytes.left(60));
    EXPECT_FALSE(PictureReader::read(cut).loaded());
}

TEST_F(PictureReaderTest, StopRequestAbandonsTheLoad) {
    const QString small = fixtures::writePicture(dir(), "small.png", 320, 240);
    // A tall JPEG is decoded in bands, with a report after each one.
    const QString tall = fixtures::writePicture(dir(), "tall.jpg", 64, 2000);
    ASSERT_FALSE(tall.isEmpty());
    // The callback returns percent < stopAt: with 0 the very first report stops the load, with 100
    // only the final one, and even that refusal gives Stopped with no image.
    for (int stopAt : {0, 10, 100}) {
        const PictureResult result =
            PictureReader::read(small, [&](int percent) { return percent < stopAt; });
        EXPECT_EQ(result.status, PictureResult::Status::Stopped) << stopAt;
        EXPECT_TRUE(result.image.isNull());
    }
    int reports = 0;
    // Stopping once progress reaches 40 still sees at least three reports, so the tall JPEG
    // reports during decoding and not only at its start and end.
    const PictureResult halfway = PictureReader::read(tall, [&](int percent) {
        ++reports;
        return percent < 40;
    });
    EXPECT_EQ(halfway.status, PictureResult::Status::Stopped);
    EXPECT_GE(reports, 3);

    std::vector<int> all;
    const PictureResult whole = PictureReader::read(tall, [&](int percent) {
        all.push_back(percent);
        return true;
    });
    ASSERT_TRUE(whole.loaded());
    EXPECT_EQ(whole.image.size(), QSize(64, 2000));
    // The full load gives more than four reports, in order.
    EXPECT_GT(all.size(), 4u);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    // The bands are put together in order: the bottom row is the picture's colour too.
    EXPECT_NEAR(QColor(whole.image.pixel(10, 1999)).blue(), 200, 8);
}

// Decoding in bands must still refuse a picture too large to hold in memory.
TEST_F(PictureReaderTest, TallPictureOverTheAllocationLimitFails) {
    const QString tall = fixtures::writePicture(dir(), "big.jpg", 600, 2000);
    // At four bytes per pixel 600x2000 needs 4.8 million bytes; the limit is restored before any
    // check so a failure cannot leave it lowered.
    const int previous = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1); // megabytes; the picture needs about 4.6
    const PictureResult result = PictureReader::read(tall);
    QImageReader::setAllocationLimit(previous);
    EXPECT_EQ(result.status, PictureResult::Status::Unreadable);
    // With the previous limit back, the same file loads.
    EXPECT_TRUE(PictureReader::read(tall).loaded());
}

TEST_F(PictureReaderTest, AnimationOnlyForGifsWithSeveralFrames) {
    // The caller owns the returned QMovie, held here by unique_ptr; nullptr is passed as its
    // parent.
    std::unique_ptr<QMovie> animated(
        PictureReader::openAnimation(fixtures::dataFile("anim16x8.gif"), nullptr));
    ASSERT_TRUE(animated);
    EXPECT_EQ(animated->frameCount(), 2);
    // A single-frame GIF and a missing file both give nullptr.
    EXPECT_EQ(PictureReader::openAnimation(fixtures::dataFile("pic320x240.gif"), nullptr), nullptr);
    EXPECT_EQ(PictureReader::openAnimation(dir().filePath("none.gif"), nullptr), nullptr);
}

} // namespace
