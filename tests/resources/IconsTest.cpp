#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// The icons live in a static library; its resource block is linked in only when referenced.
static void registerIcons() {
    static const bool done = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)done;
}

namespace {

const char* const kAreas[] = {":/toolbar", ":/tags", ":/named", ":/cursors"};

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

QImage readAt(const QString& path, int size) {
    QImageReader reader(path);
    if (reader.format() == "svg")
        reader.setScaledSize(QSize(size, size));
    return reader.read();
}

int visiblePixels(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            count += qAlpha(argb.pixel(x, y)) > 0;
    return count;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(Icons, EveryResourceDecodesAndDrawsSomethingAt16px) {
    const QStringList paths = allIconPaths();
    ASSERT_GT(paths.size(), 100);
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QImage image = readAt(path, 16);
        ASSERT_FALSE(image.isNull()) << QImageReader(path).errorString().toStdString();
        EXPECT_GT(visiblePixels(image), 4);
        EXPECT_FALSE(QIcon(path).pixmap(16, 16).isNull());
    }
}

TEST(Icons, EveryToolBarButtonNameHasItsPicture) {
    registerIcons();
    const std::vector<std::string> toolbar = {"new_file",
                                              "open_file",
                                              "save_file",
                                              "close_file",
                                              "new_project",
                                              "open_project",
                                              "save_project",
                                              "close_project",
                                              "cut",
                                              "copy",
                                              "paste",
                                              "undo",
                                              "redo",
                                              "print",
                                              "find",
                                              "internal_browser",
                                              "external_browser",
                                              "help_content",
                                              "file_manager"};
    const std::vector<std::string> tags = {
        // common
        "font", "font_size", "heading", "bold", "italic", "underline", "align_left", "center",
        "align_right", "blink", "strike", "preformatted", "blockquote", "line_break", "nobr",
        "paragraph", "comment", "font_color", "arrow_down",
        // specialized
        "image", "image_map", "body", "external_link", "internal_link", "existing_destination",
        "horizontal_line", "style_sheet", "java_applet", "embedded_module", "base_font",
        "special_characters", "tags_summary",
        // tables, frames and lists
        "table", "frames", "ordered_list", "unordered_list", "definition_list", "menu_list",
        // forms
        "form", "checkbox", "radio", "listbox", "combobox", "text_field", "password", "textarea",
        "button", "reset_button", "submit_button", "hidden", "form_image",
        // header
        "header_properties", "base", "meta", "relation_link", "isindex",
        // extensions
        "activex", "marquee", "background_sound", "table3d", "spacer",
        // javascript
        "define_script", "js_summary", "banner", "time_date", "url_list", "text_gradation",
        "select_images", "alternative_images", "rotating_images", "explanation_window", "news_box",
        "screen_flash",
        // custom buttons
        "configure_custom", "custom_1", "custom_2", "custom_3", "custom_4", "custom_5", "custom_6",
        "custom_7", "custom_8", "custom_9", "custom_10"};
    for (const std::string& name : toolbar)
        EXPECT_TRUE(QFile::exists(QString(":/toolbar/%1.svg").arg(name.c_str()))) << name;
    for (const std::string& name : tags)
        EXPECT_TRUE(QFile::exists(QString(":/tags/%1.svg").arg(name.c_str()))) << name;
}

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
    for (const auto& [path, size] : sizes)
        EXPECT_EQ(QImageReader(path).size(), QSize(size, size)) << path;
}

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
