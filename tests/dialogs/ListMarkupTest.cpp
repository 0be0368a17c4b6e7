/*
 * Tests the list dialog's markup. buildList turns ListFields into a start tag, indented item lines
 * and an end tag. readList parses a captured list back into fields. Passing the captured text to
 * buildList keeps the start-tag attributes the dialog does not own. newList gives each kind's
 * defaults, and selectionToList wraps selected lines in a list.
 */
#include "dialogs/ListMarkup.h"

#include <gtest/gtest.h>

using namespace dialogs;

namespace {

// Joins a built list the way it is inserted: the start tag, each line, then the end tag, all
// separated by CRLF.
std::string written(const ListFields& fields) {
    const ListMarkup markup = buildList(fields);
    std::string text = markup.startTag + "\r\n";
    for (const std::string& line : markup.lines)
        text += line + "\r\n";
    return text + markup.endTag;
}

// Flattens items for comparison, writing a definition item as "term|definition".
std::vector<std::string> texts(const ListFields& fields) {
    std::vector<std::string> items;
    for (const ListItem& item : fields.items)
        items.push_back(item.definition.empty() ? item.text : item.text + "|" + item.definition);
    return items;
}

} // namespace

TEST(ListMarkup, SelectedLinesBecomeAList) {
    EXPECT_EQ(selectionToList("apples\r\npears", ListKind::Unordered),
              "<UL>\r\n  <LI>apples\r\n  <LI>pears\r\n</UL>");
    // Every line becomes an item, including the blank one, and its spacing is kept. A trailing
    // CRLF adds no empty item.
    EXPECT_EQ(selectionToList("apples\r\n\r\n pears \r\n", ListKind::Definition),
              "<DL>\r\n  <DD><DT>apples\r\n  <DD><DT>\r\n  <DD><DT> pears \r\n</DL>");
    EXPECT_EQ(selectionToList("x", ListKind::Menu), "<MENU>\r\n  <LI>x\r\n</MENU>");
}

// A new unordered list writes TYPE=DISC. A menu ignores compact. An ordered list writes TYPE and
// START only once they are set.
TEST(ListMarkup, NewListsAndTheirTags) {
    ListFields unordered = newList(ListKind::Unordered);
    unordered.items = {{"one", ""}, {"two", ""}};
    EXPECT_EQ(written(unordered), "<UL TYPE=DISC>\r\n  <LI>one\r\n  <LI>two\r\n</UL>");

    ListFields menu = newList(ListKind::Menu);
    menu.compact = true;
    EXPECT_EQ(buildList(menu).startTag, "<MENU>");

    ListFields ordered = newList(ListKind::Ordered);
    EXPECT_EQ(buildList(ordered).startTag, "<OL>");
    ordered.numbering = NumberStyle::UpperAlpha;
    ordered.start = 3;
    EXPECT_EQ(buildList(ordered).startTag, "<OL TYPE=A START=3>");

    ListFields definitions = newList(ListKind::Definition);
    definitions.compact = true;
    definitions.items = {{"term", "meaning"}};
    EXPECT_EQ(written(definitions), "<DL COMPACT>\r\n  <DT>term<DD>meaning\r\n</DL>");
}

TEST(ListMarkup, ReadsACapturedList) {
    // An item's text is joined across the line break with one space and its trailing blanks are
    // trimmed, giving "first line".
    ListFields ordered = readList("<OL TYPE=A START=5>\r\n<li>first\r\n line  \r\n<LI>second</OL>");
    EXPECT_EQ(ordered.page, ListPage::Numbers);
    EXPECT_EQ(ordered.start, 5);
    EXPECT_EQ(ordered.numbering, NumberStyle::UpperAlpha);
    EXPECT_EQ(texts(ordered), (std::vector<std::string>{"first line", "second"}));

    // The numbering style is read with its letter case; the start value is read anyway.
    ListFields lower = readList("<ol type=A start=5><LI>x</ol>");
    EXPECT_EQ(lower.start, 5);
    EXPECT_EQ(lower.numbering, NumberStyle::Arabic);
    EXPECT_EQ(readList("<OL TYPE=\"i\"><LI>x</OL>").numbering, NumberStyle::LowerRoman);

    // An item with attributes is no new item; a nested list stays inside its item.
    ListFields nested = readList("<UL TYPE = \"square\" compact><LI>a<LI VALUE=3>b"
                                 "<LI>c<OL><LI>c1<LI>c2</OL> more<LI>d</UL>");
    EXPECT_EQ(nested.page, ListPage::Bullets);
    EXPECT_EQ(nested.bullet, BulletStyle::Square);
    EXPECT_TRUE(nested.compact);
    EXPECT_EQ(texts(nested),
              (std::vector<std::string>{"a<LI VALUE=3>b", "c<OL><LI>c1<LI>c2</OL> more", "d"}));

    ListFields definitions = readList("<DL><DT>term<DD>meaning<DT>last<DD>end</DL>");
    EXPECT_EQ(definitions.page, ListPage::Hierarchical);
    EXPECT_EQ(texts(definitions), (std::vector<std::string>{"term|meaning", "last|end"}));

    EXPECT_EQ(readList("<MENU><LI>x</MENU>").bullet, BulletStyle::Menu);
    // Text shorter than any list tag gives the defaults.
    EXPECT_EQ(readList("<U").items.size(), 1u);
}

// Each case reads a captured list, applies one dialog edit and rebuilds it with the capture.
// Attributes the new kind owns, such as TYPE, START and COMPACT, follow the fields, and all others
// are appended as they were written.
TEST(ListMarkup, ReEditingKeepsTheStartTagAttributesTheDialogDoesNotOwn) {
    struct Case {
        const char* name;
        const char* captured;
        void (*edit)(ListFields&);
        const char* startTag;
    } cases[] = {
        {"unchanged", "<ol class=\"steps\" start=3 id=s>\r\n<li>a\r\n</ol>", [](ListFields&) {},
         "<OL START=3 class=\"steps\" id=s>"},
        {"start cleared; compact is not an ordered list's",
         "<OL START=3 compact lang=fr><LI>a</OL>", [](ListFields& f) { f.start = 1; },
         "<OL compact lang=fr>"},
        {"ordered made bulleted: its start goes", "<OL TYPE=i START=2 style='color:red'><LI>a</OL>",
         [](ListFields& f) { f.page = ListPage::Bullets; }, "<UL TYPE=DISC style='color:red'>"},
        {"bullets made a menu: type and compact go", "<UL COMPACT data-k=1 TYPE=square><LI>a</UL>",
         [](ListFields& f) { f.bullet = BulletStyle::Menu; }, "<MENU data-k=1>"},
        {"definitions uncompacted", "<DL compact title=\"t\"><DT>a<DD>b</DL>",
         [](ListFields& f) { f.compact = false; }, "<DL title=\"t\">"},
    };
    for (const Case& c : cases) {
        ListFields fields = readList(c.captured);
        c.edit(fields);
        EXPECT_EQ(buildList(fields, c.captured).startTag, c.startTag) << c.name;
    }
}
