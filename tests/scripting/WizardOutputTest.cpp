// What the JavaScript wizards write, on a page held in memory: the pieces at the caret, the
// libraries at the header's end and the BODY tag's handlers.

#include "scripting/WizardOutput.h"
#include "tests/scripting/PageInMemory.h"

#include <gtest/gtest.h>

using namespace scripting;

namespace {

// Each library text is a single comment line, so an expected string shows exactly where a library
// landed and whether it was written once, twice or not at all.
const Libraries kLibraries = {
    {"ban1.scr", "//ban1\r\n"},
    {"ban4.scr", "//ban4\r\n"},
    {"ban6.scr", "//ban6\r\n"},
    {"temps1.scr", "//temps1\r\n"},
    {"temps2.scr", "//temps2\r\n"},
    {"date1.scr", "//date1\r\n"},
    {"nouvelle.scr", "//news\r\n"},
    {"pub.scr", "//pub\r\n"},
    {"fenetre.scr",
     "//afficheNote(message, couleurFond, fond, couleurTexte, typePolice, tailleCaracteres)\r\n"},
    {"version.scr", "//VersionNavigateur(Netscape, Explorer)\r\n"},
    {"degrade.scr", "//degrade(texte, taille, police, RGB)\r\n"},
    {"flash.scr", "//fade(texte, taille, police, RGB)\r\n"},
};

// A page with a header end, so a library can go just before </HEAD> instead of after the wizard's
// pieces.
const char* const kPage = "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\r\n";

// Wraps the page in a PageInMemory with the given caret and selection length, writes one wizard
// with kLibraries, and returns the resulting text. With the default caret of -1, the expected
// strings show the pieces landing at the end of the text. When out is given, the document is
// copied into it after writing, so a test can read counters such as unterminated and steps.
std::string written(const WizardInput& input, std::string page, int caret = -1, int length = 0,
                    PageInMemory* out = nullptr) {
    PageInMemory document(std::move(page), caret, length);
    WriteWizard(document, input, kLibraries);
    if (out)
        *out = document;
    return document.text();
}

// Text, statusBar and behaviour together choose the library. The default input gives ban1. A
// statusBar of true gives ban4. Typewriter with statusBar gives ban6. With statusBar set, no FORM
// field is written.
WizardInput banner(const std::string& text, bool statusBar = false,
                   BannerBehaviour behaviour = BannerBehaviour::Scroll) {
    WizardInput input;
    input.wizard = Wizard::Banner;
    input.banner.text = text;
    input.banner.statusBar = statusBar;
    input.banner.behaviour = behaviour;
    return input;
}

// Always two items and a title. With listBox set, the title option is dropped, the first item is
// SELECTED and SIZE becomes 3. A non-empty target makes the button set
// parent.frames[target].location instead of falling back to the alert.
WizardInput urlList(bool listBox, const std::string& target) {
    WizardInput input;
    input.wizard = Wizard::UrlList;
    input.urlList.items = {{"a.htm", "A"}, {"b.htm", "B"}};
    input.urlList.listBox = listBox;
    input.urlList.title = "-MENU-";
    input.urlList.target = target;
    input.urlList.alert = "'Please choose from menu.'";
    return input;
}

} // namespace

// In the first case, the library goes before </HEAD> and the existing onLoad code is kept after
// the wizard's calls. In the second, the page has no header end, so the library follows the form.
// In the third, double quotes become escaped single quotes, a backslash is doubled and "</"
// becomes "<\/", so the text cannot end a string or a SCRIPT element early. In the fourth, there
// is no BODY tag, so no handlers are written.
TEST(WizardOutput, BannerWritesFormLibraryAndHandlers) {
    struct Case {
        const char* name;
        WizardInput input;
        std::string page;
        std::string expected;
    } cases[] = {
        {"banner 1 on a BODY whose onLoad is init()", banner("Hello"),
         "<HEAD>\r\n</HEAD>\r\n<BODY onLoad=\"init()\">\r\n",
         "<HEAD>\r\n//ban1\r\n</HEAD>\r\n"
         "<BODY onLoad=\"msgBan1='Hello'; banniere1(100);init()\" onUnload=\"clearTimeout(ban1)\">"
         "\r\n<FORM NAME=\"formBan1\">\r\n<INPUT TYPE=\"text\" NAME=\"Fbanniere1\" SIZE=\"40\"><BR>"
         "\r\n</FORM>\r\n"},
        {"a BODY with no handlers gets both attributes", banner("Hi"), "<BODY>",
         "<BODY onLoad=\"msgBan1='Hi'; banniere1(100);\" onUnload=\"clearTimeout(ban1)\">"
         "<FORM NAME=\"formBan1\">\r\n<INPUT TYPE=\"text\" NAME=\"Fbanniere1\" SIZE=\"40\"><BR>"
         "\r\n</FORM>\r\n//ban1\r\n"},
        {"quotes, a backslash and an end tag stay inside the string",
         banner("He said \"hi\" \\ </SCRIPT>", true, BannerBehaviour::Typewriter), "<BODY>",
         "<BODY onLoad=\"msgBan6='He said \\'hi\\' \\\\ <\\/SCRIPT>'; banniere6(100);\" "
         "onUnload=\"clearTimeout(ban6)\">//ban6\r\n"},
        {"no <BODY: form and library only", banner("Hi"), "",
         "<FORM NAME=\"formBan1\">\r\n<INPUT TYPE=\"text\" NAME=\"Fbanniere1\" SIZE=\"40\"><BR>"
         "\r\n</FORM>\r\n//ban1\r\n"},
    };
    for (const Case& c : cases) {
        PageInMemory document("");
        EXPECT_EQ(written(c.input, c.page, -1, 0, &document), c.expected) << c.name;
        // A BODY tag that is closed by ">" must never be counted as unterminated.
        EXPECT_EQ(document.unterminated, 0) << c.name;
    }
}

// The BODY text has no closing ">". The handlers are not added, the tag text stays as it is, the
// library is still appended, and the counter rises to 1.
TEST(WizardOutput, ABodyTagWithoutItsEndIsReportedAndThePiecesStay) {
    PageInMemory document("");
    EXPECT_EQ(written(banner("Hi", true), "<BODY onLoad=\"x()\"", -1, 0, &document),
              "<BODY onLoad=\"x()\"//ban4\r\n");
    EXPECT_EQ(document.unterminated, 1);
}

// Style 0 gives SIZE 12 with </FORM> right after <BR>. Style 1 gives SIZE 9, </FORM> on the next
// line, and temps2 instead of temps1. The date gives form Temps2, field date, SIZE 10, date1 and a
// 10000 ms start.
TEST(WizardOutput, TimeFieldSizeAndLineEndFollowTheStyle) {
    struct Case {
        const char* name;
        bool date;
        int style;
        const char* styleText;
        const char* expected;
    } cases[] = {
        {"HH:MM:SS: wide, </FORM> on the same line", false, 0, "HH:MM:SS",
         "<FORM NAME=\"Temps1\">\r\n<INPUT TYPE=\"text\" NAME=\"heure\" SIZE=\"12\"><BR></FORM>"
         "\r\n//temps1\r\n<BODY onLoad=\"debuteTemps(1000)\" onUnload=\"clearTimeout(dd)\">"},
        {"HH:MM: narrow, </FORM> on the next line", false, 1, "HH:MM",
         "<FORM NAME=\"Temps1\">\r\n<INPUT TYPE=\"text\" NAME=\"heure\" SIZE=\"9\"><BR>\r\n</FORM>"
         "\r\n//temps2\r\n<BODY onLoad=\"debuteTemps(1000)\" onUnload=\"clearTimeout(dd)\">"},
        {"DD/MM/YY", true, 0, "DD/MM/YY",
         "<FORM NAME=\"Temps2\">\r\n<INPUT TYPE=\"text\" NAME=\"date\" SIZE=\"10\"><BR>\r\n</FORM>"
         "\r\n//date1\r\n<BODY onLoad=\"debuteDate(10000)\" onUnload=\"clearTimeout(dd)\">"},
    };
    for (const Case& c : cases) {
        WizardInput input;
        input.wizard = Wizard::TimeDate;
        input.timeDate = {c.date, c.style, c.styleText};
        // Caret 0 puts the form and library before the existing <BODY>, and that tag still
        // receives the handlers.
        EXPECT_EQ(written(input, "<BODY>", 0), c.expected) << c.name;
    }
}

TEST(WizardOutput, UrlListsAreNamedFreelyAndAimAtTheirTarget) {
    EXPECT_EQ(
        written(urlList(false, ""), ""),
        "<FORM>\r\n<SELECT NAME=\"liste1\" SIZE=1>\r\n  <OPTION SELECTED VALUE=\"\">-MENU-\r\n"
        "  <OPTION VALUE=\"a.htm\">A\r\n  <OPTION VALUE=\"b.htm\">B\r\n</SELECT>\r\n"
        "<INPUT TYPE=\"button\" VALUE=\"OK\" onClick=\"if (form.liste1.selectedIndex != 0) "
        "location = form.liste1.options[form.liste1.selectedIndex].value; else "
        "alert('Please choose from menu.')\">\r\n</FORM>\r\n");
    EXPECT_EQ(
        written(urlList(true, "main"), ""),
        "<FORM>\r\n<SELECT NAME=\"liste1\" SIZE=3>\r\n  <OPTION VALUE=\"a.htm\" SELECTED>A\r\n"
        "  <OPTION VALUE=\"b.htm\">B\r\n</SELECT>\r\n<BR><BR>\r\n<INPUT TYPE=\"button\" "
        "VALUE=\"OK\" onClick=\"parent.frames['main'].location = "
        "form.liste1.options[form.liste1.selectedIndex].value;\">\r\n</FORM>\r\n");

    // The inner call writes liste1. Writing a second list into that page then picks liste2.
    const std::string twice = written(urlList(false, ""), written(urlList(true, ""), ""));
    EXPECT_NE(twice.find("NAME=\"liste2\""), std::string::npos);
    // The text "LISTE10" in a comment is enough to keep liste1 from being chosen, so the name
    // search ignores case and reads any text, not only NAME attributes.
    EXPECT_EQ(written(urlList(true, ""), "<!-- LISTE10 -->").find("liste1\""), std::string::npos);

    // A list with no items writes nothing at all, not even BODY handlers.
    WizardInput empty = urlList(false, "");
    empty.urlList.items.clear();
    EXPECT_EQ(written(empty, "<BODY>"), "<BODY>");
}

// The Blue colour ends up as the last argument, 2. Size 3 and the font name are taken from the
// input's defaults. The apostrophe in the text is escaped.
TEST(WizardOutput, ALibraryWithASignatureGoesInOnce) {
    WizardInput gradation;
    gradation.wizard = Wizard::TextGradation;
    gradation.gradation.text = "It's";
    gradation.gradation.colour = Gradation::Blue;
    const std::string block = "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!-- begin script\r\n"
                              "degrade('It\\'s',3,'Times New Roman',2)\r\n//  End script -->\r\n"
                              "</SCRIPT>\r\n";
    PageInMemory document("");
    const std::string once = written(gradation, kPage, -1, 0, &document);
    EXPECT_EQ(once, "<HTML>\r\n<HEAD>\r\n//degrade(texte, taille, police, RGB)\r\n</HEAD>\r\n"
                    "<BODY>\r\n" +
                        block);
    // Two steps are recorded for this write, one for the header library and one for the script
    // block.
    EXPECT_EQ(document.steps, 2);
    // When the page already holds the library text, a second write adds only the script block.
    EXPECT_EQ(written(gradation, once), once + block);

    WizardInput flash;
    flash.wizard = Wizard::ScreenFlash;
    // Each colour is written as its three bytes from most to least significant: 0x0000FF gives
    // 0,0,255 and 0x804020 gives 128,64,32. The last value is passed through unchanged.
    flash.screenFlash = {0x0000FF, 0x804020, 100};
    EXPECT_EQ(written(flash, ""), "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!-- begin script\r\n"
                                  "fade(0,0,255,128,64,32,100);\r\n//  End script -->\r\n"
                                  "</SCRIPT>\r\n//fade(texte, taille, police, RGB)\r\n");
}

TEST(WizardOutput, WithoutAHeaderEndTheLibraryFollowsTheBodyPieces) {
    WizardInput news;
    news.wizard = Wizard::NewsBox;
    // The CRLF between messages becomes a space. The apostrophe is escaped. COLS and ROWS come
    // from the two numbers.
    news.newsBox = {"One\r\nIt's two", 20, 4};
    EXPECT_EQ(written(news, "<BODY>\r\n"),
              "<BODY onLoad=\"MsgN='One It\\'s two'; TexteMultiligne(100);\" "
              "onUnload=\"clearTimeout(Fin2)\">\r\n<FORM NAME=\"formnouv\">\r\n"
              "<TEXTAREA NAME=\"multi1\" WRAP=PHYSICAL COLS=\"20\" ROWS=\"4\"></TEXTAREA>\r\n"
              "</FORM>\r\n//news\r\n");
}

// The message's CRLF becomes a space and its double quotes become escaped single quotes. The image
// name's apostrophe is escaped. The colours, font and size are defaults not set by the test.
TEST(WizardOutput, ExplanationWindowWrapsTheSelectionOrWritesLink) {
    WizardInput input;
    input.wizard = Wizard::ExplanationWindow;
    input.explanation.link = "next.htm";
    input.explanation.message = "Line \"one\"\r\ntwo";
    input.explanation.backgroundImage = "O'Brien.gif";
    input.explanation.linkText = "Link";
    const std::string opening =
        "<A HREF=\"next.htm\" onMouseOver=\"afficheNote('Line \\'one\\' two','#FAF7C0',"
        "'O\\'Brien.gif','#000000','Times New Roman',3)\" onClick=\"fermerNote()\">";
    const std::string library =
        "//afficheNote(message, couleurFond, fond, couleurTexte, typePolice, "
        "tailleCaracteres)\r\n";
    // Caret 4 with length 4 selects "word". The anchor wraps it, and the library follows </A>,
    // before the rest of the line.
    EXPECT_EQ(written(input, "see word here", 4, 4),
              "see " + opening + "word</A>" + library + " here");
    // With no selection, linkText becomes the anchor's text.
    EXPECT_EQ(written(input, "see "), "see " + opening + "Link</A>" + library);
    // When the library text is already present, it is not written again, and the anchor goes at
    // the end.
    EXPECT_EQ(written(input, "see " + library), "see " + library + opening + "Link</A>");
}

TEST(WizardOutput, ImagesWizardsNameTheirImagesAndCallTheVersionHelper) {
    WizardInput select;
    select.wizard = Wizard::SelectImages;
    select.selectImages.items = {{"a.gif", "A"}, {"b.gif", "B"}};
    // The existing text "listeimg1" makes this write number its image and list 2.
    EXPECT_EQ(written(select, "listeimg1"),
              "listeimg1<FORM>\r\n<IMG NAME=\"imgDepart2\" SRC=\"a.gif\" BORDER=0 WIDTH=320 "
              "HEIGHT=240>\r\n<SELECT NAME=\"listeImg2\" SIZE=1 onChange =\"if "
              "(VersionNavigateur(3.0,4.0)) imgDepart2.src=form.listeImg2.options[form.listeImg2."
              "selectedIndex].value;\">\r\n  <OPTION VALUE=\"a.gif\">A\r\n  <OPTION "
              "VALUE=\"b.gif\">B\r\n</SELECT>\r\n</FORM>\r\n"
              "//VersionNavigateur(Netscape, Explorer)\r\n");

    WizardInput alternative;
    alternative.wizard = Wizard::AlternativeImages;
    // The given opening tag loses its ">" so the mouse handlers and TARGET can go inside it. Width
    // and height go to the IMG. The apostrophe in the hover image is escaped.
    alternative.alternativeImages = {"out.gif", "o'ver.gif", "<A HREF=\"x.htm\">", "main", 10, 20};
    // The version helper is already on the page, so it is not added again.
    EXPECT_EQ(
        written(alternative, "//VersionNavigateur(Netscape, Explorer)\r\n"),
        "//VersionNavigateur(Netscape, Explorer)\r\n<A HREF=\"x.htm\" onMouseOver=\"if "
        "(VersionNavigateur(3.0,4.0))  img1.src='o\\'ver.gif' \" onMouseOut=\"img1.src="
        "'out.gif' \" TARGET=\"main\">\r\n<IMG NAME=\"img1\" WIDTH=10 HEIGHT=20 BORDER=0 "
        "SRC=\"out.gif\" onLoad=\"tempImg=new Image(0,0); tempImg.src='o\\'ver.gif'\"></A>\r\n");
}

TEST(WizardOutput, RotatingImagesAddTheVersionHelperOnlyWithABodyTag) {
    WizardInput input;
    input.wizard = Wizard::RotatingImages;
    input.rotatingImages.items = {{"a.gif", "a.htm"}, {"b.gif", "b.htm"}};
    input.rotatingImages.delay = 2;
    const std::string anchor =
        "<A HREF=\"a.htm\" onClick=\"liens=new CreerArray('a.htm','b.htm'); location=liens[pub]; "
        "return false\"><IMG NAME=\"pubImg\" SRC=\"a.gif\" WIDTH=\"320\" HEIGHT=\"240\" "
        "BORDER=\"0\"></A>\r\n";
    // With no BODY tag, the version helper and the onLoad start are left out, and only the anchor
    // and pub library are written.
    EXPECT_EQ(written(input, ""), anchor + "//pub\r\n");
    // The delay of 2 becomes 2000 ms. The version helper is written right after the BODY tag,
    // ahead of the anchor.
    EXPECT_EQ(
        written(input, "<BODY>"),
        "<BODY onLoad=\"if (VersionNavigateur(3.0,4.0)) {pubs=new CreerArray('a.gif','b.gif'); "
        "AfficherPub(pubs,2000);}\" onUnload=\"clearTimeout(pubT)\">"
        "//VersionNavigateur(Netscape, Explorer)\r\n" +
            anchor + "//pub\r\n");
}

// Each wizard given too little input yields its own non-zero value. A default banner yields 0,
// which means it is accepted.
TEST(WizardOutput, RefusalsOfMissingInput) {
    WizardInput input;
    input.wizard = Wizard::RotatingImages;
    input.rotatingImages.items = {{"a.gif", "a.htm"}};
    EXPECT_EQ(RefusalOf(input), 98);
    input.wizard = Wizard::SelectImages;
    EXPECT_EQ(RefusalOf(input), 89);
    input.wizard = Wizard::AlternativeImages;
    input.alternativeImages = {"out.gif", "over.gif", "", "", 1, 1};
    EXPECT_EQ(RefusalOf(input), 88);
    input.wizard = Wizard::ExplanationWindow;
    EXPECT_EQ(RefusalOf(input), 92);
    input.wizard = Wizard::Banner;
    EXPECT_EQ(RefusalOf(input), 0);
}

TEST(WizardOutput, LibrariesAreAllReadBeforeAnythingIsWritten) {
    WizardInput input;
    input.wizard = Wizard::RotatingImages;
    std::vector<std::string> asked;
    std::string missing;
    const auto reader = [&asked](const std::string& name) -> std::optional<std::string> {
        asked.push_back(name);
        if (name == "version.scr")
            return std::nullopt;
        return "// " + name + "\n";
    };
    // The reader fails on version.scr. ReadLibraries then returns no map and names the missing
    // file.
    EXPECT_FALSE(ReadLibraries(input, reader, missing));
    EXPECT_EQ(missing, "version.scr");
    // The libraries are asked for in this order, one call each.
    EXPECT_EQ(asked, (std::vector<std::string>{"pub.scr", "version.scr"}));

    input.wizard = Wizard::Banner;
    input.banner.statusBar = true;
    const auto read = ReadLibraries(input, reader, missing);
    ASSERT_TRUE(read);
    // The reader's "\n" line ends are stored as "\r\n".
    EXPECT_EQ(read->at("ban4.scr"), "// ban4.scr\r\n");
}

// The BODY tag runs to a line end without ">". It is counted as unterminated, gets no handlers,
// and the form still follows it.
TEST(WizardOutput, ABodyTagCutShortBeforeTheNextTagIsReported) {
    PageInMemory document("");
    WizardInput input;
    input.wizard = Wizard::NewsBox;
    written(input, "<BODY onLoad=\"x()\"\r\n", -1, 0, &document);
    EXPECT_EQ(document.unterminated, 1);
    EXPECT_EQ(document.text().find("<BODY onLoad=\"x()\"\r\n<FORM NAME=\"formnouv\">"), 0u);
}
