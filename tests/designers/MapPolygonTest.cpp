/*
 * Checks how a polygon being drawn closes itself: each new edge, from the last vertex to the
 * pressed point, is tested against the earlier edges, and where it crosses one the polygon is cut
 * there. The draft object wraps that rule with a vertex count that warns, then gives up. A random
 * sweep checks that meeting points stay finite and inside the coordinate range.
 */
#include "designers/MapPolygon.h"
#include "designers/MapZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace designers;

// The closed polygon starts at the crossing point, truncated to whole numbers (76.67 becomes 76),
// followed by the crossed edge's end vertex and every vertex after it. From (0, 40) to (50, -10)
// the new edge crosses both y 20 at x 20 and y 0 at x 40; the later edge wins, so only (20, 20),
// (0, 20), (0, 40) remain. Parallel edges never meet, and two vertices give no result.
TEST(MapPolygon, ClosesWhereTheNewEdgeCrossesAnEarlierOne) {
    struct Case {
        const char* name;
        MapPolygon placed;
        MapPoint next;
        std::optional<MapPolygon> closed;
    } cases[] = {
        {"meets the first edge at (76.67, 50)",
         {{10, 50}, {110, 50}, {110, 150}},
         {60, 0},
         MapPolygon{{76, 50}, {110, 50}, {110, 150}}},
        {"misses the vertical edge, meets the first at (46, 10)",
         {{10, 10}, {100, 10}, {100, 100}, {10, 100}},
         {50, 0},
         MapPolygon{{46, 10}, {100, 10}, {100, 100}, {10, 100}}},
        {"vertical new edge",
         {{0, 10}, {100, 10}, {100, 100}, {50, 100}},
         {50, 0},
         MapPolygon{{50, 10}, {100, 10}, {100, 100}, {50, 100}}},
        {"newest crossed edge wins",
         {{0, 0}, {100, 0}, {100, 20}, {0, 20}, {0, 40}},
         {50, -10},
         MapPolygon{{20, 20}, {0, 20}, {0, 40}}},
        {"touching a vertex counts",
         {{0, 0}, {10, 0}, {10, 10}},
         {0, 0},
         MapPolygon{{0, 0}, {10, 0}, {10, 10}}},
        {"no crossing", {{0, 0}, {10, 0}, {10, 10}}, {20, 20}, std::nullopt},
        {"parallel edges never meet", {{0, 0}, {10, 0}, {10, 10}}, {0, 10}, std::nullopt},
        {"two vertices cannot close", {{0, 0}, {10, 0}}, {5, -5}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(closeByCrossing(c.placed, c.next), c.closed) << c.name;
}

// With an empty link the zone is written with NOHREF and the cut polygon's coordinates.
TEST(MapPolygon, ClosedPolygonWrittenWithNoLink) {
    const auto closed = closeByCrossing({{10, 50}, {110, 50}, {110, 150}}, {60, 0});
    ASSERT_TRUE(closed);
    EXPECT_EQ(newZoneText(polygonShapePart(*closed), {}),
              "<AREA SHAPE=\"POLY\" COORDS=\"76,50,110,50,110,150\" NOHREF>");
}

// Presses return Placed below kMapPolygonWarning, NearLimit from there up to kMapPolygonMaximum,
// and Abandoned on the press past it. The abandoned draft ends empty and no longer open. X grows
// by 10 each press while Y alternates 0 and 10, so no edge crosses another.
TEST(MapPolygon, WarnsNearTheLimitAndAbandonsPastIt) {
    MapPolygonDraft draft;
    // A zigzag that never crosses itself.
    for (int i = 1; i <= kMapPolygonMaximum + 1; ++i) {
        const PolygonPress expected = i > kMapPolygonMaximum    ? PolygonPress::Abandoned
                                      : i >= kMapPolygonWarning ? PolygonPress::NearLimit
                                                                : PolygonPress::Placed;
        EXPECT_EQ(draft.press({i * 10, (i % 2) * 10}), expected) << "vertex " << i;
    }
    EXPECT_TRUE(draft.isEmpty());
    EXPECT_FALSE(draft.isOpen());
}

// A press on a closed draft drops the closed polygon and starts a new one with only the pressed
// point.
TEST(MapPolygon, PressAfterClosingStartsANewPolygon) {
    MapPolygonDraft draft;
    for (const MapPoint point : {MapPoint{10, 50}, MapPoint{110, 50}, MapPoint{110, 150}})
        EXPECT_EQ(draft.press(point), PolygonPress::Placed);
    EXPECT_EQ(draft.press({60, 0}), PolygonPress::Closed);
    EXPECT_TRUE(draft.isClosed());
    EXPECT_EQ(draft.vertices().front(), (MapPoint{76, 50}));

    EXPECT_EQ(draft.press({5, 5}), PolygonPress::Placed);
    EXPECT_TRUE(draft.isOpen());
    EXPECT_EQ(draft.vertices(), (MapPolygon{{5, 5}}));
}

// The fixed seed makes the 2000 rounds the same on every run. Each round checks the new edge
// against every earlier edge, and any closed polygon must keep its vertices within the 0..40 range
// of its inputs.
TEST(MapPolygon, RandomPolygonsCloseOnFiniteVertices) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> coordinate(0, 40); // small: many repeats and collinear edges
    for (int round = 0; round < 2000; ++round) {
        MapPolygon placed;
        for (int i = 0; i < 6; ++i)
            placed.push_back({coordinate(random), coordinate(random)});
        const MapPoint next{coordinate(random), coordinate(random)};
        for (std::size_t k = 0; k + 1 < placed.size(); ++k) {
            if (const auto meeting = edgesMeet(placed.back(), next, placed[k], placed[k + 1])) {
                ASSERT_TRUE(std::isfinite(meeting->x) && std::isfinite(meeting->y));
            }
        }
        if (const auto closed = closeByCrossing(placed, next)) {
            for (const MapPoint vertex : *closed) {
                ASSERT_TRUE(vertex.x >= 0 && vertex.x <= 40 && vertex.y >= 0 && vertex.y <= 40);
            }
        }
    }
}
