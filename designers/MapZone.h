#pragma once
// One zone of an image map as the designer keeps it: the text of its AREA start tag, exactly as
// it is written into the map, built from a shape and a link, and read back to be drawn.

#include "designers/MapRecords.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace designers {

enum class ZoneLinkKind { External, Internal, None };

// What a zone links to. External: url, and target when one was given. Internal: url is the
// destination, "#" followed by its name. None: nothing.
struct ZoneLink {
    ZoneLinkKind kind = ZoneLinkKind::None;
    std::string target;
    std::string url;
};

// The value of an attribute as the map designer reads it: the name (upper case, with its "=")
// standing as an attribute of its own (after a blank or a quote, so that SRC= is not found in
// LOWSRC=), in any letter case; a quoted value up to its closing quote, blanks included, an
// unquoted one up to a blank or ">". Empty when the name is absent.
std::string readMapAttribute(std::string_view name, std::string_view tag);

// <AREA SHAPE="RECT" COORDS="x1,y1,x2,y2" from the boxes (x2 = x + width, y2 = y + height).
std::string rectangleShapePart(const MapBoxes& boxes);
// <AREA SHAPE="CIRCLE" COORDS="cx,cy,r": r is the third box, x and y the corner of the square
// the circle is inscribed in.
std::string circleShapePart(const MapBoxes& boxes);
// <AREA SHAPE="POLY" COORDS="x1,y1,...,xn,yn" with the vertices in drawing order.
std::string polygonShapePart(const MapPolygon& vertices);
// The shape part for the kind: rectangle and circle from the boxes, polygon from its vertices.
std::string shapePart(MapShape kind, const MapBoxes& boxes, const MapPolygon& vertices);

// " TARGET=\"t\" HREF=\"u\"" (TARGET only when given), " HREF=\"#name\"" or " NOHREF".
std::string linkPart(const ZoneLink& link);

// The new zone's text: shape part, link part and ">". Nothing when an external link has no URL
// or an internal one no destination (an empty one or a lone "#"): no zone is added then.
std::optional<std::string> newZoneText(const std::string& shape, const ZoneLink& link);

// "&Use previous data": the shape part followed by what the previous zone has after its COORDS
// value (its link, events and ">"). Nothing when the previous zone has no COORDS value that ends
// before the text does.
std::optional<std::string> zoneFromPrevious(const std::string& shape, std::string_view previous);

// The SHAPE value of a zone text in any letter case; nothing for a shape the designer does not
// draw (such a zone stays in the list as written).
std::optional<MapShape> readZoneShape(std::string_view zone);

// The COORDS numbers: one per ","-separated piece of the value, each the digits at its start
// after any blanks; a piece that does not start with a digit gives -1. Empty without a value.
// Numbers are held at kMapCoordinateLimit so that no sum of them overflows.
constexpr int kMapCoordinateLimit = 1000000;
std::vector<int> readZoneCoords(std::string_view zone);

// Where a zone is drawn: the box of a rectangle or circle (the circle inscribed in it), or the
// vertices of a polygon, every pair of COORDS read (drawn closed).
struct ZoneDrawing {
    MapShape kind = MapShape::Rectangle;
    MapRect box;
    MapPolygon vertices;
};

// The drawing of a zone text; nothing for an unknown shape. Missing numbers count as -1; a
// polygon keeps as many vertices as there are whole pairs.
std::optional<ZoneDrawing> readZoneDrawing(std::string_view zone);

// The drawings of the zones the designer recognises, in list order, for the picture.
std::vector<ZoneDrawing> zoneDrawings(const std::vector<std::string>& zones);

// "&Modify area" loads a rectangle or circle zone into the boxes: x and y the box's corner;
// rectangle: width and height; circle: third = height div 2. A polygon gives all zeros.
MapBoxes boxesForZone(const ZoneDrawing& drawing);

} // namespace designers
