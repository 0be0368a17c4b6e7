#pragma once
// The area of a FRAMESET: its rows or columns laid out at the sizes the set asks for, each
// part either a nested set or a frame widget made by the caller.

#include "preview/Frameset.h"

#include <QWidget>
#include <functional>
#include <vector>

class FrameSetWidget : public QWidget {
    Q_OBJECT
public:
    using FrameFactory = std::function<QWidget*(const preview::FrameNode& frame, QWidget* parent)>;

    FrameSetWidget(const preview::FrameNode& set, const FrameFactory& makeFrame,
                   QWidget* parent = nullptr);

    // The parts in order, as laid out (frames and nested sets).
    const std::vector<QWidget*>& parts() const { return m_parts; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeParts();

    bool m_rows = false;
    std::vector<preview::FrameSize> m_sizes;
    std::vector<QWidget*> m_parts;
};
