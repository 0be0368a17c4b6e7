#pragma once
// Text helpers of the JavaScript wizards: free names for the elements they write, text made safe
// inside a '...' string of a script, the BODY tag's load and unload handlers, and the shipped
// script libraries as the lines they insert.

#include <string>
#include <string_view>

namespace scripting {

// The first number n from 1 below 32767 for which prefix + n appears nowhere in the document,
// ignoring letter case and also inside longer words: LISTE10 takes 1 and 10. One pass over the
// text, whatever the number of names taken; 32767 when every number is taken.
int FirstFreeNumber(std::string_view document, std::string_view prefix);
// prefix followed by FirstFreeNumber.
std::string FirstFreeName(std::string_view document, std::string_view prefix);

// Text for a '...' string inside a double-quoted attribute or a script: a backslash is doubled, a
// double quote becomes a single quote, every single quote gets a backslash, and "</" is written
// "<\/" so that a text cannot end the script. He said "hi" gives He said \'hi\'.
std::string EscapeForScriptString(std::string_view text);

// Every line feed becomes a blank and every carriage return goes.
std::string LinesToBlanks(std::string_view text);

// What the BODY tag gets: the code put in front of an existing handler, or the attribute (with
// its leading blank) appended when the tag has none.
struct BodyEvents {
    std::string loadCode;
    std::string loadAttribute;
    std::string unloadCode;
    std::string unloadAttribute;
};

// The BODY tag (through its ">") with the events added. The search for ONLOAD=" and ONUNLOAD="
// ignores case; the tag keeps its own letter case.
std::string PatchBodyTag(std::string_view tag, const BodyEvents& events);

// A script library file as it is inserted: its lines, each ending in CR LF; empty for an empty
// file.
std::string TemplateText(std::string_view fileBytes);

} // namespace scripting
