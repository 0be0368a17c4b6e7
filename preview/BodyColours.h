#pragma once
// The text and link colours a page asks for in its BODY start tag, as a style sheet for a
// renderer that reads colours from styles rather than from those old attributes.

#include <string>
#include <string_view>

namespace preview {

// "body { color: #000080; } a { color: #FF0000; }" for <BODY TEXT="#000080" LINK=#FF0000>; only
// the parts the tag names, empty when it names none. Values that are not a colour are left out.
std::string bodyColourStyle(std::string_view page);

} // namespace preview
