/*
 * A floating tool window that shows the host's entry list in one four-column model, viewed either
 * by a tree view (details) or a list view (icons and list), both sharing one selection model.
 * refresh rebuilds the model from the host's list so that row i is always entry i; every command
 * reads the selected rows and passes those positions to the host, then rebuilds or updates the
 * rows. Strip buttons and menu items are kept in maps keyed by their text numbers, which setView
 * and preparedContextMenu look up, so both must be built before either runs. Items drag out as
 * file URLs, and dropped local files are added through the host. The window's place and size are
 * stored when it is hidden and applied again when it is shown.
 */
#include "project/TGestionFrm.h"

#include "platform/MessageSeam.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"
#include "project/PanelPlacement.h"
#include "project/ProjectHost.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

namespace {

using project::ListView;

// The full path rides on each row's first item under this role; mimeData and openSelected read it
// back. UserRole + 1 keeps it clear of Qt's own roles.
constexpr int kPathRole = Qt::UserRole + 1;

// The list's items drag out as the files they name, in list order, so that any window that
// opens dropped files opens them.
class EntryModel : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;

    QStringList mimeTypes() const override { return {"text/uri-list"}; }
    // Drags only copy, so a drop elsewhere never removes an entry.
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

    // Qt passes one index per selected cell, so each selected row arrives four times; rows are
    // deduplicated, then sorted so the URLs follow list order. Example: cells of rows 3 and 1
    // yield rows [1, 3].
    QMimeData* mimeData(const QModelIndexList& indexes) const override {
        QList<int> rows;
        for (const QModelIndex& index : indexes)
            if (!rows.contains(index.row()))
                rows.append(index.row());
        std::sort(rows.begin(), rows.end());
        QList<QUrl> urls;
        for (int row : rows)
            urls.append(QUrl::fromLocalFile(item(row, 0)->data(kPathRole).toString()));
        auto* data = new QMimeData;
        data->setUrls(urls);
        return data;
    }
};

// Strips the accelerator markers from a caption so that a tooltip does not show them literally.
QString withoutAmpersands(QString text) {
    return text.remove('&');
}

} // namespace

// The window flags make it a tool window that stays on top and shows only a title and a close
// button. The strip is built before setView runs, because setView looks up the view buttons in
// m_buttons.
TGestionFrm::TGestionFrm(ProjectHost& host, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_host(host) {
    setWindowTitle(tx(500));
    setAcceptDrops(true);
    resize(418, 176);

    // No rows and four columns, in the order of the Column enum; sortByColumn casts a header
    // section number straight to Column, so this order must match it.
    m_model = new EntryModel(0, 4, this);
    m_model->setHorizontalHeaderLabels({tx(7699), tx(7700), tx(7701), tx(7702)});
    m_model->horizontalHeaderItem(2)->setTextAlignment(Qt::AlignCenter);
    m_model->horizontalHeaderItem(3)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A single selection model shared by both views keeps the selection when the view changes.
    m_selection = new QItemSelectionModel(m_model, this);

    m_details = new QTreeView(this);
    m_details->setObjectName("TreeView1");
    m_details->setRootIsDecorated(false);
    m_details->setItemsExpandable(false);
    m_details->setUniformRowHeights(true);
    m_details->setModel(m_model);
    m_details->setSelectionModel(m_selection);
    m_details->header()->setSectionsClickable(true);
    m_details->header()->setSortIndicatorShown(false);
    m_details->header()->setStretchLastSection(false);
    for (auto [column, width] : {std::pair{0, 120}, {1, 150}, {2, 58}, {3, 60}})
        m_details->setColumnWidth(column, width);
    // A header click sorts by that column; the sort indicator stays hidden because sorting is
    // always ascending.
    connect(m_details->header(), &QHeaderView::sectionClicked, this, &TGestionFrm::sortByColumn);

    m_icons = new QListView(this);
    m_icons->setObjectName("IconList");
    m_icons->setModel(m_model);
    m_icons->setSelectionModel(m_selection);
    m_icons->setResizeMode(QListView::Adjust);
    m_icons->setMovement(QListView::Static);

    auto* views = new QStackedWidget(this);
    views->setObjectName("Views");
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(m_details), static_cast<QAbstractItemView*>(m_icons)}) {
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setDragEnabled(true);
        view->setDragDropMode(QAbstractItemView::DragOnly);
        view->setDefaultDropAction(Qt::CopyAction);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        // The filter handles the Delete and Insert keys in both views.
        view->installEventFilter(this);
        // A double-click opens the whole selection, not only the clicked row.
        connect(view, &QAbstractItemView::doubleClicked, this, [this] { openSelected(); });
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](QPoint at) {
            // The menu's items are enabled afresh for the current selection every time it opens.
            preparedContextMenu()->popup(view->viewport()->mapToGlobal(at));
        });
        views->addWidget(view);
    }

    m_status = new QLabel(this);
    m_status->setObjectName("NomProjetPnl");
    m_status->setFrameShape(QFrame::StyledPanel);
    m_status->setFrameShadow(QFrame::Sunken);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildStrip());
    layout->addWidget(views, 1);
    layout->addWidget(m_status);
    buildContextMenu();
    // Runs last: it needs the buttons from buildStrip and the stacked widget as m_details' parent.
    setView(ListView::Details);
}

TGestionFrm::~TGestionFrm() = default;

QWidget* TGestionFrm::buildStrip() {
    auto* strip = new QWidget(this);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(0);
    auto addButton = [&](int hintId, const QString& hint, const QIcon& icon) {
        auto* button = new QToolButton(strip);
        button->setAutoRaise(true);
        button->setToolTip(hint);
        button->setIcon(icon);
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
        m_buttons.insert(hintId, button);
        return button;
    };
    using Slot = void (TGestionFrm::*)();
    // The commands and pictures arrays are paired by index, so reordering one means reordering the
    // other.
    const std::pair<int, Slot> commands[] = {
        {projectPanel::MarkMainButton, &TGestionFrm::markMainFile},
        {projectPanel::RemoveButton, &TGestionFrm::removeSelected},
        {projectPanel::OpenButton, &TGestionFrm::openSelected},
        {projectPanel::AddButton, &TGestionFrm::addFiles}};
    const QIcon pictures[] = {
        project::entryIcon(true), project::stripIcon(project::StripAction::Remove),
        project::stripIcon(project::StripAction::Open), project::entryIcon(false)};
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        const Slot slot = commands[i].second;
        // The same number is both the button's key in m_buttons and the number of its tooltip
        // text.
        connect(addButton(commands[i].first, tx(commands[i].first), pictures[i]),
                &QToolButton::clicked, this, [this, slot] { (this->*slot)(); });
    }
    connect(addButton(projectPanel::OpenAllButton,
                      withoutAmpersands(tx(projectPanel::OpenAllButton)),
                      project::stripIcon(project::StripAction::OpenAll)),
            &QToolButton::clicked, this, [this] { m_host.openAllProjectFiles(); });
    row->addSpacing(10);
    // Clicking a checked button unchecks it, but its click calls setView, which checks it again,
    // so exactly one view button stays checked.
    const std::pair<int, ListView> views[] = {
        {projectPanel::LargeIconsButton, ListView::LargeIcons},
        {projectPanel::SmallIconsButton, ListView::SmallIcons},
        {projectPanel::ListButton, ListView::List},
        {projectPanel::DetailsButton, ListView::Details}};
    for (auto [hintId, view] : views) {
        QToolButton* button = addButton(hintId, tx(hintId), project::viewIcon(view));
        button->setCheckable(true);
        // view = view is needed because a lambda cannot capture a structured binding in C++17.
        connect(button, &QToolButton::clicked, this, [this, view = view] { setView(view); });
    }
    row->addStretch(1);
    return strip;
}

void TGestionFrm::buildContextMenu() {
    m_menu = new QMenu(this);
    // Each item is stored under its caption number, which preparedContextMenu uses to find it.
    auto add = [this](int id, std::function<void()> run) {
        QAction* item = m_menu->addAction(tx(id));
        connect(item, &QAction::triggered, this, std::move(run));
        m_items.insert(id, item);
    };
    add(projectPanel::MarkMainItem, [this] { markMainFile(); });
    add(projectPanel::RemoveItem, [this] { removeSelected(); });
    add(projectPanel::OpenItem, [this] { openSelected(); });
    m_menu->addSeparator();
    add(projectPanel::OpenAllItem, [this] { m_host.openAllProjectFiles(); });
    m_menu->addSeparator();
    add(projectPanel::AddItem, [this] { addFiles(); });
    m_menu->addSeparator();
    add(projectPanel::SaveItem, [this] { m_host.saveProject(); });
    add(projectPanel::SaveAsItem, [this] { m_host.saveProjectAs(); });
}

QMenu* TGestionFrm::preparedContextMenu() {
    const int selected = selectedRows().size();
    // Marking needs exactly one selected row; remove and open need at least one; open all needs a
    // non-empty list. The save items stay enabled.
    m_items.value(projectPanel::MarkMainItem)->setEnabled(selected == 1);
    m_items.value(projectPanel::RemoveItem)->setEnabled(selected > 0);
    m_items.value(projectPanel::OpenItem)->setEnabled(selected > 0);
    m_items.value(projectPanel::OpenAllItem)->setEnabled(m_model->rowCount() > 0);
    return m_menu;
}

QToolButton* TGestionFrm::stripButton(int hintId) const {
    return m_buttons.value(hintId);
}

// ---------------------------------------------------------------------------------------------
// The list

void TGestionFrm::refresh() {
    // Dropping all rows drops the selection too; rebuilding in list order keeps row i equal to
    // entry i, which every command on selected rows relies on.
    m_model->setRowCount(0);
    for (const project::ProjectEntry& entry : m_host.projectEntries().entries()) {
        auto* name = new QStandardItem(project::entryIcon(entry.main), project::qtPath(entry.name));
        name->setData(project::qtPath(entry.fullPath()), kPathRole);
        auto* folder = new QStandardItem(project::qtPath(entry.folder));
        auto* date = new QStandardItem(project::qtPath(entry.date));
        date->setTextAlignment(Qt::AlignCenter);
        auto* size = new QStandardItem(QString::fromStdString(entry.size));
        size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QList<QStandardItem*> row{name, folder, date, size};
        for (QStandardItem* cell : row)
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
        m_model->appendRow(row);
    }
    // Dates are as long as the system's short format makes them: never cut one off.
    m_details->resizeColumnToContents(2);
}

// Updates only the first column's icons and keeps the rows, so the selection survives a change of
// the main mark; stopping at the shorter of the two counts stays inside both.
void TGestionFrm::showIcons() {
    const auto& entries = m_host.projectEntries().entries();
    for (int row = 0; row < m_model->rowCount() && row < static_cast<int>(entries.size()); ++row)
        m_model->item(row, 0)->setIcon(project::entryIcon(entries[std::size_t(row)].main));
}

// Sorted ascending, which lets removeSelected walk from the end.
QList<int> TGestionFrm::selectedRows() const {
    QList<int> rows;
    for (const QModelIndex& index : m_selection->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TGestionFrm::selectRows(const QList<int>& rows) {
    m_selection->clearSelection();
    for (int row : rows)
        m_selection->select(m_model->index(row, 0),
                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (!rows.isEmpty())
        m_selection->setCurrentIndex(m_model->index(rows.last(), 0), QItemSelectionModel::NoUpdate);
}

void TGestionFrm::selectLast() {
    // Added entries are appended, so the last row is the newest.
    if (m_model->rowCount() > 0)
        selectRows({m_model->rowCount() - 1});
}

QAbstractItemView* TGestionFrm::currentView() const {
    return m_view == ListView::Details ? static_cast<QAbstractItemView*>(m_details) : m_icons;
}

void TGestionFrm::setStatusText(const QString& text) {
    m_status->setText(text);
}

QString TGestionFrm::statusText() const {
    return m_status->text();
}

// ---------------------------------------------------------------------------------------------
// Commands on entries

void TGestionFrm::markMainFile() {
    project::ProjectList& list = m_host.projectEntries();
    const QList<int> rows = selectedRows();
    if (list.empty() || rows.isEmpty()) {
        msg::show(tx(74), msg::Icon::Warning);
    } else if (rows.size() > 1) {
        msg::show(tx(81), msg::Icon::Warning);
    } else {
        // Selecting the row that already holds the mark removes it; any other row takes it over.
        // Example: with the mark on row 2, selecting row 2 leaves no main file, while selecting
        // row 0 moves the mark to row 0.
        list.setMain(list.mainIndex() == rows.front() ? -1 : rows.front());
        showIcons();
        m_host.markProjectModified();
    }
    // Focus returns to the visible list, also after a warning.
    currentView()->setFocus();
}

void TGestionFrm::removeSelected() {
    const QList<int> rows = selectedRows();
    if (m_model->rowCount() == 0 || rows.isEmpty()) {
        msg::show(tx(74), msg::Icon::Warning);
        return;
    }
    // From the bottom, so that the positions of the rows still to remove stay valid.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        m_host.RemoveProjectEntry(*row);
    // The model still shows the removed rows until it is rebuilt here.
    refresh();
}

void TGestionFrm::openSelected() {
    const QList<int> rows = selectedRows();
    if (m_model->rowCount() == 0 || rows.isEmpty()) {
        msg::show(tx(74), msg::Icon::Warning);
        return;
    }
    // Each row is handled on its own: a path that is no longer a regular file gets a warning, and
    // the other rows are still opened.
    for (int row : rows) {
        const QString path = m_model->item(row, 0)->data(kPathRole).toString();
        if (QFileInfo(path).isFile())
            m_host.openProjectEntry(path);
        else
            msg::show(tx(55), msg::Icon::Warning);
    }
    if (isHidden())
        show();
    currentView()->setFocus();
}

void TGestionFrm::addFiles() {
    const QStringList paths = m_host.chooseFilesToAdd();
    // A cancelled choice changes nothing except the focus.
    if (!paths.isEmpty()) {
        for (const QString& path : paths)
            m_host.AddProjectEntry(path);
        m_host.projectEntriesAdded();
        refresh();
        selectLast();
    }
    currentView()->setFocus();
}

void TGestionFrm::addDropped(const QStringList& paths) {
    const project::ProjectList& list = m_host.projectEntries();
    for (const QString& path : paths)
        if (list.accepts(project::fsPath(QFileInfo(path).fileName())))
            m_host.AddProjectEntry(path);
    // Called even when no path was added.
    m_host.projectEntriesAdded();
    refresh();
    selectLast();
}

void TGestionFrm::sortByColumn(int column) {
    // Guards against any section number outside the four columns of Column.
    if (column < 0 || column > 3)
        return;
    m_host.projectEntries().sortBy(static_cast<project::Column>(column));
    refresh();
}

void TGestionFrm::setView(ListView view) {
    m_view = view;
    const std::pair<int, ListView> buttons[] = {
        {projectPanel::LargeIconsButton, ListView::LargeIcons},
        {projectPanel::SmallIconsButton, ListView::SmallIcons},
        {projectPanel::ListButton, ListView::List},
        {projectPanel::DetailsButton, ListView::Details}};
    for (auto [hintId, each] : buttons)
        m_buttons.value(hintId)->setChecked(each == view);
    // The stacked widget became m_details' parent when the constructor added it.
    auto* views = static_cast<QStackedWidget*>(m_details->parentWidget());
    if (view == ListView::Details) {
        views->setCurrentWidget(m_details);
        return;
    }
    // List shows small items running top to bottom and wrapping into columns; both icon views run
    // left to right.
    const bool icons = view != ListView::List;
    m_icons->setViewMode(icons ? QListView::IconMode : QListView::ListMode);
    m_icons->setFlow(icons ? QListView::LeftToRight : QListView::TopToBottom);
    m_icons->setWrapping(true);
    m_icons->setIconSize(view == ListView::LargeIcons ? QSize(20, 24) : QSize(16, 16));
    // An empty QSize removes the grid that large icons use.
    m_icons->setGridSize(view == ListView::LargeIcons ? QSize(90, 52) : QSize());
    // Changing the view mode can reset the movement, so it is set to Static again.
    m_icons->setMovement(QListView::Static);
    views->setCurrentWidget(m_icons);
}

// ---------------------------------------------------------------------------------------------
// Showing, hiding and drops

void TGestionFrm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize area = screen ? screen->size() : QSize(1024, 768);
    // The stored size is applied first, then the position on each axis is computed from the stored
    // origin, the stored extent and the primary screen's size, or from 1024 by 768 when there is
    // no screen.
    resize(m_stored.width(), m_stored.height());
    move(project::placeOnAxis(m_stored.left(), m_stored.width(), area.width()),
         project::placeOnAxis(m_stored.top(), m_stored.height(), area.height()));
    // The panel always opens with nothing selected.
    m_selection->clearSelection();
}

void TGestionFrm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hides the window system makes by itself leave the stored geometry; only hides by the program
    // are recorded.
    if (event->spontaneous())
        return;
    m_stored = QRect(pos(), size());
    m_host.storeManagerGeometry(m_stored);
}

void TGestionFrm::dragEnterEvent(QDragEnterEvent* event) {
    // The list's own items dragged back onto it are not new files.
    const bool own = event->source() == m_details || event->source() == m_icons;
    if (!own && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TGestionFrm::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    event->acceptProposedAction();
    // The guard on the owner window lives until the dropped entries have been added.
    FrozenDrawing frozen(parentWidget() ? parentWidget() : this);
    addDropped(paths);
}

bool TGestionFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true keeps the view from handling Delete and Insert itself; other events pass
        // on unchanged.
        if (key == Qt::Key_Delete) {
            removeSelected();
            return true;
        }
        if (key == Qt::Key_Insert) {
            addFiles();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
