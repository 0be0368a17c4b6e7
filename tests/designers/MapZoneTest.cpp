/*
 * Checks how a single map zone is written from a shape and a link, read back into a drawable shape
 * and boxes, rebuilt from a previous zone's trailing attributes, and given or stripped of its
 * mouse-over and mouse-out handlers. The shape part is built first and newZoneText adds the link,
 * so an empty optional means no zone can be written. The readers accept any case, blanks and
 * unquoted values, and hold or mark out-of-range numbers.
 */
#include "designers/MapZone.h"
#include "designers/MapOverlay.h"
#include "designers/MapZoneEvents.h"

#include <gtest/gtest.h>

using namespace designers;

namespace {

// Builds an external link from target and address, in the struct's field order.
ZoneLink external(const char* target, const char* url) {
    return {ZoneLinkKind::External, target, url};
}

// Turns an empty result into "(nothing)" so each case can compare a single string.
std::string zoneOrNothing(const std::optional<std::string>& zone) {
    return zone ? *zone : "(nothing)";
}

} // namespace

// A rectangle's boxes are corner and size, written as two corners: 10, 20 with 100 by 50 gives
// 10,20,110,70. A circle's boxes are corner and radius, written as the centre: 35 + 25 = 60.
// TARGET comes before HREF, quotes become &quot;, and an empty link writes NOHREF. An external
// link with no address, or an internal one that is only "#", gives no zone.
TEST(MapZone, BuildsShapeAndLink) {
    // Passed to every case, but only the Polygon case writes its vertices.
    const MapPolygon triangle = {{76, 50}, {110, 50}, {110, 150}};
    struct Case {
        const char* name;
        MapShape kind;
        MapBoxes boxes;
        ZoneLink link;
        const char* zone;
    } cases[] = {
        {"100 x 50 rectangle at (10, 20) to page.htm",
         MapShape::Rectangle,
         {10, 20, 100, 50},
         external("", "page.htm"),
         "<AREA SHAPE=\"RECT\" COORDS=\"10,20,110,70\" HREF=\"page.htm\">"},
        {"target before HREF",
         MapShape::Rectangle,
         {0, 0, 5, 5},
         external("main", "a.htm"),
         "<AREA SHAPE=\"RECT\" COORDS=\"0,0,5,5\" TARGET=\"main\" HREF=\"a.htm\">"},
        {"a quote in the address is written as a reference",
         MapShape::Rectangle,
         {0, 0, 5, 5},
         external("", "javascript:go(\"x\")"),
         "<AREA SHAPE=\"RECT\" COORDS=\"0,0,5,5\" HREF=\"javascript:go(&quot;x&quot;)\">"},
        {"circle: centre from the corner and radius",
         MapShape::Circle,
         {35, 35, 25, 0},
         {},
         "<AREA SHAPE=\"CIRCLE\" COORDS=\"60,60,25\" NOHREF>"},
        {"internal destination",
         MapShape::Polygon,
         {},
         {ZoneLinkKind::Internal, "", "#top"},
         "<AREA SHAPE=\"POLY\" COORDS=\"76,50,110,50,110,150\" HREF=\"#top\">"},
        {"external without URL adds nothing",
         MapShape::Rectangle,
         {},
         external("main", ""),
         "(nothing)"},
        {"internal without destination adds nothing",
         MapShape::Rectangle,
         {},
         {ZoneLinkKind::Internal, "", "#"},
         "(nothing)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zoneOrNothing(newZoneText(shapePart(c.kind, c.boxes, triangle), c.link)), c.zone)
            << c.name;
}

// The drag gives side 30 and radius 15 at corner (10, 10). The overlay is the 30 by 30 square, and
// the circle is written at centre 10 + 15 = 25.
TEST(MapZone, CircleDraggedFromTenTenToNinetyForty) {
    const CircleDrag drag = circleFromDrag({10, 10}, {90, 40});
    MapBoxes boxes{drag.corner.x, drag.corner.y, drag.radius, 0};
    MapRect overlay;
    applyBoxes(MapShape::Circle, 200, 100, boxes, overlay);
    EXPECT_EQ(overlay, (MapRect{10, 10, 30, 30}));
    EXPECT_EQ(circleShapePart(boxes), "<AREA SHAPE=\"CIRCLE\" COORDS=\"25,25,15\"");
}

// COORDS are read as whole numbers, and a rectangle's box is the first corner with the differences
// as size. A circle gives its bounding square, from centre minus radius at twice the radius. A
// polygon keeps only whole pairs. A non-number or missing number reads -1, so "x,5" gives corners
// (-1, 5) and (-1, -1), a box of width 0 and height -6. An unknown or missing SHAPE gives nothing.
TEST(MapZone, ReadsWhereAZoneIsDrawn) {
    struct Case {
        const char* name;
        std::string zone;
        std::optional<MapShape> kind;
        MapRect box;
        MapPolygon vertices;
    } cases[] = {
        {"rectangle",
         "<AREA SHAPE=\"RECT\" COORDS=\"10,20,110,70\" HREF=\"page.htm\">",
         MapShape::Rectangle,
         {10, 20, 100, 50},
         {}},
        {"any case, blanks before the numbers",
         "<area shape=rect coords=\"10, 20,  60, 70\">",
         MapShape::Rectangle,
         {10, 20, 50, 50},
         {}},
        {"circle gives its bounding square",
         "<AREA SHAPE=\"Circle\" COORDS=\"60,60,25\" NOHREF>",
         MapShape::Circle,
         {35, 35, 50, 50},
         {}},
        {"polygon: every whole pair",
         "<AREA SHAPE=\"POLY\" COORDS=\"1,2,3,4,5\">",
         MapShape::Polygon,
         {},
         {{1, 2}, {3, 4}}},
        {"non-numbers and missing numbers are -1",
         "<AREA SHAPE=\"RECT\" COORDS=\"x,5\">",
         MapShape::Rectangle,
         {-1, 5, 0, -6},
         {}},
        {"unknown shape stays undrawn",
         "<AREA SHAPE=\"DEFAULT\" HREF=\"a.htm\">",
         std::nullopt,
         {},
         {}},
        {"no SHAPE", "<AREA COORDS=\"1,2,3,4\">", std::nullopt, {}, {}},
    };
    for (const Case& c : cases) {
        const std::optional<ZoneDrawing> drawing = readZoneDrawing(c.zone);
        ASSERT_EQ(drawing.has_value(), c.kind.has_value()) << c.name;
        if (!drawing)
            continue;
        EXPECT_EQ(drawing->kind, *c.kind) << c.name;
        EXPECT_EQ(drawing->box, c.box) << c.name;
        EXPECT_EQ(drawing->vertices, c.vertices) << c.name;
    }
}

// An empty item and "a1" both read -1, and a number too big is held at kMapCoordinateLimit. No
// COORDS gives an empty list, and 5000 pairs with a trailing comma are all read.
TEST(MapZone, ReadsCoordsOfAnyLength) {
    EXPECT_EQ(readZoneCoords("<AREA COORDS=\"7,,a1, 99999999999\">"),
              (std::vector<int>{7, -1, -1, kMapCoordinateLimit}));
    EXPECT_TRUE(readZoneCoords("<AREA SHAPE=\"RECT\">").empty());

    std::string many = "<AREA SHAPE=\"POLY\" COORDS=\"";
    for (int i = 0; i < 5000; ++i)
        many += std::to_string(i) + "," + std::to_string(i % 7) + ",";
    many += "\">";
    const std::optional<ZoneDrawing> drawing = readZoneDrawing(many);
    ASSERT_TRUE(drawing);
    ASSERT_EQ(drawing->vertices.size(), 5000u);
    EXPECT_EQ(drawing->vertices.back(), (MapPoint{4999, 4999 % 7}));
}

// The DEFAULT zone is skipped and the others keep their order, so the polygon moves to index 1.
TEST(MapZone, ZoneDrawingsSkipUnknownShapes) {
    const std::vector<ZoneDrawing> drawings =
        zoneDrawings({"<AREA SHAPE=\"RECT\" COORDS=\"0,0,1,1\">", "<AREA SHAPE=\"DEFAULT\">",
                      "<AREA SHAPE=\"POLY\" COORDS=\"0,0,5,0,5,5\">"});
    ASSERT_EQ(drawings.size(), 2u);
    EXPECT_EQ(drawings[1].kind, MapShape::Polygon);
}

// The boxes for editing are corner and size for a rectangle, or corner and radius for a circle. A
// polygon gives empty boxes.
TEST(MapZone, ModifyLoadsTheBoxes) {
    struct Case {
        const char* name;
        const char* zone;
        MapBoxes boxes;
    } cases[] = {
        {"rectangle", "<AREA SHAPE=\"RECT\" COORDS=\"10,20,110,70\">", {10, 20, 100, 50}},
        {"circle: the radius in the third box",
         "<AREA SHAPE=\"CIRCLE\" COORDS=\"60,60,25\">",
         {35, 35, 25, 0}},
        {"polygon is drawn again by hand", "<AREA SHAPE=\"POLY\" COORDS=\"1,2,3,4,5,6\">", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boxesForZone(*readZoneDrawing(c.zone)), c.boxes) << c.name;
}

// The new shape replaces everything up to and including the old COORDS value, and what follows is
// kept as written, including the lower-case nohref. A quoted value is dropped whole, blanks and
// all, while an unquoted one ends at a blank. With no COORDS, or a value never closed, no zone is
// built.
TEST(MapZone, UsePreviousDataKeepsWhatFollowsTheCoords) {
    const std::string shape = "<AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\"";
    struct Case {
        const char* name;
        const char* previous;
        const char* zone;
    } cases[] = {
        {"link and events kept",
         "<AREA SHAPE=\"CIRCLE\" COORDS=\"60,60,25\" HREF=\"a.htm\" onMouseOver=\"x()\">",
         "<AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" HREF=\"a.htm\" onMouseOver=\"x()\">"},
        {"blanks inside the value leave no numbers behind",
         "<AREA SHAPE=\"RECT\" COORDS=\"10, 20, 60, 70\" NOHREF>",
         "<AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" NOHREF>"},
        {"unquoted value", "<area shape=rect coords=10,20,60,70 nohref>",
         "<AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" nohref>"},
        {"no COORDS", "<AREA SHAPE=\"RECT\" NOHREF>", "(nothing)"},
        {"value never closed", "<AREA SHAPE=\"RECT\" COORDS=\"1,2", "(nothing)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zoneOrNothing(zoneFromPrevious(shape, c.previous)), c.zone) << c.name;
}

// Handlers are read in any case with entities decoded, and a value ends at the first ">" even
// inside quotes. zoneWithEvents removes the old handlers and appends the non-empty new ones before
// ">" after two blanks, adding the ">" when the zone lacks one. Quotes and ">" are written as
// &quot; and &gt;, so the value reads back the same.
TEST(MapZone, EventsAreReadStrippedAndRebuilt) {
    const std::string plain = "<AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" NOHREF>";
    struct Case {
        const char* name;
        std::string zone;
        ZoneEvents read;
        ZoneEvents events;
        std::string result;
    } cases[] = {
        {"both set on a zone without events",
         plain,
         {},
         {"on()", "off()"},
         "<AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" NOHREF  onMouseOver=\"on()\" "
         "onMouseOut=\"off()\">"},
        {"only onMouseOut",
         plain,
         {},
         {"", "off()"},
         "<AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" NOHREF  onMouseOut=\"off()\">"},
        {"written in any case, replaced",
         "<AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" NOHREF  onmouseout=\"b()\" ONMOUSEOVER=\"a()\">",
         {"a()", "b()"},
         {"c()", ""},
         "<AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" NOHREF  onMouseOver=\"c()\">"},
        {"both emptied: stripped",
         "<AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" NOHREF  onMouseOver=\"a()\" onMouseOut=\"b()\">",
         {"a()", "b()"},
         {},
         plain},
        {"a handler ends at \">\"",
         "<AREA NOHREF onMouseOver=\"if (a>b)\">",
         {"if (a", ""},
         {},
         "<AREA NOHREF>"},
        {"no \">\" to drop", "<AREA NOHREF", {}, {"x()", ""}, "<AREA NOHREF  onMouseOver=\"x()\">"},
        {"quotes and \">\" in a handler keep the zone whole and read back",
         "<AREA NOHREF onMouseOver=\"status=&quot;a&gt;b&quot;\">",
         {"status=\"a>b\"", ""},
         {"status=\"a>b\"", ""},
         "<AREA NOHREF  onMouseOver=\"status=&quot;a&gt;b&quot;\">"},
    };
    for (const Case& c : cases) {
        const ZoneEvents read = readZoneEvents(c.zone);
        EXPECT_EQ(read.mouseOver, c.read.mouseOver) << c.name;
        EXPECT_EQ(read.mouseOut, c.read.mouseOut) << c.name;
        EXPECT_EQ(zoneWithEvents(c.zone, c.events), c.result) << c.name;
    }
    const std::string longHandler(300, 'x');
    // A handler read back is cut to 255 characters, so a 300-character one reads as 255.
    EXPECT_EQ(readZoneEvents("<AREA onMouseOut=\"" + longHandler + "\">").mouseOut.size(), 255u);
}
