// The search of the search and replace window on Windows-1252 bytes: occurrences in a range with
// the case and whole-word options, and Replace All in one pass.

#include "markup/TextSearch.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using markup::findOccurrence;
using markup::kNotFound;
using markup::replaceAll;
using markup::SearchOptions;

namespace {

// The fields are match case, then whole words. The UTF-8 test adds a third field that switches to
// searching by character.
constexpr SearchOptions kAnyCase{false, false};
constexpr SearchOptions kExactCase{true, false};
constexpr SearchOptions kWholeWords{false, true};

TEST(TextSearch, FindsTheFirstCountingOccurrenceInARange) {
    struct Case {
        const char* text;
        const char* needle;
        std::size_t from;
        std::size_t to;
        SearchOptions options;
        std::size_t expected;
    };
    // findOccurrence returns the byte offset of the first match lying wholly inside from..to, or
    // kNotFound. With any case the capitalised Cat at 2 counts; with exact case only the match at
    // 12 does.
    const Case cases[] = {
        {"a Cat and a cat", "cat", 0, 15, kAnyCase, 2},
        {"a Cat and a cat", "cat", 0, 15, kExactCase, 12},
        {"a Cat and a cat", "cat", 3, 15, kAnyCase, 12},
        {"a Cat and a cat", "cat", 0, 14, kExactCase, kNotFound}, // must end by the range end
        {"concat cats cat", "cat", 0, 15, kWholeWords, 12},
        {"cat2 _cat_", "cat", 0, 10, kWholeWords, 6},  // digits join words, underscores do not
        {"\xE9t\xE9 cat", "T\xC9", 0, 8, kAnyCase, 1}, // accented letters fold
        {"\xE9"
         "cat cat",
         "cat", 0, 8, kWholeWords, 5},                 // an accented letter is a letter
        {"xcat", "cat", 1, 4, kWholeWords, kNotFound}, // the neighbour before the range counts
        {"cat", "", 0, 3, kAnyCase, kNotFound},
        {"cat", "cat", 3, 3, kAnyCase, kNotFound},
        {"cat", "cat", 0, 99, kAnyCase, 0}, // a range end past the text stops at the text end
    };
    for (const Case& c : cases)
        EXPECT_EQ(findOccurrence(c.text, c.needle, c.from, c.to, c.options), c.expected)
            << c.text << " / " << c.needle << " from " << c.from;
}

TEST(TextSearch, Utf8TextIsSearchedByCharacter) {
    constexpr SearchOptions kUtf8AnyCase{false, false, true};
    constexpr SearchOptions kUtf8WholeWords{false, true, true};
    struct Case {
        const char* name;
        std::string text;
        std::string needle;
        SearchOptions options;
        std::size_t expected;
    };
    // In UTF-8 mode case folding and word letters go by code point, so multi-byte Latin, Cyrillic
    // and Latin Extended-A letters match their other case. The result is still a byte offset:
    // "exact case" gives 3, past the two-byte letter and the space.
    const Case cases[] = {
        {"Latin letters fold", "x \xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9", kUtf8AnyCase, 2},
        {"Cyrillic letters fold", "\xD0\x9F\xD0\xA0\xD0\x98", "\xD0\xBF\xD1\x80\xD0\xB8",
         kUtf8AnyCase, 0},
        {"Latin Extended-A folds", "\xC5\xBD", "\xC5\xBE", kUtf8AnyCase, 0},
        {"exact case", "\xC3\x89 \xC3\xA9", "\xC3\xA9", SearchOptions{true, false, true}, 3},
        {"a Cyrillic neighbour is a letter",
         "\xD0\x96"
         "cat cat",
         "cat", kUtf8WholeWords, 6},
        {"an em dash is not",
         "\xE2\x80\x94"
         "cat",
         "cat", kUtf8WholeWords, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findOccurrence(c.text, c.needle, 0, c.text.size(), c.options), c.expected)
            << c.name;
    // 65535 filler bytes put the two-byte letter at offset 65535, which the failure message
    // describes as cut by a folded chunk's edge. Searching from 65000 must still find it through
    // its lower-case form.
    const std::string across = std::string(65535, 'x') + "\xD0\x96";
    EXPECT_EQ(findOccurrence(across, "\xD0\xB6", 65000, across.size(), kUtf8AnyCase), 65535u)
        << "a character cut by the folded chunk's edge";
    // Replace All folds by code point too, so both case forms become "e".
    EXPECT_EQ(replaceAll("\xC3\xA9 \xC3\x89", 0, "\xC3\xA9", "e", kUtf8AnyCase).text, "e e");
}

TEST(TextSearch, FindsAnOccurrenceAcrossTheFoldedChunksOfALargeText) {
    // Each position puts NeedLe at or near the edge of a folded chunk in a 300000-byte text.
    // Searching from at + 1 shows there is no second match. Spaces then placed on both sides make
    // it a whole word.
    for (std::size_t at :
         {std::size_t{4108}, std::size_t{65534}, std::size_t{65536}, std::size_t{200000}}) {
        std::string text(300000, 'x');
        text.replace(at, 6, "NeedLe");
        EXPECT_EQ(findOccurrence(text, "needle", 10, text.size(), kAnyCase), at);
        EXPECT_EQ(findOccurrence(text, "needle", at + 1, text.size(), kAnyCase), kNotFound);
        text[at + 6] = ' ';
        text[at - 1] = ' ';
        EXPECT_EQ(findOccurrence(text, "needle", 0, text.size(), kWholeWords), at);
    }
}

TEST(TextSearchReplaceAll, ReplacesWholeWordsOnlyAndKeepsTheOtherWordsAsTheyStand) {
    const markup::ReplaceAllResult result =
        replaceAll("cat Cats CAT concat cat.\r\nCatalog", 0, "cat", "dog", kWholeWords);
    // Cats, concat and Catalog contain cat but touch other letters, so only the three
    // free-standing forms change. The full stop and CR LF count as word boundaries.
    EXPECT_EQ(result.text, "dog Cats dog concat dog.\r\nCatalog");
    EXPECT_EQ(result.count, 3);
}

TEST(TextSearchReplaceAll, HonoursCaseAndTheStartOfTheProcessedPart) {
    struct Case {
        const char* text;
        const char* needle;
        std::size_t from;
        SearchOptions options;
        const char* expected;
        int count;
    };
    // Text before from is copied unchanged, and only matches that start at or after from are
    // replaced. A from past the end replaces nothing and returns the text as it was.
    const Case cases[] = {
        {"ab AB ab", "ab", 0, kAnyCase, "x x x", 3},
        {"ab AB ab", "ab", 0, kExactCase, "x AB x", 2},
        {"ab AB ab", "ab", 3, kAnyCase, "ab x x", 2},  // forward: the part before is kept
        {"ab AB ab", "ab", 4, kAnyCase, "ab AB x", 1}, // an occurrence cut by the start is kept
        {"ab AB ab", "ab", 99, kAnyCase, "ab AB ab", 0},
        {"abab", "ab", 0, kWholeWords, "abab", 0}, // skipped occurrences are copied whole
        {"aaaa", "aa", 0, kAnyCase, "xx", 2},    // each search starts after the previous occurrence
        {"xab", "ab", 1, kWholeWords, "xab", 0}, // the kept part gives the neighbour before
    };
    for (const Case& c : cases) {
        const markup::ReplaceAllResult result =
            replaceAll(c.text, c.from, c.needle, "x", c.options);
        EXPECT_EQ(result.text, c.expected) << c.text << " from " << c.from;
        EXPECT_EQ(result.count, c.count) << c.text << " from " << c.from;
    }
}

TEST(TextSearchReplaceAll, ReportsRisingProgressEndingAt100AndPumpsAfterEachSearch) {
    std::vector<int> percents;
    int pumps = 0;
    // ScanProgress pairs a percent callback with a pump callback, and both are counted here.
    ScanProgress progress{[&](int percent) { percents.push_back(percent); }, [&] { ++pumps; }};
    std::string text(1000, ' ');
    text.replace(500, 3, "cat");
    text.replace(900, 3, "cat");
    const markup::ReplaceAllResult result = replaceAll(text, 0, "CAT", "", kAnyCase, progress);
    EXPECT_EQ(result.count, 2);
    // Removing two three-byte matches from 1000 bytes leaves 994.
    EXPECT_EQ(result.text.size(), 994u);
    // The percents are 0 first, then one value as each match near 500 and 900 is reached, then 100
    // at the end.
    EXPECT_EQ(percents, (std::vector<int>{0, 49, 89, 100}));
    EXPECT_EQ(pumps, 2);

    // An empty needle never matches, so nothing is replaced and count stays 0.
    const markup::ReplaceAllResult none = replaceAll(text, 0, "", "x", kAnyCase);
    EXPECT_EQ(none.text, text);
    EXPECT_EQ(none.count, 0);
}

} // namespace
