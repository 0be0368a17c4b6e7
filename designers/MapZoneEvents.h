#pragma once
// The two JavaScript events a zone of an image map can have, onMouseOver and onMouseOut: read
// from its text, stripped from it and written into it again.

#include <string>
#include <string_view>

namespace designers {

struct ZoneEvents {
    std::string mouseOver;
    std::string mouseOut;
};

// The handlers written in the zone text (names in any letter case): the text after
// ONMOUSEOVER=" or ONMOUSEOUT=" up to the next double quote or ">", at most 255 characters;
// empty when absent.
ZoneEvents readZoneEvents(std::string_view zone);

// The zone without its events: cut before ONMOUSEOVER=" (any letter case), the blanks that end
// what is left removed and ">" appended; then the same for ONMOUSEOUT=".
std::string stripZoneEvents(std::string_view zone);

// ` onMouseOver="h"` when that handler is not empty, then ` onMouseOut="h"` likewise.
std::string eventPart(const ZoneEvents& events);

// The zone stripped of its events and given the new ones: without its last ">", one blank, the
// event part and ">" (two blanks stand before the first event). Without handlers, just stripped.
std::string zoneWithEvents(std::string_view zone, const ZoneEvents& events);

} // namespace designers
