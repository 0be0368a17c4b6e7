/*
 * Draws the designer's grid as a bevelled frame of cell rectangles and turns mouse and tooltip
 * events into cell hits. Every lookup goes through cellRect, which asks cellRectangle for a
 * rectangle inside the frame's contents area and shifts it there, so painting, clicks and tooltips
 * agree on where each cell stands. The grid and table are only read here; clicks and menu requests
 * leave through the two signals.
 */
#include "designers/TableGridView.h"

#include "designers/TablePreview.h"
#include "dialogs/ColourButton.h"
#include "platform/Codec.h"
#include "platform/Texts.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

using namespace designers;

namespace {

// StringTable number of the text the tooltip shows for a cell without content.
constexpr int kEmptyCell = 808;

} // namespace

TableGridView::TableGridView(const TableGrid& grid, const TableProperties& table, QWidget* parent)
    : QFrame(parent), m_grid(grid), m_table(table) {
    setAutoFillBackground(true);
    // Silver shows in the gaps between cells and in any area the integer division leaves over.
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(silver);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setMinimumSize(120, 80);
    // Sets the bevel before the first paint, so the contents area already allows for the border.
    relayout();
}

QRect TableGridView::cellArea() const {
    // contentsRect shrinks as the frame's line width grows, so a wider border leaves less room for
    // the cells.
    return contentsRect();
}

QRect TableGridView::cellRect(int column, int row) const {
    const QRect area = cellArea();
    const PixelRect r =
        cellRectangle(m_grid, column, row, area.width(), area.height(), spacingOf(m_table));
    return QRect(area.x() + r.x, area.y() + r.y, r.width, r.height);
}

std::optional<std::pair<int, int>> TableGridView::cellAt(const QPoint& point) const {
    // Scans origins row by row and returns the first whose rectangle holds the point; a point in a
    // gap between rectangles gives nothing.
    for (int r = 0; r < m_grid.rows(); ++r)
        for (int c = 0; c < m_grid.columns(); ++c)
            if (m_grid.state(c, r) == SlotState::Origin && cellRect(c, r).contains(point))
                return std::make_pair(c, r);
    return std::nullopt;
}

void TableGridView::relayout() {
    // Border plus one, e.g. a bevel of 1 pixel at border 0 and 4 at border 3.
    setLineWidth(borderOf(m_table) + 1);
    update();
}

void TableGridView::paintEvent(QPaintEvent* event) {
    // The frame draws its bevel first; the cells are painted over the contents area afterwards.
    QFrame::paintEvent(event);
    QPainter painter(this);
    for (int r = 0; r < m_grid.rows(); ++r)
        for (int c = 0; c < m_grid.columns(); ++c) {
            if (m_grid.state(c, r) != SlotState::Origin)
                continue;
            const QRect rect = cellRect(c, r);
            // cellRectangle clamps sizes to 0 in areas too small for the gaps; such cells are not
            // drawn.
            if (rect.isEmpty())
                continue;
            painter.fillRect(rect, qtColour(cellFill(m_grid, m_table, c, r)));
            painter.setPen(qtColour(cellOutline(m_grid, m_table, c, r)));
            // A QRect outline drawn with a one-pixel pen reaches one pixel past the right and
            // bottom edges, so the rectangle is shrunk by one to keep the outline on the fill.
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
}

void TableGridView::mousePressEvent(QMouseEvent* event) {
    // Only a left click on a cell emits; the base handler still runs for every press.
    if (event->button() == Qt::LeftButton)
        if (const auto cell = cellAt(event->position().toPoint()))
            emit cellClicked(cell->first, cell->second);
    QFrame::mousePressEvent(event);
}

void TableGridView::contextMenuEvent(QContextMenuEvent* event) {
    emit menuRequested(event->globalPos());
}

bool TableGridView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const auto cell = cellAt(help->pos())) {
            const std::string hint =
                cellHint(m_grid, cell->first, cell->second, codec::documentFromQt(tx(kEmptyCell)));
            // The hint ends in a line break, which is trimmed so the tooltip has no empty last
            // line.
            QToolTip::showText(help->globalPos(), codec::documentToQt(hint).trimmed(), this);
        } else {
            QToolTip::hideText();
        }
        // Tooltip events are handled here whether or not a cell was hit, so the base class never
        // sees them.
        return true;
    }
    // A resize changes every cell rectangle, so the grid is repainted before the event goes on to
    // the base class.
    if (event->type() == QEvent::Resize)
        relayout();
    return QFrame::event(event);
}
