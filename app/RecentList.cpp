/*
 * Keeps a menu's numbered items in step with a path list held by reference: add changes the list
 * and then refresh rewrites every item from it, so the menu always mirrors the shared settings
 * list.
 */
#include "app/RecentList.h"

#include "app/MenuBuilder.h"
#include "app/ShellRules.h"

#include <QAction>
#include <QMenu>

RecentList::RecentList(QStringList& paths, const QList<QAction*>& items, QMenu& menu, int capacity)
    : m_paths(paths), m_items(items), m_menu(menu), m_capacity(capacity) {}

void RecentList::add(const QString& path) {
    addRecent(m_paths, path, m_capacity);
    refresh();
}

void RecentList::refresh() {
    for (int i = 0; i < m_items.size(); ++i) {
        QAction* item = m_items[i];
        // Items past the end of the list are hidden and their text cleared; with 2 paths and 4
        // items, items 3 and 4 vanish.
        const bool used = i < m_paths.size();
        item->setVisible(used);
        item->setText(used ? recentCaption(i + 1, m_paths[i]) : QString());
    }
    m_menu.setEnabled(!m_paths.isEmpty());
}

void RecentList::onChosen(QObject* context, std::function<void(const QString& path)> open) {
    // Each handler reads the path back from the item's caption when triggered, so it opens
    // whatever refresh last put there.
    for (QAction* item : m_items)
        QObject::connect(item, &QAction::triggered, context,
                         [item, open] { open(item->text().mid(3)); }); // after "&N "
}
