/*
 * Covers the form markup module. buildFormTag and readForm handle the FORM tag; buildField,
 * readField and fieldProblem handle each field kind; inputGroupLength measures runs of check boxes
 * or radio buttons; caretInsideForm places the caret; and FieldItemList edits item lists. The
 * build and read sides are checked as a round trip, so text read from a page must rebuild into the
 * same text.
 */
#include "dialogs/FormMarkup.h"

#include <gtest/gtest.h>

using namespace dialogs;

namespace {

// Concatenates buildField's pieces so they can be compared with one captured element.
std::string joined(const std::vector<std::string>& pieces) {
    std::string text;
    for (const std::string& piece : pieces)
        text += piece;
    return text;
}

// A field of the given kind and name with its items; everything else keeps FieldFields' defaults.
FieldFields field(FieldKind kind, const char* name, std::vector<FieldItem> items = {}) {
    FieldFields fields;
    fields.kind = kind;
    fields.name = name;
    fields.items = std::move(items);
    return fields;
}

} // namespace

TEST(FormMarkup, FormStartTag) {
    FormFields all;
    all.name = "order";
    all.action = "/cgi-bin/order";
    all.encoding = FormEncoding::Text;
    all.target = "_blank";
    all.onSubmit = "a()";
    all.onReset = "b()";
    // Attributes come out in a fixed order: NAME, ACTION, METHOD, ENCTYPE, TARGET, then the two
    // handlers.
    EXPECT_EQ(buildFormTag(all),
              "<FORM NAME=\"order\" ACTION=\"/cgi-bin/order\" METHOD=POST ENCTYPE=\"text/plain\" "
              "TARGET=\"_blank\" onSubmit=\"a()\" onReset=\"b()\">");

    FormFields noAction = all; // method, encoding and target only go with an action
    noAction.action.clear();
    EXPECT_EQ(buildFormTag(noAction), "<FORM NAME=\"order\" onSubmit=\"a()\" onReset=\"b()\">");

    FormFields get;
    get.action = "go \"now\"";
    get.method = SendMethod::Get;
    get.encoding = FormEncoding::Mime;
    get.name = "Pr\xE9nom client";
    // In the name the blank is dropped and the accented byte is written as a plain e, giving
    // "Prenomclient". Quotes in the action are escaped, Mime writes the urlencoded type, and Get
    // writes METHOD=GET.
    EXPECT_EQ(buildFormTag(get),
              "<FORM NAME=\"Prenomclient\" ACTION=\"go &quot;now&quot;\" METHOD=GET "
              "ENCTYPE=\"application/x-www-form-urlencoded\">");
    // Default fields give a bare FORM, since there is no action to carry a method.
    EXPECT_EQ(buildFormTag(FormFields{}), "<FORM>");
}

TEST(FormMarkup, CapturedFormTagReadsBack) {
    // Names are matched without regard to case and unquoted values end at a blank. The tag may run
    // over a line break, and text after ">" is ignored. With no METHOD the method reads as Post.
    const FormFields read =
        readForm("<form name=order action=\"/cgi bin\" method=get\r\n"
                 "enctype=\"text/plain\" target=_top onsubmit=\"return v()\">x");
    EXPECT_EQ(read.name, "order");
    EXPECT_EQ(read.action, "/cgi bin");
    EXPECT_EQ(read.method, SendMethod::Get);
    EXPECT_EQ(read.encoding, FormEncoding::Text);
    EXPECT_EQ(read.target, "_top");
    EXPECT_EQ(read.onSubmit, "return v()");
    EXPECT_EQ(readForm("<FORM>").method, SendMethod::Post);
}

TEST(FormMarkup, EachFieldKindWithEveryOption) {
    FieldFields checks = field(FieldKind::CheckBoxes, "sizes", {{"S", true}, {"M", false}});
    checks.lineBreaks = true;
    checks.onClick = "f()";
    FieldFields radios = field(FieldKind::RadioButtons, "pay", {{"Card \"x\"", true}});
    FieldFields list = field(FieldKind::ListBox, "n", {{"a", false}, {"b", false}});
    list.lines = "2";
    list.multiple = true;
    list.onChange = "c()";
    FieldFields listNoLines = field(FieldKind::ListBox, "n", {{"a", false}});
    // Lines that are not a number give SIZE=1.
    listNoLines.lines = "x";
    FieldFields combo = field(FieldKind::ComboBox, "n", {{"a", false}, {"b", false}});
    combo.onFocus = "a()";
    combo.onBlur = "b()";
    // Without columns, rows or sizes set, a text area writes COLS=40 ROWS=2 and a text input
    // writes SIZE=40 MAXLENGTH=40. The initial text is followed by an empty line before the end
    // tag.
    FieldFields area = field(FieldKind::TextArea, "n");
    area.cutOff = LineCutOff::Virtual;
    area.initialText = "one\r\ntwo";
    area.onSelect = "a()";
    FieldFields text = field(FieldKind::Text, "n");
    text.value = "v";
    text.onChange = "d()";
    FieldFields password = field(FieldKind::Text, "p");
    password.password = true;
    password.displayed = 8;
    password.authorized = 12;
    // Buttons and hidden entries with an empty name write no NAME at all.
    FieldFields submit = field(FieldKind::Button, "");
    submit.button = ButtonType::Submit;
    submit.value = "Send";
    submit.onClick = "f()";
    FieldFields hidden = field(FieldKind::Hidden, "");
    hidden.value = "v";

    // Pieces differ by kind. Check boxes, radio buttons and list boxes give each line and its CRLF
    // as separate pieces, while combo boxes, text areas and single inputs carry the CRLF inside.
    // Values are escaped but the caption after the box stays raw, and <BR> comes only with
    // lineBreaks.
    struct Case {
        const char* row;
        FieldFields fields;
        std::vector<std::string> pieces;
    } cases[] = {
        {"check boxes",
         checks,
         {"<INPUT TYPE=\"checkbox\" NAME=\"sizes\" VALUE=\"S\" CHECKED onClick=\"f()\"> S<BR>",
          "\r\n", "<INPUT TYPE=\"checkbox\" NAME=\"sizes\" VALUE=\"M\" onClick=\"f()\"> M<BR>",
          "\r\n"}},
        {"radio buttons",
         radios,
         {"<INPUT TYPE=\"radio\" NAME=\"pay\" VALUE=\"Card &quot;x&quot;\" CHECKED> Card \"x\"",
          "\r\n"}},
        {"list box",
         list,
         {"<SELECT NAME=\"n\" SIZE=2 MULTIPLE onChange=\"c()\">", "\r\n",
          "  <OPTION VALUE=\"a\"> a", "\r\n", "  <OPTION VALUE=\"b\"> b", "\r\n", "</SELECT>\r\n"}},
        {"list box lines not a number",
         listNoLines,
         {"<SELECT NAME=\"n\" SIZE=1>", "\r\n", "  <OPTION VALUE=\"a\"> a", "\r\n",
          "</SELECT>\r\n"}},
        {"combo box",
         combo,
         {"<SELECT NAME=\"n\" onFocus=\"a()\" onBlur=\"b()\">\r\n", "  <OPTION VALUE=\"a\"> a\r\n",
          "  <OPTION VALUE=\"b\"> b\r\n", "</SELECT>\r\n"}},
        {"text area",
         area,
         {"<TEXTAREA NAME=\"n\" COLS=40 ROWS=2 WRAP=virtual onSelect=\"a()\">\r\none\r\ntwo\r\n"
          "\r\n</TEXTAREA>\r\n"}},
        {"text",
         text,
         {"<INPUT TYPE=\"text\" NAME=\"n\" SIZE=40 MAXLENGTH=40 VALUE=\"v\" "
          "onChange=\"d()\">\r\n"}},
        {"password", password, {"<INPUT TYPE=\"password\" NAME=\"p\" SIZE=8 MAXLENGTH=12>\r\n"}},
        {"submit button", submit, {"<INPUT TYPE=\"submit\" VALUE=\"Send\" onClick=\"f()\">\r\n"}},
        {"hidden entry without a name", hidden, {"<INPUT TYPE=\"hidden\" VALUE=\"v\">\r\n"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buildField(c.fields), c.pieces) << c.row;
}

// fieldProblem returns the number of the message to show, or 0 when nothing is missing. It gives
// 25 for a name that is empty or has nothing left once cleaned, and 76 for missing items, button
// text or hidden value.
TEST(FormMarkup, ValidationRefusesWhatEachPageNeeds) {
    FieldFields button = field(FieldKind::Button, "");
    FieldFields hidden = field(FieldKind::Hidden, "n");
    FieldFields namedOnlyInPunctuation = field(FieldKind::Text, "!?");
    struct Case {
        const char* row;
        FieldFields fields;
        int problem;
    } cases[] = {
        {"check boxes without a name", field(FieldKind::CheckBoxes, "", {{"S", false}}), 25},
        {"radio buttons without items", field(FieldKind::RadioButtons, "pay"), 76},
        {"list box without entries", field(FieldKind::ListBox, "n"), 76},
        {"combo box complete", field(FieldKind::ComboBox, "n", {{"a", false}}), 0},
        {"text area without a name", field(FieldKind::TextArea, ""), 25},
        {"a name with nothing to keep", namedOnlyInPunctuation, 25},
        {"button without text", button, 76},
        {"hidden entry without value", hidden, 76},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fieldProblem(c.fields), c.problem) << c.row;
}

// Each written element must come back unchanged after readField and buildField. A check-box group
// is read as a whole, so both of its lines rebuild.
TEST(FormMarkup, CapturedFieldsReadBackIntoWhatRebuildsThem) {
    const char* written[] = {
        "<INPUT TYPE=\"checkbox\" NAME=\"sizes\" VALUE=\"S\" CHECKED onClick=\"f()\"> S<BR>\r\n"
        "<INPUT TYPE=\"checkbox\" NAME=\"sizes\" VALUE=\"M\" onClick=\"f()\"> M<BR>\r\n",
        "<SELECT NAME=\"n\" SIZE=2 MULTIPLE onChange=\"c()\">\r\n  <OPTION VALUE=\"a b\"> a b\r\n"
        "</SELECT>\r\n",
        "<SELECT NAME=\"n\" onFocus=\"a()\">\r\n  <OPTION VALUE=\"a\"> a\r\n</SELECT>\r\n",
        "<TEXTAREA NAME=\"n\" COLS=30 ROWS=5 WRAP=physical>\r\none\r\ntwo\r\n\r\n</TEXTAREA>\r\n",
        "<INPUT TYPE=\"password\" NAME=\"p\" SIZE=8 MAXLENGTH=12 VALUE=\"x y\">\r\n",
        "<INPUT TYPE=\"reset\" VALUE=\"Clear all\">\r\n",
        "<INPUT TYPE=\"hidden\" NAME=\"id\" VALUE=\"7\">\r\n",
        // A handler holding quotes or ">" keeps the tag whole.
        "<INPUT TYPE=\"button\" VALUE=\"Go\" onClick=\"alert(&quot;a&gt;b&quot;)\">\r\n",
    };
    for (const char* element : written)
        EXPECT_EQ(joined(buildField(readField(element))), element);
    // &quot; and &gt; in a handler are decoded on reading and encoded again on writing.
    EXPECT_EQ(readField(written[7]).onClick, "alert(\"a>b\")");

    // A SELECT with no SIZE reads as a combo box, and options without VALUE take their text as
    // caption. An INPUT without TYPE reads as text.
    const FieldFields handWritten = readField("<select name=s><option>One<option>Two</select>");
    EXPECT_EQ(handWritten.kind, FieldKind::ComboBox);
    EXPECT_EQ(handWritten.items, (std::vector<FieldItem>{{"One", false}, {"Two", false}}));
    EXPECT_EQ(readField("<input name=q>").kind, FieldKind::Text);
}

// inputGroupLength returns how many characters the run of check-box or radio lines at the start of
// the text takes, each line end included. Lines keep counting while their type and name match,
// regardless of case, quotes and leading blanks. The result is 0 when the first line is not such
// an input.
TEST(FormMarkup, CheckBoxGroupRunsOverLinesOfTheSameTypeAndName) {
    const std::string group = "<input type=radio name=p value=a> a<BR>\r\n"
                              "  <INPUT TYPE=\"radio\" NAME=\"p\" VALUE=\"b\"> b\r\n";
    struct Case {
        const char* row;
        std::string text;
        std::size_t length;
    } cases[] = {
        {"group then text", group + "after", group.size()},
        {"other name ends it", group + "<INPUT TYPE=radio NAME=q>\r\n", group.size()},
        {"group at the end without a line end", group.substr(0, group.size() - 2),
         group.size() - 2},
        {"not a check box", "<INPUT TYPE=text NAME=p>\r\n", 0},
        {"not an input", "<P>", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(inputGroupLength(c.text), c.length) << c.row;
}

// A caret is inside when a FORM start tag comes before it with no end tag in between and an end
// tag follows; a form that never ends counts as outside. In "<FORM></FORM><FORM>x</FORM>", offset
// 19 sits just after the second start tag, which spans 13 to 18. In the last text, offset 13 falls
// on the blank after the first end tag.
TEST(FormMarkup, CaretInsideForm) {
    const std::string page = "<P>a</P>\r\n<form action=x>\r\nin\r\n</FORM>\r\nout <FORM>in2";
    struct Case {
        const char* row;
        std::string text;
        int caret;
        bool inside;
    } cases[] = {
        {"no form at all", "<P>a</P>", 3, false},
        {"before the first form", page, 2, false},
        {"inside", page, static_cast<int>(page.find("in\r")), true},
        {"after the last end", page, static_cast<int>(page.find("out")), false},
        {"in a form with no end", page, static_cast<int>(page.size()), false},
        {"right after a start tag on the same line", "<FORM></FORM><FORM>x</FORM>", 19, true},
        {"between two forms on one line", "<FORM></FORM> <FORM></FORM>", 13, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(caretInsideForm(c.text, c.caret), c.inside) << c.row;
}

// FieldItemList takes a size limit and whether its items form one group in which only one may be
// checked. Ticking a box never changes the selection.
TEST(FormMarkup, ItemListAddsSelectsEditsErasesAndMoves) {
    FieldItemList radios(FieldItemList::kButtonLimit, true);
    ASSERT_TRUE(radios.add("a", true));
    ASSERT_TRUE(radios.add("b", false));
    radios.toggleChecked(1); // one group: checking b unchecks a
    EXPECT_EQ(radios.items(), (std::vector<FieldItem>{{"a", false}, {"b", true}}));
    EXPECT_EQ(radios.selected(), -1) << "the box does not select";

    // Moving takes the selection along, and canMove refuses a step past either end. Clicking the
    // selected caption deselects it, which is why select is called before erase.
    radios.clickCaption(1);
    EXPECT_EQ(radios.selected(), 1);
    EXPECT_FALSE(radios.canMove(1));
    radios.move(-1);
    EXPECT_EQ(radios.items(), (std::vector<FieldItem>{{"b", true}, {"a", false}}));
    EXPECT_EQ(radios.selected(), 0);
    EXPECT_FALSE(radios.canMove(-1));
    radios.setCaption(0, "B");
    radios.clickCaption(0);
    EXPECT_EQ(radios.selected(), -1) << "a second click deselects";
    radios.select(0);
    radios.erase();
    EXPECT_EQ(radios.items(), (std::vector<FieldItem>{{"a", false}}));

    // kButtonLimit caps the list at 40 items, and add reports a refusal by returning false.
    FieldItemList checks(FieldItemList::kButtonLimit, false);
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(checks.add(std::to_string(i), true));
    EXPECT_FALSE(checks.add("41st", false));
    EXPECT_EQ(checks.items().size(), 40u);

    // A limit of 0 sets no cap, as all fifty entries go in.
    FieldItemList entries(0, false);
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(entries.add("e", false));
}
