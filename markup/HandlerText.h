#pragma once
// An event handler as it stands inside a double-quoted attribute, and back. A double quote in
// the script would end the attribute, so it is written &quot;, which the browser reads back as
// the quote. Every other character stays as typed, "&" too, except an "&" that starts "&quot;"
// or "&amp;" as typed: that one is written &amp;, so that reading gives back exactly what was
// typed.

#include <string>
#include <string_view>

namespace markup {

// The handler as written into onEvent="...".
std::string encodeHandler(std::string_view typed);

// The handler as the user typed it, from what stands between the attribute's quotes.
std::string decodeHandler(std::string_view written);

} // namespace markup
