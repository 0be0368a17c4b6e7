/*
 * A tool window that shows a grid of characters and inserts the text markup::CellReference makes
 * for the chosen one into the active document. Pressing the left button in the grid starts
 * tracking: while tracking, moves select the cell under the pointer, show it enlarged in a
 * magnifier label with an offset black shadow, and fill the read-only reference line. Releasing
 * the button hides the magnifier and hands focus back. The tick button or a double click inserts
 * the reference and keeps the document's selection. The mouse handlers share m_tracking and
 * m_justInserted.
 */
#include "markup/TcharsetFrm.h"

#include "editor/Childwin.h"
#include "editor/DocumentHost.h"
#include "markup/CharsetTable.h"
#include "platform/Codec.h"
#include "platform/Texts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Grid sections are one pixel larger than these cell sizes (see buildGrid).
constexpr int kCellWidth = 19;
constexpr int kCellHeight = 16;
constexpr int kMagnifierWidth = 32;
constexpr int kMagnifierHeight = 35;
constexpr int kWindowWidth = 150;
constexpr int kMinHeight = 120;
constexpr int kMaxHeight = 341;

// Used for both the magnifier and its shadow: each has a fixed size and stays hidden until
// showMagnifier. The colour goes straight into a style sheet.
QLabel* whiteBox(QWidget* parent, const QString& colour) {
    auto* box = new QLabel(parent);
    box->setFixedSize(kMagnifierWidth, kMagnifierHeight);
    box->setAlignment(Qt::AlignCenter);
    box->setAutoFillBackground(true);
    box->setStyleSheet("background: " + colour + "; color: black;");
    box->hide();
    return box;
}

} // namespace

TcharsetFrm::TcharsetFrm(Host host, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint |
                          Qt::WindowTitleHint),
      m_host(std::move(host)) {
    setObjectName("charsetFrm");
    // Closing the window destroys it, so a pointer kept to it must not be used after the window is
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tx("charset.caption"));
    setFixedWidth(kWindowWidth);
    setMinimumHeight(kMinHeight);
    setMaximumHeight(kMaxHeight);
    resize(kWindowWidth, kMaxHeight);

    buildGrid();
    m_reference = new QLineEdit(this);
    m_reference->setReadOnly(true);
    m_reference->setStyleSheet("background: #c0c0c0;");
    m_insert = new QToolButton(this);
    m_insert->setToolTip(tx("charset.insertHint"));
    m_insert->setIcon(QIcon(":/named/BMP_COCHE.svg"));
    connect(m_insert, &QToolButton::clicked, this, [this] { InsertReference(); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_reference, 1);
    bottom->addWidget(m_insert);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_grid, 1);
    layout->addLayout(bottom);

    // The shadow is created before the magnifier, and showMagnifier raises them in the same order,
    // so the magnifier ends up on top.
    m_shadow = whiteBox(this, "black");
    m_magnifier = whiteBox(this, "white");
    QFont big("Sans Serif", 18);
    big.setBold(true);
    m_magnifier->setFont(big);
}

void TcharsetFrm::buildGrid() {
    m_grid = new QTableWidget(markup::kCharsetRows, markup::kCharsetColumns, this);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    // A minimum section size of 1 keeps the default sizes set next from being raised to a larger
    // minimum.
    m_grid->horizontalHeader()->setMinimumSectionSize(1);
    m_grid->verticalHeader()->setMinimumSectionSize(1);
    m_grid->horizontalHeader()->setDefaultSectionSize(kCellWidth + 1);
    m_grid->verticalHeader()->setDefaultSectionSize(kCellHeight + 1);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setStyleSheet("QTableWidget { background: white; }");
    QFont small("Sans Serif", 7);
    m_grid->setFont(small);
    for (int row = 0; row < markup::kCharsetRows; ++row)
        for (int column = 0; column < markup::kCharsetColumns; ++column) {
            auto* item = new QTableWidgetItem(codec::toQt(markup::CharsetCellText(row, column)));
            item->setTextAlignment(Qt::AlignCenter);
            m_grid->setItem(row, column, item);
        }
    // Having a current cell from the start lets showEvent fill the reference line before any
    // click.
    m_grid->setCurrentCell(0, 0);
    // Mouse events over the cells arrive at the viewport, not at the table itself.
    m_grid->viewport()->installEventFilter(this);
}

// x and y are viewport coordinates. The texts come from the current item, while the cell under (x,
// y) only places the magnifier 6 pixels left of and 8 pixels above its top-left corner. For
// example, a cell at (40, 17) with the viewport at (5, 5) in the window puts the magnifier at (39,
// 14) and the shadow at (41, 16).
void TcharsetFrm::ShowCellReference(int x, int y) {
    const QTableWidgetItem* item = m_grid->currentItem();
    const std::string text = item ? codec::fromQt(item->text()) : std::string();
    // A label without a buddy draws "&" as it is, so the character needs no escaping here.
    m_magnifier->setText(codec::toQt(text));
    m_reference->setText(codec::toQt(markup::CellReference(text)));
    const QModelIndex under = m_grid->indexAt(QPoint(x, y));
    // Over no cell, the point itself is used as a zero-size rectangle.
    const QRect cell = under.isValid() ? m_grid->visualRect(under) : QRect(x, y, 0, 0);
    const QPoint origin = m_grid->viewport()->mapTo(this, QPoint(0, 0));
    const QPoint topLeft(origin.x() + cell.left() - 6, origin.y() + cell.top() - 8);
    m_magnifier->move(topLeft);
    m_shadow->move(topLeft + QPoint(2, 2));
}

// The selection is first collapsed so that the Insert edit does not replace the selected text. The
// old selection is then restored shifted by the reference's length: a selection at 10 with length
// 4 and a 6-byte reference becomes 16 with length 4.
void TcharsetFrm::InsertReference() {
    const std::string reference = codec::fromQt(m_reference->text());
    TMDIChild* child = m_host.activeDocument ? m_host.activeDocument() : nullptr;
    if (!reference.empty() && child) {
        DocumentEditor& memo = *child->memo();
        const int start = memo.SelStart();
        const int length = memo.SelLength();
        memo.SetSelLength(0);
        InsertMarkup(*child, reference, "", EditKind::Insert, true, true, m_host.repeat);
        memo.SetSelStart(start + static_cast<int>(reference.size()));
        memo.SetSelLength(length);
        child->host().updateCommandStates();
    }
    // These steps run even when nothing was inserted. m_justInserted makes the next leftButtonDown
    // do nothing.
    showMagnifier(false);
    m_tracking = false;
    m_justInserted = true;
    giveFocusBack();
}

bool TcharsetFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_grid->viewport())
        return QWidget::eventFilter(watched, event);
    // Events that are not mouse events pass through unfiltered.
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton)
            leftButtonDown(mouse->position().toPoint());
        break;
    case QEvent::MouseButtonDblClick:
        // The double click inserts; the press it stands for then belongs to the insertion.
        if (mouse->button() == Qt::LeftButton) {
            const QModelIndex index = m_grid->indexAt(mouse->position().toPoint());
            if (index.isValid())
                m_grid->setCurrentCell(index.row(), index.column());
            ShowCellReference(mouse->position().toPoint().x(), mouse->position().toPoint().y());
            InsertReference();
            // InsertReference has just set m_justInserted, so this call only clears the flag and
            // tracking does not restart. Returning true keeps the table from handling the double
            // click itself.
            leftButtonDown(mouse->position().toPoint());
            return true;
        }
        break;
    case QEvent::MouseMove:
        mouseMoved(mouse->position().toPoint());
        break;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton)
            leftButtonUp();
        break;
    default:
        break;
    }
    return false;
}

void TcharsetFrm::leftButtonDown(const QPoint& at) {
    if (m_justInserted) {
        m_justInserted = false;
        return;
    }
    m_tracking = true;
    mouseMoved(at);
}

// A move while no button is held, or outside the viewport, only hides the magnifier; the current
// cell stays as it was.
void TcharsetFrm::mouseMoved(const QPoint& at) {
    const QRect inside(QPoint(0, 0), m_grid->viewport()->size());
    if (!m_tracking || !inside.contains(at)) {
        showMagnifier(false);
        return;
    }
    const QModelIndex index = m_grid->indexAt(at);
    if (index.isValid())
        m_grid->setCurrentCell(index.row(), index.column());
    ShowCellReference(at.x(), at.y());
    showMagnifier(true);
}

void TcharsetFrm::leftButtonUp() {
    showMagnifier(false);
    m_tracking = false;
    giveFocusBack();
}

void TcharsetFrm::showMagnifier(bool shown) {
    m_shadow->setVisible(shown);
    m_magnifier->setVisible(shown);
    if (shown) {
        m_shadow->raise();
        m_magnifier->raise();
    }
}

// returnFocus is optional; when it is unset, focus stays where it is.
void TcharsetFrm::giveFocusBack() {
    if (m_host.returnFocus)
        m_host.returnFocus();
}

// Each showing resets the mouse state and refreshes the reference line for the current cell, using
// the centre of that cell as the position.
void TcharsetFrm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_tracking = false;
    m_justInserted = false;
    const QRect cell = m_grid->visualRect(m_grid->currentIndex());
    ShowCellReference(cell.center().x(), cell.center().y());
}
