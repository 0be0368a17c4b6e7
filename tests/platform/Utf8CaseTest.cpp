/*
 * Checks utf8::toggledCase against a table of UTF-8 texts, each paired with the expected result of
 * swapping letter case, across several scripts, with invalid bytes and symbols that must pass
 * through unchanged.
 */
#include "platform/Utf8Case.h"

#include <gtest/gtest.h>

#include <string>

TEST(Utf8Case, TogglingChangesLettersAndKeepsEveryByteLength) {
    struct Case {
        const char* name;
        std::string text;
        std::string toggled;
    } cases[] = {
        {"Cyrillic to capitals", "\xD0\xB6\xD1\x83\xD0\xBA", "\xD0\x96\xD0\xA3\xD0\x9A"},
        {"capitals back to small", "\xD0\x96\xD0\xA3\xD0\x9A", "\xD0\xB6\xD1\x83\xD0\xBA"},
        {"Latin-1 and ASCII", "\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"},
        {"y with diaeresis", "\xC3\xBF", "\xC5\xB8"},
        {"Latin Extended-A pair", "\xC5\xBD", "\xC5\xBE"},
        {"Greek with final sigma", "\xCF\x83\xCF\x82", "\xCE\xA3\xCE\xA3"},
        {"Cyrillic with Io", "\xD1\x91", "\xD0\x81"},
        {"invalid bytes and symbols stay", "\xE9\xE2\x98\x83", "\xE9\xE2\x98\x83"},
    };
    // The size check holds for each case: toggling never changes the text's byte count.
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::toggledCase(c.text), c.toggled) << c.name;
        EXPECT_EQ(utf8::toggledCase(c.text).size(), c.text.size()) << c.name;
    }
}
