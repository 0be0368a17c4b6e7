/*
 * Qt widget that shows the map picture and its zones and turns mouse input into shapes, leaving
 * the geometry to the designers functions. The picture and zones are baked into m_composed
 * whenever either changes. Each paint copies that image and draws the polygon draft, the rubber
 * shape and the dotted overlay on top. A press picks the polygon draft, a grip on the visible
 * overlay, or a new rectangle or circle. Moves and releases continue whichever is under way:
 * m_grip for an overlay drag, m_drawing for a shape. The widget is sized to the picture, so its
 * width and height are the picture's.
 */
#include "designers/MapPicture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

using designers::MapPoint;
using designers::MapRect;
using designers::MapShape;
using designers::OverlayGrip;
using designers::PolygonPress;

namespace {

const QColor kZoneColour(255, 0, 0);
const QColor kOverlayColour(0, 255, 0);
const QColor kMovedOverlayColour(255, 255, 0);

MapPoint mapPoint(const QPoint& point) {
    return {point.x(), point.y()};
}

QPoint qtPoint(const MapPoint& point) {
    return {point.x, point.y};
}

QRect qtRect(const MapRect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

void drawShape(QPainter& painter, MapShape kind, const MapRect& box) {
    if (kind == MapShape::Circle)
        painter.drawEllipse(qtRect(box));
    else
        painter.drawRect(qtRect(box));
}

void drawVertices(QPainter& painter, const designers::MapPolygon& vertices, bool closed) {
    QPolygon polygon;
    for (const MapPoint& vertex : vertices)
        polygon << qtPoint(vertex);
    if (closed)
        painter.drawPolygon(polygon);
    else
        painter.drawPolyline(polygon);
}

Qt::CursorShape gripCursor(OverlayGrip grip) {
    switch (grip) {
    case OverlayGrip::Left:
    case OverlayGrip::Right:
        return Qt::SizeHorCursor;
    case OverlayGrip::Top:
    case OverlayGrip::Bottom:
        return Qt::SizeVerCursor;
    case OverlayGrip::TopLeft:
    case OverlayGrip::BottomRight:
        return Qt::SizeFDiagCursor;
    case OverlayGrip::TopRight:
    case OverlayGrip::BottomLeft:
        return Qt::SizeBDiagCursor;
    case OverlayGrip::Move:
        break;
    }
    return Qt::OpenHandCursor;
}

} // namespace

MapPicture::MapPicture(QWidget* parent) : QWidget(parent) {
    // Move events must arrive without a button held, for the hover cursors and the polygon's
    // rubber line.
    setMouseTracking(true);
    // Every paint covers the area with m_composed, which is built at the widget's size, so Qt need
    // not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(1, 1);
}

// Closed in the middle of a move, the picture gives the screen its cursor back.
MapPicture::~MapPicture() {
    if (m_grip == OverlayGrip::Move)
        QApplication::restoreOverrideCursor();
}

void MapPicture::setPicture(const QImage& picture) {
    m_picture = picture;
    // Resize comes before compose, because compose builds m_composed at the widget's current size.
    resize(picture.isNull() ? QSize(1, 1) : picture.size());
    compose();
}

void MapPicture::setZones(std::vector<designers::ZoneDrawing> zones) {
    m_zones = std::move(zones);
    compose();
}

// The clean picture with every zone drawn on it, made again from both whenever either changes:
// an erased zone leaves no trace, and a paint costs one copy of the picture however many zones
// there are.
void MapPicture::compose() {
    m_composed = QImage(size(), QImage::Format_RGB32);
    // White shows wherever there is no picture, such as the one-pixel area left by a null image.
    m_composed.fill(Qt::white);
    QPainter painter(&m_composed);
    if (!m_picture.isNull())
        painter.drawImage(0, 0, m_picture);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kZoneColour, 1));
    for (const designers::ZoneDrawing& zone : m_zones) {
        if (zone.kind == MapShape::Polygon)
            drawVertices(painter, zone.vertices, true);
        else
            drawShape(painter, zone.kind, zone.box);
    }
    update();
}

void MapPicture::setKind(Kind kind) {
    m_kind = kind;
    update();
}

void MapPicture::setOverlay(const MapRect& overlay) {
    m_overlay = overlay;
    update();
}

void MapPicture::showOverlay(bool shown) {
    m_overlayShown = shown;
    update();
}

void MapPicture::setOverlayShown(bool shown) {
    // The signal fires only on a real change, so listeners are not told twice. The public
    // showOverlay sets the flag without any signal.
    if (m_overlayShown == shown)
        return;
    showOverlay(shown);
    emit overlayShownChanged(shown);
}

void MapPicture::abandonPolygon() {
    m_polygon.clear();
    m_drawing = false;
    m_rubber = Rubber::None;
    update();
}

designers::MapPolygon MapPicture::takePolygon() {
    // The vertices are copied before abandonPolygon clears the draft.
    designers::MapPolygon vertices = m_polygon.vertices();
    abandonPolygon();
    return vertices;
}

void MapPicture::reset() {
    // A move in progress has set an override cursor; without this restore the closed hand would
    // stay on the application.
    if (m_grip == OverlayGrip::Move)
        QApplication::restoreOverrideCursor();
    m_grip.reset();
    m_overlayShown = false;
    m_overlay = {};
    m_kind = Kind::Rectangle;
    m_ignoreNextClick = false;
    m_zones.clear();
    abandonPolygon();
    // The picture goes last, so the compose it triggers sees the zones already cleared and the
    // area shrinks to one pixel.
    setPicture(QImage());
}

void MapPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_composed);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    if (!m_polygon.isEmpty())
        drawVertices(painter, m_polygon.vertices(), m_polygon.isClosed());
    if (m_rubber == Rubber::Line)
        painter.drawLine(m_rubberStart, m_rubberEnd);
    else if (m_rubber != Rubber::None && m_drawing)
        drawShape(painter, m_kind, m_overlay);

    if (m_overlayShown && m_kind != Kind::Polygon) {
        // Comparing the optional with Move is false when no grip is held, so the overlay is lime.
        const QColor colour = m_grip == OverlayGrip::Move ? kMovedOverlayColour : kOverlayColour;
        painter.setPen(QPen(colour, 1, Qt::DotLine));
        drawShape(painter, m_kind, m_overlay);
    }
}

void MapPicture::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // Any other button asks for the shape menu and marks the next left press to be swallowed.
    if (event->button() != Qt::LeftButton) {
        m_ignoreNextClick = true;
        emit shapeMenuRequested(event->globalPosition().toPoint());
        return;
    }
    if (m_ignoreNextClick) {
        m_ignoreNextClick = false;
        return;
    }
    // A polygon takes every press, even one over the overlay. The hit rectangle is widened by one
    // pixel so that the right and bottom edges, at left + width and top + height, count, matching
    // hover's <= tests.
    if (m_kind == Kind::Polygon)
        pressPolygon(point);
    else if (m_overlayShown && QRect(qtRect(m_overlay)).adjusted(0, 0, 1, 1).contains(point))
        pressOverlay(point);
    else
        pressShape(point);
}

void MapPicture::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // The rubber line of a polygon follows the mouse between presses; the other shapes and the
    // overlay follow it only while the button is held.
    const bool held = event->buttons() & Qt::LeftButton;
    // Polygon drawing is checked first because its rubber line follows the mouse whether or not a
    // button is held.
    if (m_drawing && m_kind == Kind::Polygon) {
        m_rubberEnd = point;
        update();
        emit polygonMouse(point);
    } else if (m_grip && held) {
        dragOverlay(point);
    } else if (m_drawing && held) {
        dragShape(point);
    } else {
        hover(point);
    }
}

void MapPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Releasing a grip pushes the overlay back inside the picture. Releasing a drawn shape turns
    // it into the shown overlay, which emits overlayShownChanged(true).
    if (m_grip) {
        releaseOverlay();
    } else if (m_drawing && m_kind != Kind::Polygon) {
        m_drawing = false;
        m_rubber = Rubber::None;
        setOverlayShown(true);
        update();
    }
}

// A rectangle or a circle starts where the press is; a press without a drag leaves a shape of
// no size there rather than showing the old overlay again.
void MapPicture::pressShape(const QPoint& point) {
    m_drawing = true;
    m_rubber = m_kind == Kind::Circle ? Rubber::Circle : Rubber::Rectangle;
    m_rubberStart = point;
    // Dragging at the press point itself gives a shape of no size and hides the old overlay.
    dragShape(point);
}

void MapPicture::dragShape(const QPoint& point) {
    setOverlayShown(false);
    m_rubberEnd = point;
    if (m_kind == Kind::Circle) {
        const designers::CircleDrag circle =
            designers::circleFromDrag(mapPoint(m_rubberStart), mapPoint(point));
        // The overlay is the circle's bounding square at twice the rounded-down radius. Example: a
        // drag with side 7 gives radius 3 and a 6x6 box.
        m_overlay = {circle.corner.x, circle.corner.y, 2 * circle.radius, 2 * circle.radius};
    } else {
        m_overlay = designers::rectangleFromDrag(mapPoint(m_rubberStart), mapPoint(point),
                                                 pictureWidth(), pictureHeight());
    }
    update();
    // A drawn shape never reports byHeight.
    emit overlayChanged(m_overlay, false);
}

void MapPicture::pressPolygon(const QPoint& point) {
    const PolygonPress press = m_polygon.press(mapPoint(point));
    // Drawing goes on only while the draft stays open. A press that closes or abandons the polygon
    // ends it, and the rubber line goes with it.
    m_drawing = m_polygon.isOpen();
    m_rubber = m_drawing ? Rubber::Line : Rubber::None;
    m_rubberStart = m_rubberEnd = point;
    update();
    // vertexPlaced is emitted for every press, including one that closed or abandoned the polygon.
    emit vertexPlaced(point);
    if (press == PolygonPress::NearLimit)
        emit vertexLimitNear();
}

void MapPicture::pressOverlay(const QPoint& point) {
    const QPoint local = point - qtPoint({m_overlay.left, m_overlay.top});
    m_grip = designers::overlayGripAt(mapPoint(local), m_overlay.width, m_overlay.height);
    m_gripPress = local;
    if (m_grip == OverlayGrip::Move) {
        // Only a move sets an override cursor. Edge grips keep the cursor that hover set, and the
        // release, reset or destructor restores the override.
        QApplication::setOverrideCursor(Qt::ClosedHandCursor);
        update();
    }
}

void MapPicture::dragOverlay(const QPoint& point) {
    const QPoint local = point - qtPoint({m_overlay.left, m_overlay.top});
    // The widget is the picture's size, so its visible region's top-left is a picture point. A
    // left or top edge dragged back stops there rather than leaving the visible area.
    const QPoint visible = visibleRegion().boundingRect().topLeft();
    m_overlay = designers::dragOverlay(m_overlay, *m_grip, mapPoint(local), mapPoint(m_gripPress),
                                       mapPoint(visible));
    update();
    emit overlayChanged(m_overlay, designers::gripsHeight(*m_grip));
}

void MapPicture::releaseOverlay() {
    if (m_grip == OverlayGrip::Move)
        QApplication::restoreOverrideCursor();
    m_grip.reset();
    // Grip drags are not clamped while they run. The overlay is pushed inside only here, and the
    // final place is sent with byHeight false.
    m_overlay = designers::pushInside(m_overlay, pictureWidth(), pictureHeight());
    update();
    emit overlayChanged(m_overlay, false);
}

void MapPicture::hover(const QPoint& point) {
    const QPoint local = point - qtPoint({m_overlay.left, m_overlay.top});
    // The <= tests take in the pixel just past the right and bottom edges, as the press hit test
    // does.
    const bool over = m_overlayShown && m_kind != Kind::Polygon && local.x() >= 0 &&
                      local.y() >= 0 && local.x() <= m_overlay.width &&
                      local.y() <= m_overlay.height;
    if (over)
        setCursor(gripCursor(
            designers::overlayGripAt(mapPoint(local), m_overlay.width, m_overlay.height)));
    else
        unsetCursor();
}
