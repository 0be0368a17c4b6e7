/*
 * Checks that the repair plan for an edit leaves every character with the class a fresh full scan
 * of the edited text would give. A plain in-memory page keeps text and per-character classes side
 * by side. scan fills it by a full scan. editAndRepair splices the text, gives the inserted
 * characters a placeholder class and then overwrites the runs returned by planRepair. One test
 * drives this through listed key cases, turning each key into the edit the editor makes; the other
 * uses random replacements checked against a rescan.
 */
#include "editor/ColourRepair.h"
#include "editor/ColourScan.h"
#include "tests/editor/KeyCases.h"
#include "tests/support/ClassPicture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// A text and its classes as plain values.
class PlainClassedText : public ClassedText {
public:
    // Characters of the page; classes holds one class per character at the same index, and scan
    // and editAndRepair keep both the same length.
    std::string text;
    std::vector<TextClass> classes;

    int length() const override { return static_cast<int>(text.size()); }
    // Positions outside the text read as a NUL character instead of indexing out of range.
    char charAt(int pos) const override {
        return pos >= 0 && pos < length() ? text[static_cast<std::size_t>(pos)] : '\0';
    }
    std::string range(int start, int end) const override {
        // Both ends are clamped into the text, end to no less than start, so substr never gets a
        // negative length; range(3, 1) on a 5-character text gives an empty string.
        start = std::clamp(start, 0, length());
        end = std::clamp(end, start, length());
        return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    }
    // Indexes classes without a check, so pos must lie inside the text.
    TextClass classAt(int pos) const override { return classes[static_cast<std::size_t>(pos)]; }

    // The text as a full scan colours it.
    void scan(std::string s) {
        std::vector<std::uint8_t> scanned;
        // The scan starts in the Text class and yields one byte per character, each turned back
        // into a TextClass below.
        scanClasses(s, TextClass::Text, scanned);
        text = std::move(s);
        classes.clear();
        for (std::uint8_t c : scanned)
            classes.push_back(TextClass(c));
    }

    // Replaces [start, end) by inserted, whose characters get a class no rule should trust,
    // then applies the repair plan of the edit.
    void editAndRepair(int start, int end, const std::string& inserted) {
        const auto at = static_cast<std::size_t>(start);
        text.replace(at, static_cast<std::size_t>(end - start), inserted);
        // Classes are spliced exactly like the text. Inserted characters get Tag, so any inserted
        // character the plan fails to cover keeps a class a full scan would not give it.
        classes.erase(classes.begin() + start, classes.begin() + end);
        classes.insert(classes.begin() + start, inserted.size(), TextClass::Tag);
        // The plan is asked for the inserted range in the edited text, and each of its runs
        // overwrites length classes from run.start.
        const ColourPlan plan = planRepair(*this, start, start + static_cast<int>(inserted.size()));
        for (const ClassRun& run : plan.runs)
            for (int p = run.start; p < run.start + run.length; ++p)
                classes[static_cast<std::size_t>(p)] = run.kind;
    }

    std::string picture() const { return classPicture(classes); }
};

// The edit a key makes in a marked document ("|" caret, "[...]" selection), as the editor makes
// it: Return inserts CR LF, Backspace and Delete remove a line end whole.
void pressKey(PlainClassedText& page, int& start, int& end, char key) {
    const std::string& t = page.text;
    // True when a CR LF pair begins at p.
    auto lineEndAt = [&t](int p) { return t.compare(static_cast<std::size_t>(p), 2, "\r\n") == 0; };
    // Return arrives as '\n' and becomes CR LF; any other key inserts itself.
    std::string inserted = key == '\n' ? "\r\n" : std::string(1, key);
    if (key == '\b' || key == '\x7f') {
        inserted.clear();
        // With no selection, Backspace widens the range back over one character, or over a whole
        // CR LF before the caret, and Delete widens it forward in the same way. At the start or
        // the end of the text the range stays empty. With a selection, both keys just remove it.
        if (start == end && key == '\b' && start > 0)
            start -= start >= 2 && lineEndAt(start - 2) ? 2 : 1;
        else if (start == end && key == '\x7f' && end < page.length())
            end += lineEndAt(end) ? 2 : 1;
    }
    page.editAndRepair(start, end, inserted);
    // The caret lands after the inserted text, with nothing selected.
    start = end = start + static_cast<int>(inserted.size());
}

class ColourRepairKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ColourRepairKeys, PlanColoursTheEditLikeAFullScan) {
    const KeyCase& c = GetParam();
    std::string before = c.before;
    // The first '|' or '[' marks the caret or selection start and is removed. For "ab[cd]e", start
    // is 2, and after the '[' is erased the ']' stands at 4, so end is 4 and the text is "abcde".
    int start = static_cast<int>(before.find_first_of("|["));
    before.erase(static_cast<std::size_t>(start), 1);
    int end = start;
    if (const auto close = before.find(']'); close != std::string::npos) {
        end = static_cast<int>(close);
        before.erase(close, 1);
    }
    PlainClassedText page;
    // The page begins as a full scan, so only the repair plans of the keys can make its classes
    // differ from the expected picture.
    page.scan(before);
    for (const char* k = c.keys; *k; ++k)
        pressKey(page, start, end, *k);
    EXPECT_EQ(page.text, c.after);
    EXPECT_EQ(page.picture(), c.classes);
}

// Each instance is named by its case's name field, so a failure shows which key case broke.
INSTANTIATE_TEST_SUITE_P(ColourRepair, ColourRepairKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Random replacements in pages made of markers and letters, with the openers whose dashes a
// closer shares: the repaired classes are a full scan's.
TEST(ColourRepair, RandomEditsAgreeWithAFullScan) {
    const char* const pieces[] = {"<",    ">",    "!",   "-",     "--",     "a",  " ",
                                  "\r\n", "<!--", "-->", "<!-->", "<!--->", "<b>"};
    // The fixed seed makes every run draw the same rounds.
    std::mt19937 random(7);
    // below(n) gives a value from 0 to n - 1; n must be nonzero.
    auto below = [&random](std::size_t n) { return static_cast<int>(random() % n); };
    auto somePieces = [&](int most) {
        std::string s;
        // Fewer than most pieces are drawn, so a page has 0 to 15 pieces and an insertion 0 to 2.
        for (int n = below(static_cast<std::size_t>(most)); n > 0; --n)
            s += pieces[below(std::size(pieces))];
        return s;
    };
    for (int round = 0; round < 20000; ++round) {
        PlainClassedText page;
        page.scan(somePieces(16));
        // start may be any position including the end, and end any position from start to the end,
        // so empty ranges, pure insertions and pure deletions all occur.
        const int start = below(page.text.size() + 1);
        const int end = start + below(page.text.size() - static_cast<std::size_t>(start) + 1);
        const std::string inserted = somePieces(3);
        // The text before the edit is kept only for the failure message.
        const std::string before = page.text;
        page.editAndRepair(start, end, inserted);
        PlainClassedText scanned;
        // The reference comes from a full scan of the edited text, independent of the repaired
        // page.
        scanned.scan(page.text);
        ASSERT_EQ(page.picture(), scanned.picture())
            << "[" << start << ", " << end << ") of \"" << before << "\" by \"" << inserted << "\"";
    }
}

} // namespace
