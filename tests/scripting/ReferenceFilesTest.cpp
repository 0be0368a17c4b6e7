/*
 * Tests the reading of the JavaScript reference files. parseObjectTree turns an indented object
 * list into nodes with a depth and a parent index, and stops at the first line that goes more than
 * one level deeper. sectionEntries picks the lines listed under an object's heading in a methods
 * or events file. insertedPath joins an object's ancestors, the object and an entry into the
 * dotted text that gets inserted.
 */
#include "scripting/ReferenceFiles.h"

#include <gtest/gtest.h>

using namespace scripting;

namespace {

// The tree as "name/depth/parent" items, one per node, separated by blanks.
std::string picture(const ObjectTree& tree) {
    std::string text;
    for (const ReferenceNode& node : tree.nodes) {
        if (!text.empty())
            text += ' ';
        // Parents are indices into tree.nodes, with -1 for a top-level node, so "a/0/-1 b/1/0"
        // reads as b under a.
        text += node.name + "/" + std::to_string(node.depth) + "/" + std::to_string(node.parent);
    }
    return text;
}

} // namespace

TEST(ReferenceFiles, ObjectTreeTakesDepthFromLeadingTabsAndBlanks) {
    struct Case {
        const char* name;
        std::string text;
        const char* nodes;
    } cases[] = {
        {"tabs", "window\n\tdocument\n\t\tforms\n\tlocation\nMath\n",
         "window/0/-1 document/1/0 forms/2/1 location/1/0 Math/0/-1"},
        {"blanks count like tabs", "window\n document\n \tforms\n",
         "window/0/-1 document/1/0 forms/2/1"},
        {"CR LF line ends", "window\r\n\tdocument\r\n\t\twrite\r\nMath",
         "window/0/-1 document/1/0 write/2/1 Math/0/-1"},
        {"back up several levels", "a\n\tb\n\t\tc\n\t\t\td\n\te\n",
         "a/0/-1 b/1/0 c/2/1 d/3/2 e/1/0"},
        {"empty and blank lines skipped", "a\n\n\t\n\tb\r\n\r\n\tc", "a/0/-1 b/1/0 c/1/0"},
        {"name keeps inner and trailing blanks", "my obj \n\tx", "my obj /0/-1 x/1/0"},
        {"empty text", "", ""},
    };
    // Each leading tab or blank adds one level, and CR is dropped from the name. A shallower line
    // takes as parent the last node one level above it. For example, after "d" at depth 3, "e" at
    // depth 1 returns to parent 0.
    for (const Case& c : cases) {
        const ObjectTree tree = parseObjectTree(c.text);
        EXPECT_EQ(picture(tree), c.nodes) << c.name;
        EXPECT_FALSE(tree.error.has_value()) << c.name;
    }
}

TEST(ReferenceFiles, LineTooDeepEndsTheLoadingWithItsDepthAndName) {
    struct Case {
        const char* name;
        std::string text;
        const char* nodesBefore;
        int depth;
        const char* item;
    } cases[] = {
        {"two levels deeper", "window\n\tdocument\n\t\t\tforms\n\tlocation\n",
         "window/0/-1 document/1/0", 3, "forms"},
        {"first line not at the top", "\tdocument\nwindow\n", "", 1, "document"},
        {"blanks and CR LF", "a\r\n   c d\r\nb\r\n", "a/0/-1", 3, "c d"},
    };
    // On a line that is too deep, the nodes read before it are kept. The error carries that line's
    // depth and its name without the indentation, so "   c d" gives depth 3 and "c d". A first
    // line already at depth 1 leaves no nodes at all.
    for (const Case& c : cases) {
        const ObjectTree tree = parseObjectTree(c.text);
        EXPECT_EQ(picture(tree), c.nodesBefore) << c.name;
        ASSERT_TRUE(tree.error.has_value()) << c.name;
        EXPECT_EQ(tree.error->depth, c.depth) << c.name;
        EXPECT_EQ(tree.error->name, c.item) << c.name;
    }
}

TEST(ReferenceFiles, SectionEntriesOfAnObject) {
    // A heading is a whole line without a leading blank. Its entries are the following lines that
    // start with one blank, which is removed, and the CR of a CR LF end is dropped.
    const std::string methods = "window\r\n alert()\r\n open()\r\ndocument\r\n write()\r\n"
                                "  indented()\r\nlocation\r\n\r\n reload()\r\n"
                                "Document\r\n close()\r\ndocument\r\n clear()\r\n"
                                "document.x\r\n y()";
    struct Case {
        const char* name;
        std::vector<std::string> entries;
    } cases[] = {
        {"window", {"alert()", "open()"}},
        // Only the first blank is taken off; the first section of a name is the one that counts.
        {"document", {"write()", " indented()"}},
        // An empty line ends the section.
        {"location", {}},
        {"Document", {"close()"}},
        // The heading is the whole line: no section for an object named by a prefix of it.
        {"document.", {}},
        {"history", {}},
        // An empty line is no heading.
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sectionEntries(methods, c.name), c.entries) << c.name;
}

TEST(ReferenceFiles, SectionEndsAtTheFirstLineWithoutALeadingBlank) {
    EXPECT_EQ(sectionEntries("Math\n abs()\n\tceil()\n floor()\n", "Math"),
              (std::vector<std::string>{"abs()"}))
        << "a tab is not a blank";
    EXPECT_EQ(sectionEntries("Math\n abs()\n max()", "Math"),
              (std::vector<std::string>{"abs()", "max()"}))
        << "last line without a line end";
    // A trailing blank belongs to the heading, so the name "Math " matches only the second heading
    // and not "Math".
    EXPECT_EQ(sectionEntries("Math\n abs()\r\nMath \n sin()\n", "Math "),
              (std::vector<std::string>{"sin()"}));
}

TEST(ReferenceFiles, InsertedPathJoinsTheAncestorsTheObjectAndTheEntry) {
    struct Case {
        std::vector<std::string> names;
        const char* entry;
        const char* path;
    } cases[] = {
        {{"window", "document"}, "write()", "window.document.write()"},
        {{"window", "document", "forms"}, "", "window.document.forms"},
        {{"Math"}, "random()", "Math.random()"},
        {{"window"}, "", "window"},
        {{"window", "document", "links"}, "onMouseOver", "window.document.links.onMouseOver"},
    };
    // Names run from the top-level ancestor down to the chosen object. An empty entry leaves the
    // object path alone, with no trailing dot.
    for (const Case& c : cases)
        EXPECT_EQ(insertedPath(c.names, c.entry), c.path) << c.path;
}
