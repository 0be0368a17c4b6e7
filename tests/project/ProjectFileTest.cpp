// The project file both ways, the entry list's rules and the panel's placement rule.

#include "project/ProjectFile.h"
#include "app/AcceptedExtension.h"
#include "project/PanelPlacement.h"

#include <gtest/gtest.h>
#include <set>

using namespace project;
using namespace std::string_literals;

namespace {

// The date and size are fixed, so only the path differs between test entries.
ProjectEntry entry(const std::string& path, const std::string& date = "1/2/97",
                   const std::string& size = "10") {
    return entryForPath(path, date, size);
}

// The list accepts only the types that isAcceptedDocument allows, and every add is expected to
// succeed. A main of -1 leaves no entry marked.
ProjectList listOf(const std::vector<std::string>& paths, int main = -1) {
    ProjectList list(isAcceptedDocument);
    for (const std::string& path : paths)
        EXPECT_EQ(list.add(entry(path)), AddResult::Added) << path;
    list.setMain(main);
    return list;
}

// Files that "exist" for the loader: every path except those in missing.
StatFn existingExcept(std::set<std::string> missing) {
    // The lambda captures its own copy of the set. Every existing file reports the same date and
    // size.
    return [missing](const std::string& path) -> std::optional<FileFacts> {
        if (missing.count(path))
            return std::nullopt;
        return FileFacts{"9/30/97", "42"};
    };
}

// The load result, flattened so a table can compare it: full paths in list order, the main index,
// the skip reasons alone, and whether any file was missing.
struct Loaded {
    std::vector<std::string> paths;
    int main;
    std::vector<SkipReason> skipped;
    bool missing;
};

// Parses the bytes, then loads them into a fresh list. The main index is read after loading, since
// loading can clear it.
Loaded load(std::string_view bytes, std::set<std::string> missing = {}) {
    ProjectList list(isAcceptedDocument);
    const LoadOutcome outcome =
        loadProjectEntries(parseProjectFile(bytes), list, existingExcept(std::move(missing)));
    Loaded result{{}, list.mainIndex(), {}, outcome.filesMissing};
    for (const ProjectEntry& e : list.entries())
        result.paths.push_back(e.fullPath());
    for (const Skipped& s : outcome.skipped)
        result.skipped.push_back(s.reason);
    return result;
}

} // namespace

// Each path is followed by CR LF, and the main index comes last with no line end. An empty list
// writes nothing, not even "-1".
TEST(ProjectFileTest, WritesOnePathPerLineAndTheIndexWithoutALineEnd) {
    EXPECT_EQ(writeProjectFile(listOf({"/w/a.htm", "/w/B.html", "/w/s/c.css"}, 1).entries(), 1),
              "/w/a.htm\r\n/w/B.html\r\n/w/s/c.css\r\n1");
    EXPECT_EQ(writeProjectFile(listOf({"/w/a.htm"}).entries(), -1), "/w/a.htm\r\n-1");
    EXPECT_EQ(writeProjectFile({}, -1), "");
}

// The reader must accept CR LF, LF alone and CR alone, any number of trailing line ends, and
// blanks around the index. Every variant loads the same three paths with nothing skipped.
TEST(ProjectFileTest, ReadsWhatItWritesAndToleratesLineEndVariants) {
    const std::vector<std::string> three = {"/w/a.htm", "/w/B.html", "/w/s/c.css"};
    struct Case {
        const char* name;
        std::string bytes;
        int main;
    };
    const Case cases[] = {
        {"as written", writeProjectFile(listOf(three, 1).entries(), 1), 1},
        {"trailing CR LF", "/w/a.htm\r\n/w/B.html\r\n/w/s/c.css\r\n1\r\n", 1},
        {"several trailing line ends", "/w/a.htm\r\n/w/B.html\r\n/w/s/c.css\r\n2\r\n\r\n\n", 2},
        {"LF only", "/w/a.htm\n/w/B.html\n/w/s/c.css\n0", 0},
        {"CR only", "/w/a.htm\r/w/B.html\r/w/s/c.css\r-1", -1},
        {"blanks around the index", "/w/a.htm\r\n/w/B.html\r\n/w/s/c.css\r\n 2 ", 2},
    };
    for (const Case& c : cases) {
        const Loaded loaded = load(c.bytes);
        EXPECT_EQ(loaded.paths, three) << c.name;
        EXPECT_EQ(loaded.main, c.main) << c.name;
        EXPECT_TRUE(loaded.skipped.empty()) << c.name;
    }
}

// A file with nothing or only line ends is a valid empty project: it is not reported as lacking an
// index line.
TEST(ProjectFileTest, AnEmptyFileIsAnEmptyProjectWithoutAMainFile) {
    for (std::string_view bytes : {"", "\r\n", "\r\n\r\n"}) {
        const Loaded loaded = load(bytes);
        EXPECT_TRUE(loaded.paths.empty());
        EXPECT_EQ(loaded.main, -1);
        EXPECT_TRUE(loaded.skipped.empty());
    }
}

// The index counts lines of the file, blank and duplicate lines included, not positions in the
// loaded list. In the duplicate case, index 2 names "/w/c.htm", which ends up at list position 1.
// An index that names a skipped line is out of range. "99999999999" is too long to be an index, so
// it is read as a path: it is not absolute, and the file then has no index line. Any missing file
// clears the main mark, even when the mark named another file.
TEST(ProjectFileTest, DamagedFilesKeepEveryUsableLineAndListTheRest) {
    using R = SkipReason;
    struct Case {
        const char* name;
        std::string bytes;
        std::set<std::string> missing;
        std::vector<std::string> paths;
        int main;
        std::vector<R> skipped;
    };
    // In "type not accepted", index 1 names "/w/b.htm", which becomes position 0. In "blank line
    // inside", index 2 names "/w/b.htm" because the blank line still counts. The overlong path is
    // one slash, kMaxPathLength letters and ".htm", so it exceeds the limit. "garbage" alone is
    // read as a relative path, followed by no index.
    const Case cases[] = {
        {"no index line",
         "/w/a.htm\r\n/w/b.htm",
         {},
         {"/w/a.htm", "/w/b.htm"},
         -1,
         {R::NoIndexLine}},
        {"index beyond the list",
         "/w/a.htm\r\n/w/b.htm\r\n7",
         {},
         {"/w/a.htm", "/w/b.htm"},
         -1,
         {R::IndexOutOfRange}},
        {"negative index", "/w/a.htm\r\n-5", {}, {"/w/a.htm"}, -1, {R::IndexOutOfRange}},
        {"index too long to be one",
         "/w/a.htm\r\n99999999999",
         {},
         {"/w/a.htm"},
         -1,
         {R::NotAbsolute, R::NoIndexLine}},
        {"a missing file drops the main mark",
         "/w/a.htm\r\n/w/gone.htm\r\n/w/c.htm\r\n0",
         {"/w/gone.htm"},
         {"/w/a.htm", "/w/c.htm"},
         -1,
         {R::Missing}},
        {"missing main file",
         "/w/a.htm\r\n/w/gone.htm\r\n1",
         {"/w/gone.htm"},
         {"/w/a.htm"},
         -1,
         {R::Missing}},
        {"a duplicate line loads once; the index still names its own line",
         "/w/a.htm\r\n/w/a.htm\r\n/w/c.htm\r\n2",
         {},
         {"/w/a.htm", "/w/c.htm"},
         1,
         {R::Duplicate}},
        {"the index names the duplicate line",
         "/w/a.htm\r\n/w/a.htm\r\n1",
         {},
         {"/w/a.htm"},
         -1,
         {R::Duplicate, R::IndexOutOfRange}},
        {"paths differing in case are two entries",
         "/w/a.htm\r\n/w/A.htm\r\n-1",
         {},
         {"/w/a.htm", "/w/A.htm"},
         -1,
         {}},
        {"type not accepted", "/w/a.gif\r\n/w/b.htm\r\n1", {}, {"/w/b.htm"}, 0, {R::NotAccepted}},
        {"relative path", "w/a.htm\r\n/w/b.htm\r\n-1", {}, {"/w/b.htm"}, -1, {R::NotAbsolute}},
        {"blank line inside",
         "/w/a.htm\r\n\r\n/w/b.htm\r\n2",
         {},
         {"/w/a.htm", "/w/b.htm"},
         1,
         {R::EmptyLine}},
        {"binary bytes",
         "/w/a.htm\r\n\x01\x00\xff\xfe/\r\n/w/b.htm\r\n-1"s,
         {},
         {"/w/a.htm", "/w/b.htm"},
         -1,
         {R::NotText}},
        {"overlong path",
         "/" + std::string(kMaxPathLength, 'x') + ".htm\r\n/w/b.htm\r\n-1",
         {},
         {"/w/b.htm"},
         -1,
         {R::TooLong}},
        {"only an index", "0", {}, {}, -1, {R::IndexOutOfRange}},
        {"only garbage", "garbage", {}, {}, -1, {R::NotAbsolute, R::NoIndexLine}},
    };
    for (const Case& c : cases) {
        const Loaded loaded = load(c.bytes, c.missing);
        EXPECT_EQ(loaded.paths, c.paths) << c.name;
        EXPECT_EQ(loaded.main, c.main) << c.name;
        EXPECT_EQ(loaded.skipped, c.skipped) << c.name;
        // filesMissing must be true exactly when some listed file did not exist.
        EXPECT_EQ(loaded.missing, !c.missing.empty()) << c.name;
    }
}

// Skip records carry the line's 1-based number in the file and its raw text. The index line has a
// number too (4 here).
TEST(ProjectFileTest, SkippedLinesNameTheirLineNumber) {
    ProjectList list(isAcceptedDocument);
    const LoadOutcome outcome = loadProjectEntries(
        parseProjectFile("/w/a.htm\r\nrel.htm\r\n/w/a.htm\r\n9"), list, existingExcept({}));
    ASSERT_EQ(outcome.skipped.size(), 3u);
    EXPECT_EQ(outcome.skipped[0].line, 2);
    EXPECT_EQ(outcome.skipped[0].text, "rel.htm");
    EXPECT_EQ(outcome.skipped[1].line, 3);
    EXPECT_EQ(outcome.skipped[2].line, 4);
    EXPECT_EQ(outcome.skipped[2].reason, SkipReason::IndexOutOfRange);
}

// ---------------------------------------------------------------------------------------------

TEST(ProjectListTest, RefusesDuplicatesAndForeignTypesAndLeavesTheListAlone) {
    ProjectList list = listOf({"/w/a.htm"});
    // An exact repeat is refused and the list is left unchanged.
    EXPECT_EQ(list.add(entry("/w/a.htm")), AddResult::Duplicate);
    EXPECT_EQ(list.add(entry("/w/a.php")), AddResult::NotAccepted);
    // Duplicates are compared by exact path, so a path differing only in letter case is added.
    EXPECT_EQ(list.add(entry("/w/A.HTM")), AddResult::Added);
    EXPECT_EQ(list.add(entry("/v/a.htm")), AddResult::Added);
    EXPECT_EQ(list.count(), 3);
    // entryForPath splits the path into a folder that keeps its trailing slash and a bare file
    // name.
    EXPECT_EQ(list.entries()[2].folder, "/v/");
    EXPECT_EQ(list.entries()[2].name, "a.htm");
}

// At most one entry carries the mark. setMain(1) takes it off index 2. The mark follows its entry
// when earlier rows are removed or the list is sorted, and removing the marked entry leaves no
// main.
TEST(ProjectListTest, TheMainMarkStaysOnOneEntryThroughRemovalsAndSorts) {
    ProjectList list = listOf({"/w/c.htm", "/w/a.htm", "/w/b.htm"}, 2);
    list.setMain(1);
    EXPECT_EQ(list.mainIndex(), 1);
    EXPECT_FALSE(list.entries()[2].main);
    list.remove(0);
    EXPECT_EQ(list.mainIndex(), 0); // a.htm moved up with its mark
    list.sortBy(Column::Name);
    EXPECT_EQ(list.entries()[0].name, "a.htm");
    EXPECT_EQ(list.mainIndex(), 0);
    list.remove(0);
    EXPECT_EQ(list.mainIndex(), -1);
    list.remove(5); // outside: nothing happens
    EXPECT_EQ(list.count(), 1);
    ProjectEntry marked = entry("/w/z.htm");
    marked.main = true;
    // add() clears the main flag of the entry it receives.
    list.add(marked); // a new entry never arrives marked
    EXPECT_EQ(list.mainIndex(), -1);
}

// Dates compare as text, so "10/1/97" sorts before "9/30/97". Equal dates keep their earlier
// order, so b stays ahead of c. Sizes compare as numbers: 9, 20, 100. The marked a.htm moves to
// position 2 after the date sort.
TEST(ProjectListTest, SortsDatesAsTextAndSizesAsNumbers) {
    ProjectList list(isAcceptedDocument);
    list.add(entry("/w/a.htm", "9/30/97", "100"));
    list.add(entry("/w/b.htm", "10/1/97", "9"));
    list.add(entry("/W/c.htm", "10/1/97", "20"));
    list.setMain(0);
    list.sortBy(Column::Date);
    EXPECT_EQ(list.entries()[0].name, "b.htm"); // "10/1/97" before "9/30/97"; ties keep order
    EXPECT_EQ(list.entries()[1].name, "c.htm");
    EXPECT_EQ(list.mainIndex(), 2);
    list.sortBy(Column::Size);
    EXPECT_EQ(list.entries()[0].size, "9");
    EXPECT_EQ(list.entries()[2].size, "100");
    // After the path sort, the last entry must be in "/w/", so "/W/c.htm" is not placed after the
    // "/w/" entries.
    list.sortBy(Column::Path);
    EXPECT_EQ(list.entries()[2].folder, "/w/");
}

// IsProjectDocument compares whole paths ignoring letter case, so a folder alone or another
// extension does not match. indexOf finds only the exact spelling.
TEST(ProjectListTest, MembershipIgnoresLetterCaseButRemovalLooksForTheExactPath) {
    const ProjectList list = listOf({"/Web/Page.HTM"});
    EXPECT_TRUE(list.IsProjectDocument("/web/page.htm"));
    EXPECT_TRUE(list.IsProjectDocument("/WEB/PAGE.htm"));
    EXPECT_FALSE(list.IsProjectDocument("/web/page.html"));
    EXPECT_FALSE(list.IsProjectDocument("/web/"));
    EXPECT_EQ(list.indexOf("/Web/Page.HTM"), 0);
    EXPECT_EQ(list.indexOf("/web/page.htm"), -1);
}

// accepts() judges the name by the rule given at construction, with the same whole-extension
// matching as the preview: ".ht" is refused.
TEST(ProjectListTest, AcceptedTypesFollowTheDocumentRule) {
    const ProjectList list(isAcceptedDocument);
    EXPECT_TRUE(list.accepts("page.HTM"));
    EXPECT_TRUE(list.accepts("style.css"));
    EXPECT_FALSE(list.accepts("script.php"));
    EXPECT_FALSE(list.accepts("page.ht"));
}

// A panel wholly past an edge is moved back until 4 pixels show. Above the top, -500 becomes 4 -
// 176 = -172. Below the bottom, 1000 becomes 900 - 4 = 896. A panel that is partly visible keeps
// its position.
TEST(PanelPlacementTest, KeepsFourPixelsOnScreen) {
    struct Case {
        int position, size, screen, expected;
    } cases[] = {
        {-500, 176, 900, -172}, // wholly above the top edge
        {-100, 176, 900, -100}, // partly visible stays
        {1000, 176, 900, 896},  // below the bottom edge
        {200, 176, 900, 200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeOnAxis(c.position, c.size, c.screen), c.expected) << c.position;
}
