#pragma once
// TGestionFrm: the project manager, a floating tool window over the main window that lists the
// project's files (the host's entry list) and runs the commands on single entries: mark the
// main file, remove, open, add, open all, and the two saves of its context menu.

#include "project/EntryIcons.h"

#include <QMap>
#include <QRect>
#include <QWidget>

// The panel's own commands: context menu items by caption number, strip buttons by hint number.
namespace projectPanel {
constexpr int MarkMainItem = 7587;
constexpr int AddItem = 7588;
constexpr int RemoveItem = 7589;
constexpr int OpenItem = 7590;
constexpr int OpenAllItem = 7591;
constexpr int SaveItem = 7592;
constexpr int SaveAsItem = 7593;

constexpr int MarkMainButton = 7583;
constexpr int AddButton = 7584;
constexpr int RemoveButton = 7585;
constexpr int OpenButton = 7586;
constexpr int OpenAllButton = 7631;
constexpr int DetailsButton = 7695;
constexpr int ListButton = 7696;
constexpr int SmallIconsButton = 7697;
constexpr int LargeIconsButton = 7698;
} // namespace projectPanel

class ProjectHost;
class QAbstractItemView;
class QAction;
class QItemSelectionModel;
class QLabel;
class QListView;
class QMenu;
class QModelIndex;
class QStandardItemModel;
class QToolButton;
class QTreeView;

class TGestionFrm : public QWidget {
    Q_OBJECT
public:
    TGestionFrm(ProjectHost& host, QWidget* parent);
    ~TGestionFrm() override;

    // Shows the host's entries again; the selection is cleared.
    void refresh();
    void setStatusText(const QString& text);
    QString statusText() const;

    // The stored place and size (left, top, width, height) used when the panel is shown.
    void setStoredGeometry(const QRect& geometry) { m_stored = geometry; }
    QRect storedGeometry() const { return m_stored; }

    // The strip and context menu commands.
    void markMainFile();
    void removeSelected();
    void openSelected();
    void addFiles();
    // Adds the files of accepted types among paths; others are skipped without a message.
    void addDropped(const QStringList& paths);
    void sortByColumn(int column);
    void setView(project::ListView view);
    project::ListView view() const { return m_view; }

    // Rows selected in the list, in list order.
    QList<int> selectedRows() const;
    void selectRows(const QList<int>& rows);
    // The context menu with its items enabled for the current selection.
    QMenu* preparedContextMenu();
    QToolButton* stripButton(int hintId) const;
    QTreeView* details() const { return m_details; }
    QListView* iconList() const { return m_icons; }
    QStandardItemModel* model() const { return m_model; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildStrip();
    void buildContextMenu();
    void showIcons();
    void selectLast();
    QAbstractItemView* currentView() const;

    ProjectHost& m_host;
    QRect m_stored{0, 0, 418, 176};
    project::ListView m_view = project::ListView::Details;
    QStandardItemModel* m_model = nullptr;
    QItemSelectionModel* m_selection = nullptr;
    QTreeView* m_details = nullptr;
    QListView* m_icons = nullptr;
    QLabel* m_status = nullptr;
    QMenu* m_menu = nullptr;
    QMap<int, QToolButton*> m_buttons;
    QMap<int, QAction*> m_items;
};
