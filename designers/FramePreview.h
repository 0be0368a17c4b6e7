#pragma once
// The frameset designer's preview: the frames drawn in their rectangles with their size labels,
// the current one highlighted; a click makes a frame current and dragging a divider resizes the
// frames on either side of it.

#include "designers/FrameTree.h"

#include <QWidget>

class FramePreview : public QWidget {
    Q_OBJECT
public:
    FramePreview(designers::FrameTree& tree, QWidget* parent = nullptr);

signals:
    // The current frame or the sizes changed.
    void changed();
    // The context menu was asked for at a global position, over the (now current) frame.
    void menuRequested(const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    designers::FrameTree& m_tree;
    designers::FrameNode* m_dragged = nullptr;
    QPoint m_dragPoint;
};
