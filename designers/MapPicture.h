#pragma once
// MapPicture: the image map designer's drawing surface, at the size of the map's picture. The
// picture itself is never drawn on: what is shown is the picture with each zone of the map in red
// (made again whenever the zones change), the polygon being drawn and the rubber shapes in black,
// and the overlay (the frame of the shape being placed) in dotted lime, yellow while it is moved.
// The mouse draws rectangles and circles by dragging, polygons vertex by vertex, and moves or
// resizes the overlay.

#include "designers/MapOverlay.h"
#include "designers/MapPolygon.h"
#include "designers/MapZone.h"

#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

class MapPicture : public QWidget {
    Q_OBJECT
public:
    using Kind = designers::MapShape;

    explicit MapPicture(QWidget* parent = nullptr);
    ~MapPicture() override;

    // The picture at its display size; a null image empties the area to one pixel.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    int pictureWidth() const { return width(); }
    int pictureHeight() const { return height(); }

    void setZones(std::vector<designers::ZoneDrawing> zones);
    const std::vector<designers::ZoneDrawing>& zones() const { return m_zones; }

    void setKind(Kind kind);
    Kind kind() const { return m_kind; }

    void setOverlay(const designers::MapRect& overlay);
    const designers::MapRect& overlay() const { return m_overlay; }
    void showOverlay(bool shown);
    bool overlayShown() const { return m_overlayShown; }

    // The polygon being drawn: open while vertices are placed, closed once an edge crossed an
    // earlier one.
    const designers::MapPolygonDraft& polygon() const { return m_polygon; }
    // Drops the polygon, open or closed.
    void abandonPolygon();
    // Hands the closed polygon over (to become a zone) and forgets it.
    designers::MapPolygon takePolygon();

    bool drawing() const { return m_drawing; }
    void clearIgnoreNextClick() { m_ignoreNextClick = false; }
    bool ignoresNextClick() const { return m_ignoreNextClick; }

    // Back to the empty state of a new designer: no picture, no zones, no shape.
    void reset();

signals:
    // The overlay's place changed under the mouse; the shape boxes follow it. byHeight: its
    // height was dragged (a circle's radius then follows the height).
    void overlayChanged(const designers::MapRect& overlay, bool byHeight);
    // The overlay appeared or went away; the shape boxes are enabled with it.
    void overlayShownChanged(bool shown);
    // A polygon vertex was placed there.
    void vertexPlaced(const QPoint& point);
    // The mouse stands there while a polygon is drawn.
    void polygonMouse(const QPoint& point);
    // The polygon holds nearly as many vertices as it may.
    void vertexLimitNear();
    // A right click asks for the shape menu at this screen position.
    void shapeMenuRequested(const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Rubber { None, Rectangle, Circle, Line };

    void pressShape(const QPoint& point);
    void pressPolygon(const QPoint& point);
    void dragShape(const QPoint& point);
    void pressOverlay(const QPoint& point);
    void dragOverlay(const QPoint& point);
    void releaseOverlay();
    void hover(const QPoint& point);
    void setOverlayShown(bool shown);
    void compose();

    QImage m_picture;
    QImage m_composed; // the picture with the zones on it
    std::vector<designers::ZoneDrawing> m_zones;
    Kind m_kind = Kind::Rectangle;

    designers::MapRect m_overlay;
    bool m_overlayShown = false;
    std::optional<designers::OverlayGrip> m_grip; // what the mouse drags; nothing: no drag
    QPoint m_gripPress;                           // in the overlay's own coordinates
    designers::MapRect m_overlayAtPress;

    bool m_drawing = false;
    bool m_ignoreNextClick = false;
    designers::MapPolygonDraft m_polygon;
    Rubber m_rubber = Rubber::None;
    QPoint m_rubberStart;
    QPoint m_rubberEnd;
};
