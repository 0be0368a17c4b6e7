/*
 * Builds a polygon zone from pressed points. Each press adds a vertex unless the edge from the
 * last vertex to the new point crosses an earlier edge. In that case the polygon closes at the
 * crossing, and the vertices before the crossed edge are dropped. Crossings are found from slope
 * and intercept lines with a small tolerance, and the meeting point is rounded to whole pixels.
 */
#include "designers/MapPolygon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace designers {
namespace {

// How far outside an edge's extent a computed meeting point may fall and still be on it: the
// slopes and intercepts are rounded, so a point exactly on a bound may come out a hair past it.
constexpr double kTolerance = 1e-9;

struct Line {
    bool vertical = false;
    double slope = 0;
    double intercept = 0; // through the edge's end vertex
};

Line lineOf(MapPoint from, MapPoint to) {
    if (from.x == to.x)
        return {true, 0, 0};
    const double slope = double(to.y - from.y) / double(to.x - from.x);
    return {false, slope, to.y - slope * to.x};
}

bool parallel(MapPoint a1, MapPoint a2, MapPoint b1, MapPoint b2) {
    // Comparing the two cross products in 64 bits tests for equal slopes without division or
    // overflow; collinear edges count as parallel.
    return std::int64_t(a2.y - a1.y) * (b2.x - b1.x) == std::int64_t(b2.y - b1.y) * (a2.x - a1.x);
}

bool within(double value, int bound1, int bound2) {
    return value >= std::min(bound1, bound2) - kTolerance &&
           value <= std::max(bound1, bound2) + kTolerance;
}

int roundedDown(double value) {
    // The value is rounded to hundredths and then truncated toward zero. Example: 12.996 becomes
    // 1300, which gives 13, and 12.5 becomes 1250, which gives 12.
    return static_cast<int>(static_cast<std::int64_t>(std::nearbyint(100 * value)) / 100);
}

} // namespace

std::optional<MapPointF> edgesMeet(MapPoint a1, MapPoint a2, MapPoint b1, MapPoint b2) {
    const Line a = lineOf(a1, a2);
    const Line b = lineOf(b1, b2);
    MapPointF at;
    if (a.vertical) {
        at.x = a1.x;
        // With both edges vertical, b1.y is tried as the meeting point; the within tests then
        // require both edges to share that x and span that y.
        at.y = b.vertical ? b1.y : b.slope * at.x + b.intercept;
    } else if (b.vertical) {
        at.x = b1.x;
        at.y = a.slope * at.x + a.intercept;
    } else {
        if (parallel(a1, a2, b1, b2))
            return std::nullopt;
        at.x = (b.intercept - a.intercept) / (a.slope - b.slope);
        at.y = b.slope * at.x + b.intercept;
    }
    // This guards against a non-finite result from the slope arithmetic.
    if (!std::isfinite(at.x) || !std::isfinite(at.y))
        return std::nullopt;
    // The point must lie on both edges, not just on their lines, within kTolerance.
    const bool meet = within(at.x, a1.x, a2.x) && within(at.x, b1.x, b2.x) &&
                      within(at.y, a1.y, a2.y) && within(at.y, b1.y, b2.y);
    return meet ? std::optional<MapPointF>(at) : std::nullopt;
}

MapPoint meetingVertex(MapPointF meeting) {
    return {roundedDown(meeting.x), roundedDown(meeting.y)};
}

std::optional<MapPolygon> closeByCrossing(const MapPolygon& placed, MapPoint next) {
    const std::size_t n = placed.size();
    if (n < 3)
        return std::nullopt;
    const MapPoint last = placed[n - 1];
    // k runs from n-3 down to 0, newest edge first. The edge ending at the last vertex shares it
    // with the new edge and is never tested. Example: with n 4, the edges 1-2 and 0-1 are tested.
    for (std::size_t k = n - 3 + 1; k-- > 0;) {
        const std::optional<MapPointF> meeting = edgesMeet(last, next, placed[k], placed[k + 1]);
        if (!meeting)
            continue;
        MapPolygon closed;
        closed.reserve(n - k);
        // The closed polygon is the meeting point followed by placed[k+1] through the last vertex;
        // next itself is not kept. Example: n 5 crossing at k 1 gives 4 vertices.
        closed.push_back(meetingVertex(*meeting));
        closed.insert(closed.end(), placed.begin() + std::ptrdiff_t(k + 1), placed.end());
        return closed;
    }
    return std::nullopt;
}

PolygonPress MapPolygonDraft::press(MapPoint point) {
    // A press after a closed polygon starts a new one.
    if (!m_open)
        m_vertices.clear();
    m_open = true;
    if (std::optional<MapPolygon> closed = closeByCrossing(m_vertices, point)) {
        m_vertices = std::move(*closed);
        m_open = false;
        return PolygonPress::Closed;
    }
    m_vertices.push_back(point);
    const int count = static_cast<int>(m_vertices.size());
    // Once the count passes the maximum, the whole draft is dropped; from the warning count on,
    // each press reports NearLimit.
    if (count > kMapPolygonMaximum) {
        clear();
        return PolygonPress::Abandoned;
    }
    return count >= kMapPolygonWarning ? PolygonPress::NearLimit : PolygonPress::Placed;
}

void MapPolygonDraft::clear() {
    m_vertices.clear();
    m_open = false;
}

} // namespace designers
