#pragma once
// BarreIconesPnl: the tag tool bar, a page control (OngletsPg) with eight pages of tag buttons
// that repeat the Tabs menu. A button runs the action of the menu item with the same number.
// The Heading Styles and Font Size buttons and the three "Possible tags" arrows open one shared
// list of the variants instead.

#include "app/MenuBuilder.h"

#include <QMap>
#include <QWidget>

class QMenu;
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

    // The shared drop-down list of variants, filled anew each time a button opens it.
    QMenu* variantList() const { return m_variants; }
    // Fills the list with the variants of a submenu and pops it up under the button.
    void showVariants(int submenuId, QToolButton* button);

private:
    QWidget* buildPage(const MenuItem& submenu, const BuiltMenus& menus);
    QWidget* buildCustomPage(const BuiltMenus& menus);
    QToolButton* addButton(QWidget* page, int id, const char* icon);
    void buildVariantList();
    void fillVariants(int submenuId);

    QTabWidget* m_pages;
    QMap<int, QToolButton*> m_buttons;
    QList<QToolButton*> m_customButtons;
    QList<QToolButton*> m_arrows;
    QMap<int, QAction*> m_actions; // the menu actions, by caption number
    QMenu* m_variants = nullptr;
    QToolButton* m_variantsButton = nullptr; // the button the list was opened from
};
