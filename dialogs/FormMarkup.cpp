/*
 * Writes form markup from the values in the form and field dialogs, and reads captured markup back
 * into those values. Builders return strings ending in CR LF, and some fields come out as several
 * pieces. Readers take the first start tag with startTag and look its attributes up there, finding
 * tags by case-insensitive searches. readTextArea strips the line ends buildTextArea adds, so text
 * survives a round trip. FieldItemList keeps the rows a field dialog shows, their checked states
 * and one selected row.
 */
#include "dialogs/FormMarkup.h"

#include "dialogs/AttributeReader.h"
#include "dialogs/ObjectMarkup.h"
#include "editor/LineEnds.h"
#include "markup/IdentifierText.h"
#include "markup/MarkupText.h"
#include "markup/QuotedValue.h"

#include <algorithm>

namespace dialogs {
namespace {

// StringTable message numbers that fieldProblem returns.
constexpr int kNoIdentifier = 25;
constexpr int kNoValue = 76;

// ASCII letters only; every other byte stays as it is.
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether upperText (ASCII, upper case) stands in text at pos, in any letter case.
bool startsAt(std::string_view text, std::size_t pos, std::string_view upperText) {
    // A match that would run past the end of text fails, with no read beyond it.
    if (pos + upperText.size() > text.size())
        return false;
    for (std::size_t i = 0; i < upperText.size(); ++i)
        if (upper(text[pos + i]) != upperText[i])
            return false;
    return true;
}

// Only positions holding '<' are tested, so upperText is expected to begin with '<'; "<INPUT"
// finds "<input" or "<Input".
std::size_t findFrom(std::string_view text, std::size_t from, std::string_view upperText) {
    for (std::size_t pos = text.find('<', from); pos != std::string_view::npos;
         pos = text.find('<', pos + 1))
        if (startsAt(text, pos, upperText))
            return pos;
    return std::string_view::npos;
}

// " NAME=\"value\"" for an identifier made from typed, nothing when none is left.
std::string identifierAttribute(std::string_view name, std::string_view typed) {
    const std::string identifier = markup::MakeIdentifier(typed);
    if (identifier.empty())
        return {};
    return " " + std::string(name) + "=\"" + identifier + "\"";
}

std::string quotedAttribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=" + markup::quotedValue(value);
}

// A handler written as typed would end its attribute at its first double quote; quoted, the
// browser reads back the script exactly as typed.
std::string handler(std::string_view event, std::string_view text) {
    return text.empty() ? std::string() : quotedAttribute(event, text);
}

// The start tag that opens element, its line ends and tabs read as spaces.
std::string startTag(std::string_view element) {
    // Takes everything up to and including the first '>', or all of element when there is none.
    // Turning line ends and tabs into spaces lets lookups that need a space before a name, such as
    // " NAME=", find attributes that begin a new line.
    const std::size_t close = element.find('>');
    std::string tag(
        element.substr(0, close == std::string_view::npos ? element.size() : close + 1));
    std::replace_if(
        tag.begin(), tag.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
    return tag;
}

std::string trimmedText(std::string_view text) {
    return std::string(markup::trimmed(text));
}

std::string lower(std::string_view text) {
    return markup::lowerCase1252(text);
}

// At most four digits keeps std::stoi in range; "0" passes.
bool isNumber(std::string_view text) {
    return !text.empty() && text.size() <= 4 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The end of the line that holds pos: the position of its CR or LF, or the text's end.
std::size_t lineEnd(std::string_view text, std::size_t pos) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    return end == std::string_view::npos ? text.size() : end;
}

// Steps over one CR, one LF or one CR LF pair. With neither, end comes back unchanged, and
// inputGroupLength relies on that to stop.
std::size_t afterLineEnd(std::string_view text, std::size_t end) {
    if (end < text.size() && text[end] == '\r')
        ++end;
    if (end < text.size() && text[end] == '\n')
        ++end;
    return end;
}

struct InputTag {
    std::string type; // lower case; "text" when absent
    std::string name;
};

InputTag inputTag(std::string_view element) {
    const std::string tag = startTag(element);
    std::string type = lower(readQuotable(" TYPE=", tag));
    return {type.empty() ? "text" : type, readQuotable(" NAME=", tag)};
}

// The caption is written twice, as the quoted VALUE and as the visible text after the tag,
// followed by "<BR>" when lineBreaks is set.
std::string buttonLine(const FieldFields& fields, const FieldItem& item, const char* type) {
    return "<INPUT TYPE=\"" + std::string(type) + "\"" + identifierAttribute("NAME", fields.name) +
           quotedAttribute("VALUE", item.caption) + (item.checked ? " CHECKED" : "") +
           handler("onClick", fields.onClick) + "> " + item.caption +
           (fields.lineBreaks ? "<BR>" : "");
}

std::string optionLine(const FieldItem& entry) {
    return "  <OPTION VALUE=" + markup::quotedValue(entry.caption) + "> " + entry.caption;
}

std::string changeHandlers(const FieldFields& fields) {
    return handler("onFocus", fields.onFocus) + handler("onBlur", fields.onBlur) +
           handler("onChange", fields.onChange);
}

// Each button's line and its CR LF are separate pieces.
std::vector<std::string> buildButtons(const FieldFields& fields, const char* type) {
    std::vector<std::string> pieces;
    for (const FieldItem& item : fields.items) {
        pieces.push_back(buttonLine(fields, item, type));
        pieces.emplace_back("\r\n");
    }
    return pieces;
}

std::vector<std::string> buildListBox(const FieldFields& fields) {
    // Uses the typed lines when they are one to four digits, e.g. "05" gives 5. Otherwise it uses
    // the entry count, so "" with three entries gives SIZE=3.
    const std::string size = isNumber(fields.lines) ? std::to_string(std::stoi(fields.lines))
                                                    : std::to_string(fields.items.size());
    // The list box writes its start tag and its line end as two pieces, while the combo box below
    // joins them in one.
    std::vector<std::string> pieces = {"<SELECT" + identifierAttribute("NAME", fields.name) +
                                           " SIZE=" + size + (fields.multiple ? " MULTIPLE" : "") +
                                           changeHandlers(fields) + ">",
                                       "\r\n"};
    for (const FieldItem& entry : fields.items) {
        pieces.push_back(optionLine(entry));
        pieces.emplace_back("\r\n");
    }
    pieces.emplace_back("</SELECT>\r\n");
    return pieces;
}

std::vector<std::string> buildComboBox(const FieldFields& fields) {
    std::vector<std::string> pieces = {"<SELECT" + identifierAttribute("NAME", fields.name) +
                                       changeHandlers(fields) + ">\r\n"};
    for (const FieldItem& entry : fields.items)
        pieces.push_back(optionLine(entry) + "\r\n");
    pieces.emplace_back("</SELECT>\r\n");
    return pieces;
}

std::string textHandlers(const FieldFields& fields) {
    return handler("onSelect", fields.onSelect) + changeHandlers(fields);
}

// COLS and ROWS are left out when 0. Each initial line ends with CR LF, and one more CR LF comes
// before the end tag. A text "a" becomes ">\r\na\r\n\r\n</TEXTAREA>\r\n", which readTextArea
// strips back to "a".
std::string buildTextArea(const FieldFields& fields) {
    std::string text = "<TEXTAREA" + identifierAttribute("NAME", fields.name);
    if (fields.columns != 0)
        text += " COLS=" + std::to_string(fields.columns);
    if (fields.rows != 0)
        text += " ROWS=" + std::to_string(fields.rows);
    if (fields.cutOff == LineCutOff::Virtual)
        text += " WRAP=virtual";
    else if (fields.cutOff == LineCutOff::Physical)
        text += " WRAP=physical";
    text += textHandlers(fields) + ">\r\n";
    for (const std::string_view line : splitLinesAnyEnd(fields.initialText))
        text.append(line).append("\r\n");
    return text + "\r\n</TEXTAREA>\r\n";
}

// SIZE and MAXLENGTH are left out when 0, and VALUE when empty.
std::string buildText(const FieldFields& fields) {
    std::string text = std::string("<INPUT TYPE=\"") + (fields.password ? "password" : "text") +
                       "\"" + identifierAttribute("NAME", fields.name);
    if (fields.displayed != 0)
        text += " SIZE=" + std::to_string(fields.displayed);
    if (fields.authorized != 0)
        text += " MAXLENGTH=" + std::to_string(fields.authorized);
    if (!fields.value.empty())
        text += quotedAttribute("VALUE", fields.value);
    return text + textHandlers(fields) + ">\r\n";
}

// No NAME is written for a button, and VALUE is written even when empty.
std::string buildButton(const FieldFields& fields) {
    const char* type = fields.button == ButtonType::Reset    ? "reset"
                       : fields.button == ButtonType::Submit ? "submit"
                                                             : "button";
    return "<INPUT TYPE=\"" + std::string(type) + "\"" + quotedAttribute("VALUE", fields.value) +
           handler("onClick", fields.onClick) + ">\r\n";
}

std::string buildHidden(const FieldFields& fields) {
    return "<INPUT TYPE=\"hidden\"" + identifierAttribute("NAME", fields.name) +
           quotedAttribute("VALUE", fields.value) + ">\r\n";
}

// Every kind reads all five handlers; buildField writes only those its kind uses.
void readHandlers(std::string_view tag, FieldFields& fields) {
    fields.onClick = readQuotable("ONCLICK=", tag);
    fields.onFocus = readQuotable("ONFOCUS=", tag);
    fields.onBlur = readQuotable("ONBLUR=", tag);
    fields.onChange = readQuotable("ONCHANGE=", tag);
    fields.onSelect = readQuotable("ONSELECT=", tag);
}

// A number below 1 gives absent, so COLS=0 reads as 40.
int numberOr(std::string_view name, std::string_view tag, int absent) {
    const int number = ReadAttrNumber(name, tag);
    return number < 1 ? absent : number;
}

// Each line of a check-box or radio group: its VALUE (or its caption) and CHECKED.
void readButtonGroup(std::string_view group, FieldFields& fields) {
    for (const std::string_view line : splitLinesAnyEnd(group)) {
        // Lines without an INPUT tag, blank ones among them, add no item.
        const std::size_t at = findFrom(line, 0, "<INPUT");
        if (at == std::string::npos)
            continue;
        const std::string tag = startTag(line.substr(at));
        std::string caption = trimmedText(line.substr(at + tag.size()));
        const std::string upperCaption = markup::upperCase1252(caption);
        // A "<BR>" in any line marks the whole group as line-broken and cuts that caption before
        // it.
        if (const std::size_t br = upperCaption.find("<BR>"); br != std::string::npos) {
            fields.lineBreaks = true;
            caption = trimmedText(std::string_view(caption).substr(0, br));
        }
        const std::string value = readQuotable(" VALUE=", tag);
        // VALUE wins over the caption, and CHECKED counts wherever it stands in the upper-cased
        // tag.
        fields.items.push_back({value.empty() ? caption : value,
                                markup::upperCase1252(tag).find(" CHECKED") != std::string::npos});
    }
}

void readSelect(std::string_view element, FieldFields& fields) {
    const std::string tag = startTag(element);
    const std::string upperTag = markup::upperCase1252(tag);
    // MULTIPLE anywhere in the tag counts. It or a SIZE= makes a list box; a SELECT with neither
    // is a combo box.
    fields.multiple = upperTag.find("MULTIPLE") != std::string::npos;
    fields.lines = ReadAttrValue("SIZE=", tag, false);
    fields.kind = fields.multiple || upperTag.find("SIZE=") != std::string::npos
                      ? FieldKind::ListBox
                      : FieldKind::ComboBox;
    // A missing SIZE reads as "3", the default list-box lines.
    if (fields.lines.empty())
        fields.lines = "3";
    for (std::size_t at = findFrom(element, 0, "<OPTION"); at != std::string_view::npos;
         at = findFrom(element, at + 1, "<OPTION")) {
        const std::string option = startTag(element.substr(at));
        const std::size_t textStart = at + option.size();
        // An option's text runs to the next '<' or to the line end, whichever comes first; npos
        // from the find loses to the line end in std::min.
        const std::size_t textEnd =
            std::min(element.find('<', textStart), lineEnd(element, textStart));
        const std::string text = trimmedText(element.substr(textStart, textEnd - textStart));
        const std::string value = readQuotable(" VALUE=", option);
        // VALUE is preferred to the text, and entries are never checked.
        fields.items.push_back({value.empty() ? text : value, false});
    }
}

void readTextArea(std::string_view element, FieldFields& fields) {
    const std::string tag = startTag(element);
    fields.kind = FieldKind::TextArea;
    // Missing or non-positive COLS and ROWS become 40 and 2, the dialog's defaults.
    fields.columns = numberOr("COLS=", tag, 40);
    fields.rows = numberOr("ROWS=", tag, 2);
    const std::string wrap = lower(ReadAttrValue("WRAP=", tag, false));
    // A WRAP other than virtual or physical, in any case, reads as Off.
    fields.cutOff = wrap == "virtual"    ? LineCutOff::Virtual
                    : wrap == "physical" ? LineCutOff::Physical
                                         : LineCutOff::Off;
    std::string_view text = element.substr(std::min(tag.size(), element.size()));
    // The text stops at the first "</TEXTAREA", in any case, or runs to the element's end.
    const std::size_t end = findFrom(text, 0, "</TEXTAREA");
    text = text.substr(0, end == std::string_view::npos ? text.size() : end);
    // The dialog writes a line end after the start tag and an empty line before the end tag.
    if (text.substr(0, 2) == "\r\n")
        text.remove_prefix(2);
    // The four-character ending is tested first so that the blank line and the last line end both
    // go: "a\r\n\r\n" leaves "a".
    if (text.size() >= 4 && text.substr(text.size() - 4) == "\r\n\r\n")
        text.remove_suffix(4);
    else if (text.size() >= 2 && text.substr(text.size() - 2) == "\r\n")
        text.remove_suffix(2);
    fields.initialText = std::string(text);
}

} // namespace

// METHOD, ENCTYPE and TARGET only follow an ACTION. With one, METHOD is always written and ENCTYPE
// only for Mime or Text; the handlers are written either way.
std::string buildFormTag(const FormFields& fields) {
    std::string tag = "<FORM" + identifierAttribute("NAME", fields.name);
    if (!fields.action.empty()) {
        tag += quotedAttribute("ACTION", fields.action);
        tag += fields.method == SendMethod::Post ? " METHOD=POST" : " METHOD=GET";
        if (fields.encoding == FormEncoding::Mime)
            tag += " ENCTYPE=\"application/x-www-form-urlencoded\"";
        else if (fields.encoding == FormEncoding::Text)
            tag += " ENCTYPE=\"text/plain\"";
        tag += identifierAttribute("TARGET", fields.target);
    }
    return tag + handler("onSubmit", fields.onSubmit) + handler("onReset", fields.onReset) + ">";
}

FormFields readForm(std::string_view element) {
    const std::string tag = startTag(element);
    FormFields fields;
    fields.name = readQuotable(" NAME=", tag);
    fields.action = readQuotable("ACTION=", tag);
    // Only GET, in any case, gives Get; a missing or other METHOD reads as Post.
    fields.method = markup::upperCase1252(ReadAttrValue("METHOD=", tag, false)) == "GET"
                        ? SendMethod::Get
                        : SendMethod::Post;
    const std::string encoding = lower(ReadAttrValue("ENCTYPE=", tag, false));
    // Encodings other than these two, compared in lower case, read as None.
    fields.encoding = encoding == "text/plain"                          ? FormEncoding::Text
                      : encoding == "application/x-www-form-urlencoded" ? FormEncoding::Mime
                                                                        : FormEncoding::None;
    fields.target = readQuotable("TARGET=", tag);
    fields.onSubmit = readQuotable("ONSUBMIT=", tag);
    fields.onReset = readQuotable("ONRESET=", tag);
    return fields;
}

const std::vector<std::string_view>& formAttributes() {
    static const std::vector<std::string_view> names = {"NAME",   "ACTION",   "METHOD", "ENCTYPE",
                                                        "TARGET", "onSubmit", "onReset"};
    return names;
}

// Groups and lists check the name before the items, so a nameless empty list reports
// kNoIdentifier. Buttons and hidden fields need only a value.
int fieldProblem(const FieldFields& fields) {
    const bool named = !markup::MakeIdentifier(fields.name).empty();
    switch (fields.kind) {
    case FieldKind::CheckBoxes:
    case FieldKind::RadioButtons:
    case FieldKind::ListBox:
    case FieldKind::ComboBox:
        if (!named)
            return kNoIdentifier;
        return fields.items.empty() ? kNoValue : 0;
    case FieldKind::TextArea:
    case FieldKind::Text:
        return named ? 0 : kNoIdentifier;
    case FieldKind::Button:
    case FieldKind::Hidden:
        return fields.value.empty() ? kNoValue : 0;
    }
    // Returns 0 for a kind outside the enum.
    return 0;
}

// Single-string kinds come back as one piece, groups and lists as several.
std::vector<std::string> buildField(const FieldFields& fields) {
    switch (fields.kind) {
    case FieldKind::CheckBoxes:
        return buildButtons(fields, "checkbox");
    case FieldKind::RadioButtons:
        return buildButtons(fields, "radio");
    case FieldKind::ListBox:
        return buildListBox(fields);
    case FieldKind::ComboBox:
        return buildComboBox(fields);
    case FieldKind::TextArea:
        return {buildTextArea(fields)};
    case FieldKind::Text:
        return {buildText(fields)};
    case FieldKind::Button:
        return {buildButton(fields)};
    case FieldKind::Hidden:
        return {buildHidden(fields)};
    }
    return {};
}

FieldFields readField(std::string_view element) {
    FieldFields fields;
    const std::string tag = startTag(element);
    // The name and handlers come from the first start tag before the kind is known.
    fields.name = readQuotable(" NAME=", tag);
    readHandlers(tag, fields);
    // SELECT and TEXTAREA are told apart by the element's start, before any TYPE is read.
    if (startsAt(element, 0, "<SELECT")) {
        readSelect(element, fields);
        return fields;
    }
    if (startsAt(element, 0, "<TEXTAREA")) {
        readTextArea(element, fields);
        return fields;
    }
    const std::string type = inputTag(element).type;
    if (type == "checkbox" || type == "radio") {
        fields.kind = type == "checkbox" ? FieldKind::CheckBoxes : FieldKind::RadioButtons;
        readButtonGroup(element, fields);
    } else if (type == "button" || type == "reset" || type == "submit") {
        fields.kind = FieldKind::Button;
        fields.button = type == "reset"    ? ButtonType::Reset
                        : type == "submit" ? ButtonType::Submit
                                           : ButtonType::Button;
        fields.value = readQuotable(" VALUE=", tag);
    } else if (type == "hidden") {
        fields.kind = FieldKind::Hidden;
        fields.value = readQuotable(" VALUE=", tag);
    } else {
        // Any other type, a missing TYPE included, reads as a text field, and only "password" sets
        // password.
        fields.kind = FieldKind::Text;
        fields.password = type == "password";
        // Missing or non-positive SIZE and MAXLENGTH become 40.
        fields.displayed = numberOr(" SIZE=", tag, 40);
        fields.authorized = numberOr("MAXLENGTH=", tag, 40);
        fields.value = readQuotable(" VALUE=", tag);
    }
    return fields;
}

bool isFieldElement(std::string_view element) {
    if (startsAt(element, 0, "<SELECT") || startsAt(element, 0, "<TEXTAREA"))
        return true;
    if (!startsAt(element, 0, "<INPUT"))
        return false;
    // These are the types buildField writes.
    static const std::string_view types[] = {"text",   "password", "checkbox", "radio",
                                             "button", "reset",    "submit",   "hidden"};
    const std::string type = inputTag(element).type;
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

std::vector<std::string> groupInputs(std::string_view group) {
    std::vector<std::string> tags;
    for (std::size_t at = findFrom(group, 0, "<INPUT"); at != std::string_view::npos;
         at = findFrom(group, at + 1, "<INPUT"))
        tags.push_back(startTag(group.substr(at)));
    return tags;
}

std::vector<std::string_view> fieldAttributes(FieldKind kind) {
    switch (kind) {
    case FieldKind::CheckBoxes:
    case FieldKind::RadioButtons:
        return {"TYPE", "NAME", "VALUE", "CHECKED", "onClick"};
    case FieldKind::ListBox:
    case FieldKind::ComboBox:
        return {"NAME", "SIZE", "MULTIPLE", "onFocus", "onBlur", "onChange"};
    case FieldKind::TextArea:
        return {"NAME", "COLS", "ROWS", "WRAP", "onSelect", "onFocus", "onBlur", "onChange"};
    case FieldKind::Text:
        return {"TYPE",     "NAME",    "SIZE",   "MAXLENGTH", "VALUE",
                "onSelect", "onFocus", "onBlur", "onChange"};
    case FieldKind::Button:
        return {"TYPE", "NAME", "VALUE", "onClick"};
    case FieldKind::Hidden:
        return {"TYPE", "NAME", "VALUE"};
    }
    return {};
}

std::size_t inputGroupLength(std::string_view text) {
    // Only a check-box or radio INPUT at the very start of text begins a group.
    if (!startsAt(text, 0, "<INPUT"))
        return 0;
    const InputTag first = inputTag(text);
    if (first.type != "checkbox" && first.type != "radio")
        return 0;
    std::size_t end = lineEnd(text, 0);
    // Each pass takes the next line. At the text's end afterLineEnd leaves end unchanged, so next
    // is not past it and the loop stops.
    for (std::size_t next = afterLineEnd(text, end); next < text.size() && next > end;
         next = afterLineEnd(text, end)) {
        // Leading spaces and tabs are allowed; a blank line holds no INPUT and ends the group.
        const std::size_t tagStart = text.find_first_not_of(" \t", next);
        if (tagStart == std::string_view::npos || !startsAt(text, tagStart, "<INPUT"))
            break;
        const InputTag item = inputTag(text.substr(tagStart));
        // Both the type and the exact NAME, letter case included, must match the first line's.
        if (item.type != first.type || item.name != first.name)
            break;
        end = lineEnd(text, tagStart);
    }
    // Three radio lines named "size" followed by a text line give a length that ends after the
    // third line's line end.
    return afterLineEnd(text, end);
}

bool caretInsideForm(std::string_view text, int caret) {
    // A negative caret counts as 0, and one beyond the text counts as its end.
    const std::size_t at = std::min(static_cast<std::size_t>(std::max(caret, 0)), text.size());
    // The latest form boundary that starts before the caret decides whether a form is open.
    bool open = false;
    // Scans back from the character before the caret. A "</FORM" found first means the last form
    // closed; a "<FORM" found first means one is open.
    for (std::size_t pos = at; pos-- > 0;) {
        if (text[pos] != '<')
            continue;
        if (startsAt(text, pos, "</FORM"))
            break;
        if (startsAt(text, pos, "<FORM")) {
            open = true;
            break;
        }
    }
    // An open form also needs a "</FORM>" at or after the caret. In "<FORM>ab</FORM>", caret 7
    // gives true and caret 0 gives false.
    return open && findFrom(text, at, "</FORM>") != std::string_view::npos;
}

bool FieldItemList::add(std::string caption, bool checked) {
    // A limit of 0 never fills, and duplicate captions are allowed.
    if (m_limit != 0 && m_items.size() >= m_limit)
        return false;
    // In an exclusive list, adding a checked item unchecks the rest, so at most one stays checked.
    if (checked && m_exclusive)
        for (FieldItem& item : m_items)
            item.checked = false;
    m_items.push_back({std::move(caption), checked});
    return true;
}

void FieldItemList::clickCaption(int row) {
    if (valid(row))
        m_selected = m_selected == row ? -1 : row;
}

void FieldItemList::select(int row) {
    m_selected = valid(row) ? row : -1;
}

void FieldItemList::toggleChecked(int row) {
    if (!valid(row))
        return;
    FieldItem& item = m_items[static_cast<std::size_t>(row)];
    const bool checked = !item.checked;
    // Checking clears the others in an exclusive list; unchecking can leave none checked.
    if (checked && m_exclusive)
        for (FieldItem& other : m_items)
            other.checked = false;
    item.checked = checked;
}

void FieldItemList::setCaption(int row, std::string caption) {
    if (valid(row))
        m_items[static_cast<std::size_t>(row)].caption = std::move(caption);
}

void FieldItemList::erase() {
    // Nothing is erased without a selection, and afterwards no row is selected.
    if (!valid(m_selected))
        return;
    m_items.erase(m_items.begin() + m_selected);
    m_selected = -1;
}

bool FieldItemList::canMove(int step) const {
    // Both the selected row and its target must exist, so row 0 cannot move by -1.
    return valid(m_selected) && valid(m_selected + step);
}

void FieldItemList::move(int step) {
    if (!canMove(step))
        return;
    std::swap(m_items[static_cast<std::size_t>(m_selected)],
              m_items[static_cast<std::size_t>(m_selected + step)]);
    m_selected += step;
}

void FieldItemList::setItems(std::vector<FieldItem> items) {
    m_items = std::move(items);
    // Raising the limit to the loaded count keeps every item, but later add calls then fail until
    // one is erased. Loaded items are not made exclusive.
    if (m_limit != 0 && m_items.size() > m_limit)
        m_limit = m_items.size(); // a captured group is shown whole
    m_selected = -1;
}

} // namespace dialogs
