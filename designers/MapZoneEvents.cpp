/*
 * Reads, removes and rewrites the onMouseOver and onMouseOut attributes of an AREA text.
 * zoneWithEvents strips both events with stripZoneEvents, then appends the new eventPart before a
 * closing ">".
 */
#include "designers/MapZoneEvents.h"

#include "markup/MarkupText.h"
#include "markup/QuotedValue.h"

#include <algorithm>

namespace designers {
namespace {

constexpr std::string_view kMouseOver = "ONMOUSEOVER=\"";
constexpr std::string_view kMouseOut = "ONMOUSEOUT=\"";
constexpr std::size_t kHandlerMaximum = 255;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string handler(std::string_view zone, const std::string& upper, std::string_view name) {
    // Only the first occurrence counts, and the names include the opening quote, so an unquoted
    // handler is not found.
    const std::size_t at = upper.find(name);
    if (at == std::string::npos)
        return {};
    const std::string_view after = zone.substr(at + name.size());
    // Without a closing quote or ">", the handler runs to the end of the text; the 255 cap is
    // applied after that end is chosen.
    const std::size_t end = std::min(after.find_first_of("\">"), after.size());
    return markup::valueFromQuoted(after.substr(0, std::min(end, kHandlerMaximum)));
}

// The zone cut before the event's name, without the blanks that end what is left, with ">".
std::string stripped(std::string zone, std::string_view name) {
    const std::size_t at = markup::upperCase1252(zone).find(name);
    if (at == std::string::npos)
        return zone;
    std::size_t end = at;
    while (end > 0 && isBlank(zone[end - 1]))
        --end;
    zone.resize(end);
    return zone + ">";
}

} // namespace

ZoneEvents readZoneEvents(std::string_view zone) {
    const std::string upper = markup::upperCase1252(zone);
    return {handler(zone, upper, kMouseOver), handler(zone, upper, kMouseOut)};
}

std::string stripZoneEvents(std::string_view zone) {
    return stripped(stripped(std::string(zone), kMouseOver), kMouseOut);
}

std::string eventPart(const ZoneEvents& events) {
    std::string part;
    if (!events.mouseOver.empty())
        part += " onMouseOver=" + markup::quotedValue(events.mouseOver);
    if (!events.mouseOut.empty())
        part += " onMouseOut=" + markup::quotedValue(events.mouseOut);
    return part;
}

std::string zoneWithEvents(std::string_view zone, const ZoneEvents& events) {
    std::string text = stripZoneEvents(zone);
    const std::string part = eventPart(events);
    if (part.empty())
        return text;
    // Drops the ">" that stripping appended, so that the new events go inside the tag.
    if (!text.empty() && text.back() == '>')
        text.pop_back();
    return text + " " + part + ">";
}

} // namespace designers
