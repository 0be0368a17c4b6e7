/*
 * Draws the FrameTree's frames and turns mouse input into tree changes. A left press picks the
 * divider to drag, and any press makes the frame under the point current. Moves ask the tree to
 * shift that divider and advance the drag point by what it really moved, and a release ends the
 * drag. A change of the current frame or of the sizes emits changed(), and a widget resize lays
 * the tree out again at the new size.
 */
#include "designers/FramePreview.h"

#include "platform/Codec.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace designers;

namespace {

QRect toQt(const FrameRect& rect) {
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

Qt::CursorShape dividerCursor(const FrameNode* node) {
    if (!node)
        return Qt::ArrowCursor;
    return node->split == FrameSplit::Columns ? Qt::SplitHCursor : Qt::SplitVCursor;
}

} // namespace

FramePreview::FramePreview(FrameTree& tree, QWidget* parent) : QWidget(parent), m_tree(tree) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(120, 90);
}

void FramePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark)); // the dividers show through
    for (FrameNode* frame : m_tree.frames()) {
        const bool current = frame == &m_tree.current();
        const QRect area = toQt(frame->rect);
        painter.fillRect(area, palette().color(current ? QPalette::Highlight : QPalette::Base));
        painter.setPen(palette().color(current ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(area, Qt::AlignCenter, codec::toQt(FrameTree::sizeLabel(*frame)));
    }
}

void FramePreview::resizeEvent(QResizeEvent*) {
    m_tree.resize(width(), height());
    emit changed();
}

void FramePreview::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // dividerAt returns the split node whose divider is under the point, or null, so a left
        // press away from any divider also clears an earlier drag.
        m_dragged = m_tree.dividerAt(point.x(), point.y());
        m_dragPoint = point;
    }
    if (FrameNode* frame = m_tree.frameAt(point.x(), point.y())) {
        m_tree.makeCurrent(*frame);
        update();
        emit changed();
    }
}

void FramePreview::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (!m_dragged || !(event->buttons() & Qt::LeftButton)) {
        setCursor(dividerCursor(m_tree.dividerAt(point.x(), point.y())));
        return;
    }
    const bool columns = m_dragged->split == FrameSplit::Columns;
    const int wanted = columns ? point.x() - m_dragPoint.x() : point.y() - m_dragPoint.y();
    // The drag point advances only by the pixels the tree accepted, so a refused part of the move
    // is asked for again on the next event; for example, wanted 10 and moved 6 leaves the pointer
    // 4 pixels ahead of the divider.
    const int moved = m_tree.moveDivider(*m_dragged, wanted);
    (columns ? m_dragPoint.rx() : m_dragPoint.ry()) += moved;
    if (moved != 0) {
        update();
        emit changed();
    }
}

void FramePreview::mouseReleaseEvent(QMouseEvent*) {
    m_dragged = nullptr;
}

void FramePreview::contextMenuEvent(QContextMenuEvent* event) {
    FrameNode* frame = m_tree.frameAt(event->pos().x(), event->pos().y());
    if (!frame)
        return;
    m_tree.makeCurrent(*frame);
    update();
    emit changed();
    emit menuRequested(event->globalPos());
}
