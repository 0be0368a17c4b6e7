/*
 * Checks the object-element helpers. buildObjectTag writes a start tag from ObjectFields in a
 * fixed attribute order, and readObject parses a captured element back into fields plus its raw
 * PARAM items. buildObject joins the start tag, a line break, indented parameter lines and the end
 * tag; given the captured text, it also keeps the start-tag attributes the fields don't model.
 * Smaller tests cover boxNumber, alignmentKeyword and the parameter helpers, and round trips show
 * that quoted values read back exactly as typed.
 */
#include "dialogs/ObjectMarkup.h"

#include <gtest/gtest.h>

using namespace dialogs;

namespace {

// Only the class id is set, so every other field keeps its default.
ObjectFields withClassId(const char* classId) {
    ObjectFields fields;
    fields.classId = classId;
    return fields;
}

} // namespace

TEST(ObjectMarkup, BuildsTheStartTagInItsOrder) {
    // Defaults alone give WIDTH=320 HEIGHT=240 after the class id.
    EXPECT_EQ(buildObjectTag(withClassId("clsid:1")),
              "<OBJECT CLASSID=\"clsid:1\" WIDTH=320 HEIGHT=240>");

    ObjectFields all = withClassId("clsid:2");
    all.codeBase = "http://x/a.cab";
    all.mediaType = "video/avi";
    all.standby = "Loading the control, please wait...";
    all.name = "my player";
    all.codeType = "application/x-oleobject";
    all.data = "film.avi";
    // Align index 8 is written as baseline.
    all.align = 8;
    // The emptied width drops WIDTH, while the height of 50% is written with its percent sign.
    all.width = "";
    all.height = "50%";
    all.hspace = "4";
    all.vspace = "6";
    all.border = "2";
    all.tabIndex = "3";
    all.declare = true;
    // Text attributes are quoted and numbers are not, in the order CODEBASE, CODETYPE, TYPE,
    // CLASSID, STANDBY, NAME, DATA, ALIGN, sizes, spaces, BORDER, TABINDEX, DECLARE.
    EXPECT_EQ(buildObjectTag(all),
              "<OBJECT CODEBASE=\"http://x/a.cab\" CODETYPE=\"application/x-oleobject\" "
              "TYPE=\"video/avi\" CLASSID=\"clsid:2\" STANDBY=\"Loading the control, please "
              "wait...\" NAME=\"my player\" DATA=\"film.avi\" ALIGN=baseline HEIGHT=50% "
              "HSPACE=4 VSPACE=6 BORDER=2 TABINDEX=3 DECLARE>");

    all.noTab = true; // wins over any tab index
    // Left alignment writes no ALIGN, and a border of "0" also drops BORDER. Clearing declare
    // removes the flag.
    all.align = kAlignToTheLeft;
    all.border = "0";
    all.declare = false;
    EXPECT_EQ(buildObjectTag(all),
              "<OBJECT CODEBASE=\"http://x/a.cab\" CODETYPE=\"application/x-oleobject\" "
              "TYPE=\"video/avi\" CLASSID=\"clsid:2\" STANDBY=\"Loading the control, please "
              "wait...\" NAME=\"my player\" DATA=\"film.avi\" HEIGHT=50% HSPACE=4 VSPACE=6 "
              "NOTAB>");
}

// boxNumber keeps the leading digits and an optional percent sign, so "050" gives 50, "12px" gives
// 12 and "99999" gives 9999. With no leading digit there is no value, and the attribute is left
// out.
TEST(ObjectMarkup, SizeBoxesWriteOnlyTheNumberTyped) {
    struct Case {
        const char* text;
        std::optional<std::string> written;
    } cases[] = {
        {"320", "320"}, {"050", "50"}, {"75%", "75%"}, {"99999", "9999"},
        {"", {}},       {"abc", {}},   {"12px", "12"}, {"0", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boxNumber(c.text), c.written) << c.text;
}

TEST(ObjectMarkup, QuotesAndTagEndsInValuesCannotBreakTheElement) {
    // The width and height are emptied so that no default sizes appear. A value that is not a
    // number, such as "1 2", gets quoted.
    ObjectFields fields = withClassId("a\"b");
    fields.standby = "5 > 4";
    fields.hspace = "1 2";
    fields.width = "";
    fields.height = "";
    EXPECT_EQ(buildObjectTag(fields),
              "<OBJECT CLASSID=\"a&quot;b\" STANDBY=\"5 &gt; 4\" HSPACE=\"1 2\">");
    // In a parameter value, quotes become &quot; and ">" becomes &gt;, while "<" stays as typed.
    EXPECT_EQ(buildParam("say", "\"hi\" <b>"),
              "<PARAM NAME=\"say\" VALUE=\"&quot;hi&quot; <b&gt;\">");
    // Written so, the element reads back as one tag and one parameter.
    const std::string element =
        buildObjectTag(fields) + "\r\n" + paramLines({buildParam("say", "a>b")}) + "</OBJECT>\r\n";
    // Reading the element back turns the references into the typed characters again, so standby
    // reads as "5 > 4".
    const ObjectFields back = readObject(element);
    EXPECT_EQ(back.standby, "5 > 4") << "read back as typed";
    ASSERT_EQ(back.params.size(), 1u);
    EXPECT_EQ(readParam(back.params[0]).value, "a>b");
}

TEST(ObjectMarkup, ReadsACapturedElement) {
    // The captured element mixes letter case, quoted and unquoted values, a line break inside the
    // tag, and the bare flags notab and declare.
    const ObjectFields fields = readObject(
        "<object classid=\"clsid:AB-12\" codetype=application/x-oleobject type=\"video/x-msvideo\""
        "\r\n standby=\"Loading, please wait\" name=player data=\"my film.avi\" align=ABSMIDDLE"
        " width=100 hspace=5 notab tabindex=2 declare>\r\n"
        "<param name=autostart value=true>\r\n  <PARAM NAME=\"loop\" VALUE=\"2\">\r\n"
        "</object>");
    EXPECT_EQ(fields.classId, "clsid:AB-12");
    EXPECT_EQ(fields.codeType, "application/x-oleobject");
    EXPECT_EQ(fields.mediaType, "video/x-msvideo"); // not taken from CODETYPE
    EXPECT_EQ(fields.standby, "Loading, please wait");
    EXPECT_EQ(fields.name, "player");
    EXPECT_EQ(fields.data, "my film.avi"); // quoted: kept whole, space and all
    // ABSMIDDLE reads as align index 6.
    EXPECT_EQ(fields.align, 6);
    EXPECT_EQ(fields.width, "100");
    EXPECT_EQ(fields.height, ""); // absent: no default
    EXPECT_EQ(fields.border, "");
    EXPECT_EQ(fields.hspace, "5");
    EXPECT_EQ(fields.tabIndex, "2");
    EXPECT_TRUE(fields.noTab);
    EXPECT_TRUE(fields.declare);
    EXPECT_EQ(fields.params, (std::vector<std::string>{"<param name=autostart value=true>",
                                                       "<PARAM NAME=\"loop\" VALUE=\"2\">"}));
    // buildObject returns four pieces: the start tag in its upper-case, quoted form, a line break,
    // the captured parameters each indented two spaces and ended with CRLF, and the end tag. With
    // no height captured, only WIDTH=100 is written.
    EXPECT_EQ(buildObject(fields),
              (std::vector<std::string>{
                  "<OBJECT CODETYPE=\"application/x-oleobject\" TYPE=\"video/x-msvideo\" "
                  "CLASSID=\"clsid:AB-12\" STANDBY=\"Loading, please wait\" NAME=\"player\" "
                  "DATA=\"my film.avi\" ALIGN=absmiddle WIDTH=100 HSPACE=5 NOTAB DECLARE>",
                  "\r\n",
                  "  <param name=autostart value=true>\r\n  <PARAM NAME=\"loop\" VALUE=\"2\">\r\n",
                  "</OBJECT>\r\n"}));
}

TEST(ObjectMarkup, AlignmentKeywords) {
    struct Case {
        // Keywords are matched without regard to case. An empty value gives index 3, and an
        // unknown word such as center leaves the current index as it was.
        const char* value;
        int current;
        int index;
    } cases[] = {
        {"bottom", 3, 0}, {"Middle", 3, 1},  {"TOP", 3, 2},       {"left", 0, 3},
        {"right", 3, 4},  {"texttop", 3, 5}, {"absbottom", 3, 7}, {"baseline", 3, 8},
        {"", 5, 3},       {"center", 5, 5}, // not a keyword: the choice stays
    };
    for (const Case& c : cases) {
        ObjectFields current;
        current.align = c.current;
        const std::string element =
            std::string("<OBJECT ALIGN=") + c.value + " CLASSID=x></OBJECT>";
        // The fields passed as the second argument supply the alignment that an unrecognised
        // keyword keeps.
        EXPECT_EQ(readObject(element, current).align, c.index) << c.value;
    }
    // Left alignment and index 9, which is out of range, both give no keyword.
    EXPECT_EQ(alignmentKeyword(kAlignToTheLeft), "");
    EXPECT_EQ(alignmentKeyword(4), "right");
    EXPECT_EQ(alignmentKeyword(9), "");
}

TEST(ObjectMarkup, ParameterItems) {
    // buildParam quotes both the name and the value.
    EXPECT_EQ(buildParam("bg", "FFFFFF"), "<PARAM NAME=\"bg\" VALUE=\"FFFFFF\">");
    struct Case {
        const char* item;
        const char* name;
        const char* value;
    } cases[] = {
        {"<PARAM NAME=\"bg\" VALUE=\"FF FF\">", "bg", "FF FF"},
        {"<param name=x value=y>", "x", "y"}, // unquoted: up to the tag's end
        {"<PARAM NAME=\"my name\" VALUE=\"\">", "my name", ""},
        {"<PARAM VALUE=\"v\" NAME=n>", "n", "v"},
        {"<PARAM>", "", ""},
    };
    for (const Case& c : cases) {
        // Either attribute order works, quoted values may hold spaces, unquoted ones run to the
        // tag's end, and missing attributes read as empty strings.
        const ParamParts parts = readParam(c.item);
        EXPECT_EQ(parts.name, c.name) << c.item;
        EXPECT_EQ(parts.value, c.value) << c.item;
    }
    // Stretches from "<PARAM" to the next ">"; an unfinished one ends the list.
    EXPECT_EQ(readParams("<OBJECT><PARAM A><param\r\nB>text<PARAM C"),
              (std::vector<std::string>{"<PARAM A>", "<param\r\nB>"}));
    // An element with no PARAM items gives an empty list.
    EXPECT_EQ(readParams("<OBJECT></OBJECT>"), std::vector<std::string>{});
    EXPECT_EQ(paramLines({}), "");
    // An empty list gives no text at all. Otherwise each item is indented two spaces and ended
    // with CRLF.
    EXPECT_EQ(paramLines({"<PARAM A>", "<PARAM B>"}), "  <PARAM A>\r\n  <PARAM B>\r\n");
}

// When given the captured text, buildObject writes the owned attributes first and then the
// attributes it doesn't model, in their captured order and spelling. Owned flags and names that
// were cleared vanish from the tag.
TEST(ObjectMarkup, ReEditingKeepsTheStartTagAttributesTheDialogDoesNotOwn) {
    struct Case {
        const char* captured;
        void (*edit)(ObjectFields&);
        std::vector<std::string> written;
    } cases[] = {
        {"<object classid=\"clsid:1\" id=player style=\"float:left\" notab>\r\n"
         "<PARAM NAME=\"a\" VALUE=\"1\">\r\n</object>",
         [](ObjectFields& f) { f.noTab = false; },
         {"<OBJECT CLASSID=\"clsid:1\" id=player style=\"float:left\">", "\r\n",
          "  <PARAM NAME=\"a\" VALUE=\"1\">\r\n", "</OBJECT>\r\n"}},
        {"<OBJECT data-k='v' NAME=old Declare class=x WIDTH=10></OBJECT>",
         [](ObjectFields& f) {
             // Clearing the name and declare removes NAME=old and Declare. WIDTH=10 stays and no
             // default height is added, because the height was read as absent.
             f.name.clear();
             f.declare = false;
         },
         {"<OBJECT WIDTH=10 data-k='v' class=x>", "\r\n", "</OBJECT>\r\n"}},
    };
    for (const Case& c : cases) {
        ObjectFields fields = readObject(c.captured);
        c.edit(fields);
        // The captured text is passed again so that its foreign attributes carry over.
        EXPECT_EQ(buildObject(fields, c.captured), c.written) << c.captured;
    }
}
