// Geometry of the preview pane, and the renderer's switch for pictures.

#include "preview/PreviewLayout.h"
#include "PreviewFixtures.h"
#include "preview/HtmlView.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Resolution 0 gives 640, 1 gives 800 and 2 gives 1024. Resolution 3, and any value outside 0 to
// 2, gives the whole panel width. The width never exceeds the panel. Left centres the renderer:
// (1000 - 640) / 2 = 180.
TEST(PreviewLayout, RendererWidthAndPlace) {
    struct Case {
        const char* name;
        int resolution;
        int panel;
        int width;
        int left;
    } cases[] = {
        {"640 in a wide panel", 0, 1000, 640, 180},
        {"800 in a narrower panel takes the panel", 1, 700, 700, 0},
        {"800 centred in 1000", 1, 1000, 800, 100},
        {"1024 in 1024", 2, 1024, 1024, 0},
        {"whole width", 3, 913, 913, 0},
        {"unknown resolution is the whole width", 7, 500, 500, 0},
        {"negative resolution is the whole width", -1, 500, 500, 0},
        {"an empty panel", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const int width = preview::rendererWidth(c.resolution, c.panel);
        EXPECT_EQ(width, c.width) << c.name;
        EXPECT_EQ(preview::rendererLeft(c.panel, width), c.left) << c.name;
    }
}

// A fixed resolution is offered only when the screen is at least that wide. The whole-width item
// (index 3) is offered on every screen, so a 640 screen gets items 0 and 3.
TEST(PreviewLayout, ResolutionsOfferedForAScreen) {
    struct Case {
        int screen;
        bool offered[4];
    } cases[] = {{640, {true, false, false, true}},
                 {800, {true, true, false, true}},
                 {1024, {true, true, true, true}}};
    for (const Case& c : cases)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(preview::resolutionAvailable(i, c.screen), c.offered[i])
                << c.screen << " item " << i;
}

// A negative offset (dragging up) enlarges the pane: 160 - (-30) = 190. The result is clamped
// between the lower limit (bar plus status bar) and the upper limit. The extreme case would
// overflow int if subtracted directly, and it must still give 500.
TEST(PreviewLayout, PaneHeightStaysWithinItsLimits) {
    const preview::PaneLimits limits{40, 500};
    struct Case {
        const char* name;
        int current;
        int offset;
        int expected;
    } cases[] = {
        {"dragging up enlarges", 160, -30, 190},
        {"dragging down shrinks", 160, 30, 130},
        {"above the upper limit stops there", 160, -1000, 500},
        {"below the bar and status bar stops there", 160, 1000, 40},
        {"exactly the upper limit", 160, -340, 500},
        {"exactly the lower limit", 160, 120, 40},
        {"offset 0 clamps a stored height", 9000, 0, 500},
        {"no overflow at the extremes", 2147483647, -2147483647 - 1, 500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(preview::clampPaneHeight(c.current, c.offset, limits), c.expected) << c.name;
    // A window too small for the bar and the status bar still keeps them whole.
    EXPECT_EQ(preview::clampPaneHeight(100, -50, {40, 10}), 40);
}

// The page is loaded again after each switch, and only then is the picture's resource looked up in
// the browser's document.
TEST(PreviewLayout, PicturesCanBeSwitchedOff) {
    QTemporaryDir dir;
    const QString picture = fixtures::writePicture(QDir(dir.path()), "p.png", 300, 300);
    ASSERT_FALSE(picture.isEmpty());
    const QString page = fixtures::writeFile(QDir(dir.path()), "page.htm",
                                             "<html><body><img src=\"p.png\"></body></html>");
    const QUrl pictureUrl = QUrl::fromLocalFile(picture);

    HtmlView view;
    view.resize(400, 300);
    view.setImagesShown(false);
    ASSERT_TRUE(view.loadFile(page));
    // Comparing against the 300x300 size tells the real picture apart from an empty variant or any
    // other image stored under that URL.
    const auto shownPicture = [&] {
        const QVariant resource =
            view.browser()->document()->resource(QTextDocument::ImageResource, pictureUrl);
        return resource.value<QImage>().size() == QSize(300, 300);
    };
    EXPECT_FALSE(shownPicture());

    view.setImagesShown(true);
    ASSERT_TRUE(view.loadFile(page));
    EXPECT_TRUE(shownPicture());
}

} // namespace
