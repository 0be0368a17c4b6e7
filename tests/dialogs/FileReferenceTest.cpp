/*
 * Tests relativeReference and the folder and file splitters, then the text import helpers. A
 * reference climbs with "../" from the document's folder to the deepest folder both paths share,
 * then descends to the file. URLs and bare names come back unchanged.
 */
#include "dialogs/FileReference.h"

#include <gtest/gtest.h>

TEST(FileReference, RelativeReferences) {
    struct Case {
        const char* documentFolder;
        const char* file;
        const char* reference;
    } cases[] = {
        {"/site/pages/", "/site/img/b.gif", "../img/b.gif"},
        {"/site/pages/", "/site/pages/pics/c.gif", "pics/c.gif"},
        {"/site/pages/", "/site/pages/a.htm", "a.htm"},
        {"/site/pages/", "/other/x.gif", "../../other/x.gif"},
        {"/x/a/", "/a/b.gif", "../../a/b.gif"}, // "/a/" stands inside the page's folder
        {"/site/", "http://host/x.gif", "http://host/x.gif"},
        {"/site/", "x.gif", "x.gif"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(relativeReference(c.documentFolder, c.file), c.reference) << c.file;
}

// folderOf keeps the trailing slash and is empty for a bare name.
TEST(FileReference, FolderAndFileParts) {
    EXPECT_EQ(folderOf("/a/b/c.htm"), "/a/b/");
    EXPECT_EQ(folderOf("c.htm"), "");
    EXPECT_EQ(fileNameOf("/a/b/c.htm"), "c.htm");
    EXPECT_EQ(fileNameOf("c.htm"), "c.htm");
}

#include "dialogs/ImportText.h"

// Every line ends in CRLF, the last one included even when the input lacks it, and each line gets
// <BR> when asked. Empty input stays empty.
TEST(ImportText, LinesGetBreaksAndAFinalLineEnd) {
    EXPECT_EQ(buildImportText("a\nb", false), "a\r\nb\r\n");
    EXPECT_EQ(buildImportText("a\r\nb\r\n", true), "a<BR>\r\nb<BR>\r\n");
    EXPECT_EQ(buildImportText("\n", true), "<BR>\r\n");
    EXPECT_EQ(buildImportText("", true), "");
}

// Breaks are added only when the flag is on and the path ends in lower-case ".txt".
TEST(ImportText, OnlyTheExactTxtExtensionConvertsBreaks) {
    EXPECT_TRUE(importAddsBreaks("/a/notes.txt", true));
    EXPECT_FALSE(importAddsBreaks("/a/NOTES.TXT", true));
    EXPECT_FALSE(importAddsBreaks("/a/notes.txt", false));
    EXPECT_FALSE(importAddsBreaks("/a/notes.txt.bak", true));
    EXPECT_FALSE(importAddsBreaks("/a/notes.htm", true));
}
