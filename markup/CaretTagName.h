#pragma once
// The tag name under the caret, offered by the editor's context menu as "&Edit " + name when a
// dialog can re-edit that tag.

#include <string>
#include <string_view>

namespace markup {

// The run of letters around column (letters ending just before it, extended by the letters
// from it on), upper-cased, when a "<" stands just before the run; empty otherwise, also when
// the run starts the line.
std::string CaretTagName(std::string_view line, int column);

// Whether the context menu offers to edit the tag: the name is one of TABLE OBJECT HR IMG MAP
// APPLET BODY TITLE UL OL MENU DL as a whole (so not P, which is only part of APPLET).
bool offersEditTag(std::string_view name);

} // namespace markup
