/*
 * Picture-pixel geometry for the map designer's overlay, with no widget state. Drags become rubber
 * rectangles or circles, and the shape boxes are clamped and turned into the overlay's box. The
 * mouse's place inside the overlay picks a grip, and dragging that grip resizes or moves the
 * overlay. A grip drag may leave the overlay partly outside the picture; pushInside brings it back
 * on release. boxesFromOverlay turns the overlay back into box values, and boxesForKind carries
 * the boxes across a change of shape.
 */
#include "designers/MapOverlay.h"

#include <algorithm>
#include <cstdlib>

namespace designers {
namespace {

bool gripsLeft(OverlayGrip grip) {
    return grip == OverlayGrip::Left || grip == OverlayGrip::TopLeft ||
           grip == OverlayGrip::BottomLeft;
}

bool gripsRight(OverlayGrip grip) {
    return grip == OverlayGrip::Right || grip == OverlayGrip::TopRight ||
           grip == OverlayGrip::BottomRight;
}

bool gripsTop(OverlayGrip grip) {
    return grip == OverlayGrip::Top || grip == OverlayGrip::TopLeft ||
           grip == OverlayGrip::TopRight;
}

bool gripsBottom(OverlayGrip grip) {
    return grip == OverlayGrip::Bottom || grip == OverlayGrip::BottomLeft ||
           grip == OverlayGrip::BottomRight;
}

// Which of the two sides of one axis the mouse at offset within size grips: -1 the near one
// (left or top), 1 the far one, 0 none. A frame too small to tell them apart gives the closer.
int sideAt(int offset, int size) {
    // Example: size 4, offset 3. Both sides are within 3 pixels, and 3 <= 1 fails, so the far side
    // wins.
    const bool near = offset <= kOverlayGripWidth;
    const bool far = offset >= size - kOverlayGripWidth;
    if (near && far)
        return offset <= size - offset ? -1 : 1;
    return near ? -1 : (far ? 1 : 0);
}

// Moves the near side of one axis by delta, shrinking the size by as much: not before limit when
// it moves back, and not past the far side.
void moveNearSide(int& position, int& size, int delta, int limit) {
    // Example: position 10, limit 4, delta -9. min(0, -6) is -6, so delta becomes -6 and the side
    // stops at 4. When position is already before limit, a backward delta becomes 0.
    if (delta < 0)
        delta = std::max(delta, std::min(0, limit - position));
    // A forward move stops at the far side, leaving a size of 0.
    delta = std::min(delta, size);
    position += delta;
    size -= delta;
}

// One axis of the push-back: before 0 it comes to 0, past the end it comes back (not before 0).
int keptInside(int position, int size, int extent) {
    // Example: extent 100, size 20, position 90 gives 80. With size 120 it gives 0, so a shape
    // larger than the picture sits at its start.
    if (position < 0)
        return 0;
    if (position + size > extent)
        return std::max(0, extent - size);
    return position;
}

} // namespace

MapRect rectangleFromDrag(MapPoint start, MapPoint end, int pictureWidth, int pictureHeight) {
    // Only the end is clamped; start is taken as it is. The max with 0 keeps clamp's low bound at
    // or below its high bound for an empty picture.
    end.x = std::clamp(end.x, 0, std::max(0, pictureWidth));
    end.y = std::clamp(end.y, 0, std::max(0, pictureHeight));
    return {std::min(start.x, end.x), std::min(start.y, end.y), std::abs(end.x - start.x),
            std::abs(end.y - start.y)};
}

CircleDrag circleFromDrag(MapPoint start, MapPoint end) {
    start = {std::max(0, start.x), std::max(0, start.y)};
    end = {std::max(0, end.x), std::max(0, end.y)};
    // Example: start (10,10), end (30,16) gives side 6. End (4,20) gives min(-6, 10), which is -6,
    // so the corner becomes (4,4) and the side 6.
    int side = std::min(end.x - start.x, end.y - start.y);
    if (side < 0) {
        start = {start.x + side, start.y + side};
        side = -side;
    }
    // The radius rounds down, so side 7 gives radius 3.
    return {start, side, side / 2};
}

void applyXBoxes(MapShape kind, int pictureWidth, MapBoxes& boxes, MapRect& overlay) {
    if (kind == MapShape::Polygon)
        return;
    // The x clamp uses the third box even for a circle, whose overlay is twice that wide.
    if (boxes.x < 0)
        boxes.x = 0;
    else if (boxes.x > pictureWidth - boxes.third)
        boxes.x = std::max(0, pictureWidth - boxes.third);
    overlay.left = boxes.x;
    if (kind == MapShape::Rectangle) {
        overlay.width = boxes.third;
    } else {
        // A circle's height is set here, in the X group, because the Y group only moves its top.
        overlay.width = 2 * boxes.third;
        overlay.height = 2 * boxes.third;
    }
}

void applyYBoxes(MapShape kind, int pictureHeight, MapBoxes& boxes, MapRect& overlay) {
    if (kind == MapShape::Polygon)
        return;
    if (boxes.y < 0)
        boxes.y = 0;
    else if (kind == MapShape::Rectangle && boxes.y > pictureHeight - boxes.fourth)
        boxes.y = std::max(0, pictureHeight - boxes.fourth);
    overlay.top = boxes.y;
    if (kind == MapShape::Rectangle)
        overlay.height = boxes.fourth;
}

void applyBoxes(MapShape kind, int pictureWidth, int pictureHeight, MapBoxes& boxes,
                MapRect& overlay) {
    // X goes first because, for a circle, it is the X group that sets the overlay's height.
    applyXBoxes(kind, pictureWidth, boxes, overlay);
    applyYBoxes(kind, pictureHeight, boxes, overlay);
}

MapRect pushInside(MapRect overlay, int pictureWidth, int pictureHeight) {
    overlay.left = keptInside(overlay.left, overlay.width, pictureWidth);
    overlay.top = keptInside(overlay.top, overlay.height, pictureHeight);
    return overlay;
}

OverlayGrip overlayGripAt(MapPoint point, int width, int height) {
    static const OverlayGrip grips[3][3] = {
        {OverlayGrip::TopLeft, OverlayGrip::Top, OverlayGrip::TopRight},
        {OverlayGrip::Left, OverlayGrip::Move, OverlayGrip::Right},
        {OverlayGrip::BottomLeft, OverlayGrip::Bottom, OverlayGrip::BottomRight}};
    // Rows come from y and columns from x, each sideAt result plus 1. Example: point (1,10) in a
    // 50x20 overlay gives row 1 and column 0, which is Left.
    return grips[sideAt(point.y, height) + 1][sideAt(point.x, width) + 1];
}

MapRect dragOverlay(MapRect overlay, OverlayGrip grip, MapPoint mouse, MapPoint pressed,
                    MapPoint visibleTopLeft) {
    // mouse is measured from the overlay's current corner, so adding its offset from the press
    // point keeps the pressed spot under the mouse on every move.
    if (grip == OverlayGrip::Move) {
        overlay.left += mouse.x - pressed.x;
        overlay.top += mouse.y - pressed.y;
        return overlay;
    }
    // mouse.x is already the distance from the current left edge, so it serves as the delta.
    // Example: left 20, width 50, mouse.x 5 gives left 25 and width 45.
    if (gripsLeft(grip))
        moveNearSide(overlay.left, overlay.width, mouse.x, visibleTopLeft.x);
    // Measured from the left edge, the mouse's x is the new width.
    if (gripsRight(grip))
        overlay.width = std::max(0, mouse.x);
    if (gripsTop(grip))
        moveNearSide(overlay.top, overlay.height, mouse.y, visibleTopLeft.y);
    if (gripsBottom(grip))
        overlay.height = std::max(0, mouse.y);
    return overlay;
}

bool gripsHeight(OverlayGrip grip) {
    return gripsTop(grip) || gripsBottom(grip);
}

MapBoxes boxesFromOverlay(MapShape kind, MapRect overlay, bool byHeight, const MapBoxes& current) {
    switch (kind) {
    case MapShape::Rectangle:
        return {overlay.left, overlay.top, overlay.width, overlay.height};
    case MapShape::Circle:
        // Example: a width of 41 gives radius 20. The fourth box is kept because a circle does not
        // use it.
        return {overlay.left, overlay.top, (byHeight ? overlay.height : overlay.width) / 2,
                current.fourth};
    case MapShape::Polygon:
        break;
    }
    // A polygon's boxes do not follow the overlay.
    return current;
}

MapBoxes boxesForKind(MapShape from, MapShape to, const MapBoxes& boxes) {
    MapBoxes changed = boxes;
    // Example: radius 15 becomes a 30x30 rectangle, and a rectangle 31 wide becomes radius 15.
    // From rectangle to circle, fourth keeps the old height.
    if (from == MapShape::Circle && to == MapShape::Rectangle)
        changed.third = changed.fourth = 2 * boxes.third;
    else if (from == MapShape::Rectangle && to == MapShape::Circle)
        changed.third = boxes.third / 2;
    return changed;
}

} // namespace designers
