/*
 * Checks the icon resources compiled into the icon library. Every file under the four resource
 * areas must decode and draw something at 16 pixels, pictures that are meant to be shared must be
 * byte-identical, named bitmaps must keep their natural sizes, and cursor pictures must be
 * transparent at the corners and opaque at the hot spot. Each test registers the resource block
 * first, because until then the paths under ":/" are not there.
 */
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QStringList>
#include <gtest/gtest.h>

// The icons live in a static library; its resource block is linked in only when referenced.
static void registerIcons() {
    // A static local is initialised only once, so the resource block is registered only once
    // however many tests call this.
    static const bool done = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)done;
}

namespace {

const char* const kAreas[] = {":/toolbar", ":/tags", ":/named", ":/cursors"};

// Walks each area recursively. The sort fixes the order in which paths are checked and traced.
QStringList allIconPaths() {
    registerIcons();
    QStringList paths;
    for (const char* area : kAreas) {
        QDirIterator it(area, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << it.next();
    }
    paths.sort();
    return paths;
}

// Only an SVG is rendered at the requested size. Other formats are read at their stored size.
QImage readAt(const QString& path, int size) {
    QImageReader reader(path);
    if (reader.format() == "svg")
        reader.setScaledSize(QSize(size, size));
    return reader.read();
}

// Converting to ARGB32 gives every format an alpha channel to count. A pixel counts when its alpha
// is above zero.
int visiblePixels(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            count += qAlpha(argb.pixel(x, y)) > 0;
    return count;
}

// A file that cannot be opened yields an empty array, which the shared-picture test treats as a
// failure.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(Icons, EveryResourceDecodesAndDrawsSomethingAt16px) {
    const QStringList paths = allIconPaths();
    // Requiring more than 100 paths catches an unregistered block, which would otherwise pass with
    // an empty loop.
    ASSERT_GT(paths.size(), 100);
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QImage image = readAt(path, 16);
        ASSERT_FALSE(image.isNull()) << QImageReader(path).errorString().toStdString();
        EXPECT_GT(visiblePixels(image), 4);
        EXPECT_FALSE(QIcon(path).pixmap(16, 16).isNull());
    }
}

// Each pair must match byte for byte. image and image_map must differ, so similar names alone do
// not mean a shared picture.
TEST(Icons, SharedPicturesAreTheSamePicture) {
    registerIcons();
    const std::pair<const char*, const char*> shared[] = {{"image", "form_image"},
                                                          {"marquee", "banner"},
                                                          {"combobox", "url_list"},
                                                          {"textarea", "news_box"},
                                                          {"tags_summary", "js_summary"}};
    for (const auto& [first, second] : shared) {
        const QByteArray a = contents(QString(":/tags/%1.svg").arg(first));
        EXPECT_FALSE(a.isEmpty()) << first;
        EXPECT_EQ(a, contents(QString(":/tags/%1.svg").arg(second))) << second;
    }
    EXPECT_NE(contents(":/tags/image.svg"), contents(":/tags/image_map.svg"));
}

TEST(Icons, NamedBitmapsKeepTheirNaturalSizes) {
    registerIcons();
    const std::pair<const char*, int> sizes[] = {
        {":/named/BMP_BULLET.svg", 11}, {":/named/FirstInd.svg", 7},
        {":/named/RightInd.svg", 7},    {":/named/QMARK.png", 64},
        {":/cursors/CURSOR_1.png", 32}, {":/cursors/CURSOR_4.png", 32},
        {":/toolbar/new_file.svg", 16}, {":/tags/bold.svg", 16}};
    // QImageReader::size() reports the size stored in the file. For an SVG that is its default
    // size.
    for (const auto& [path, size] : sizes)
        EXPECT_EQ(QImageReader(path).size(), QSize(size, size)) << path;
}

// (0,0) and (31,31) are the corners of a 32-pixel cursor and must be fully transparent. The hot
// spot must have an alpha above 128.
TEST(Icons, CursorsAreTransparentAroundAnOpaqueHotSpot) {
    registerIcons();
    // Hot spots the program passes to QCursor with these pictures.
    const struct {
        const char* path;
        QPoint hotSpot;
    } cursors[] = {{":/cursors/CURSOR_1.png", {10, 2}}, {":/cursors/CURSOR_4.png", {20, 1}}};
    for (const auto& cursor : cursors) {
        SCOPED_TRACE(cursor.path);
        const QImage image = QImage(cursor.path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0);
        EXPECT_GT(qAlpha(image.pixel(cursor.hotSpot)), 128);
    }
}
