/*
 * Tests the header dialog's markup. buildHeaderElements turns the BASE, META, ISINDEX and LINK
 * pages of a HeaderElements into start tags, and nothingToWrite reports when no page has its key
 * field filled. readPageHeader pulls the title and the description, author and keywords META
 * contents out of page text. pageHeaderEdits produces TextEdits that applyEdits uses to replace
 * those elements or add them. selectionAfterEdits moves a selection through those same edits.
 */
#include "dialogs/HeaderMarkup.h"

#include <gtest/gtest.h>

using namespace dialogs;

namespace {

// Fills only the BASE page; every other field keeps its default.
HeaderElements base(const char* url, const char* target) {
    HeaderElements f;
    f.url = url;
    f.target = target;
    return f;
}

// The delay defaults to 20, which is why the plain refresh case expects CONTENT="20;URL=next.htm".
HeaderElements meta(MetaForm form, const char* info, const char* content, const char* name = "",
                    int delay = 20) {
    HeaderElements f;
    f.form = form;
    f.metaInfo = info;
    f.content = content;
    f.name = name;
    f.delay = delay;
    return f;
}

// css picks the style-sheet form, which the cases show drops both relations.
HeaderElements link(const char* href, const char* rel, const char* rev, bool css) {
    HeaderElements f;
    f.link = href;
    f.relation = rel;
    f.reverseRelation = rev;
    f.styleSheet = css;
    return f;
}

// Fills only the ISINDEX page; an empty prompt writes no PROMPT attribute.
HeaderElements isindex(const char* action, const char* prompt) {
    HeaderElements f;
    f.action = action;
    f.prompt = prompt;
    return f;
}

} // namespace

// Each case fills a single page, so exactly one tag is expected and nothingToWrite must be false.
TEST(HeaderMarkup, EachPageWritesItsElement) {
    struct Case {
        const char* name;
        HeaderElements fields;
        const char* tag;
    };
    // A target loses characters that cannot be part of an identifier ("my frame!" becomes
    // "myframe"). A refresh with no URL and a delay below 1 writes CONTENT="1". Ext-cache appends
    // the name field as ";instructions=". Free writes NAME between HTTP-EQUIV and CONTENT only
    // when a name is given. Quotes in a value become &quot;. Relation values are written unquoted.
    const Case cases[] = {
        {"base", base("../index.htm", "main"), "<BASE HREF=\"../index.htm\" TARGET=\"main\">"},
        {"base target made an identifier", base("a.htm", "my frame!"),
         "<BASE HREF=\"a.htm\" TARGET=\"myframe\">"},
        {"base without target", base("a.htm", ""), "<BASE HREF=\"a.htm\">"},
        {"refresh", meta(MetaForm::Refresh, "Refresh", "next.htm"),
         "<META HTTP-EQUIV=\"Refresh\" CONTENT=\"20;URL=next.htm\">"},
        {"refresh delay 5", meta(MetaForm::Refresh, "Refresh", "page.htm", "", 5),
         "<META HTTP-EQUIV=\"Refresh\" CONTENT=\"5;URL=page.htm\">"},
        {"refresh in place, delay below 1", meta(MetaForm::Refresh, "Refresh", "", "", 0),
         "<META HTTP-EQUIV=\"Refresh\" CONTENT=\"1\">"},
        {"expires", meta(MetaForm::Expires, "Expires", "date"),
         "<META NAME=\"Expires\" CONTENT=\"date\">"},
        {"reply-to", meta(MetaForm::ReplyTo, "Reply-to", "me@x.org"),
         "<META NAME=\"Reply-to\" CONTENT=\"me@x.org\">"},
        {"ext-cache", meta(MetaForm::ExtCache, "Ext-cache", "name=/c", "keep"),
         "<META HTTP-EQUIV=\"Ext-cache\" CONTENT=\"name=/c;instructions=keep\">"},
        {"free with name", meta(MetaForm::Free, "X", "c", "n"),
         "<META HTTP-EQUIV=\"X\" NAME=\"n\" CONTENT=\"c\">"},
        {"free content without name is kept", meta(MetaForm::Free, "Content-Type", "text/html"),
         "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html\">"},
        {"free alone", meta(MetaForm::Free, "X", ""), "<META HTTP-EQUIV=\"X\">"},
        {"quotes in a value", meta(MetaForm::Expires, "Expires", "say \"hi\""),
         "<META NAME=\"Expires\" CONTENT=\"say &quot;hi&quot;\">"},
        {"style sheet ignores relations", link("site.css", "next", "prev", true),
         "<LINK REL=\"stylesheet\" TYPE=\"text/css\" HREF=\"site.css\">"},
        {"relations", link("b.htm", "next", "prev", false),
         "<LINK REL=next REV=prev HREF=\"b.htm\">"},
        {"bare link", link("b.htm", "", "", false), "<LINK HREF=\"b.htm\">"},
        {"isindex", isindex("/search", "Find:"), "<ISINDEX ACTION=\"/search\" PROMPT=\"Find:\">"},
        {"isindex alone", isindex("/search", ""), "<ISINDEX ACTION=\"/search\">"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(nothingToWrite(c.fields)) << c.name;
        // The expected value is a vector of exactly one tag, so any extra element also fails.
        EXPECT_EQ(buildHeaderElements(c.fields), std::vector<std::string>{c.tag}) << c.name;
    }
}

// The order is BASE, META, ISINDEX, LINK, not the order in which the fields were set.
TEST(HeaderMarkup, FilledPagesAreWrittenInOrderAndEmptyOnesNotAtAll) {
    HeaderElements all = base("u", "");
    all.metaInfo = "Expires";
    all.form = MetaForm::Expires;
    all.link = "l";
    all.action = "a";
    const auto tags = buildHeaderElements(all);
    ASSERT_EQ(tags.size(), 4u);
    EXPECT_EQ(tags[0].substr(0, 5), "<BASE");
    EXPECT_EQ(tags[1].substr(0, 5), "<META");
    EXPECT_EQ(tags[2].substr(0, 8), "<ISINDEX");
    EXPECT_EQ(tags[3].substr(0, 5), "<LINK");

    // Fields other than the four keys write nothing by themselves.
    HeaderElements loose = base("", "main");
    // Content, relation and prompt only qualify their element. Without url, metaInfo, link or
    // action the page counts as empty.
    loose.content = "c";
    loose.relation = "next";
    loose.prompt = "p";
    EXPECT_TRUE(nothingToWrite(loose));
    EXPECT_TRUE(buildHeaderElements(loose).empty());
}

// Only Ext-cache also seeds the content field, with "name=" for the user to finish; Free leaves
// the meta information empty.
TEST(HeaderMarkup, PresetsFillMetaInformationAndContent) {
    EXPECT_EQ(metaPreset(MetaForm::Free).metaInfo, "");
    EXPECT_EQ(metaPreset(MetaForm::Refresh).metaInfo, "Refresh");
    EXPECT_EQ(metaPreset(MetaForm::ExtCache).metaInfo, "Ext-cache");
    EXPECT_EQ(metaPreset(MetaForm::ExtCache).content, "name=");
    EXPECT_EQ(metaPreset(MetaForm::ReplyTo).metaInfo, "Reply-to");
    EXPECT_EQ(metaPreset(MetaForm::Expires).metaInfo, "Expires");
}

TEST(HeaderMarkup, ReadsTitleAndMetaContents) {
    struct Case {
        const char* name;
        const char* page;
        PageHeader expected;
    };
    // Tag and attribute names match in any case. A line break inside the title reads as one space.
    // An attribute between NAME and CONTENT does not stop the read. An unquoted CONTENT yields the
    // whole element as the value. &quot; is decoded, and a ">" inside a quoted value does not end
    // the element.
    const Case cases[] = {
        {"nothing", "<HTML><BODY>x</BODY>", {}},
        {"title over two lines", "<head><title>My\r\npage</title></head>", {"My page", "", "", ""}},
        {"meta contents, any case",
         "<TITLE>T</TITLE>\r\n<meta name=\"keywords\" content=\"a, b\">\r\n"
         "<META NAME=\"Description\" CONTENT=\"d\">\r\n<META NAME=\"Author\" CONTENT=\"me\">",
         {"T", "d", "me", "a, b"}},
        {"other attribute order still read",
         "<META NAME=\"Description\" LANG=\"en\" CONTENT=\"old\">",
         {"", "old", "", ""}},
        {"no quoted content: the whole element",
         "<META NAME=\"Author\" CONTENT=me>",
         {"", "", "<META NAME=\"Author\" CONTENT=me>", ""}},
        {"escaped quote and a > inside the value",
         "<META NAME=\"Keywords\" CONTENT=\"a &quot;b&quot; > c\">",
         {"", "", "", "a \"b\" > c"}},
        {"element over two lines",
         "<META NAME=\"Author\"\r\nCONTENT=\"Ann\">",
         {"", "", "Ann", ""}},
    };
    for (const Case& c : cases) {
        const PageHeader read = readPageHeader(c.page);
        EXPECT_EQ(read.title, c.expected.title) << c.name;
        EXPECT_EQ(read.description, c.expected.description) << c.name;
        EXPECT_EQ(read.author, c.expected.author) << c.name;
        EXPECT_EQ(read.keywords, c.expected.keywords) << c.name;
    }
}

// The four fields below are the title, description, author and keywords, in the positional order
// of PageHeader.
TEST(HeaderMarkup, PageHeaderEditsReplaceOrAdd) {
    const PageHeader header{"T", "d", "a", "k"};
    const std::string added = "<TITLE>T</TITLE>\r\n<META NAME=\"Keywords\" CONTENT=\"k\">\r\n"
                              "<META NAME=\"Description\" CONTENT=\"d\">\r\n"
                              "<META NAME=\"Author\" CONTENT=\"a\">";
    struct Case {
        const char* name;
        const char* page;
        int caret;
        std::string expected;
    };
    // With nothing to replace, the elements go after <HEAD> (or after an existing TITLE) as Title,
    // Keywords, Description, Author, each on its own line. Existing elements are rewritten where
    // they stand, matched in any case. The Description carrying LANG is left alone and a new one
    // is added. Without a HEAD the block is inserted at the caret, which is 1 in "ab". An old
    // value holding ">" is still replaced up to its real end.
    const Case cases[] = {
        {"all added after HEAD and TITLE", "<HTML><HEAD>\r\n</HEAD>", 0,
         "<HTML><HEAD>\r\n" + added + "\r\n</HEAD>"},
        {"all replaced in place",
         "<head><title>old</title>\r\n<meta name=\"author\" content=\"x\">\r\n"
         "<META NAME=\"Keywords\" CONTENT=\"y\"><META NAME=\"Description\" "
         "CONTENT=\"z\">\r\n</head>",
         0,
         "<head><TITLE>T</TITLE>\r\n<META NAME=\"Author\" CONTENT=\"a\">\r\n"
         "<META NAME=\"Keywords\" CONTENT=\"k\"><META NAME=\"Description\" CONTENT=\"d\">\r\n"
         "</head>"},
        {"description in another order gets a second line",
         "<TITLE>T</TITLE>\r\n<META NAME=\"Description\" LANG=\"en\" CONTENT=\"z\">", 0,
         "<TITLE>T</TITLE>\r\n<META NAME=\"Keywords\" CONTENT=\"k\">\r\n"
         "<META NAME=\"Description\" CONTENT=\"d\">\r\n<META NAME=\"Author\" CONTENT=\"a\">\r\n"
         "<META NAME=\"Description\" LANG=\"en\" CONTENT=\"z\">"},
        {"no HEAD: at the caret", "ab", 1, "a\r\n" + added + "b"},
        {"a > inside an old value is replaced whole",
         "<TITLE>T</TITLE><META NAME=\"Author\" CONTENT=\"x>y\">", 0,
         "<TITLE>T</TITLE>\r\n<META NAME=\"Keywords\" CONTENT=\"k\">\r\n"
         "<META NAME=\"Description\" CONTENT=\"d\"><META NAME=\"Author\" CONTENT=\"a\">"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(applyEdits(c.page, pageHeaderEdits(c.page, header, c.caret)), c.expected)
            << c.name;

    // Values with quotes and ">" read back as written, and writing them again changes nothing.
    const PageHeader tricky{"A \"B\"", "x > y", "\"q\"", "a\">b"};
    // The tricky values hold quotes and ">", and they must come back unchanged through
    // pageHeaderEdits, applyEdits and readPageHeader.
    const std::string once = applyEdits("<HEAD>", pageHeaderEdits("<HEAD>", tricky, 0));
    const PageHeader read = readPageHeader(once);
    EXPECT_EQ(read.title, tricky.title);
    EXPECT_EQ(read.description, tricky.description);
    EXPECT_EQ(read.author, tricky.author);
    EXPECT_EQ(read.keywords, tricky.keywords);
    // Writing back what was just read must be a no-op, so repeated saves never pile up changes.
    EXPECT_EQ(applyEdits(once, pageHeaderEdits(once, read, 0)), once);
}

TEST(HeaderMarkup, ReplacedMetaElementsKeepTheirOtherAttributes) {
    const PageHeader header{"T", "d", "a", "k"};
    const std::string page = "<TITLE>T</TITLE><META NAME=\"Author\" lang=fr CONTENT=\"x\" id='au'>"
                             "<META NAME=\"Keywords\"\r\n content=\"y\" scheme=ISO>"
                             "<META NAME=\"Description\" CONTENT=\"z\" data-src=\"cms\">";
    // CONTENT moves right after NAME, and the other attributes follow in their first order and
    // quoting; the line break before content is dropped.
    EXPECT_EQ(applyEdits(page, pageHeaderEdits(page, header, 0)),
              "<TITLE>T</TITLE><META NAME=\"Author\" CONTENT=\"a\" lang=fr id='au'>"
              "<META NAME=\"Keywords\" CONTENT=\"k\" scheme=ISO>"
              "<META NAME=\"Description\" CONTENT=\"d\" data-src=\"cms\">");
}

// Each edit is {offset, removed length, new text}. The first grows the text by 3, and the second
// inserts 2.
TEST(HeaderMarkup, SelectionFollowsItsText) {
    // The caret at 17 ends at 22. It becomes 20 after the first edit and then moves past the
    // insertion at 20, so each offset counts in the text left by the edits before it. A start
    // inside the replaced span 5..8 snaps to 5.
    const std::vector<TextEdit> edits = {{5, 3, "xxxxxx"}, {20, 0, "yy"}};
    struct Case {
        const char* name;
        Selection before;
        Selection after;
    };
    const Case cases[] = {
        {"before the edits", {2, 3}, {2, 3}},
        {"after both", {30, 4}, {35, 4}},
        {"between them", {10, 2}, {13, 2}},
        {"right at an insertion", {17, 0}, {22, 0}},
        {"holding the first edit", {0, 12}, {0, 15}},
        {"starting inside a replaced element", {6, 1}, {5, 1}},
    };
    for (const Case& c : cases) {
        const Selection after = selectionAfterEdits(c.before, edits);
        EXPECT_EQ(after.start, c.after.start) << c.name;
        EXPECT_EQ(after.length, c.after.length) << c.name;
    }
}
