#pragma once
// The overlay of the image map designer, the frame over the picture that the boxes edit: drawn
// with the mouse as a rectangle or circle, moved and resized by its edges and corners, and kept
// inside the picture.

#include "designers/MapRecords.h"

namespace designers {

// The rubber rectangle of a drag from start to end: end held inside the picture (0 to its width
// and height), the rectangle normalised to a positive width and height.
MapRect rectangleFromDrag(MapPoint start, MapPoint end, int pictureWidth, int pictureHeight);

// The rubber circle of a drag from start to end (negative coordinates count as 0): side is the
// smaller of the two deltas; when it is negative, the corner moves by it on both axes and the
// side is its opposite. The radius is side div 2, the shape's top-left corner is the corner.
struct CircleDrag {
    MapPoint corner;
    int side = 0;
    int radius = 0;
};
CircleDrag circleFromDrag(MapPoint start, MapPoint end);

// The boxes applied, X group (x and third): x below 0 becomes 0, past the picture's width less
// the third box it is brought back (never below 0); the overlay's left is x and its width the
// third box (circle: width and height twice the third box).
void applyXBoxes(MapShape kind, int pictureWidth, MapBoxes& boxes, MapRect& overlay);
// Y group (y and fourth): y below 0 becomes 0; for a rectangle, past the picture's height less
// the fourth box it is brought back (never below 0); the overlay's top is y and, for a rectangle,
// its height the fourth box.
void applyYBoxes(MapShape kind, int pictureHeight, MapBoxes& boxes, MapRect& overlay);
// Both groups.
void applyBoxes(MapShape kind, int pictureWidth, int pictureHeight, MapBoxes& boxes,
                MapRect& overlay);

// The overlay pushed back inside the picture when the mouse releases it: left below 0 becomes 0,
// and when it passes the right side it is moved left (never below 0); top likewise.
MapRect pushInside(MapRect overlay, int pictureWidth, int pictureHeight);

// What the mouse over the overlay grips: an edge or a corner within 3 pixels of it, else the
// whole overlay to move. The window shows the matching cursor (hand for Move).
enum class OverlayGrip {
    Move,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight
};
constexpr int kOverlayGripWidth = 3;

// point is in the overlay's own coordinates (0, 0 at its top-left corner).
OverlayGrip overlayGripAt(MapPoint point, int width, int height);

// The overlay while the mouse drags what it gripped. mouse and pressed are in the overlay's own
// coordinates (pressed: where the press was, for a move). A left or top edge moves by the mouse
// and the size shrinks by as much, but not past visibleTopLeft (the picture point at the
// top-left of the visible picture area); a right or bottom edge ends at the mouse; a move shifts
// by the mouse's offset from pressed. Sizes do not go below 0.
MapRect dragOverlay(MapRect overlay, OverlayGrip grip, MapPoint mouse, MapPoint pressed,
                    MapPoint visibleTopLeft);

// The boxes that follow the overlay after a drag or a release: x, y, and rectangle: width and
// height; circle: third = width div 2, or height div 2 when byHeight (a top or bottom edge or a
// corner was dragged); fourth kept.
MapBoxes boxesFromOverlay(MapShape kind, MapRect overlay, bool byHeight, const MapBoxes& current);

// Whether dragging the grip changes the height (top, bottom and the corners).
bool gripsHeight(OverlayGrip grip);

// The boxes when a visible overlay changes kind, before they are applied: a circle becomes its
// bounding square (third and fourth twice the radius), a rectangle the circle of half its width.
MapBoxes boxesForKind(MapShape from, MapShape to, const MapBoxes& boxes);

} // namespace designers
