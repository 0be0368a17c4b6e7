#pragma once
// Text helpers of the tag dialogs: markup normalised for searching, and names made from labels.

#include <string>
#include <string_view>

namespace markup {

// The text without the spaces that stand outside double quotes: <A NAME = "a b"> becomes
// <ANAME="a b">, so markup can be searched whatever its spacing.
std::string RemoveSpacesOutsideQuotes(std::string_view text);

// A NAME or TARGET value made from free text: letters, digits and "_" are kept, accented
// Latin-1 letters become their base letter ("É" gives "E", "ß" gives "b"), everything else goes.
std::string MakeIdentifier(std::string_view text);

} // namespace markup
