/*
 * A slim tab bar of fixed height that scrolls when its tabs overflow and never elides them. Its
 * tooltips come from the hintForTab callback, and a right click is handed on as contextMenuAt with
 * its global position.
 */
#include "app/TabStrip.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QToolTip>

constexpr int kTabStripHeight = 22;

TabStrip::TabStrip(QWidget* parent) : QTabBar(parent) {
    setObjectName("TabSet2");
    setFixedHeight(kTabStripHeight);
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    setIconSize(QSize(11, 11));
    setFocusPolicy(Qt::NoFocus);
}

QSize TabStrip::minimumSizeHint() const {
    // Width zero lets layouts squeeze the strip, while the height stays fixed.
    return QSize(0, kTabStripHeight);
}

bool TabStrip::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && hintForTab) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = tabAt(help->pos());
        const QString hint = index >= 0 ? hintForTab(index) : QString();
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this, tabRect(index));
        // Consuming the event keeps QTabBar from showing a tooltip of its own.
        return true;
    }
    return QTabBar::event(event);
}

void TabStrip::contextMenuEvent(QContextMenuEvent* event) {
    emit contextMenuAt(event->globalPos());
}
