#pragma once
// A most-recent-first list of paths kept in the settings, shown as the numbered items of a menu
// ("&1 path", ...). The recent files and the recent projects are two of them.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;
class QObject;

class RecentList {
public:
    // paths lives in the settings; items are the menu's numbered items, hidden until used.
    RecentList(QStringList& paths, const QList<QAction*>& items, QMenu& menu, int capacity);

    // Puts path first (an equal entry moves up), drops what exceeds the capacity, and refreshes.
    void add(const QString& path);
    // Shows one item for each path, hides the rest, and disables the menu when the list is empty.
    void refresh();
    // Runs open with the path of an item when the item is chosen.
    void onChosen(QObject* context, std::function<void(const QString& path)> open);
    const QStringList& paths() const { return m_paths; }

private:
    QStringList& m_paths;
    const QList<QAction*>& m_items;
    QMenu& m_menu;
    int m_capacity;
};
