/*
 * Checks the BODY dialog's markup. defaultBody gives either browser's colour set, readBody parses
 * a BODY tag into BodyFields, buildBody writes them back in a fixed attribute order, and
 * pageBodyTag finds the page's tag. When buildBody is also given the original tag, the attributes
 * the dialog does not own are carried over after its own.
 */
#include "dialogs/BodyMarkup.h"

#include <gtest/gtest.h>

using namespace dialogs;

TEST(BodyMarkup, DefaultsAndTheirTag) {
    EXPECT_EQ(buildBody(defaultBody(BodyColours::Navigator)),
              "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#000080\" VLINK=\"#800080\" "
              "ALINK=\"#FF0000\">");
    EXPECT_EQ(buildBody(defaultBody(BodyColours::Explorer)),
              "<BODY BGCOLOR=\"#C0C0C0\" TEXT=\"#000000\" LINK=\"#0000FF\" VLINK=\"#800080\" "
              "ALINK=\"#FF0000\">");

    // switchBodyColours replaces only the colours still equal to the old set's defaults.
    // Background and link follow the switch, while a colour the user set stays.
    BodyFields fields = defaultBody(BodyColours::Navigator);
    fields.text = rgb(1, 2, 3);
    switchBodyColours(fields, BodyColours::Explorer);
    EXPECT_EQ(fields.background, rgb(192, 192, 192));
    EXPECT_EQ(fields.link, rgb(0, 0, 255));
    EXPECT_EQ(fields.text, rgb(1, 2, 3));
    fields.background = rgb(9, 9, 9); // the user's own colour stays
    switchBodyColours(fields, BodyColours::Navigator);
    EXPECT_EQ(fields.background, rgb(9, 9, 9));
    EXPECT_EQ(fields.link, rgb(0, 0, 128));
}

TEST(BodyMarkup, ReadsThePageTagAndWritesItBack) {
    struct Case {
        const char* tag;
        const char* written;
    } cases[] = {
        {"<body>", "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#000080\" VLINK=\"#800080\" "
                   "ALINK=\"#FF0000\">"},
        {"<BODY BACKGROUND=\"img/bg.gif\" bgcolor=#102030 text=\"#FFFFFF\" link=#00FF00 "
         "vlink=\"#0000FF\" alink=#FFFF00 bgproperties=fixed scroll=\"no\" leftmargin=0 "
         "topmargin=\"5\" onLoad=\"hello('x')\" onunload=\"bye()\">",
         "<BODY BACKGROUND=\"img/bg.gif\" BGCOLOR=\"#102030\" TEXT=\"#FFFFFF\" LINK=\"#00FF00\" "
         "VLINK=\"#0000FF\" ALINK=\"#FFFF00\" BGPROPERTIES=FIXED SCROLL=no LEFTMARGIN=0 "
         "TOPMARGIN=5 onLoad=\"hello('x')\" onUnload=\"bye()\">"},
        // VLINK and ALINK do not count as LINK; a colour name reads as black.
        {"<BODY VLINK=#111111 ALINK=#222222 TEXT=red SCROLL=NO>",
         "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#000080\" VLINK=\"#111111\" "
         "ALINK=\"#222222\" SCROLL=no>"},
    };
    // Written tags upper-case the names, quote colours as #RRGGBB, and write BGPROPERTIES and
    // SCROLL as unquoted keywords and margins as bare numbers. Handlers are spelled onLoad and
    // onUnload, and colours the tag lacks take the Navigator defaults.
    for (const Case& c : cases)
        EXPECT_EQ(buildBody(readBody(c.tag)), c.written) << c.tag;
}

TEST(BodyMarkup, ThePageTagIsReadAsOneLine) {
    // Line ends inside the tag become single blanks while the blanks after them stay, giving three
    // blanks before text=. The page with a bare BODY followed by a second one yields an empty
    // string, as does a page with no BODY.
    EXPECT_EQ(pageBodyTag("<HTML>\r\n<body bgcolor=#FFFFFF\r\n  text=#000000>\r\nx"),
              "<body bgcolor=#FFFFFF   text=#000000>");
    EXPECT_EQ(pageBodyTag("<HTML>\r\n<BODY>\r\n<BODY BGCOLOR=red>"), "");
    EXPECT_EQ(pageBodyTag("<HTML>"), "");
}

TEST(BodyMarkup, ReplacingThePageTagKeepsTheAttributesTheDialogDoesNotOwn) {
    const std::string defaults = "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#000080\" "
                                 "VLINK=\"#800080\" ALINK=\"#FF0000\"";
    struct Case {
        const char* tag;
        void (*edit)(BodyFields&);
        std::string written;
    } cases[] = {
        {"<body id=\"top\" class=page style='margin:0'\r\n lang=fr onresize=\"fit()\" "
         "onload=\"go()\">",
         [](BodyFields& f) { f.onLoad.clear(); },
         defaults + " id=\"top\" class=page style='margin:0' lang=fr onresize=\"fit()\">"},
        {"<BODY background=\"bg.gif\" data-theme=dark SCROLL=no Text=#FFFFFF>",
         [](BodyFields& f) {
             f.image.clear();
             f.scrollBar = true;
             f.text = 0;
         },
         defaults + " data-theme=dark>"},
        // Handlers in single quotes or with blanks around "=" are read, so they are not lost.
        {"<BODY onunload='bye(\"x\")' class=x onLoad = \"go()\">", [](BodyFields&) {},
         defaults + " onLoad=\"go()\" onUnload=\"bye(&quot;x&quot;)\" class=x>"},
    };
    // Owned attributes the edit cleared disappear: onload, BACKGROUND, and SCROLL once the scroll
    // bar is on. Foreign ones such as id, style, lang and data-theme follow the dialog's
    // attributes in their original order, with the line break turned into a blank. A handler read
    // from single quotes is written in double quotes, with its inner quotes as &quot;.
    for (const Case& c : cases) {
        BodyFields fields = readBody(c.tag);
        c.edit(fields);
        EXPECT_EQ(buildBody(fields, c.tag), c.written) << c.tag;
    }
}
