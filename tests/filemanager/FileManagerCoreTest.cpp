// The file manager's pure rules: the mode table, type texts, the name matching rule, periods,
// text search, the search entry's path rules and the names OK gives.

#include "filemanager/FileManagerModes.h"
#include "filemanager/FileTypes.h"
#include "filemanager/Periods.h"
#include "filemanager/SaveNames.h"
#include "filemanager/SearchEntry.h"
#include "filemanager/TextSearch.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

using namespace filemanager;

// Each row gives a mode's expected type-text ids, initial-type flag, multi-selection flag, OK
// caption id, title id, start folder, help topic and folder update. The ids are compared exactly
// as listed.
TEST(FileManagerModes, RowsOfTheTable) {
    struct Row {
        int mode;
        std::vector<int> types;
        bool last, several;
        int ok, title;
        StartFolder start;
        int help;
        FolderUpdate update;
    };
    // Short aliases keep each row on one line.
    const auto L = StartFolder::LastUsed;
    const auto M = StartFolder::Media;
    const Row rows[] = {
        {0, {3000}, false, true, 2026, 7586, L, 86, FolderUpdate::LastUsed},
        {2, {3005}, false, false, 2026, 7586, L, 86, FolderUpdate::None},
        {3, {3000}, false, false, 7600, 7601, L, 162, FolderUpdate::LastUsed},
        {4, {3007}, false, false, 7600, 7601, L, 162, FolderUpdate::LastUsed},
        {5, {3003}, false, false, 2026, 740, M, 86, FolderUpdate::Media},
        {7, {3001}, false, false, 2026, 7586, M, 86, FolderUpdate::Media},
        {8, {3004}, false, false, 2026, 7586, M, 86, FolderUpdate::Media},
        {11, {3008}, false, false, 2026, 7586, L, 86, FolderUpdate::LastUsed},
        {12, {3009, 3003}, true, true, 7597, 924, L, 350, FolderUpdate::None},
        {13, {3009, 3003}, true, false, 2026, 7586, L, 86, FolderUpdate::None},
        {14, {3010}, false, false, 2026, 7586, L, 86, FolderUpdate::None},
        {15, {3010}, false, false, 7600, 7601, L, 162, FolderUpdate::LastUsed},
    };
    for (const Row& row : rows) {
        // Adds the mode number to any failure inside the row's checks.
        SCOPED_TRACE(row.mode);
        const ModeInfo& info = modeInfo(row.mode);
        EXPECT_EQ(info.typeTextIds, row.types);
        EXPECT_EQ(info.initialTypeLast, row.last);
        EXPECT_EQ(info.multiSelect, row.several);
        EXPECT_EQ(info.okCaptionId, row.ok);
        EXPECT_EQ(info.titleId, row.title);
        EXPECT_EQ(info.startFolder, row.start);
        EXPECT_EQ(info.helpTopic, row.help);
        EXPECT_EQ(info.folderUpdate, row.update);
    }
}

TEST(FileManagerModes, ExtrasAndSaveModes) {
    std::set<int> saves, previews, noCancel;
    // Collects every mode from 0 to kModeCount-1 that has each flag, so a flag set on an
    // unexpected mode fails the set comparison.
    for (int mode = 0; mode < kModeCount; ++mode) {
        if (modeInfo(mode).saveMode)
            saves.insert(mode);
        if (modeInfo(mode).previewDown)
            previews.insert(mode);
        if (modeInfo(mode).noCancel)
            noCancel.insert(mode);
    }
    EXPECT_EQ(saves, (std::set<int>{3, 4, 15}));
    EXPECT_EQ(previews, (std::set<int>{5, 6, 7}));
    EXPECT_EQ(noCancel, (std::set<int>{12}));
    EXPECT_EQ(modeInfo(5).collection, Collection::Pictures);
    EXPECT_EQ(modeInfo(6).collection, Collection::Sounds);
    EXPECT_EQ(modeInfo(8).collection, Collection::None);
    EXPECT_TRUE(modeInfo(12).treeShown && modeInfo(12).propertiesDown);
    EXPECT_FALSE(modeInfo(12).choosesFiles);
    EXPECT_TRUE(modeInfo(3).titleWithoutAmpersand);
    EXPECT_STREQ(modeInfo(4).saveExtension, ".proj");
    EXPECT_STREQ(modeInfo(15).saveExtension, ".css");
    EXPECT_EQ(modeInfo(3).saveExtension, nullptr);
    // withoutAmpersand drops the "&" access-key marker from a caption.
    EXPECT_EQ(withoutAmpersand("Save &As..."), "Save As...");
    // An out-of-range mode gets mode 0's entry itself, the same object, as the address comparison
    // shows.
    EXPECT_EQ(&modeInfo(99), &modeInfo(0));
}

TEST(FileManagerTypes, TypeTextPiecesAlternate) {
    // Pieces split at "|" alternate between description and patterns. A trailing description with
    // no pattern piece still makes an entry, with empty patterns, and an empty text gives no
    // entries.
    const auto types = parseTypeText("HTML files (*.htm)|*.htm|All files (*.*)|*.*|Orphan");
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[0].description, "HTML files (*.htm)");
    EXPECT_EQ(types[0].patterns, "*.htm");
    EXPECT_EQ(types[1].patterns, "*.*");
    EXPECT_EQ(types[2].description, "Orphan");
    EXPECT_EQ(types[2].patterns, "");
    EXPECT_TRUE(parseTypeText("").empty());
}

TEST(FileManagerTypes, PatternListLowerCasedWithoutEmptyPieces) {
    // Splitting at ";" trims spaces, drops empty pieces and lower-cases each pattern, high
    // single-byte letters included.
    EXPECT_EQ(patternList("*.HTML;*.htm;;*.Shtml"),
              (std::vector<std::string>{"*.html", "*.htm", "*.shtml"}));
    EXPECT_EQ(patternList("*.htm; *.GIF ;"), (std::vector<std::string>{"*.htm", "*.gif"}));
    EXPECT_EQ(patternList("\xC9T\xC9.txt"), (std::vector<std::string>{"\xE9t\xE9.txt"}));
    EXPECT_TRUE(patternList("").empty());
    EXPECT_TRUE(patternList(" ; ").empty());
}

TEST(FileManagerTypes, MatchingRule) {
    struct Row {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // The rule has no backtracking: "*" runs only up to the first occurrence of the next pattern
    // character. A name without "." is matched as if it ended in one, which lets "README" match
    // "*.*" and "ab" match "ab?". An empty pattern matches nothing.
    const Row rows[] = {
        {"page.html", "*.html", true},
        {"PAGE.HTML", "*.html", true},
        {"a.b.html", "*.html", false}, // no backtracking: "." is taken at its first occurrence
        {"index.html", "*.htm", false},
        {"index.htm", "*.htm", true},
        {"README", "*.*", true}, // a name without "." gets one appended
        {"README", "*.txt", false},
        {"a.b.c", "*.*", true},
        {"netscape.exe", "netscape.exe", true},
        {"netscape.exe2", "netscape.exe", false},
        {"xnetscape.exe", "netscape.exe", false},
        {"pic1.gif", "pic?.gif", true},
        {"pic.gif", "pic?.gif", false},
        {"ab", "ab?", true}, // "ab." : "?" takes the appended "."
        {"a", "a??", false}, // "?" fails at the end of the name
        {"page.html", "page*", true},
        {"page.html", "*", true},
        {"page.html", "p*.h*", true},
        {"page.html", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " ~ " + row.pattern);
        EXPECT_EQ(matchesPattern(row.name, row.pattern), row.matches);
    }
    // An empty pattern list accepts every name. Otherwise one matching pattern is enough.
    EXPECT_TRUE(matchesAny("x.gif", {}));
    EXPECT_TRUE(matchesAny("x.gif", {"*.jpg", "*.gif"}));
    EXPECT_FALSE(matchesAny("x.png", {"*.jpg", "*.gif"}));
}

namespace {

// Builds a LocalTime whose time fields default to zero, which is midnight.
LocalTime at(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return LocalTime{y, m, d, h, mi, s, ms};
}

// Formats a time with fixed-width fields, so two times compare equal exactly when their strings
// do.
std::string text(const LocalTime& t) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.year, t.month,
                  t.day, t.hour, t.minute, t.second, t.millisecond);
    return buffer;
}

} // namespace

TEST(FileManagerPeriods, RangesOnFixedDates) {
    struct Row {
        Period period;
        LocalTime now;
        const char* start;
        const char* end;
    };
    const LocalTime wednesday = at(2024, 3, 13, 15, 30); // Wednesday 13 March 2024
    // Weeks run Monday to Sunday. For a Wednesday, this week is the Monday before it to the Sunday
    // after, and last week is the seven days before that. Each range runs from 00:00:00.000 of its
    // first day to 23:59:59.999 of its last, across month and year boundaries. The February row
    // ends on the 29th of a leap year, and the last row uses a time before the Unix epoch.
    const Row rows[] = {
        {Period::Yesterday, wednesday, "2024-03-12 00:00:00.000", "2024-03-12 23:59:59.999"},
        {Period::Today, wednesday, "2024-03-13 00:00:00.000", "2024-03-13 23:59:59.999"},
        {Period::LastWeek, wednesday, "2024-03-04 00:00:00.000", "2024-03-10 23:59:59.999"},
        {Period::ThisWeek, wednesday, "2024-03-11 00:00:00.000", "2024-03-17 23:59:59.999"},
        {Period::ThisWeek, at(2024, 3, 17, 23), "2024-03-11 00:00:00.000",
         "2024-03-17 23:59:59.999"}, // Sunday still belongs to the week begun on Monday
        {Period::ThisWeek, at(2024, 3, 11), "2024-03-11 00:00:00.000", "2024-03-17 23:59:59.999"},
        {Period::LastMonth, at(2024, 1, 20), "2023-12-01 00:00:00.000", "2023-12-31 23:59:59.999"},
        {Period::LastMonth, at(2024, 3, 1), "2024-02-01 00:00:00.000", "2024-02-29 23:59:59.999"},
        {Period::ThisMonth, at(2023, 12, 5), "2023-12-01 00:00:00.000", "2023-12-31 23:59:59.999"},
        {Period::Yesterday, at(2024, 1, 1, 8), "2023-12-31 00:00:00.000",
         "2023-12-31 23:59:59.999"},
        {Period::LastWeek, at(1969, 12, 31), "1969-12-22 00:00:00.000", "1969-12-28 23:59:59.999"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.period));
        SCOPED_TRACE(text(row.now));
        const PeriodRange range = periodRange(row.period, row.now);
        EXPECT_TRUE(range.active);
        EXPECT_EQ(text(range.start), row.start);
        EXPECT_EQ(text(range.end), row.end);
    }
    // Anytime gives an inactive range.
    EXPECT_FALSE(periodRange(Period::Anytime, wednesday).active);
}

// Both ends of the range are inclusive to the millisecond. The first moment of the next Monday and
// the last second before the range fall outside it.
TEST(FileManagerPeriods, FileTimesAgainstRange) {
    const PeriodRange lastWeek = periodRange(Period::LastWeek, at(2024, 3, 13));
    EXPECT_TRUE(inPeriod(lastWeek, at(2024, 3, 4)));
    EXPECT_TRUE(inPeriod(lastWeek, at(2024, 3, 10, 23, 59, 59, 999)));
    EXPECT_FALSE(inPeriod(lastWeek, at(2024, 3, 11)));
    EXPECT_FALSE(inPeriod(lastWeek, at(2024, 3, 3, 23, 59, 59)));
    // A default-constructed range accepts any time.
    EXPECT_TRUE(inPeriod(PeriodRange{}, at(1990, 1, 1)));
}

// Matching is line by line and ignores case, so "world" is found but "hello world", which spans a
// line end, is not. With a second form passed as the third argument, one search finds the
// character references in one page and the UTF-8 bytes in the other.
TEST(FileManagerTextSearch, LinesOfAStream) {
    std::istringstream twoLines("<P>Hello\r\nWorld</P>\r\n");
    EXPECT_TRUE(textInLines(twoLines, "world"));
    std::istringstream across("<P>Hello\r\nWorld</P>\r\n");
    EXPECT_FALSE(textInLines(across, "hello world"));
    std::istringstream empty("");
    EXPECT_FALSE(textInLines(empty, "x"));
    // "жук" searched: its Windows-1252 form is a reference, its UTF-8 form is upper-cased.
    const std::string latin = "&#1078;&#1091;&#1082;";
    std::istringstream utf8Page("<P>\xD0\x96\xD0\xA3\xD0\x9A</P>\r\n");
    EXPECT_TRUE(textInLines(utf8Page, latin, "\xD0\x96\xD0\xA3\xD0\x9A"));
    std::istringstream latinPage("<P>&#1078;&#1091;&#1082;</P>\r\n");
    EXPECT_TRUE(textInLines(latinPage, latin, "\xD0\x96\xD0\xA3\xD0\x9A"));
}

// Only the last path part's extension is read, ignoring case. A name with no extension counts as a
// document, even inside a folder named like a picture.
TEST(FileManagerTextSearch, DocumentExtensions) {
    struct Case {
        const char* path;
        bool document;
    } cases[] = {
        {"/a/b.HTM", true},  {"/a/b.css", true},      {"/a/b.gif", false},
        {"/a/README", true}, {"/a.gif/README", true}, {"/a/b.tml", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isDocumentFile(c.path), c.document) << c.path;
}

// The search text is looked for in the path first, ignoring case, so a match there needs no
// readable file.
TEST(FileManagerTextSearch, PathThenFileLines) {
    const std::string missing = "/nonexistent-folder/Site/page.html";
    EXPECT_TRUE(textOccurs(missing, missing, "site/PAGE"));      // the path alone is enough
    EXPECT_FALSE(textOccurs(missing, missing, "anything else")); // unreadable: not found
}

// cleanPath resolves "." and "..", merges repeated slashes, drops a trailing slash, stays at "/"
// for ".." at the root, and puts a relative path under the given base.
TEST(FileManagerSearchEntry, CleanPath) {
    EXPECT_EQ(cleanPath("/a/b/../c/./d/"), "/a/c/d");
    EXPECT_EQ(cleanPath("x/y", "/base"), "/base/x/y");
    EXPECT_EQ(cleanPath("/.."), "/");
    EXPECT_EQ(cleanPath("//a//b"), "/a/b");
}

// searchTarget reads the entry against the current folder. A name of an existing folder, or a
// folder part followed by a pattern, moves the folder and leaves only the pattern in the box.
// "..." leads to "/" from this folder. A name whose folder part does not exist stays whole in the
// box, with the folder unchanged.
TEST(FileManagerSearchEntry, PathAndPatternEntry) {
    const std::set<std::string> folders = {"/", "/site", "/site/img", "/site/img/small", "/other"};
    // Only the listed folders exist. Each path is cleaned before the look-up, so forms such as
    // "small/" and "../" find their folder.
    const FolderExists exists = [&](const std::string& path) {
        return folders.count(cleanPath(path)) > 0;
    };
    struct Row {
        const char* name;
        const char* folder;
        const char* box;
        bool changed;
    };
    const Row rows[] = {
        {"*.gif", "/site/img", "*.gif", false},
        {"small", "/site/img/small", "", true},
        {"small/", "/site/img/small", "", true},
        {"..", "/site", "", true},
        {"...", "/", "", true},
        {"/other", "/other", "", true},
        {"/other/*.htm", "/other", "*.htm", true},
        {"small/*.htm", "/site/img/small", "*.htm", true},
        {"../*.htm", "/site", "*.htm", true},
        {"missing/*.htm", "/site/img", "missing/*.htm", false},
        {"", "/site/img", "", false},
        {"page.html", "/site/img", "page.html", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The current folder is given with a trailing slash, which the expected folders no longer
        // carry.
        const SearchTarget target = searchTarget("/site/img/", row.name, exists);
        EXPECT_EQ(target.folder, row.folder);
        EXPECT_EQ(target.nameBox, row.box);
        EXPECT_EQ(target.folderChanged, row.changed);
    }
}

// In save modes the name takes the first pattern's extension, and "*.*" keeps the name as it is. A
// name without an extension gains one, a dot in a folder part is not taken for an extension, and
// an empty name stays empty.
TEST(FileManagerNames, TypeChangeInSaveModes) {
    struct Row {
        const char* name;
        const char* patterns;
        const char* result;
    };
    const Row rows[] = {
        {"page.htm", "*.html", "page.html"},
        {"page.htm", "*.html;*.htm;*.shtml", "page.html"},
        {"page.htm", "*.*", "page.htm"},
        {"page", "*.css", "page.css"},
        {"my.site/page.htm", "*.asp", "my.site/page.asp"},
        {"my.site/page", "*.asp", "my.site/page.asp"},
        {"", "*.html", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(nameForType(row.name, row.patterns), row.result);
    }
    // typeExtension is the first pattern's extension, or empty for "*.*".
    EXPECT_EQ(typeExtension("*.html;*.htm;*.shtml"), ".html");
    EXPECT_EQ(typeExtension("*.htm"), ".htm");
    EXPECT_EQ(typeExtension("*.*"), "");
}

// saveChoice puts a relative name under the folder, adds the extension only when the name has
// none, and cleans the path. It reports the file's folder with a trailing slash. An empty name, a
// bare extension, a name ending in a slash or ".." is refused, and the folder then stays "/site/".
TEST(FileManagerNames, SaveChoice) {
    struct Row {
        const char* name;
        const char* extension;
        const char* path;   // nullptr: refused
        const char* folder; // the new last-used folder: where the file goes
    };
    const Row rows[] = {
        {"page", ".htm", "/site/page.htm", "/site/"},
        {"page.txt", ".htm", "/site/page.txt", "/site/"},
        {"site", ".proj", "/site/site.proj", "/site/"},
        {"style", ".css", "/site/style.css", "/site/"},
        {"sub/page", ".html", "/site/sub/page.html", "/site/sub/"},
        {"/abs/page", "", "/abs/page", "/abs/"},
        {"/tmp/x/../y.htm", "", "/tmp/y.htm", "/tmp/"},
        {".html", ".html", nullptr, "/site/"},
        {"", ".html", nullptr, "/site/"},
        {"sub/", ".html", nullptr, "/site/"},
        {"..", ".html", nullptr, "/site/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SaveChoice choice = saveChoice("/site", row.name, row.extension);
        EXPECT_EQ(choice.folder, row.folder);
        EXPECT_EQ(choice.valid, row.path != nullptr);
        // The path is compared only for accepted names.
        if (row.path) {
            EXPECT_EQ(choice.path, row.path);
        }
    }
}

TEST(FileManagerNames, OpenChoiceAndSizes) {
    const std::vector<ListItem> selected = {
        {"/s/folder", false}, {"/s/a.html", true}, {"/s/b.html", true}, {"/s/c.css", true}};
    // Folders are never chosen. With multi-selection every selected file comes back in order;
    // without it, only the first file.
    EXPECT_EQ(chosenFiles(selected, true),
              (std::vector<std::string>{"/s/a.html", "/s/b.html", "/s/c.css"}));
    EXPECT_EQ(chosenFiles(selected, false), (std::vector<std::string>{"/s/a.html"}));
    EXPECT_TRUE(chosenFiles({{"/s/folder", false}}, true).empty());

    // Sizes are whole kilobytes rounded up, with the separator between groups of three digits. For
    // example, 1 byte gives 1KB, 1025 bytes give 2KB, and 1234567 times 1024 bytes give
    // 1,234,567KB.
    EXPECT_EQ(sizeText(0, ",", "KB"), "0KB");
    EXPECT_EQ(sizeText(1, ",", "KB"), "1KB");
    EXPECT_EQ(sizeText(1024, ",", "KB"), "1KB");
    EXPECT_EQ(sizeText(1025, ",", "KB"), "2KB");
    EXPECT_EQ(sizeText(1234567ull * 1024, ",", "KB"), "1,234,567KB");
    EXPECT_EQ(sizeText(999ull * 1024, ",", "KB"), "999KB");
}
