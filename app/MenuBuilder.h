#pragma once
// Turns the command table into Qt menus and actions. Every caption comes from the StringTable;
// every action is kept under its caption number so the window can enable, check and run it.

#include "app/CommandTable.h"

#include <QList>
#include <QMap>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QObject;

struct BuiltMenus {
    QMap<int, QAction*> actions; // by caption number
    QMap<int, QMenu*> menus;     // submenus and top menus by caption number
    QList<QAction*> recentFiles; // "&1 " ... "&8 ", hidden until used
    QList<QAction*> recentProjects;
    QList<QAction*> customItems; // the ten custom button items of the Tabs menu
    QList<QAction*> contextCustomItems;
    QList<QAction*> customSeparators; // the lines above the custom items of both menus
    QAction* editTag = nullptr;       // the context menu's first item
    QMenu* contextMenu = nullptr;
};

class MenuBuilder {
public:
    explicit MenuBuilder(QObject* owner) : m_owner(owner) {}

    void buildMenuBar(QMenuBar& bar, BuiltMenus& out);
    void buildContextMenu(BuiltMenus& out);

private:
    void addItems(QMenu& menu, const std::vector<MenuItem>& items, BuiltMenus& out, bool context);
    QAction* actionFor(const MenuItem& item, BuiltMenus& out);

    QObject* m_owner;
    QActionGroup* m_browserGroup = nullptr;
};

// "&1 " + path: the caption of a numbered recent item.
QString recentCaption(int number, const QString& path);
