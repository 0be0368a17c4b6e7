// The tag summary file: its entries and marks, descriptions, the initial-letter jump, what an
// entry inserts, and the shipped file itself.

#include "markup/TagSummary.h"
#include "platform/AppPaths.h"

#include <QFile>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace markup;

namespace {

// Four entries, two of them marked for one browser.
constexpr std::string_view kFourTags = "0<B></B>\r\n Bold text\r\n"
                                       "1<BGSOUND>\r\n Background sound\r\n"
                                       "2<BLINK></BLINK>\r\n Blinking text\r\n"
                                       "0<BR>\r\n Line break\r\n";

// Collects just the entry texts, so a whole entry list can be compared in one EXPECT.
std::vector<std::string> texts(const TagSummary& summary) {
    std::vector<std::string> result;
    for (const TagEntry& entry : summary.entries)
        result.push_back(entry.text);
    return result;
}

} // namespace

TEST(TagSummaryFile, ListsEntryLinesWithTheirMarks) {
    // Each entry line starts with a one-character code before its markup. Here 0 means no mark, 1
    // means Explorer and 2 means Netscape.
    const TagSummary summary = ReadTagSummary(kFourTags);
    // lines keeps all eight raw lines, entry and description alike. entries holds only the four
    // entry lines, with the code removed.
    EXPECT_EQ(summary.lines.size(), 8u);
    EXPECT_EQ(texts(summary),
              (std::vector<std::string>{"<B></B>", "<BGSOUND>", "<BLINK></BLINK>", "<BR>"}));
    ASSERT_EQ(summary.entries.size(), 4u);
    EXPECT_EQ(summary.entries[0].mark, TagMark::None);
    EXPECT_EQ(summary.entries[1].mark, TagMark::Explorer);
    EXPECT_EQ(summary.entries[2].mark, TagMark::Netscape);
    EXPECT_EQ(summary.entries[3].mark, TagMark::None);
}

TEST(TagSummaryFile, OddFilesGiveOnlyTheirEntryLines) {
    struct Case {
        const char* name;
        std::string_view file;
        std::vector<std::string> entries;
    };
    // A file of one line gives no entries. LF and CR LF both end lines, and entries without
    // descriptions still count. Empty lines and a code with no markup are skipped. In the binary
    // case only the CR LF pair ends the line, so the stray CR stays in the entry text.
    const Case cases[] = {
        {"empty", "", {}},
        {"one line is too few", "0<B></B>", {}},
        {"LF line ends", "0<B></B>\n Bold\n0<BR>\n Break", {"<B></B>", "<BR>"}},
        {"no description lines", "0<B></B>\r\n0<BR>\r\n", {"<B></B>", "<BR>"}},
        {"empty lines and a bare code", "0<B></B>\r\n\r\n0\r\n Bold\r\n", {"<B></B>"}},
        {"unknown code, no mark", "9<P></P>\r\n Paragraph\r\n", {"<P></P>"}},
        {"binary bytes", std::string_view("\0<\xff\r\r\n \x01", 8), {"<\xff\r"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts(ReadTagSummary(c.file)), c.entries) << c.name;
    // A code outside the known ones still gives an entry, read as TagMark::None rather than
    // refused.
    EXPECT_EQ(ReadTagSummary("9<P></P>\n x").entries.at(0).mark, TagMark::None);
}

TEST(TagSummaryFile, DescriptionIsTheLineAfterTheEntry) {
    const TagSummary four = ReadTagSummary(kFourTags);
    // TagDescription finds the entry line in lines and returns the line after it without its
    // leading space. An entry that is not in the file gives an empty string.
    EXPECT_EQ(TagDescription(four.lines, "<BLINK></BLINK>"), "Blinking text");
    EXPECT_EQ(TagDescription(four.lines, "<BR>"), "Line break");
    EXPECT_EQ(TagDescription(four.lines, "<P>"), "");

    // The last of two equal entries wins; an entry whose description is missing has none rather
    // than the next entry's markup; a description line that looks like an entry is not one.
    const TagSummary odd = ReadTagSummary("0<BR>\n Early\n"
                                          "0<B></B>\n First\n"
                                          "0<I></I>\n"
                                          "0<U></U>\n <B></B>\n"
                                          "0<X></X>\n X\n"
                                          "0<BR>\n Late\n"
                                          "0<P>");
    // <BR> appears twice, and the description after its later line is the one returned.
    EXPECT_EQ(TagDescription(odd.lines, "<BR>"), "Late");
    EXPECT_EQ(TagDescription(odd.lines, "<B></B>"), "First");
    EXPECT_EQ(TagDescription(odd.lines, "<I></I>"), "");
    EXPECT_EQ(TagDescription(odd.lines, "<U></U>"), "<B></B>");
    // <P> is the last line, with nothing after it, so it has no description.
    EXPECT_EQ(TagDescription(odd.lines, "<P>"), "");
}

TEST(TagSummaryJump, StepsThroughTheEntriesOfALetter) {
    const std::vector<TagEntry> entries = ReadTagSummary(kFourTags).entries;
    struct Case {
        const char* name;
        int selected;
        char letter;
        int expected;
    };
    // Traced on the four entries: from <B></B> a B steps to the next B entry, and from the last B
    // entry it returns to the first. A letter with nothing at or after it lands on the last entry,
    // and with no selection the walk starts at the first entry.
    const Case cases[] = {
        {"B from the last B entry goes back to the first", 3, 'B', 0},
        {"B from <B></B> steps to <BGSOUND>", 0, 'B', 1},
        {"B from <BGSOUND> steps to <BLINK>", 1, 'B', 2},
        {"B from <BLINK> steps to <BR>", 2, 'B', 3},
        {"nothing at or after C: the last entry", 0, 'C', 3},
        {"A sorts before every entry: the first", 2, 'A', 0},
        {"no selection starts at the first", -1, 'B', 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JumpToLetter(entries, c.selected, c.letter), c.expected) << c.name;

    // An empty list has nothing to land on, so the result is -1.
    EXPECT_EQ(JumpToLetter({}, -1, 'B'), -1);
    // Entries too short to have a tag name sort first and never break the walk.
    const std::vector<TagEntry> shortOnes{
        {"<", TagMark::None}, {"x", TagMark::None}, {"<P>", TagMark::None}};
    // Even A, which sorts before P, lands on index 2, the only entry here that has a name.
    EXPECT_EQ(JumpToLetter(shortOnes, 0, 'P'), 2);
    EXPECT_EQ(JumpToLetter(shortOnes, 0, 'A'), 2);
}

TEST(TagSummaryInsert, SplitsAtTheSecondTagOrWrapsAComment) {
    struct Case {
        const char* entry;
        const char* opening;
        const char* closing;
    };
    // TagInsertionOf splits an entry just before its second '<', so everything from there on
    // becomes the closing. An entry with a single tag has an empty closing. A comment entry, with
    // or without inner spaces, wraps the selection in "<!-- " and " -->".
    const Case cases[] = {
        {"<B></B>", "<B>", "</B>"},
        {"<A HREF=\"\"></A>", "<A HREF=\"\">", "</A>"},
        {"<BR>", "<BR>", ""},
        {"<!-- -->", "<!-- ", " -->"},
        {"<!---->", "<!-- ", " -->"},
        {"<!DOCTYPE HTML>", "<!DOCTYPE HTML>", ""},
        {"<A><B><C>", "<A>", "<B><C>"},
        {"<", "<", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const TagInsertion insertion = TagInsertionOf(c.entry);
        EXPECT_EQ(insertion.opening, c.opening) << c.entry;
        EXPECT_EQ(insertion.closing, c.closing) << c.entry;
    }
}

// The file that ships with the program keeps the rules the jump relies on: entry and
// description lines alternate, and entries are sorted by their upper-case tag names.
TEST(TagSummaryFile, ShippedFileAlternatesAndIsSorted) {
    // dataPath locates the shipped reference file, and the ASSERT ends the test when the file
    // cannot be opened.
    QFile file(apppaths::dataPath(QStringLiteral("ref/htmltags.ref")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const TagSummary summary = ReadTagSummary(file.readAll().toStdString());
    ASSERT_GT(summary.entries.size(), 50u);
    // Exactly twice as many lines as entries means every entry line has its own description line.
    ASSERT_EQ(summary.lines.size(), 2 * summary.entries.size());
    for (std::size_t k = 0; k < summary.entries.size(); ++k) {
        const std::string& text = summary.entries[k].text;
        // Entry lines sit at even indexes, with one code character before the entry text.
        // Descriptions sit at odd indexes, start with a space and hold more than that space.
        EXPECT_EQ(summary.lines[2 * k].substr(1), text);
        EXPECT_EQ(summary.lines[2 * k + 1].front(), ' ') << text;
        EXPECT_GT(summary.lines[2 * k + 1].size(), 1u) << text;
        ASSERT_EQ(text.front(), '<');
        // The tag name runs from after '<' to the first space or '>': <A HREF=""></A> gives A. The
        // name may hold no lower-case ASCII letter.
        const std::string name = text.substr(1, text.find_first_of(" >") - 1);
        for (char c : name)
            EXPECT_FALSE(c >= 'a' && c <= 'z') << text;
        if (k > 0) {
            // Strictly rising text after the '<' keeps the letter walk correct and also rules out
            // duplicate entries.
            EXPECT_LT(summary.entries[k - 1].text.substr(1), text.substr(1));
        }
    }
    // Each letter's jump lands on an entry that begins with it, when there is one.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // With no selection, the jump lands on the first entry at or after the letter. When some
        // entry begins with that letter, the landing entry must begin with it too.
        const int k = JumpToLetter(summary.entries, -1, letter);
        ASSERT_GE(k, 0);
        const std::string& text = summary.entries[static_cast<std::size_t>(k)].text;
        bool any = false;
        for (const TagEntry& entry : summary.entries)
            any = any || entry.text[1] == letter;
        if (any) {
            EXPECT_EQ(text[1], letter) << letter;
        }
    }
}
