#pragma once
// BarreIconesPnl: the tag tool bar, a page control (OngletsPg) with eight pages of tag buttons
// that repeat the Tabs menu. A button runs the action of the menu item with the same number.

#include "app/MenuBuilder.h"

#include <QMap>
#include <QWidget>

class QTabWidget;
class QToolButton;

class TagToolBar : public QWidget {
    Q_OBJECT
public:
    TagToolBar(const BuiltMenus& menus, QWidget* parent = nullptr);

    QTabWidget* pages() const { return m_pages; }
    QToolButton* button(int id) const { return m_buttons.value(id); }
    const QList<QToolButton*>& customButtons() const { return m_customButtons; }
    const QList<QToolButton*>& possibleTagArrows() const { return m_arrows; }

private:
    QWidget* buildPage(const MenuItem& submenu, const BuiltMenus& menus);
    QWidget* buildCustomPage(const BuiltMenus& menus);
    QToolButton* addButton(QWidget* page, int id, const char* icon);

    QTabWidget* m_pages;
    QMap<int, QToolButton*> m_buttons;
    QList<QToolButton*> m_customButtons;
    QList<QToolButton*> m_arrows;
};
