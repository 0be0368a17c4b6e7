#pragma once
// The plain records of the image map designer: the kinds of zone, points and rectangles in
// pixels of the displayed picture (from its top-left corner), and the four shape boxes.

#include <vector>

namespace designers {

// The kind of zone being drawn, and the SHAPE a zone text names (RECT, CIRCLE, POLY).
enum class MapShape { Rectangle, Circle, Polygon };

struct MapPoint {
    int x = 0;
    int y = 0;
    bool operator==(const MapPoint& other) const { return x == other.x && y == other.y; }
    bool operator!=(const MapPoint& other) const { return !(*this == other); }
};

// A polygon's vertices in drawing order; a closed polygon does not repeat its first vertex (it
// is drawn closed).
using MapPolygon = std::vector<MapPoint>;

// The overlay frame, and the box a rectangle or circle zone fills (a circle is inscribed in it).
struct MapRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const MapRect& other) const {
        return left == other.left && top == other.top && width == other.width &&
               height == other.height;
    }
};

// The four shape boxes, as numbers. x and y: the overlay's top-left corner (polygon: the last
// vertex). third: rectangle width, circle radius (polygon: the mouse's x). fourth: rectangle
// height (hidden for a circle; polygon: the mouse's y).
struct MapBoxes {
    int x = 0;
    int y = 0;
    int third = 0;
    int fourth = 0;
    bool operator==(const MapBoxes& other) const {
        return x == other.x && y == other.y && third == other.third && fourth == other.fourth;
    }
};

// The largest number a shape box holds.
constexpr int kMapBoxMaximum = 9999;

} // namespace designers
