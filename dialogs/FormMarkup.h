#pragma once
// The forms a dialog writes: the FORM start tag, the eight kinds of form field with the pieces
// each is written in, the checks OK makes before writing a field, and the readers that bring a
// captured FORM tag or field back into its dialog.

#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// The FORM start tag -------------------------------------------------------------------------

enum class SendMethod { Get, Post };
enum class FormEncoding { None, Mime, Text };

struct FormFields {
    std::string name;
    std::string action;
    SendMethod method = SendMethod::Post;
    FormEncoding encoding = FormEncoding::None;
    std::string target;
    std::string onSubmit;
    std::string onReset;
};

// <FORM NAME="order" ACTION="/cgi-bin/order" METHOD=POST ENCTYPE="text/plain" TARGET="_blank"
// onSubmit="a()" onReset="b()">; method, encoding and target only go with an action.
std::string buildFormTag(const FormFields& fields);
// The fields of a captured FORM start tag.
FormFields readForm(std::string_view tag);
// The attribute names the form dialog writes, for keeping the others on re-editing.
const std::vector<std::string_view>& formAttributes();

// Form fields --------------------------------------------------------------------------------

enum class FieldKind {
    CheckBoxes,
    RadioButtons,
    ListBox,
    ComboBox,
    TextArea,
    Text,
    Button,
    Hidden
};
enum class LineCutOff { Off, Virtual, Physical };
enum class ButtonType { Button, Reset, Submit };

// A check box or radio button: its caption, also its VALUE, and whether it starts checked. List
// and combo box entries use the caption only.
struct FieldItem {
    std::string caption;
    bool checked = false;
    bool operator==(const FieldItem& other) const {
        return caption == other.caption && checked == other.checked;
    }
};

struct FieldFields {
    FieldKind kind = FieldKind::Text;
    std::string name;
    std::vector<FieldItem> items;
    bool lineBreaks = false; // check boxes, radio buttons: "<BR>" after each caption
    std::string lines = "3"; // list box: the lines displayed, as typed
    bool multiple = false;   // list box
    int columns = 40;        // text area
    int rows = 2;            // text area
    LineCutOff cutOff = LineCutOff::Off;
    std::string initialText; // text area, lines separated by CR LF
    bool password = false;   // text
    int displayed = 40;      // text: SIZE
    int authorized = 40;     // text: MAXLENGTH
    std::string value;       // text: the default value; button: its text; hidden: the value
    ButtonType button = ButtonType::Button;
    std::string onClick;
    std::string onFocus;
    std::string onBlur;
    std::string onChange;
    std::string onSelect;
};

// The StringTable number of the message that refuses the fields, or 0 when they can be written.
int fieldProblem(const FieldFields& fields);

// What OK writes, piece by piece, each going in after the one before as part of one undo step.
std::vector<std::string> buildField(const FieldFields& fields);

// The fields of a captured field element: one INPUT tag, a group of check-box or radio lines, a
// SELECT or a TEXTAREA element. kind tells a list box (a SIZE or MULTIPLE) from a combo box.
FieldFields readField(std::string_view element);
// Whether the field dialog edits element: a SELECT, a TEXTAREA, or an INPUT of a type it writes
// (not an image or a file field).
bool isFieldElement(std::string_view element);
// Each INPUT start tag of a check-box or radio-button group, in order.
std::vector<std::string> groupInputs(std::string_view group);
// The attribute names the field dialog writes for a kind, for keeping the others.
std::vector<std::string_view> fieldAttributes(FieldKind kind);

// The check-box or radio-button lines that stand at the start of text, from the first INPUT of
// that type to the end of the last consecutive line that holds another one of the same name,
// with that line's line end: the length of the group, or 0 when text does not start with one.
std::size_t inputGroupLength(std::string_view text);

// Whether a field written at caret stands inside a FORM element of text: a "<FORM" before the
// caret that no "</FORM" closes before it, and a "</FORM>" after it. Any letter case.
bool caretInsideForm(std::string_view text, int caret);

// The item lists of the field dialog ---------------------------------------------------------

// The check boxes, radio buttons or entries of one page, with the row the user selected. Radio
// buttons share one group, so at most one of them is checked.
class FieldItemList {
public:
    // limit: the most items the list takes, 0 for no limit.
    FieldItemList(std::size_t limit, bool exclusive) : m_limit(limit), m_exclusive(exclusive) {}

    static constexpr std::size_t kButtonLimit = 40;

    // Adds an item at the end; false, adding nothing, when the list is full.
    bool add(std::string caption, bool checked);
    // A click on an item's caption: selects it, or deselects it when it was selected.
    void clickCaption(int row);
    // A click on an item's box: toggles its checked state and leaves the selection alone.
    void toggleChecked(int row);
    void setCaption(int row, std::string caption);
    void erase();
    // Swaps the selected item with its neighbour (step -1 or 1); the selection follows it.
    void move(int step);

    bool canMove(int step) const;
    int selected() const { return m_selected; }
    void select(int row);
    const std::vector<FieldItem>& items() const { return m_items; }
    void setItems(std::vector<FieldItem> items);

private:
    bool valid(int row) const { return row >= 0 && row < static_cast<int>(m_items.size()); }

    std::size_t m_limit;
    bool m_exclusive;
    std::vector<FieldItem> m_items;
    int m_selected = -1;
};

} // namespace dialogs
