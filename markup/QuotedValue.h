#pragma once
// The one way the dialogs write a value between double quotes, and read it back.
//
// A double quote inside the value would end the attribute early, and a ">" would end the tag for
// every reader that stops at the tag's end, so they are written &quot; and &gt;, which a browser
// reads as the characters. Every other character stays as typed, "&" too, except an "&" that
// starts "&quot;", "&gt;" or "&amp;" as typed: that one is written &amp;, so that reading gives
// back exactly what was typed.

#include <string>
#include <string_view>

namespace markup {

// The value as written between double quotes, the quotes included.
std::string quotedValue(std::string_view typed);

// The value as the user typed it, from what stands between the attribute's quotes. A value
// written by hand reads as written, apart from &quot; and &gt;.
std::string valueFromQuoted(std::string_view written);

} // namespace markup
