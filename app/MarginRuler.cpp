/*
 * A margin ruler widget whose two small label markers stand for the left and right margins, each
 * margin being a marker's centre. The markers are child QLabels whose mouse events reach
 * eventFilter. A press fixes the grab offset, moves drag the marker within the limits set by the
 * other marker, and a release clamps it to the ruler and emits marginsChanged. placeMarkers goes
 * the other way, placing markers from stored margins and writing back the margins they now show.
 * paintEvent shades the band between the margins and draws the tick scale.
 */
#include "app/MarginRuler.h"

#include "app/RulerRules.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kRulerHeight = 23;
constexpr int kMarkerSize = 7;
} // namespace

MarginRuler::MarginRuler(QWidget* parent) : QWidget(parent) {
    setObjectName("Ruler");
    setFixedHeight(kRulerHeight);
    m_firstInd = makeMarker("FirstInd", ":/named/FirstInd.svg");
    m_rightInd = makeMarker("RightInd", ":/named/RightInd.svg");
}

QLabel* MarginRuler::makeMarker(const char* name, const QString& resource) {
    auto* marker = new QLabel(this);
    marker->setObjectName(name);
    marker->setFixedSize(kMarkerSize, kMarkerSize);
    marker->setPixmap(QIcon(resource).pixmap(kMarkerSize, kMarkerSize));
    marker->setCursor(Qt::SizeHorCursor);
    // The y of 23 - 7 - 2 = 14 sets the marker along the ruler's bottom edge.
    marker->move(0, kRulerHeight - kMarkerSize - 2);
    marker->installEventFilter(this);
    return marker;
}

void MarginRuler::placeMarkers(int& leftMargin, int& rightMargin) {
    const MarkerPlacement left = placeMarker(leftMargin, kMarkerSize, width());
    const MarkerPlacement right = placeMarker(rightMargin, kMarkerSize, width());
    m_firstInd->move(left.left, m_firstInd->y());
    m_rightInd->move(right.left, m_rightInd->y());
    leftMargin = left.margin;
    rightMargin = right.margin;
    update();
}

int MarginRuler::leftMargin() const {
    // The centre is x plus 3, from integer 7 / 2, so a marker at x 40 gives margin 43.
    return m_firstInd->x() + kMarkerSize / 2;
}
int MarginRuler::rightMargin() const {
    return m_rightInd->x() + kMarkerSize / 2;
}

bool MarginRuler::eventFilter(QObject* watched, QEvent* event) {
    auto* marker = qobject_cast<QLabel*>(watched);
    if (!marker || (marker != m_firstInd && marker != m_rightInd))
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Taking half the marker off the pointer keeps the marker's centre under the pointer,
        // wherever on the marker the press fell.
        m_grabOffset = kMarkerSize / 2;
        return true;
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!(mouse->buttons() & Qt::LeftButton))
            return false;
        // Mapping the global position into ruler coordinates makes the result independent of the
        // marker's own geometry.
        int wanted = mapFromGlobal(mouse->globalPosition().toPoint()).x() - m_grabOffset;
        wanted = marker == m_firstInd ? dragLeftMarker(wanted, m_rightInd->x())
                                      : dragRightMarker(wanted, m_firstInd->x());
        marker->move(wanted, marker->y());
        update();
        return true;
    }
    case QEvent::MouseButtonRelease:
        // The marker is clamped to the ruler's width before the margins are reported.
        marker->move(clampMarker(marker->x(), kMarkerSize, width()), marker->y());
        update();
        emit marginsChanged(leftMargin(), rightMargin());
        return true;
    default:
        return false;
    }
}

void MarginRuler::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const int top = 4;
    // With the fixed height of 23, bottom is 13, leaving room for the markers below the scale.
    const int bottom = height() - kMarkerSize - 3;
    painter.fillRect(QRect(leftMargin(), top, rightMargin() - leftMargin(), bottom - top),
                     palette().base());
    painter.setPen(palette().mid().color());
    // A tick every 10 pixels, 6 long at multiples of 50 and 3 long otherwise.
    for (int x = 0; x < width(); x += 10)
        painter.drawLine(x, bottom, x, bottom - (x % 50 == 0 ? 6 : 3));
    painter.drawLine(0, bottom, width(), bottom);
}

void MarginRuler::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}
