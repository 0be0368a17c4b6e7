#pragma once
// Scoped guards that undo themselves on every path out of a command, errors included.

#include <QApplication>
#include <QWidget>

// The hourglass while a long operation runs.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Frozen drawing of a window; nested guards leave it frozen until the outermost ends.
class FrozenDrawing {
public:
    explicit FrozenDrawing(QWidget* widget)
        : m_widget(widget), m_wasEnabled(widget->updatesEnabled()) {
        m_widget->setUpdatesEnabled(false);
    }
    ~FrozenDrawing() { m_widget->setUpdatesEnabled(m_wasEnabled); }
    FrozenDrawing(const FrozenDrawing&) = delete;
    FrozenDrawing& operator=(const FrozenDrawing&) = delete;

private:
    QWidget* m_widget;
    bool m_wasEnabled;
};
