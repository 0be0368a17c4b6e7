#pragma once
// The embedded object a dialog edits (an OBJECT element with its PARAM tags): its fields, read
// back from a captured element and written as one; and the parameter list that the object and
// applet dialogs share, one PARAM tag per item.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// The alignment list of the object and applet dialogs: 0 bottom, 1 middle, 2 top, 3 to the left
// (written as no ALIGN at all), 4 right, 5 texttop, 6 absmiddle, 7 absbottom, 8 baseline.
constexpr int kAlignmentCount = 9;
constexpr int kAlignToTheLeft = 3;
// The keyword written for an index; empty for "to the left" and for indexes out of the list.
std::string_view alignmentKeyword(int index);
// The index of an ALIGN value (any letter case; empty means to the left); nothing for a value
// that is not one of the keywords, which leaves the dialog's choice as it was.
std::optional<int> alignmentIndex(std::string_view value);

// A value the dialogs write in quotes, read back from tag: one written in quotes is read through
// its closing quote, spaces and all, so that re-editing keeps it whole; an unquoted one ends at a
// blank. name is given in upper case with its "=".
std::string readQuotable(std::string_view name, std::string_view tag);

// The number a size box stands for: its leading digits (at most 9999), with a "%" that directly
// follows them kept; nothing when the text does not start with a digit.
std::optional<std::string> boxNumber(std::string_view text);

// A value written bare (WIDTH=320) unless it holds what would end or break the attribute.
std::string bareOrQuoted(std::string_view value);

// Where an embedded object or applet stands, as its dialog's boxes hold it.
struct Placement {
    int align;
    const std::string& width;
    const std::string& height;
    const std::string& hspace;
    const std::string& vspace;
};

// " ALIGN=", " WIDTH=", " HEIGHT=", " HSPACE=" and " VSPACE=", each only when it is set.
std::string placementAttributes(const Placement& placement);

// Parameter list items ----------------------------------------------------------------------

// <PARAM NAME="name" VALUE="value">
std::string buildParam(std::string_view name, std::string_view value);

struct ParamParts {
    std::string name;
    std::string value;
};
// The name and value of an item, as the input box shows them: a quoted one up to its closing
// quote, an unquoted one up to a blank or the tag's end.
ParamParts readParam(std::string_view item);

// Every "<PARAM" ... ">" stretch of an element, exactly as written, in order.
std::vector<std::string> readParams(std::string_view element);

// The list as it goes between the start tag and the closing tag: each item after two spaces and
// followed by a line end; empty for an empty list.
std::string paramLines(const std::vector<std::string>& params);

// The object ----------------------------------------------------------------------------------

struct ObjectFields {
    std::string codeBase;
    std::string mediaType;
    std::string classId;
    std::string standby;
    std::string name;
    std::string codeType;
    std::string data;
    std::string width = "320";
    std::string height = "240";
    std::string hspace;
    std::string vspace;
    std::string border = "0";
    std::string tabIndex;
    int align = kAlignToTheLeft;
    bool noTab = false;
    bool declare = false;
    std::vector<std::string> params;
};

// The fields of a captured OBJECT element (from "<OBJECT" through "</OBJECT>"). What the start
// tag does not say is empty; an ALIGN value that is not a keyword keeps current's alignment.
ObjectFields readObject(std::string_view element, const ObjectFields& current = {});

// <OBJECT CODEBASE="..." ... CLASSID="..." ... WIDTH=320 HEIGHT=240>. Re-editing the captured
// element keeps the attributes of its start tag that the dialog does not own, after these.
std::string buildObjectTag(const ObjectFields& fields, std::string_view captured = {});

// What OK writes, piece by piece: the start tag, a line end, the parameter lines (only when
// there are parameters) and "</OBJECT>" with a line end.
std::vector<std::string> buildObject(const ObjectFields& fields, std::string_view captured = {});

} // namespace dialogs
