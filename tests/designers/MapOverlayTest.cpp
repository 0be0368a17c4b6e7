/*
 * Checks the geometry of the image-map editor: turning a mouse drag into a rectangle or a circle,
 * holding typed boxes and dragged overlays inside the picture, choosing which edge a press grabs,
 * and turning an overlay back into boxes. Every case is measured against a 200 by 100 picture,
 * except the grip tests, which pass their own overlay size.
 */
#include "designers/MapOverlay.h"

#include <gtest/gtest.h>

using namespace designers;

namespace {

// Picture size that the drag, box and push functions clamp against.
constexpr int kWidth = 200;
constexpr int kHeight = 100;

} // namespace

// The end point is clamped to 0..width and 0..height and the corners are ordered, so a drag to
// (500, 900) from (150, 50) gives a 50 by 50 rectangle.
TEST(MapOverlay, RectangleFromADrag) {
    struct Case {
        const char* name;
        MapPoint start;
        MapPoint end;
        MapRect rect;
    } cases[] = {
        {"down and right", {10, 20}, {110, 70}, {10, 20, 100, 50}},
        {"up and left is normalised", {110, 70}, {10, 20}, {10, 20, 100, 50}},
        {"past the picture is held at its sides", {150, 50}, {500, 900}, {150, 50, 50, 50}},
        {"before the picture is held at 0", {50, 50}, {-20, -5}, {0, 0, 50, 50}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rectangleFromDrag(c.start, c.end, kWidth, kHeight), c.rect) << c.name;
}

// The side is the smaller signed delta taken as a positive length, and the radius is half of it,
// rounded down. From (50, 50) to (10, 30) the deltas are -40 and -20, the smaller is -40, so the
// side is 40 and the corner moves 40 up and left to (10, 10). Negative start points count as 0:
// from (0, 0) to (21, 40) the side is 21 and the radius 10.
TEST(MapOverlay, CircleFromADrag) {
    struct Case {
        const char* name;
        MapPoint start;
        MapPoint end;
        MapPoint corner;
        int side;
        int radius;
    } cases[] = {
        {"the smaller delta", {10, 10}, {90, 40}, {10, 10}, 30, 15},
        {"up and left moves the corner", {50, 50}, {10, 30}, {10, 10}, 40, 20},
        {"one delta negative", {50, 50}, {90, 30}, {30, 30}, 20, 10},
        {"negative points count as 0", {-5, -5}, {21, 40}, {0, 0}, 21, 10},
    };
    for (const Case& c : cases) {
        const CircleDrag drag = circleFromDrag(c.start, c.end);
        EXPECT_EQ(drag.corner, c.corner) << c.name;
        EXPECT_EQ(drag.side, c.side) << c.name;
        EXPECT_EQ(drag.radius, c.radius) << c.name;
    }
}

// For a rectangle a negative corner becomes 0 and a corner past the right or bottom is pulled back
// until the box fits: 190 + 30 > 200 gives 170. A box wider than the picture sits at 0. For a
// circle the third box is the radius, X is held only to width minus radius (200 - 15 = 185), Y is
// left as typed, and the overlay is a square of twice the radius.
TEST(MapOverlay, BoxesAreClampedAndApplied) {
    struct Case {
        const char* name;
        MapShape kind;
        MapBoxes boxes;
        MapBoxes kept;
        MapRect overlay;
    } cases[] = {
        {"inside", MapShape::Rectangle, {10, 20, 30, 40}, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {"negative corner comes to 0",
         MapShape::Rectangle,
         {-5, -1, 30, 40},
         {0, 0, 30, 40},
         {0, 0, 30, 40}},
        {"past the right and bottom comes back",
         MapShape::Rectangle,
         {190, 90, 30, 40},
         {170, 60, 30, 40},
         {170, 60, 30, 40}},
        {"wider than the picture stays at 0",
         MapShape::Rectangle,
         {5, 0, 300, 10},
         {0, 0, 300, 10},
         {0, 0, 300, 10}},
        {"circle: X held by the radius only, Y not held",
         MapShape::Circle,
         {190, 95, 15, 0},
         {185, 95, 15, 0},
         {185, 95, 30, 30}},
    };
    for (const Case& c : cases) {
        // Copied because applyBoxes writes the held values back into the boxes it is given.
        MapBoxes boxes = c.boxes;
        MapRect overlay;
        applyBoxes(c.kind, kWidth, kHeight, boxes, overlay);
        EXPECT_EQ(boxes, c.kept) << c.name;
        EXPECT_EQ(overlay, c.overlay) << c.name;
    }
}

// Same holding rule as for rectangle boxes: past the bottom-right, (180, 70) with size 50 comes
// back to (150, 50), and an overlay larger than the picture goes to (0, 0).
TEST(MapOverlay, PushedBackInsideOnRelease) {
    struct Case {
        const char* name;
        MapRect overlay;
        MapRect pushed;
    } cases[] = {
        {"inside stays", {10, 10, 50, 50}, {10, 10, 50, 50}},
        {"before the top-left", {-10, -3, 50, 50}, {0, 0, 50, 50}},
        {"past the bottom-right", {180, 70, 50, 50}, {150, 50, 50, 50}},
        {"larger than the picture", {30, 30, 300, 300}, {0, 0, 300, 300}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pushInside(c.overlay, kWidth, kHeight), c.pushed) << c.name;
}

// For a 100 by 50 overlay a point grabs an edge within 3 pixels of it: x 3 grabs the left and x 4
// does not, x 97 grabs the right, y 47 the bottom. Near two edges at once the grip is the corner.
TEST(MapOverlay, GripWithinThreePixelsOfAnEdge) {
    struct Case {
        MapPoint point;
        OverlayGrip grip;
    } cases[] = {
        {{50, 20}, OverlayGrip::Move},      {{3, 20}, OverlayGrip::Left},
        {{4, 20}, OverlayGrip::Move},       {{97, 20}, OverlayGrip::Right},
        {{50, 0}, OverlayGrip::Top},        {{50, 47}, OverlayGrip::Bottom},
        {{1, 2}, OverlayGrip::TopLeft},     {{99, 0}, OverlayGrip::TopRight},
        {{0, 49}, OverlayGrip::BottomLeft}, {{98, 48}, OverlayGrip::BottomRight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(overlayGripAt(c.point, 100, 50), c.grip) << c.point.x << "," << c.point.y;
    // In a 6 by 6 overlay a point can be near several sides. Here x 4 is nearer the right edge and
    // y 1 nearer the top, giving TopRight.
    EXPECT_EQ(overlayGripAt({4, 1}, 6, 6), OverlayGrip::TopRight) << "tiny: the closer side";
}

// The mouse is given relative to the overlay's corner: with the right edge grabbed, mouse x 70
// makes the width 70. The fourth argument is the press point, so a move to (30, 25) shifts by (20,
// 15). With the last argument (20, 0) the left edge stops at x 20, and it never passes the right
// edge, where the width becomes 0.
TEST(MapOverlay, DragsAnEdgeOrMoves) {
    const MapRect overlay{50, 40, 100, 50};
    struct Case {
        const char* name;
        OverlayGrip grip;
        MapPoint mouse;
        MapRect dragged;
    } cases[] = {
        {"left edge out", OverlayGrip::Left, {-10, 5}, {40, 40, 110, 50}},
        {"left edge not past the visible area", OverlayGrip::Left, {-60, 5}, {20, 40, 130, 50}},
        {"left edge not past the right side", OverlayGrip::Left, {130, 5}, {150, 40, 0, 50}},
        {"right edge at the mouse", OverlayGrip::Right, {70, 5}, {50, 40, 70, 50}},
        {"bottom-left corner", OverlayGrip::BottomLeft, {10, 80}, {60, 40, 90, 80}},
        {"top edge in", OverlayGrip::Top, {5, 20}, {50, 60, 100, 30}},
        {"move by the offset from the press", OverlayGrip::Move, {30, 25}, {70, 55, 100, 50}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dragOverlay(overlay, c.grip, c.mouse, {10, 10}, {20, 0}), c.dragged) << c.name;
}

// A rectangle overlay gives its own box. A circle gives a radius of half the width (60 gives 30)
// with the last box 0, or half the height (40 gives 20) when the grip moves the height. Changing
// kind turns a radius of 15 into a 30 by 30 rectangle, and a 61-wide rectangle into radius 30 with
// the height kept.
TEST(MapOverlay, BoxesFollowTheOverlayAndTheKind) {
    const MapRect overlay{10, 20, 60, 40};
    EXPECT_EQ(boxesFromOverlay(MapShape::Rectangle, overlay, false, {}),
              (MapBoxes{10, 20, 60, 40}));
    EXPECT_EQ(boxesFromOverlay(MapShape::Circle, overlay, false, {}), (MapBoxes{10, 20, 30, 0}));
    EXPECT_EQ(boxesFromOverlay(MapShape::Circle, overlay, gripsHeight(OverlayGrip::TopRight), {}),
              (MapBoxes{10, 20, 20, 0}));
    EXPECT_EQ(boxesForKind(MapShape::Circle, MapShape::Rectangle, {10, 20, 15, 0}),
              (MapBoxes{10, 20, 30, 30}));
    EXPECT_EQ(boxesForKind(MapShape::Rectangle, MapShape::Circle, {10, 20, 61, 40}),
              (MapBoxes{10, 20, 30, 40}));
}
