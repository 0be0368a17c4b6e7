#pragma once
// Re-editing a tag keeps what its dialog does not know: the attributes of the captured start tag
// whose names the dialog does not own are written back after the ones it writes, exactly as they
// were written and in their order, so `class`, `id`, `style`, `lang` or `data-*` survive a trip
// through any dialog.

#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// One attribute of a start tag as written: its name, and its whole text from the name to the
// end of its value with the quotes it had ("width=\"80%\"", "noshade", "data-x=1").
struct WrittenAttribute {
    std::string name;
    std::string text;
};

// The attributes of the start tag that opens tag, in order. The start tag ends at the first ">"
// outside quotes; a value whose quote never closes runs to the first ">" after it.
std::vector<WrittenAttribute> StartTagAttributes(std::string_view tag);

// The attributes of capturedTag's start tag whose names are not in owned (any letter case), each
// preceded by one space, as they were written. Empty for an empty capture.
std::string KeptAttributes(std::string_view capturedTag,
                           const std::vector<std::string_view>& owned);

// builtTag with the kept attributes of capturedTag put at the end of its first start tag, before
// its ">" (or "/>").
std::string WithKeptAttributes(std::string builtTag, std::string_view capturedTag,
                               const std::vector<std::string_view>& owned);

} // namespace dialogs
