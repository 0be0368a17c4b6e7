#pragma once
// A polygon zone drawn by hand: a vertex per press, closed by an edge that crosses an earlier
// edge, warned about near the most vertices it can have and abandoned past them.

#include "designers/MapRecords.h"

#include <optional>

namespace designers {

// A point where two edges meet, in floating point.
struct MapPointF {
    double x = 0;
    double y = 0;
};

// Where the edge a1-a2 meets the edge b1-b2, bounds included; nothing when they do not meet or
// are parallel. Never NaN.
std::optional<MapPointF> edgesMeet(MapPoint a1, MapPoint a2, MapPoint b1, MapPoint b2);

// The vertex a meeting point gives: each coordinate Round(100 * v) div 100.
MapPoint meetingVertex(MapPointF meeting);

// Closing by crossing: the new edge from the last placed vertex to next is compared with the
// earlier edges V(k)-V(k+1), newest first (the edge ending at the last vertex is not compared).
// At the first it meets, the polygon is the meeting vertex followed by V(k+1) ... V(last): n - k
// vertices, V(k) and next dropped. Nothing when it meets none, or with fewer than 3 vertices.
std::optional<MapPolygon> closeByCrossing(const MapPolygon& placed, MapPoint next);

// The most vertices a polygon drawn by hand holds; the press that would place one more
// abandons it.
constexpr int kMapPolygonMaximum = 62;
// From this many vertices on, each new one warns that the limit is near.
constexpr int kMapPolygonWarning = 60;

// What a press did to the polygon being drawn.
enum class PolygonPress {
    Placed,    // a vertex was added; the polygon stays open
    NearLimit, // a vertex was added and the limit is near: the user is warned
    Closed,    // the new edge crossed an earlier one: the polygon is closed
    Abandoned, // the press would have placed one vertex too many: the polygon is gone
};

// The polygon being drawn by hand. Open while vertices are placed, closed (and ready to be
// added as a zone) once an edge crossed an earlier one, empty otherwise.
class MapPolygonDraft {
public:
    // Places a vertex at the press point. A closed polygon that was not added is dropped first,
    // and the press starts a new one.
    PolygonPress press(MapPoint point);
    // Drops the polygon, open or closed (a change of kind, "&Modify area", adding it as a zone).
    void clear();

    bool isOpen() const { return m_open; }
    bool isClosed() const { return !m_open && !m_vertices.empty(); }
    bool isEmpty() const { return m_vertices.empty(); }
    // Open: the vertices placed so far. Closed: the closed polygon, without repeating its first
    // vertex.
    const MapPolygon& vertices() const { return m_vertices; }

private:
    MapPolygon m_vertices;
    bool m_open = false;
};

} // namespace designers
