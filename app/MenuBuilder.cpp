/*
 * Builds the menu bar and the editor's context menu from MenuItem tables and records what it made
 * in BuiltMenus. addItems walks the tables recursively. Command, check and radio items get their
 * QAction from actionFor, which creates one per command id and caches it, so both menus share it.
 * Recent-file, recent-project and custom lists become hidden, caption-less placeholder actions,
 * and so does the edit-tag item. All radio actions join one exclusive action group.
 */
#include "app/MenuBuilder.h"

#include "platform/Texts.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

constexpr int kRecentFileCount = 8;
constexpr int kRecentProjectCount = 4;
constexpr int kCustomItemCount = 10;

QList<QAction*> numberedItems(QMenu& menu, int count) {
    QList<QAction*> items;
    for (int i = 0; i < count; ++i) {
        QAction* item = menu.addAction(QString());
        item->setVisible(false);
        items << item;
    }
    return items;
}

} // namespace

QString recentCaption(int number, const QString& path) {
    // For number 3 and path "/a/b.htm" this gives "&3 /a/b.htm", where the ampersand makes the
    // digit the item's mnemonic.
    return QStringLiteral("&%1 ").arg(number) + path;
}

void MenuBuilder::buildMenuBar(QMenuBar& bar, BuiltMenus& out) {
    for (const MenuItem& top : mainMenus()) {
        QMenu* menu = bar.addMenu(tx(top.id));
        out.menus.insert(top.id, menu);
        addItems(*menu, top.children, out, false);
    }
}

void MenuBuilder::buildContextMenu(BuiltMenus& out) {
    out.contextMenu = new QMenu();
    addItems(*out.contextMenu, editorContextMenu(), out, true);
}

QAction* MenuBuilder::actionFor(const MenuItem& item, BuiltMenus& out) {
    if (QAction* existing = out.actions.value(item.id))
        return existing; // one action serves the same command in menu and context menu
    auto* action = new QAction(tx(item.id), m_owner);
    // This tests the first character, so an empty shortcut string adds no shortcut, and the
    // pointer must not be null.
    if (*item.shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
    if (item.kind == ItemKind::Check)
        action->setCheckable(true);
    if (item.kind == ItemKind::Radio) {
        // The group is created on first use, and every radio item joins it, so checking one
        // unchecks the others.
        if (!m_browserGroup)
            m_browserGroup = new QActionGroup(m_owner);
        action->setCheckable(true);
        m_browserGroup->addAction(action);
    }
    out.actions.insert(item.id, action);
    return action;
}

void MenuBuilder::addItems(QMenu& menu, const std::vector<MenuItem>& items, BuiltMenus& out,
                           bool context) {
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case ItemKind::Separator:
            menu.addSeparator();
            break;
        case ItemKind::Submenu: {
            QMenu* submenu = menu.addMenu(tx(item.id));
            // Context-menu submenus are not recorded, so out.menus maps ids only to menus of the
            // menu bar.
            if (!context)
                out.menus.insert(item.id, submenu);
            addItems(*submenu, item.children, out, context);
            break;
        }
        case ItemKind::RecentList:
            // Any recent list other than the last-files one gets the four project places.
            if (item.id == cmd::LastFilesMenu)
                out.recentFiles = numberedItems(menu, kRecentFileCount);
            else
                out.recentProjects = numberedItems(menu, kRecentProjectCount);
            break;
        case ItemKind::CustomList:
            // A separator standing just before a custom list is kept with the other custom
            // separators.
            if (!menu.actions().isEmpty() && menu.actions().constLast()->isSeparator())
                out.customSeparators << menu.actions().constLast();
            (context ? out.contextCustomItems : out.customItems) =
                numberedItems(menu, kCustomItemCount);
            break;
        case ItemKind::EditTag:
            // If the tables held more than one edit-tag item, only the last would be kept.
            out.editTag = menu.addAction(QString());
            out.editTag->setVisible(false);
            break;
        case ItemKind::Command:
        case ItemKind::Check:
        case ItemKind::Radio:
            menu.addAction(actionFor(item, out));
            break;
        }
    }
}
