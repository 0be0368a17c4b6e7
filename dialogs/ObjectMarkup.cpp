/*
 * Reads an OBJECT element's start tag and PARAM tags into ObjectFields and writes the fields back
 * as markup. readObject cuts the start tag off at its first ">" and fills each field through
 * readQuotable or ReadAttrValue, while readParams collects the PARAM tags from the whole element.
 * buildObject writes the start tag through buildObjectTag, then the lines from paramLines, then
 * the closing tag. One table serves alignment indexes and keywords in both directions, and size
 * boxes pass through boxNumber before they are written. Names are searched for in an upper-cased
 * copy, and the offsets found are used on the original text.
 */
#include "dialogs/ObjectMarkup.h"

#include "dialogs/AttributeReader.h"
#include "dialogs/KeptAttributes.h"
#include "markup/MarkupText.h"
#include "markup/QuotedValue.h"

#include <array>

namespace dialogs {
namespace {

// These are handed to WithKeptAttributes as the names this tag writes itself, so only the captured
// start tag's other attributes are carried over.
const std::vector<std::string_view> kObjectAttributes = {
    "CODEBASE", "CODETYPE", "TYPE",   "CLASSID", "STANDBY", "NAME",  "DATA",     "ALIGN",
    "WIDTH",    "HEIGHT",   "HSPACE", "VSPACE",  "BORDER",  "NOTAB", "TABINDEX", "DECLARE"};

// The order follows the dialog's alignment list, so an index reads and writes the same keyword.
// Entry 3, "left", is matched on reading but never written.
constexpr std::array<std::string_view, kAlignmentCount> kAlignments = {
    "bottom", "middle", "top", "left", "right", "texttop", "absmiddle", "absbottom", "baseline"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// An empty value writes nothing, so an unset field leaves no empty attribute behind.
void addQuoted(std::string& tag, std::string_view name, const std::string& value) {
    if (!value.empty())
        tag.append(" ").append(name).append("=").append(markup::quotedValue(value));
}

} // namespace

std::string readQuotable(std::string_view name, std::string_view tag) {
    // The upper-cased copy keeps the byte offsets of tag, so at also indexes tag itself. Only the
    // first match is used.
    const std::size_t at = markup::upperCase1252(tag).find(name);
    if (at == std::string::npos)
        return {};
    const std::size_t after = at + name.size();
    // The character right after the "=" decides how ReadAttrValue reads: NAME="a b" is read
    // through its closing quote as a b, while NAME=a b stops at the blank.
    const bool quotedValue = after < tag.size() && tag[after] == '"';
    return ReadAttrValue(name, tag, quotedValue);
}

std::string_view alignmentKeyword(int index) {
    // Index 3 gets the same empty result as an out-of-range index, which is how "to the left"
    // writes no ALIGN.
    if (index < 0 || index >= kAlignmentCount || index == kAlignToTheLeft)
        return {};
    return kAlignments[static_cast<std::size_t>(index)];
}

std::optional<int> alignmentIndex(std::string_view value) {
    if (value.empty())
        return kAlignToTheLeft;
    const std::string lower = markup::lowerCase1252(value);
    // Reading ALIGN=left or ALIGN=LEFT also lands on index 3, the same as having no ALIGN.
    for (std::size_t i = 0; i < kAlignments.size(); ++i)
        if (lower == kAlignments[i])
            return static_cast<int>(i);
    return std::nullopt;
}

std::optional<std::string> boxNumber(std::string_view text) {
    std::size_t digits = 0;
    while (digits < text.size() && isDigit(text[digits]))
        ++digits;
    if (digits == 0)
        return std::nullopt;
    long number = 0;
    // The loop stops once the number passes 9999, so a long run of digits cannot overflow:
    // "12345px" goes 1, 12, 123, 1234, 12345 and stops, and min gives 9999.
    for (std::size_t i = 0; i < digits && number <= 9999; ++i)
        number = number * 10 + (text[i] - '0');
    std::string result = std::to_string(std::min(number, 9999L));
    // Only a "%" directly after the digits counts, so "50%" gives "50%" and "50 %" gives "50".
    // Leading zeros drop: "007" gives "7".
    if (digits < text.size() && text[digits] == '%')
        result += '%';
    return result;
}

std::string buildParam(std::string_view name, std::string_view value) {
    return "<PARAM NAME=" + markup::quotedValue(name) + " VALUE=" + markup::quotedValue(value) +
           ">";
}

ParamParts readParam(std::string_view item) {
    return {readQuotable("NAME=", item), readQuotable("VALUE=", item)};
}

std::vector<std::string> readParams(std::string_view element) {
    std::vector<std::string> params;
    const std::string upper = markup::upperCase1252(element);
    // Offsets come from the upper-cased copy and are applied to element, so each item keeps its
    // original letter case. A "<PARAM" with no ">" after it ends the search and is not kept.
    std::size_t at = upper.find("<PARAM");
    while (at != std::string::npos) {
        const std::size_t end = upper.find('>', at);
        if (end == std::string::npos)
            break;
        params.emplace_back(element.substr(at, end + 1 - at));
        at = upper.find("<PARAM", end + 1);
    }
    return params;
}

std::string paramLines(const std::vector<std::string>& params) {
    std::string lines;
    for (const std::string& item : params)
        lines += "  " + item + "\r\n";
    return lines;
}

ObjectFields readObject(std::string_view element, const ObjectFields& current) {
    // Attributes are read only from the start tag, so a NAME= or VALUE= inside a PARAM tag in the
    // body is never taken for the object's own.
    const std::size_t close = element.find('>');
    const std::string_view tag =
        close == std::string_view::npos ? element : element.substr(0, close + 1);
    ObjectFields fields;
    fields.codeBase = readQuotable("CODEBASE=", tag);
    fields.classId = readQuotable("CLASSID=", tag);
    fields.mediaType = readQuotable(" TYPE=", tag); // the space keeps CODETYPE out
    // STANDBY is always read as a quoted value, whatever follows its "=".
    fields.standby = ReadAttrValue("STANDBY=", tag, true);
    fields.name = readQuotable("NAME=", tag);
    fields.codeType = readQuotable("CODETYPE=", tag);
    fields.data = readQuotable("DATA=", tag);
    // Sizes, spacing, border and tab index are read as unquoted values, which end at a blank.
    fields.width = ReadAttrValue("WIDTH=", tag, false);
    fields.height = ReadAttrValue("HEIGHT=", tag, false);
    fields.vspace = ReadAttrValue("VSPACE=", tag, false);
    fields.hspace = ReadAttrValue("HSPACE=", tag, false);
    fields.border = ReadAttrValue("BORDER=", tag, false);
    fields.tabIndex = ReadAttrValue("TABINDEX=", tag, false);
    const std::string upper = markup::upperCase1252(tag);
    // DECLARE and NOTAB are flags found anywhere in the upper-cased start tag.
    fields.declare = upper.find("DECLARE") != std::string::npos;
    fields.noTab = upper.find("NOTAB") != std::string::npos;
    // An unknown keyword such as ALIGN=center leaves current.align in place. An empty value gives
    // "to the left".
    fields.align = alignmentIndex(ReadAttrValue("ALIGN=", tag, false)).value_or(current.align);
    fields.params = readParams(element);
    return fields;
}

std::string bareOrQuoted(std::string_view value) {
    for (const char c : value)
        if (c == ' ' || c == '"' || c == '\'' || c == '<' || c == '>' || c == '=' ||
            static_cast<unsigned char>(c) < ' ')
            return markup::quotedValue(value);
    return std::string(value);
}

std::string placementAttributes(const Placement& placement) {
    std::string text;
    if (const std::string_view align = alignmentKeyword(placement.align); !align.empty())
        text.append(" ALIGN=").append(align);
    // Width and height pass through boxNumber: "320px" writes WIDTH=320 and "abc" writes nothing.
    // Spacing is written as typed and is quoted only when needed.
    if (const auto width = boxNumber(placement.width))
        text += " WIDTH=" + *width;
    if (const auto height = boxNumber(placement.height))
        text += " HEIGHT=" + *height;
    if (!placement.hspace.empty())
        text += " HSPACE=" + bareOrQuoted(placement.hspace);
    if (!placement.vspace.empty())
        text += " VSPACE=" + bareOrQuoted(placement.vspace);
    return text;
}

std::string buildObjectTag(const ObjectFields& fields, std::string_view captured) {
    std::string tag = "<OBJECT";
    addQuoted(tag, "CODEBASE", fields.codeBase);
    addQuoted(tag, "CODETYPE", fields.codeType);
    addQuoted(tag, "TYPE", fields.mediaType);
    addQuoted(tag, "CLASSID", fields.classId);
    addQuoted(tag, "STANDBY", fields.standby);
    addQuoted(tag, "NAME", fields.name);
    addQuoted(tag, "DATA", fields.data);
    tag += placementAttributes(
        {fields.align, fields.width, fields.height, fields.hspace, fields.vspace});
    const auto border = boxNumber(fields.border);
    // A border of 0, or one that is not a number, writes no BORDER; "2x" writes BORDER=2.
    if (border && *border != "0")
        tag += " BORDER=" + *border;
    // NOTAB takes precedence, so TABINDEX is written only when NOTAB is off.
    if (fields.noTab)
        tag += " NOTAB";
    else if (!fields.tabIndex.empty())
        tag += " TABINDEX=" + bareOrQuoted(fields.tabIndex);
    if (fields.declare)
        tag += " DECLARE";
    // The ">" is added before WithKeptAttributes, which places the captured start tag's other
    // attributes after these.
    return WithKeptAttributes(tag + ">", captured, kObjectAttributes);
}

std::vector<std::string> buildObject(const ObjectFields& fields, std::string_view captured) {
    std::vector<std::string> pieces = {buildObjectTag(fields, captured), "\r\n"};
    if (!fields.params.empty())
        pieces.push_back(paramLines(fields.params));
    pieces.emplace_back("</OBJECT>\r\n");
    return pieces;
}

} // namespace dialogs
