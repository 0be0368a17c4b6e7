/*
 * Checks the string table that ships beside the sources. The file is read whole from disk and
 * handed to StringTable::parse, and the tests then look at the parsed numbered and named maps. One
 * test requires that parsing reports no errors, that more than 1000 numbered entries exist, and
 * that every named key has the dotted form isNamedKey accepts. The other pins exact texts whose
 * blanks, escapes and punctuation are easy to change by mistake.
 */
#include "resources/StringTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The table beside the sources: two levels above the test data folder. The levels are cut off by
// hand because the data folder need not exist, and a path through a missing folder cannot be
// opened.
std::string shippedTablePath() {
    // QM_TEST_DATA_DIR comes from the build. Each pass cuts the string at its last '/', so
    // "/src/tests/data" loses "/data" and then "/tests", leaving "/src".
    std::string root = QM_TEST_DATA_DIR;
    for (int level = 0; level < 2; ++level)
        root.erase(root.find_last_of('/'));
    return root + "/resources/StringTable.txt";
}

StringTable::Table shippedTable() {
    // Binary mode keeps the stored bytes, so CR LF line ends reach the parser unchanged.
    std::ifstream in(shippedTablePath(), std::ios::binary);
    // This is an EXPECT and not an ASSERT, so a missing file fails the test but the function still
    // returns a parsed table. The checks that follow then fail with their own messages.
    EXPECT_TRUE(in.is_open()) << shippedTablePath();
    std::ostringstream source;
    source << in.rdbuf();
    return StringTable::parse(source.str());
}

// A named key is a dotted identifier starting with a lower-case letter ("status.line"); anything
// else is most likely a mistyped number that would silently turn into a name.
bool isNamedKey(const std::string& key) {
    // Rejects an empty key, a first character that is not a lower-case letter, a key without a
    // dot, and a key ending in a dot. The cast to unsigned char keeps islower defined for bytes
    // above 127.
    if (key.empty() || !std::islower(static_cast<unsigned char>(key.front())) ||
        key.find('.') == std::string::npos || key.back() == '.')
        return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        // A dot is accepted only when the character before it is not a dot, so "a..b" fails. key[i
        // - 1] never reads before the start, because index 0 is a letter. Any other character must
        // be a letter or digit, so "status.line" passes while "status_line" and "a.b-c" fail.
        if (c == '.' ? key[i - 1] == '.' : !std::isalnum(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

} // namespace

TEST(StringTableContent, ShippedFileParsesWithWellFormedKeys) {
    const auto table = shippedTable();
    EXPECT_EQ(table.errors, "");
    // The lower bound on the count catches a file that parses without errors but holds far fewer
    // entries.
    EXPECT_GT(table.numbered.size(), 1000u);
    for (const auto& entry : table.named)
        EXPECT_TRUE(isNamedKey(entry.first)) << entry.first;
}

TEST(StringTableContent, TextsThatAreEasyToGetWrong) {
    const auto table = shippedTable();
    struct Numbered {
        int id;
        const char* text;
    };
    const Numbered numbered[] = {
        {5000, "Quillmark"},
        {575, "Quillmark for Linux"},
        {884, " bytes."},
        {11, " does not exist or its access is protected ."},
        {2, "Do you want to save over the document "},
        {277, "Unordered list "},
        {353, " HTML commands summary"},
        {499, " File(s)"},
        {85, "To avoid problems when transferring your page to your FTP site,  Quillmark does not "
             "accept a link made to a file located on another disk."},
        {224, "_self    (Link to the frame from which the link is called)"},
        {631, "e.g.  /cgi-shl/mailto.exe"},
        {7722, "'Please choose from menu.'"},
        {796, "OnReset"},
        {972, "Background & Color"},
        {7601, "Save &As..."},
        {326, "Bold <B>"},
        {3010, "CSS files (*.css; *.html; *.htm) |*.css;*.html;*.htm|CSS files (*.css) |*.css|"
               "HTML files (*.html) |*.html|HTML files (*.htm) |*.htm|ASP files (*.asp) |*.asp|"
               "All files (*.*) |*.*"},
    };
    for (const auto& c : numbered) {
        // The test stops on a missing id, because at() on an absent key would throw.
        ASSERT_TRUE(table.numbered.count(c.id)) << c.id;
        EXPECT_EQ(table.numbered.at(c.id), c.text) << c.id;
    }

    struct Named {
        const char* key;
        const char* text;
    };
    const Named named[] = {
        {"status.caretFormat", "%6s %6s %6s %6s"},
        {"jsref.invalidLevelFormat", "Invalid level (%d) for item \"%s\""},
        {"font.faceMissingAfter",
         "] n'est pas disponible sur ce syst\xE8me, voulez-vous l'utiliser quand m\xEAme?"},
        {"about.versionSuffix", " 2.50a - "},
        {"project.unnamedCloseSuffix", " [sans nom]?"},
    };
    for (const auto& c : named) {
        // As with the numbers, an absent key ends the test before at() is reached.
        ASSERT_TRUE(table.named.count(c.key)) << c.key;
        EXPECT_EQ(table.named.at(c.key), c.text) << c.key;
    }
}
