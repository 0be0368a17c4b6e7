/*
 * Checks the settings layer in two halves: the text codec and window placement as plain functions,
 * then loading and saving an AppSettings through a QSettings INI file. The codec turns stored
 * texts into integers, yes/no flags and colours, and a text it cannot read yields a fallback
 * rather than an error. placeWindow fits a stored window rectangle onto a given screen size.
 * loadSettings and saveSettings use the same keys, so a store written from what was read matches
 * the first one key for key.
 */
#include "app/SettingsCodec.h"
#include "app/SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>
#include <memory>

using namespace settingscodec;

// Decimal with an optional sign, or hex after 0x or 0X with no sign, no spaces, and only values
// that fit an int; anything else gives the fallback, as with "0x80000000", one past INT_MAX, or
// "99999999999".
TEST(SettingsCodec, Integers) {
    struct Case {
        const char* text;
        int expected; // the fallback is 77
    } cases[] = {
        {"0x20", 32},
        {"0X1f", 31},
        {"0x", 77},
        {"0x1G", 77},
        {"abc", 77},
        {"-5", -5},
        {"+7", 7},
        {"22", 22},
        {"", 77},
        {"12 ", 77},
        {" 12", 77},
        {"0x-1", 77},
        {"99999999999", 77},
        {"0x80000000", 77},
        {"-0x10", 77},
        {"0x7FFFFFFF", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    // The smallest int is written -2147483647 - 1 because 2147483648 does not fit in an int, so
    // the literal -2147483648 would not be an int.
    for (const auto& c : cases)
        EXPECT_EQ(decodeInt(c.text, 77), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(encodeInt(-636), "-636");
}

// A text that reads as an integer decides: zero is no and any other number is yes, so "0x10" is
// yes; text that is not a number, such as "yes", gives the default.
TEST(SettingsCodec, YesNo) {
    struct Case {
        const char* text;
        bool whenYesByDefault;
        bool whenNoByDefault;
    } cases[] = {
        {"1", true, true},   {"2", true, true},     {"-1", true, true},
        {"0", false, false}, {"0x0", false, false}, {"0x10", true, true},
        {"x", true, false},  {"", true, false},     {"yes", true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeYesNo(c.text, true), c.whenYesByDefault) << '"' << c.text << '"';
        EXPECT_EQ(decodeYesNo(c.text, false), c.whenNoByDefault) << '"' << c.text << '"';
    }
    EXPECT_EQ(encodeYesNo(true), "1");
    EXPECT_EQ(encodeYesNo(false), "0");
}

// An optional # or $, then six hex digits in red, green, blue order, and with more characters only
// the first six count; signs, spaces, bad digits or fewer than six give black, since there is no
// default argument.
TEST(SettingsCodec, Colours) {
    const Colour black = rgb(0, 0, 0), green = rgb(0, 255, 0);
    struct Case {
        const char* text;
        Colour expected;
    } cases[] = {
        {"#00FF00", green},
        {"$00FF00", green},
        {"00FF00", green},
        {"$000080", rgb(0, 0, 128)},
        {"$FF0000", rgb(255, 0, 0)},
        {"#12ab9C", rgb(0x12, 0xAB, 0x9C)},
        {"ff800012", rgb(255, 128, 0)}, // another length: the first six characters are the digits
        {"#GG0000", black},
        {"#0F", black},
        {"", black},
        {"#12345", black},
        {"#+10000", black},
        {"#-10000", black},
        {"$FF 000", black},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeColour(c.text), c.expected) << '"' << c.text << '"';

    // Encoding writes # and two upper-case digits per channel, zero-padded, and decoding reads
    // each one back.
    EXPECT_EQ(encodeColour(rgb(0x12, 0xAB, 0x0C)), "#12AB0C");
    EXPECT_EQ(encodeColour(rgb(0, 0, 128)), "#000080");
    for (Colour c : {rgb(1, 2, 3), rgb(255, 255, 255), rgb(0xA0, 0x0B, 0xFE)})
        EXPECT_EQ(decodeColour(encodeColour(c)), c);
}

// On a 1024 x 768 screen a window 640 wide may start from -636 to 1020 and one 400 high from -396
// to 764, keeping four pixels on screen each way; sizes are cut to the screen, and 99 by 44 or a
// zero or negative size becomes 640 x 400, while 100 x 100 is kept.
TEST(SettingsPlacement, FitsTheSizeToTheScreenAndKeepsFourPixelsOnIt) {
    struct Case {
        const char* name;
        WindowRect stored;
        WindowRect placed; // on a 1024 x 768 screen
    } cases[] = {
        {"inside", {10, 20, 640, 400, false}, {10, 20, 640, 400, false}},
        {"far left", {-5000, 0, 640, 400, false}, {-636, 0, 640, 400, false}},
        {"right edge just 4 pixels in", {-636, 0, 640, 400, false}, {-636, 0, 640, 400, false}},
        {"left + width is 3", {-637, 0, 640, 400, false}, {-636, 0, 640, 400, false}},
        {"beyond the right edge", {3000, 0, 640, 400, false}, {1020, 0, 640, 400, false}},
        {"at screen width - 4", {1020, 0, 640, 400, false}, {1020, 0, 640, 400, false}},
        {"above", {0, -900, 640, 400, false}, {0, -396, 640, 400, false}},
        {"below", {0, 5000, 640, 400, false}, {0, 764, 640, 400, false}},
        {"maximised keeps its flag", {-5000, 5000, 640, 400, true}, {-636, 764, 640, 400, true}},
        {"extreme values",
         {INT_MAX, INT_MIN, INT_MAX, INT_MAX, false},
         {1020, -764, 1024, 768, false}},
        {"larger than the screen", {0, 0, 2147483647, 5000, false}, {0, 0, 1024, 768, false}},
        {"negative and zero sizes", {10, 10, -5, 0, false}, {10, 10, 640, 400, false}},
        {"too small to use", {10, 10, 99, 44, false}, {10, 10, 640, 400, false}},
        {"smallest kept", {10, 10, 100, 100, false}, {10, 10, 100, 100, false}},
        {"oversized off the right edge",
         {5000, 10, 4000, 300, false},
         {1020, 10, 1024, 300, false}},
        {"oversized above", {0, -9000, 640, 9000, false}, {0, -764, 640, 768, false}},
    };
    // In the extreme case the size is cut to 1024 x 768 first, so the top goes to 4 - 768 = -764
    // and the left to 1024 - 4 = 1020.
    for (const auto& c : cases)
        EXPECT_EQ(placeWindow(c.stored, 1024, 768), c.placed) << c.name;
}

namespace {

// A QSettings INI file in a temporary folder; reopened on demand to read what was written.
class SettingsFile : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath("settings.ini"); }
    // Each call opens a new QSettings on the same file; the one in store() is destroyed at its
    // end, which writes the values out so that a later open() reads them.
    std::unique_ptr<QSettings> open() const {
        return std::make_unique<QSettings>(path(), QSettings::IniFormat);
    }
    void store(std::initializer_list<std::pair<const char*, const char*>> values) {
        auto s = open();
        for (const auto& [key, value] : values)
            s->setValue(key, QString::fromUtf8(value));
    }
    // Loads through a fresh QSettings, so only what reached the file is seen.
    AppSettings load() const { return loadSettings(*open()); }
    QVariant stored(const char* key) const { return open()->value(key); }

    QTemporaryDir m_dir;
};

// Values are set away from the defaults EmptyStoreGivesDefaults lists, so a value lost between
// save and load shows up; the image and sound folders are set to show that they are not written.
AppSettings unusualSettings() {
    AppSettings s;
    s.imageFolder = "/pictures/";
    s.soundFolder = "/sounds/";
    s.browserPath = "/usr/bin/browser one";
    // Cyrillic letters and a comma check that the path comes back as one string.
    s.browserPath2 = QString::fromUtf8("/opt/другой/browser, two");
    s.browserNumber = 2;
    s.recentFiles = QStringList{"/w/a.htm", "/w/b.htm", "/x/c.htm"};
    s.recentProjects = QStringList{"/p/one.proj", "/p/two.proj", "/p/3.proj", "/p/4.proj"};
    s.marginMode = false;
    s.leftMargin = 40;
    s.rightMargin = 600;
    s.toolBar = false;
    s.statusBar = false;
    s.internalViewer = false;
    s.viewImages = false;
    s.showAbout = false;
    s.maximizeBrowser = false;
    s.backup = true;
    s.checkSaved = false;
    s.noRelative = true;
    s.scheme.fontName = "Courier \xC9";
    s.scheme.fontSize = 12;
    s.scheme.textColour = rgb(1, 2, 3);
    s.scheme.backgroundColour = rgb(250, 240, 230);
    s.scheme.markupColour = rgb(0, 128, 0);
    s.scheme.markupStyle = kItalicBit;
    s.scheme.commentColour = rgb(128, 128, 128);
    s.scheme.commentStyle = kBoldBit | kItalicBit;
    s.useExplorer = true;
    s.typeViewer = false;
    s.showTips = false;
    s.tipsNum = 17;
    s.heightIntViewer = 250;
    s.resolution = 1;
    s.managerWidth = 300;
    s.managerHeight = 200;
    s.managerTop = 10;
    s.managerLeft = -20;
    s.screenWidth = 800;
    s.screenHeight = 600;
    s.screenTop = 5;
    s.screenLeft = -100;
    s.maximize = false;
    return s;
}

} // namespace

TEST_F(SettingsFile, EmptyStoreGivesDefaults) {
    const AppSettings s = load();
    EXPECT_TRUE(s.maximize);
    EXPECT_TRUE(s.marginMode);
    EXPECT_EQ(s.leftMargin, 22);
    EXPECT_EQ(s.rightMargin, 2000);
    EXPECT_TRUE(s.toolBar && s.statusBar && s.internalViewer && s.viewImages);
    EXPECT_EQ(s.scheme.fontName, "Arial");
    EXPECT_EQ(s.scheme.fontSize, 9);
    EXPECT_EQ(s.scheme.textColour, rgb(0, 0, 0));
    EXPECT_EQ(s.scheme.backgroundColour, rgb(255, 255, 255));
    EXPECT_EQ(s.scheme.markupColour, rgb(0, 0, 128));
    EXPECT_EQ(s.scheme.markupStyle, kBoldBit);
    EXPECT_EQ(s.scheme.commentColour, rgb(255, 0, 0));
    EXPECT_EQ(s.scheme.commentStyle, 0);
    EXPECT_TRUE(s.recentFiles.isEmpty() && s.recentProjects.isEmpty());
    EXPECT_TRUE(s.lastFolder.isEmpty() && s.mediaFolder.isEmpty());
    EXPECT_EQ(s.browserNumber, 0);
    EXPECT_EQ(s.tipsNum, 1);
    EXPECT_EQ(s.heightIntViewer, 160);
    EXPECT_EQ(s.resolution, 3);
    EXPECT_EQ(s.managerWidth, 418);
    EXPECT_EQ(s.managerHeight, 176);
    EXPECT_EQ(s.screenWidth, 640);
    EXPECT_EQ(s.screenHeight, 400);
    EXPECT_TRUE(s.showAbout && s.showTips && s.checkSaved && s.typeViewer && s.maximizeBrowser);
    EXPECT_FALSE(s.backup || s.noRelative || s.useExplorer);
}

TEST_F(SettingsFile, ReadsStoredTexts) {
    // Each value tests one rule: hex is read, an unreadable number keeps the default, and any
    // non-zero flag counts as yes.
    store({{"Editor/LeftMargin", "0x20"},
           {"Editor/RightMargin", "wide"},
           {"Editor/Margin", "2"},
           {"Font/TextColor", "$00FF00"},
           {"Font/BackColor", "#00FF00"},
           {"Font/MarkupColor", "#GG0000"},
           {"Font/MarkupBold", "0"},
           {"Font/MarkupItalic", "1"},
           {"Font/CommentBold", "x"},
           {"Quillmark/Maximize", "0"},
           {"Quillmark/ScreenLeft", "-5000"},
           {"Browser/Number", "7"},
           {"Navigator/Resolution", "-1"},
           {"Font/Name", "Caf\xC3\xA9"}});
    const AppSettings s = load();
    // 0x20 is 32, while "wide" is not a number, so the right margin stays 2000.
    EXPECT_EQ(s.leftMargin, 32);
    EXPECT_EQ(s.rightMargin, 2000);
    EXPECT_TRUE(s.marginMode);
    EXPECT_EQ(s.scheme.textColour, rgb(0, 255, 0));
    EXPECT_EQ(s.scheme.backgroundColour, rgb(0, 255, 0));
    // An unreadable colour gives black, not the markup colour's rgb(0, 0, 128) default.
    EXPECT_EQ(s.scheme.markupColour, rgb(0, 0, 0));
    // Bold "0" and italic "1" leave only the italic bit, and "x" for comment bold falls back to
    // no.
    EXPECT_EQ(s.scheme.markupStyle, kItalicBit);
    EXPECT_EQ(s.scheme.commentStyle, 0);
    EXPECT_FALSE(s.maximize);
    // Loading does not move the window: -5000 stays as stored.
    EXPECT_EQ(s.screenLeft, -5000);
    EXPECT_EQ(s.browserNumber, 0); // a browser that does not exist means none
    EXPECT_EQ(s.resolution, 3);    // an unknown resolution means the whole width
    EXPECT_EQ(s.scheme.fontName, "Caf\xE9");
}

TEST_F(SettingsFile, RecentListsPutEntryOneFirstAndSetTheFolders) {
    // Entries are read in number order with 1 first, and the empty entry 2 is dropped.
    store({{"Last Files/8", "/old/h.htm"},
           {"Last Files/5", "/w/c.htm"},
           {"Last Files/3", "/w/c.htm"}, // stands twice: kept once, in the higher place
           {"Last Files/2", ""},
           {"Last Files/1", "/w/sub/a.htm"},
           {"Last Projects/4", "/p/b.proj"},
           {"Last Projects/1", "/p/a.proj"}});
    AppSettings s = load();
    // Order follows the numbers: 1, then the path kept at 3 rather than 5, then 8.
    EXPECT_EQ(s.recentFiles, (QStringList{"/w/sub/a.htm", "/w/c.htm", "/old/h.htm"}));
    EXPECT_EQ(s.recentProjects, (QStringList{"/p/a.proj", "/p/b.proj"}));
    // Both folders come from the first recent file and keep a trailing slash.
    EXPECT_EQ(s.lastFolder, "/w/sub/");
    EXPECT_EQ(s.mediaFolder, "/w/sub/");

    // Without recent files the most recent project gives the folder.
    auto settings = open();
    settings->remove("Last Files");
    // sync() writes the removal before load() opens its own QSettings on the file.
    settings->sync();
    s = load();
    EXPECT_TRUE(s.recentFiles.isEmpty());
    EXPECT_EQ(s.lastFolder, "/p/");
    EXPECT_EQ(s.mediaFolder, "/p/");
}

TEST_F(SettingsFile, RoundTripKeepsEveryWrittenValue) {
    const AppSettings original = unusualSettings();
    saveSettings(*open(), original);
    const AppSettings s = load();

    EXPECT_EQ(s.recentFiles, original.recentFiles);
    EXPECT_EQ(s.recentProjects, original.recentProjects);
    // The saved struct's lastFolder is empty; "/w/" comes from the first recent file, /w/a.htm.
    EXPECT_EQ(s.lastFolder, "/w/");
    EXPECT_EQ(s.browserPath2, original.browserPath2);
    EXPECT_EQ(s.scheme.fontName, original.scheme.fontName);
    EXPECT_EQ(s.scheme.commentStyle, kBoldBit | kItalicBit);
    EXPECT_TRUE(s.imageFolder.isEmpty()) << "the collection folders are never written";

    // Writing what was read gives the same store, key for key: every written value is also read.
    QTemporaryDir other;
    QSettings copy(other.filePath("copy.ini"), QSettings::IniFormat);
    saveSettings(copy, s);
    const auto first = open();
    // Equal key lists show that nothing was dropped or added between a read and the next write.
    EXPECT_EQ(copy.allKeys(), first->allKeys());
    for (const QString& key : first->allKeys())
        EXPECT_EQ(copy.value(key), first->value(key)) << key.toStdString();
    // rgb(250, 240, 230) is written as upper-case hex, the screen position in plain decimal and
    // flags as 0 or 1.
    EXPECT_EQ(first->value("Font/BackColor").toString(), "#FAF0E6");
    EXPECT_EQ(first->value("Quillmark/ScreenLeft").toString(), "-100");
    EXPECT_EQ(first->value("Editor/ViewImages").toString(), "0");
}

TEST_F(SettingsFile, WriteBackRules) {
    store({{"Browser/Name2", "/kept/browser"}, {"Last Files/7", "/stale.htm"}});
    AppSettings s;
    s.recentFiles = QStringList{"/a.htm", "/b.htm"};
    s.recentProjects = QStringList{"/p.proj"};
    saveSettings(*open(), s);

    // browserPath2 is empty in the saved struct, so the stored one stays, while an empty
    // browserPath is still written.
    EXPECT_EQ(stored("Browser/Name2").toString(), "/kept/browser"); // an empty one is not written
    EXPECT_EQ(stored("Browser/Name").toString(), "");
    const auto settings = open();
    settings->beginGroup("Last Files");
    // Eight file keys are written, with empty strings after the two files, so the stale entry 7 is
    // cleared; projects take four keys the same way.
    EXPECT_EQ(settings->childKeys().size(), 8);
    settings->endGroup();
    const char* files[] = {"/a.htm", "/b.htm", "", "", "", "", "", ""};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(settings->value(QString("Last Files/%1").arg(i + 1)), QVariant(QString(files[i])))
            << i + 1;
    const char* projects[] = {"/p.proj", "", "", ""};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(settings->value(QString("Last Projects/%1").arg(i + 1)),
                  QVariant(QString(projects[i])))
            << i + 1;
    EXPECT_FALSE(settings->contains("Icones/Icones"));
    EXPECT_FALSE(settings->contains("Midi/Midi"));
}

TEST_F(SettingsFile, HandEditedFileWithCommasAndOddValues) {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // In an INI file QSettings reads an unquoted value with commas as a string list, @Invalid() as
    // an invalid value and @Rect(...) as a rectangle.
    file.write("[Browser]\nName=/opt/a,b\n[Editor]\nLeftMargin=1,2\n[Quillmark]\n"
               "ScreenWidth=@Invalid()\nTipsNum=@Rect(1 2 3 4)\n");
    file.close();
    const AppSettings s = load();
    // The path comes back whole, comma included, while the other three values are not usable
    // numbers and take their defaults.
    EXPECT_EQ(s.browserPath, "/opt/a,b");
    EXPECT_EQ(s.leftMargin, 22);
    EXPECT_EQ(s.screenWidth, 640);
    EXPECT_EQ(s.tipsNum, 1);
}
