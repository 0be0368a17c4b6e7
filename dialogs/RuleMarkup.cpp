/*
 * Converts between the text of an HR tag and RuleFields. readRule pulls WIDTH, SIZE, ALIGN, COLOR
 * and NOSHADE out of a captured tag using the attribute readers. buildRule writes back only the
 * values that differ from the defaults, then adds the tag's other attributes through
 * WithKeptAttributes.
 */
#include "dialogs/RuleMarkup.h"

#include "dialogs/AttributeReader.h"
#include "dialogs/ColourHex.h"
#include "dialogs/KeptAttributes.h"
#include "markup/MarkupText.h"

#include <algorithm>

namespace dialogs {
namespace {

// The attributes buildRule writes itself; WithKeptAttributes is given them so the captured tag's
// copies of these are not repeated.
const std::vector<std::string_view> kRuleAttributes = {"WIDTH", "SIZE", "ALIGN", "NOSHADE",
                                                       "COLOR"};

// Matches case-insensitively: an empty value and "center" both give Middle, while an unknown word
// keeps otherwise.
RuleAlign alignOf(const std::string& value, RuleAlign otherwise) {
    const std::string lower = markup::lowerCase1252(value);
    if (lower.empty() || lower == "center")
        return RuleAlign::Middle;
    if (lower == "left")
        return RuleAlign::Left;
    if (lower == "right")
        return RuleAlign::Right;
    return otherwise;
}

// A non-digit gives 1, and so does a value out of 1 to 10. "12" builds 12 and fails the final
// range test; for "123" the size > 10 check stops early, which also keeps long digit strings from
// overflowing.
int sizeOf(const std::string& value) {
    int size = 0;
    for (const char c : value) {
        if (c < '0' || c > '9' || size > 10)
            return 1;
        size = size * 10 + (c - '0');
    }
    return size >= 1 && size <= 10 ? size : 1;
}

} // namespace

int maxRuleWidth(bool percent) {
    return percent ? 100 : 9999;
}

RuleFields readRule(std::string_view tag) {
    RuleFields fields;
    fields.percent = AttrIsPercent("WIDTH=", tag);
    // A negative result gives the default 100, zero empties the width box, and anything else is
    // capped. For example, WIDTH=250% becomes 100, and WIDTH=250 in pixels stays 250.
    const int width = ReadAttrNumber("WIDTH=", tag);
    if (width < 0)
        fields.width = 100;
    else if (width == 0)
        fields.width.reset();
    else
        fields.width = std::min(width, maxRuleWidth(fields.percent));
    fields.size = sizeOf(ReadAttrValue("SIZE=", tag, false));
    fields.align = alignOf(ReadAttrValue("ALIGN=", tag, false), fields.align);
    const std::string colour = ReadAttrValue("COLOR=", tag, false);
    if (!colour.empty())
        fields.colour = HexToColour(colour);
    // The search covers the whole uppercased tag text, so NOSHADE found anywhere in it turns the
    // shadow off.
    fields.shadow = markup::upperCase1252(tag).find("NOSHADE") == std::string::npos;
    return fields;
}

std::string buildRule(const RuleFields& fields, std::string_view captured) {
    std::string rule = "<HR";
    // 100% is the default and is left out, but 100 pixels is still written; an empty width writes
    // nothing.
    if (fields.width && !(*fields.width == 100 && fields.percent))
        rule += " WIDTH=" + std::to_string(*fields.width) + (fields.percent ? "%" : "");
    if (fields.align == RuleAlign::Left)
        rule += " ALIGN=left";
    else if (fields.align == RuleAlign::Right)
        rule += " ALIGN=right";
    // Size 1 is the default and is omitted.
    if (fields.size >= 2 && fields.size <= 10)
        rule += " SIZE=" + std::to_string(fields.size);
    if (!fields.shadow)
        rule += " NOSHADE";
    if (fields.colour != 0)
        rule += " COLOR=\"" + ColourToHex(fields.colour) + "\"";
    // The kept attributes are added to the already closed tag.
    return WithKeptAttributes(rule + ">", captured, kRuleAttributes);
}

} // namespace dialogs
