/*
 * Table-driven checks of the shell's pure rules: tab labels, which paths are accepted for drops
 * and projects or launched from the desktop entry, the recent-file list, the new-page template and
 * its modification stamp, the caret text and the ruler markers. Each loop streams its input after
 * the expectation, so a failing row names itself. The stamp tests rely on newPageLines putting the
 * stamp on line index 4, where refreshedStamp looks for it.
 */
#include "app/ShellRules.h"
#include "app/AcceptedExtension.h"

#include <gtest/gtest.h>

// The label is the name up to its first dot ("a.b.c.html" gives "a", ".hidden" gives ""), and a
// longer stem is cut to eight characters plus "~" ("mylongname" gives "mylongna~"); exactly eight
// characters get no tilde.
TEST(ShellRules, TabLabels) {
    struct Case {
        const char* name;
        const char* label;
    } cases[] = {
        {"index.html", "index"},      {"mylongname.htm", "mylongna~"},
        {"README", "README"},         {"averylongname", "averylon~"},
        {"a.b.c.html", "a"},          {".hidden", ""},
        {"exactly8.htm", "exactly8"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tabLabel(c.name), c.label) << c.name;
}

// Extensions match case-insensitively and as a whole ("x.ht" and "x.ml" fail though both end
// "html"); only the part after the last slash counts, so "dir.gif/x" passes as a name without an
// extension; a trailing dot and a leading-dot name are both refused.
TEST(ShellRules, AcceptedExtensions) {
    struct Case {
        const char* path;
        bool accepted;
    } cases[] = {
        {"/a/a.htm", true},  {"C.HTML", true},     {"b.gif", false},    {"x.shtml", true},
        {"x.Css", true},     {"x.txt", true},      {"x.ht", false},     {"x.ml", false},
        {"noext", true},     {"dir.html/x", true}, {"x.tar.asp", true}, {"x.", false},
        {"/a/README", true}, {"dir.gif/x", true},  {".bashrc", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isAcceptedDocument(c.path), c.accepted) << c.path;
}

// The launch list adds js, xhtml and xht, again matched as whole extensions ("x.json" and "x.j"
// fail); "dir.js/x.png" fails because only the file name's extension counts.
TEST(ShellRules, LaunchedDocumentsAddTheTypesTheDesktopEntryOffers) {
    struct Case {
        const char* path;
        bool launched;
    } cases[] = {
        {"/a/page.html", true}, {"lib.js", true},        {"A.XHTML", true}, {"x.xht", true},
        {"README", true},       {"b.gif", false},        {"x.json", false}, {"x.j", false},
        {"style.css", true},    {"dir.js/x.png", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isLaunchedDocument(c.path), c.launched) << c.path;
    // A script is launched but not accepted, so the two lists must be kept apart.
    EXPECT_FALSE(isAcceptedDocument("lib.js")) << "drops and projects keep their own list";
}

// The list is ordered newest first, and the comparison of paths is exact.
TEST(ShellRules, RecentListMovesAnExistingPathUpAndDropsTheEighth) {
    std::vector<std::string> list = {"1", "2", "3", "4", "5", "6", "7", "8"};
    // "5" moves from index 4 to the front; the others keep their order and the size stays 8.
    addRecent(list, "5", 8);
    EXPECT_EQ(list, (std::vector<std::string>{"5", "1", "2", "3", "4", "6", "7", "8"}));
    addRecent(list, "5", 8);
    EXPECT_EQ(list.front(), "5");
    // A new path on a full list of 8 pushes out the last entry, "8".
    addRecent(list, "new", 8);
    EXPECT_EQ(list, (std::vector<std::string>{"new", "5", "1", "2", "3", "4", "6", "7"}));
    // "NEW" differs from "new" only by case, so it is a new entry and "7" is dropped.
    addRecent(list, "NEW", 8); // case matters
    EXPECT_EQ(list[0], "NEW");
    EXPECT_EQ(list[1], "new");
}

// The template is 18 lines: the stamp line at index 4 is eight spaces, "LAST MODIFIED: " and the
// date; Author and Description META lines sit at 9 and 10.
TEST(ShellRules, NewPageTemplate) {
    auto lines = newPageLines({"T", "D", "A", "K"}, "12/12/26");
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[1], "<!-- *************************************************");
    EXPECT_EQ(lines[4], "        LAST MODIFIED: 12/12/26");
    EXPECT_EQ(lines[5], "************************************************** -->");
    EXPECT_EQ(lines[9], "<META NAME=\"Author\" CONTENT=\"A\">");
    EXPECT_EQ(lines[10], "<META NAME=\"Description\" CONTENT=\"D\">");
    EXPECT_EQ(lines[14], "");
    EXPECT_EQ(lines[17], "</HTML>");
    // The header dialog's values are quoted the way every dialog quotes them.
    lines = newPageLines({"T", "Desc \"q\"", "A>", "K"}, "12/12/26");
    // Values are HTML-escaped: ">" becomes "&gt;" and double quotes "&quot;".
    EXPECT_EQ(lines[9], "<META NAME=\"Author\" CONTENT=\"A&gt;\">");
    EXPECT_EQ(lines[10], "<META NAME=\"Description\" CONTENT=\"Desc &quot;q&quot;\">");
}

TEST(ShellRules, ModificationStamp) {
    auto page = newPageLines({}, "01/02/26");
    EXPECT_EQ(refreshedStamp(page, "01/02/26"), "") << "same day";
    EXPECT_EQ(refreshedStamp(page, "03/04/26"), "        LAST MODIFIED: 03/04/26");
    // A stamp is recognised after trimming and upper-casing, so this lower-case line with trailing
    // spaces still counts.
    page[4] = "last modified: 01/02/26   ";
    EXPECT_EQ(refreshedStamp(page, "03/04/26"), "        LAST MODIFIED: 03/04/26")
        << "trimmed and upper-cased";
    // Trimmed, "LAST MODIFIED: 01/02/26" is 23 characters; the unpadded "1/2/26" makes 21, so the
    // line is not taken for a stamp.
    page[4] = "        LAST MODIFIED: 1/2/26";
    EXPECT_EQ(refreshedStamp(page, "03/04/26"), "") << "not 23 characters: never rewritten";
    page[4] = "        LAST CHANGED: 01/02/26";
    EXPECT_EQ(refreshedStamp(page, "03/04/26"), "");
    // With fewer than five lines there is no line index 4 to check.
    EXPECT_EQ(refreshedStamp({"a", "b", "c", "d"}, "03/04/26"), "") << "too few lines";
}

// stampDate writes MM/DD/YY with zero padding and the year modulo 100 (2109 gives "09", 2000 gives
// "00"); padding keeps the stamp at 23 characters, so each generated page is rewritten for a later
// date.
TEST(ShellRules, StampDatesAreZeroPaddedSoTheyStayRefreshable) {
    struct Case {
        int year, month, day;
        const char* date;
    } cases[] = {
        {2027, 1, 5, "01/05/27"},
        {2026, 12, 13, "12/13/26"},
        {2000, 10, 1, "10/01/00"},
        {2109, 7, 30, "07/30/09"},
    };
    for (const auto& c : cases) {
        const std::string date = stampDate(c.year, c.month, c.day);
        EXPECT_EQ(date, c.date);
        EXPECT_EQ(refreshedStamp(newPageLines({}, date), "02/02/99"),
                  "        LAST MODIFIED: 02/02/99")
            << c.date;
    }
}

TEST(ShellRules, CaretPositionText) {
    // Both numbers are right-aligned in seven-character fields ("     12", "      3") after their
    // labels.
    EXPECT_EQ(caretPositionText("Line", 12, "Col", 3), "  Line     12    Col      3");
}

#include "app/RulerRules.h"

TEST(ShellRules, RulerMarkers) {
    // client width 500, marker width 7: the last place is 473
    EXPECT_EQ(placeMarker(-5, 7, 500).left, 0);
    EXPECT_EQ(placeMarker(-5, 7, 500).margin, 3);
    EXPECT_EQ(placeMarker(2000, 7, 500).left, 473);
    EXPECT_EQ(placeMarker(22, 7, 500).left, 19);
    EXPECT_EQ(placeMarker(22, 7, 500).margin, 22) << "a stored margin stays where it was";
    // The left marker stops 38 pixels before the right one (300 − 38 = 262) and moves freely below
    // that; the right marker keeps 38 past the left (100 + 38 = 138).
    EXPECT_EQ(dragLeftMarker(400, 300), 262) << "stops 38 pixels short of the right marker";
    EXPECT_EQ(dragLeftMarker(100, 300), 100);
    EXPECT_EQ(dragRightMarker(50, 100), 138);
    // clampMarker keeps the same range as placeMarker's left edge, 0 to 473 here.
    EXPECT_EQ(clampMarker(600, 7, 500), 473);
    EXPECT_EQ(clampMarker(-3, 7, 500), 0);
}
