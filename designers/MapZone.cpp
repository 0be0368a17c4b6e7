/*
 * Builds AREA start-tag texts from the shape boxes or polygon vertices plus a link, and reads zone
 * texts back into shapes, coordinates and drawings. Writing goes through shapePart, then
 * newZoneText or zoneFromPrevious, which add the rest of the tag. Reading goes through
 * readZoneShape and readZoneCoords into readZoneDrawing, and boxesForZone turns a drawing back
 * into box values. Attribute names are located in an upper-case copy and read from the original
 * text at the same positions.
 */
#include "designers/MapZone.h"

#include "dialogs/AttributeReader.h"
#include "markup/MarkupText.h"
#include "markup/QuotedValue.h"

#include <algorithm>

namespace designers {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string joined(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += ',';
        text += std::to_string(numbers[i]);
    }
    return text;
}

// The result ends with the closing quote of COORDS and no ">"; the link part and ">" are added by
// newZoneText.
std::string shapeText(const char* shape, const std::vector<int>& numbers) {
    return std::string("<AREA SHAPE=\"") + shape + "\" COORDS=\"" + joined(numbers) + "\"";
}

// The number at the start of a piece of the COORDS value, after its blanks; -1 without a digit.
int pieceNumber(std::string_view piece) {
    std::size_t pos = 0;
    while (pos < piece.size() && isBlank(piece[pos]))
        ++pos;
    if (pos == piece.size() || !isDigit(piece[pos]))
        return -1;
    int value = 0;
    for (; pos < piece.size() && isDigit(piece[pos]); ++pos)
        value = std::min(kMapCoordinateLimit, value * 10 + (piece[pos] - '0'));
    return value;
}

// Gives -1 for a missing index, the same as a piece that does not start with a digit.
int numberAt(const std::vector<int>& numbers, std::size_t index) {
    return index < numbers.size() ? numbers[index] : -1;
}

// Where the COORDS value ends in the zone text: just after its closing quote, or at the blank or
// ">" that ends an unquoted one; npos without a value or when the text ends first.
std::size_t coordsValueEnd(std::string_view zone) {
    const std::string upper = markup::upperCase1252(zone);
    const std::size_t name = upper.find("COORDS=");
    if (name == std::string::npos)
        return std::string_view::npos;
    const std::size_t value = name + 7;
    if (value < zone.size() && zone[value] == '"') {
        const std::size_t close = zone.find('"', value + 1);
        return close == std::string_view::npos ? close : close + 1;
    }
    for (std::size_t pos = value; pos < zone.size(); ++pos)
        if (isBlank(zone[pos]) || zone[pos] == '>')
            return pos;
    return std::string_view::npos;
}

} // namespace

std::string readMapAttribute(std::string_view name, std::string_view tag) {
    const std::string upper = markup::upperCase1252(tag);
    for (std::size_t at = upper.find(name); at != std::string::npos;
         at = upper.find(name, at + 1)) {
        // The search resumes one character after a rejected match, so a later standalone
        // occurrence is still found.
        if (at == 0 || !(isBlank(tag[at - 1]) || tag[at - 1] == '"'))
            continue;
        const std::string_view from = tag.substr(at);
        const bool quoted = name.size() < from.size() && from[name.size()] == '"';
        return dialogs::ReadAttrValue(name, from, quoted);
    }
    return {};
}

std::string rectangleShapePart(const MapBoxes& boxes) {
    // Boxes x 10, y 20, third 30 and fourth 40 give COORDS="10,20,40,60".
    return shapeText("RECT", {boxes.x, boxes.y, boxes.x + boxes.third, boxes.y + boxes.fourth});
}

std::string circleShapePart(const MapBoxes& boxes) {
    // Boxes x 10, y 20 and third 5 give COORDS="15,25,5": the centre lies one radius in from the
    // corner on both axes.
    return shapeText("CIRCLE", {boxes.x + boxes.third, boxes.y + boxes.third, boxes.third});
}

std::string polygonShapePart(const MapPolygon& vertices) {
    std::vector<int> numbers;
    numbers.reserve(vertices.size() * 2);
    for (const MapPoint& vertex : vertices) {
        numbers.push_back(vertex.x);
        numbers.push_back(vertex.y);
    }
    return shapeText("POLY", numbers);
}

std::string shapePart(MapShape kind, const MapBoxes& boxes, const MapPolygon& vertices) {
    switch (kind) {
    case MapShape::Rectangle:
        return rectangleShapePart(boxes);
    case MapShape::Circle:
        return circleShapePart(boxes);
    case MapShape::Polygon:
        // Polygon leaves the switch, and so would any value outside the three named kinds; both
        // end in polygonShapePart.
        break;
    }
    return polygonShapePart(vertices);
}

std::string linkPart(const ZoneLink& link) {
    if (link.kind == ZoneLinkKind::None)
        return " NOHREF";
    std::string text;
    // An internal link never gets TARGET, even when target holds text; an external one with an
    // empty target gets only HREF.
    if (link.kind == ZoneLinkKind::External && !link.target.empty())
        text += " TARGET=" + markup::quotedValue(link.target);
    return text + " HREF=" + markup::quotedValue(link.url);
}

std::optional<std::string> newZoneText(const std::string& shape, const ZoneLink& link) {
    // A None link passes whatever url holds, since it writes NOHREF and no URL.
    if (link.kind != ZoneLinkKind::None && (link.url.empty() || link.url == "#"))
        return std::nullopt;
    return shape + linkPart(link) + ">";
}

std::optional<std::string> zoneFromPrevious(const std::string& shape, std::string_view previous) {
    const std::size_t end = coordsValueEnd(previous);
    // An end equal to the size means the COORDS value closes the text, leaving nothing to carry
    // over. For <AREA SHAPE="RECT" COORDS="1,2,3,4" HREF="a"> the kept tail is ' HREF="a">'.
    if (end == std::string_view::npos || end >= previous.size())
        return std::nullopt;
    return shape + std::string(previous.substr(end));
}

std::optional<MapShape> readZoneShape(std::string_view zone) {
    const std::string shape = markup::upperCase1252(readMapAttribute("SHAPE=", zone));
    if (shape == "RECT")
        return MapShape::Rectangle;
    if (shape == "CIRCLE")
        return MapShape::Circle;
    if (shape == "POLY")
        return MapShape::Polygon;
    return std::nullopt;
}

std::vector<int> readZoneCoords(std::string_view zone) {
    const std::string value = readMapAttribute("COORDS=", zone);
    std::vector<int> numbers;
    if (value.empty())
        return numbers;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = value.find(',', start);
        // When no comma remains, comma - start wraps to a huge count and substr stops at the end
        // of the value. "1,,3" gives 1, -1 and 3; a value of only blanks gives a single -1.
        numbers.push_back(pieceNumber(std::string_view(value).substr(start, comma - start)));
        if (comma == std::string::npos)
            return numbers;
        start = comma + 1;
    }
}

std::optional<ZoneDrawing> readZoneDrawing(std::string_view zone) {
    const std::optional<MapShape> shape = readZoneShape(zone);
    if (!shape)
        return std::nullopt;
    const std::vector<int> numbers = readZoneCoords(zone);
    ZoneDrawing drawing;
    drawing.kind = *shape;
    switch (*shape) {
    case MapShape::Rectangle: {
        const int left = numberAt(numbers, 0);
        const int top = numberAt(numbers, 1);
        // COORDS "10,20,40,60" gives the box {10, 20, 30, 40}. Missing numbers read as -1, so
        // "10,20" alone gives a width of -11 and a height of -21.
        drawing.box = {left, top, numberAt(numbers, 2) - left, numberAt(numbers, 3) - top};
        break;
    }
    case MapShape::Circle: {
        const int radius = numberAt(numbers, 2);
        // COORDS "15,25,5" gives the box {10, 20, 10, 10}.
        drawing.box = {numberAt(numbers, 0) - radius, numberAt(numbers, 1) - radius, 2 * radius,
                       2 * radius};
        break;
    }
    case MapShape::Polygon:
        drawing.vertices.reserve(numbers.size() / 2);
        // An odd count drops the last number: "1,2,3" gives one vertex, (1, 2).
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
            drawing.vertices.push_back({numbers[i], numbers[i + 1]});
        break;
    }
    return drawing;
}

std::vector<ZoneDrawing> zoneDrawings(const std::vector<std::string>& zones) {
    std::vector<ZoneDrawing> drawings;
    drawings.reserve(zones.size());
    for (const std::string& zone : zones)
        if (std::optional<ZoneDrawing> drawing = readZoneDrawing(zone))
            drawings.push_back(std::move(*drawing));
    return drawings;
}

MapBoxes boxesForZone(const ZoneDrawing& drawing) {
    switch (drawing.kind) {
    case MapShape::Rectangle:
        return {drawing.box.left, drawing.box.top, drawing.box.width, drawing.box.height};
    case MapShape::Circle:
        // A circle box read from COORDS has height 2r, so half of it returns the radius. Boxes
        // {10, 20, 5} write "15,25,5", read back as the box {10, 20, 10, 10} and load as {10, 20,
        // 5, 0}.
        return {drawing.box.left, drawing.box.top, drawing.box.height / 2, 0};
    case MapShape::Polygon:
        break;
    }
    return {};
}

} // namespace designers
