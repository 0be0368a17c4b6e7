#pragma once
// The comma-text form in which the custom buttons file keeps a text of several lines on one line.

#include <string>
#include <string_view>
#include <vector>

// A text's lines: split at CR LF, LF or CR; a final line end adds no line.
std::vector<std::string> textLines(std::string_view text);

// The text's lines (split at CR LF, LF or CR; a final line end adds no line) joined by commas.
// A line holding a blank, a control character, a double quote or a comma is enclosed in double
// quotes with its quotes doubled. No lines give an empty value, one empty line gives "".
std::string toCommaText(std::string_view text);

// The lines of a comma text: items separated by commas; an item starting with a double quote
// runs to the next quote that is not doubled, and what follows that quote before the next comma
// is kept with it. An empty value has no lines.
std::vector<std::string> fromCommaText(std::string_view value);

// The lines as one text: joined with CR LF, no line end after the last.
std::string joinLines(const std::vector<std::string>& lines);
