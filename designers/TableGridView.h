#pragma once
// The designer's drawn grid: a silver area with a bevel as wide as the border plus one, each
// cell a filled, outlined rectangle with its hint; a left click selects, the right button opens
// the designer's context menu.

#include "designers/TableGrid.h"

#include <QFrame>
#include <functional>

class TableGridView : public QFrame {
    Q_OBJECT
public:
    TableGridView(const designers::TableGrid& grid, const designers::TableProperties& table,
                  QWidget* parent = nullptr);

    // The area the cells share, inside the bevel.
    QRect cellArea() const;
    // The origin of the cell whose rectangle holds point, if any.
    std::optional<std::pair<int, int>> cellAt(const QPoint& point) const;
    QRect cellRect(int column, int row) const;
    // Lays the rectangles out again and repaints: after a resize, a count or spacing change.
    void relayout();

signals:
    void cellClicked(int column, int row);
    void menuRequested(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    const designers::TableGrid& m_grid;
    const designers::TableProperties& m_table;
};
