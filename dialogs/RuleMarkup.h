#pragma once
// The horizontal rule a dialog edits: its fields, read back from an HR tag and written as one.

#include "editor/CharFormat.h"

#include <optional>
#include <string>
#include <string_view>

namespace dialogs {

enum class RuleAlign { Left, Middle, Right };

struct RuleFields {
    std::optional<int> width = 100; // nothing: the width box is empty
    bool percent = true;
    int size = 1; // 1 to 10
    RuleAlign align = RuleAlign::Middle;
    bool shadow = true;
    Colour colour = 0; // black writes no colour
};

// The widest width allowed: 100 in percent, 9999 in pixels.
int maxRuleWidth(bool percent);

// The fields of a captured HR tag; what it does not say keeps its default.
RuleFields readRule(std::string_view tag);

// <HR WIDTH=50% ALIGN=left SIZE=3 NOSHADE COLOR="#808080">; the defaults give <HR>. Re-editing
// captured keeps the attributes of its tag that the dialog does not own, after these.
std::string buildRule(const RuleFields& fields, std::string_view captured = {});

} // namespace dialogs
