#pragma once
// Reading attribute values back from a tag's text, so that a tag dialog can show a tag it is
// re-editing. Each reader takes the attribute's name in upper case with its "=" ("WIDTH=", or
// " ALIGN=" with a space that keeps it from matching "VALIGN="), looks for its first occurrence
// in the upper-cased tag text, and copies values as they are written.

#include <string>
#include <string_view>

namespace dialogs {

// The number after the name (an opening double quote skipped): -1 when the name is absent, 0
// when no digit follows, else the digits that fit in an int ("50%" and "\"50\"" give 50).
int ReadAttrNumber(std::string_view name, std::string_view tag);

// Whether the value is a percentage: true when the name is absent (the dialogs' default), else
// whether a "%" comes before the value ends at a blank or at the tag's ">".
bool AttrIsPercent(std::string_view name, std::string_view tag);

// The value after the name without its opening double quote, up to a double quote or ">"; with
// spacesAllowed false also up to a space or line end. Empty when the name is absent. &quot; and
// &gt; read as the characters they stand for (see quotedValue).
std::string ReadAttrValue(std::string_view name, std::string_view tag, bool spacesAllowed);

// The keyword in the 8 characters after the name. ReadAttrVAlign: 0 none, 1 TOP, 2 BOTTOM,
// 3 BASELINE. ReadAttrAlign: 0 left or none, 1 CENTER, 2 RIGHT. ReadAttrAlignOrNone: 1 LEFT,
// 2 CENTER, 3 RIGHT, kNoAlign none.
constexpr int kNoAlign = 255;
int ReadAttrVAlign(std::string_view name, std::string_view tag);
int ReadAttrAlign(std::string_view name, std::string_view tag);
int ReadAttrAlignOrNone(std::string_view name, std::string_view tag);

// For text cut just after an attribute name: without one opening double quote, the text up to
// and including the first double quote or ">"; empty when there is neither.
std::string ReadToDelimiter(std::string_view text);

// The text without its line ends (nothing put in their place) and without trailing spaces.
std::string JoinLines(std::string_view text);

} // namespace dialogs
