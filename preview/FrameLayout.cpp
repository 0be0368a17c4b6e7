/*
 * Lays out one FRAMESET node. Child sets become nested FrameSetWidgets and frames come from the
 * caller's factory. On every resize the height (rows) or width (columns) is split among the parts
 * with preview::distributeLengths.
 */
#include "preview/FrameLayout.h"

FrameSetWidget::FrameSetWidget(const preview::FrameNode& set, const FrameFactory& makeFrame,
                               QWidget* parent)
    : QWidget(parent), m_rows(set.splitsRows), m_sizes(set.sizes) {
    // A default FrameSize is a share of 1, so that single part takes the whole area.
    if (m_sizes.empty())
        m_sizes.push_back({}); // a set without ROWS or COLS is one part filling the area
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    // Frames beyond the listed sizes get no room, as in a browser.
    const std::size_t count = std::min(m_sizes.size(), set.children.size());
    for (std::size_t i = 0; i < count; ++i) {
        const preview::FrameNode& child = set.children[i];
        QWidget* part =
            child.isSet ? new FrameSetWidget(child, makeFrame, this) : makeFrame(child, this);
        m_parts.push_back(part);
    }
    placeParts();
}

void FrameSetWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeParts();
}

void FrameSetWidget::placeParts() {
    const int total = m_rows ? height() : width();
    // lengths has one entry per size, and there are never fewer sizes than parts, so lengths[i] is
    // always in range.
    const std::vector<int> lengths = preview::distributeLengths(m_sizes, total);
    int offset = 0;
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        const int length = lengths[i];
        if (m_rows)
            m_parts[i]->setGeometry(0, offset, width(), length);
        else
            m_parts[i]->setGeometry(offset, 0, length, height());
        offset += length;
    }
}
