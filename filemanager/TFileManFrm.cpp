/*
 * Implements the file manager dialog, which browses one folder at a time through a
 * QFileSystemModel seen via a FileListFilter proxy and shown in a list view and a details view
 * that share one selection model. The search strip's name box, type, text and period feed
 * rebuildPatterns, which stores the filter's rules. When asked, it also re-roots the views and
 * starts a TextSearchJob whose hits are added back to the filter. applyFolder is the only place
 * that changes m_folder, and it always ends with an enumerating rebuild, so callers store rules
 * with rebuildPatterns(false) first. OK either builds a save path with saveChoice or collects the
 * selected files with chosenFiles, records the folder in m_folders and ends through commonEnd;
 * m_info, taken from the mode, decides captions, buttons and which of these paths runs.
 */
#include "filemanager/TFileManFrm.h"

#include "filemanager/FileListFilter.h"
#include "filemanager/FilePropertiesDialog.h"
#include "filemanager/QuickIconProvider.h"
#include "filemanager/SaveNames.h"
#include "filemanager/SearchEntry.h"
#include "filemanager/TextSearchJob.h"
#include "platform/AppPaths.h"
#include "platform/Codec.h"
#include "platform/ComboHistory.h"
#include "platform/MessageSeam.h"
#include "platform/ModalSeam.h"
#include "platform/Texts.h"
#include "preview/FilePreviewPane.h"
#include "resources/StringTable.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

using namespace filemanager;

namespace {

constexpr const char* kHelpFile = "Qmark.hlp";

// Paths cross into the std::string helpers as UTF-8, the encoding that QString::toStdString and
// fromStdString use.
std::string toPath(const QString& path) {
    return path.toStdString();
}

QString fromPath(const std::string& path) {
    return QString::fromStdString(path);
}

QString withSlash(const QString& folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}

// A translated caption with its "&" accelerator marker removed, for titles that show it as plain
// text.
QString plainCaption(int id) {
    return codec::toQt(withoutAmpersand(codec::fromQt(tx(id))));
}

// The current local time split into fields, used as the reference point for the period filter's
// date range.
LocalTime localNow() {
    const QDateTime now = QDateTime::currentDateTime();
    return LocalTime{now.date().year(),   now.date().month(),  now.date().day(), now.time().hour(),
                     now.time().minute(), now.time().second(), now.time().msec()};
}

// A name in the folder that no entry uses yet: "name", "name (2)", "name (3)"...
QString freeName(const QDir& folder, const QString& name) {
    // With "a.txt" taken this tries "a (2).txt", "a (3).txt" and so on; "archive.tar.gz" gives
    // "archive.tar (2).gz", and ".hidden", which has no base name, gives ".hidden (2)". The loop
    // ends at the first free candidate.
    if (!folder.exists(name))
        return name;
    const QFileInfo info(name);
    const QString base = info.completeBaseName().isEmpty() ? name : info.completeBaseName();
    const QString suffix = info.completeBaseName().isEmpty() || info.suffix().isEmpty()
                               ? QString()
                               : "." + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = QString("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        if (!folder.exists(candidate))
            return candidate;
    }
}

// Copies a file or a whole folder tree. A file copy fails when the target already exists, because
// QFile::copy does not overwrite, so callers pick a free name first.
bool copyRecursively(const QString& source, const QString& target) {
    const QFileInfo info(source);
    if (!info.isDir())
        return QFile::copy(source, target);
    // Both sides end in "/", so "/a/bc" isn't taken to be inside "/a/b".
    if (withSlash(target).startsWith(withSlash(info.absoluteFilePath())))
        return false; // a folder pasted into itself would copy forever
    if (!QDir().mkpath(target))
        return false;
    bool ok = true;
    const QDir dir(source);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        ok = copyRecursively(entry.absoluteFilePath(), target + "/" + entry.fileName()) && ok;
    return ok;
}

// An auto-raised tool button with a standard style icon and a tooltip.
QToolButton* toolButton(QWidget* parent, const QString& hint, QStyle::StandardPixmap pixmap) {
    auto* button = new QToolButton(parent);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setIcon(parent->style()->standardIcon(pixmap));
    return button;
}

// An editable box of the dialog: Enter in it runs the dialog's command, and what is typed stays
// as typed. The line edit's focus proxy is the box, so a typed key reaches the box, which hands it
// to the line edit directly, past the line edit's event filters: both are watched. The box's
// inline completion is removed: it would fill in a longer history entry (a deeper folder, "..."
// for "..") that Enter would then take.
void setUpEntry(QComboBox* box, QObject* filter) {
    box->setCompleter(nullptr);
    box->installEventFilter(filter);
    box->lineEdit()->installEventFilter(filter);
}

// A checkable, auto-raised text button whose tooltip repeats its text; the pane toggles use it.
QToolButton* textToggle(QWidget* parent, const QString& text) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(text);
    button->setCheckable(true);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// An out-of-range mode falls back to mode 0 before modeInfo is read.
TFileManFrm::TFileManFrm(int mode, FileManagerFolders& folders, QWidget* parent)
    : QDialog(parent), m_mode(mode >= 0 && mode < kModeCount ? mode : 0), m_info(modeInfo(m_mode)),
      m_folders(folders) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    setMinimumSize(540, 377);

    // The model is writable so that new folders and renames can go through it; "." and ".." are
    // never listed.
    m_model = new QFileSystemModel(this);
    m_model->setIconProvider(QuickIconProvider::shared());
    m_model->setReadOnly(false);
    m_model->setFilter(QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot);
    m_filter = new FileListFilter(m_model, this);
    m_search = new TextSearchJob(this);
    // Text search hits arrive in batches and are added to the filter, which is then run again to
    // show them.
    connect(m_search, &TextSearchJob::found, this, [this](const QSet<QString>& paths) {
        m_filter->addTextHits(paths);
        m_filter->refilter();
    });
    connect(m_search, &TextSearchJob::finished, this, &TFileManFrm::updateStatus);

    // The widgets must exist before setUpMode fills the type and period boxes and sets the
    // toggles.
    buildWidgets();
    setUpMode();

    // Starts in the media or last-used folder, as the mode says, or in the home folder when that
    // is empty or no longer a folder. The rules are stored first without enumerating, because
    // applyFolder enumerates once.
    QString start = m_info.startFolder == StartFolder::Media ? folders.media : folders.lastUsed;
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = QDir::homePath();
    rebuildPatterns(false);
    applyFolder(start);
}

TFileManFrm::~TFileManFrm() {
    // The background text search and the preview are stopped before their widgets go away.
    m_search->stop();
    if (m_preview)
        m_preview->stop();
}

void TFileManFrm::buildWidgets() {
    auto* main = new QVBoxLayout(this);
    main->addWidget(buildTopBar());
    auto* centre = new QHBoxLayout;
    centre->addWidget(buildMiddle(), 1);
    centre->addWidget(buildRightColumn());
    main->addLayout(centre, 1);
    main->addWidget(buildSearchStrip());
    m_status = new QLabel(this);
    m_status->setFrameShape(QFrame::StyledPanel);
    m_status->setFrameShadow(QFrame::Sunken);
    main->addWidget(m_status);
    buildContextMenu();
}

QWidget* TFileManFrm::buildTopBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* lookIn = new QLabel(tx(870), bar);
    m_folderBox = new QComboBox(bar);
    m_folderBox->setEditable(true);
    m_folderBox->setInsertPolicy(QComboBox::NoInsert);
    m_folderBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lookIn->setBuddy(m_folderBox);
    // Each entry carries its path as item data, and that path is what choosing the entry opens.
    connect(m_folderBox, &QComboBox::activated, this,
            [this](int index) { showFolder(m_folderBox->itemData(index).toString()); });
    // Enter in the typed folder text is handled by eventFilter, which calls folderTyped.
    setUpEntry(m_folderBox, this);
    row->addWidget(lookIn);
    row->addWidget(m_folderBox, 1);

    auto* up = toolButton(bar, tx(874), QStyle::SP_FileDialogToParent);
    connect(up, &QToolButton::clicked, this, &TFileManFrm::goUp);
    auto* newFolder = toolButton(bar, tx(875), QStyle::SP_FileDialogNewFolder);
    connect(newFolder, &QToolButton::clicked, this, &TFileManFrm::createFolder);
    row->addWidget(up);
    row->addWidget(newFolder);

    // Button ids 0 to 3 are cast straight to ViewStyle, so the order of views must follow that
    // enumeration; setViewStyle checks the button with the same id.
    m_viewButtons = new QButtonGroup(this);
    const std::pair<int, QStyle::StandardPixmap> views[] = {
        {7698, QStyle::SP_FileDialogContentsView},
        {7697, QStyle::SP_FileDialogInfoView},
        {7696, QStyle::SP_FileDialogListView},
        {7695, QStyle::SP_FileDialogDetailedView}};
    int id = 0;
    for (const auto& [hint, pixmap] : views) {
        auto* button = toolButton(bar, tx(hint), pixmap);
        button->setCheckable(true);
        m_viewButtons->addButton(button, id++);
        row->addWidget(button);
    }
    connect(m_viewButtons, &QButtonGroup::idClicked, this,
            [this](int style) { setViewStyle(static_cast<ViewStyle>(style)); });

    m_previewButton = textToggle(bar, tx(743));
    m_filesButton = textToggle(bar, tx(876));
    m_propertiesButton = textToggle(bar, tx(242));
    connect(m_previewButton, &QToolButton::toggled, this, &TFileManFrm::setPreviewShown);
    connect(m_filesButton, &QToolButton::toggled, this, &TFileManFrm::setTreeShown);
    // The properties panel is built later, in buildRightColumn. This lambda only runs on a toggle,
    // and the first toggle happens in setUpMode after all widgets exist.
    connect(m_propertiesButton, &QToolButton::toggled, this, [this](bool down) {
        m_properties->setVisible(down);
        updateProperties();
    });
    row->addWidget(m_previewButton);
    row->addWidget(m_filesButton);
    row->addWidget(m_propertiesButton);

    // The button's icon follows the mode's collection kind; setUpMode hides the button when that
    // collection has no folder.
    m_collection = toolButton(bar, tx(850),
                              m_info.collection == Collection::Pictures ? QStyle::SP_DirIcon
                                                                        : QStyle::SP_MediaVolume);
    connect(m_collection, &QToolButton::clicked, this, &TFileManFrm::collectionClicked);
    row->addWidget(m_collection);
    return bar;
}

QWidget* TFileManFrm::buildMiddle() {
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_leftPane = new QStackedWidget(m_splitter);
    m_leftPane->setMinimumWidth(120);
    // The left pane holds the preview or the folder tree, each built on first use, and stays
    // hidden until one of them is toggled on.
    m_leftPane->hide();

    m_views = new QStackedWidget(m_splitter);
    m_listView = new QListView(m_views);
    m_listView->setModel(m_filter);
    // Batched layout places 500 items at a time, so a large folder appears before all of its rows
    // are laid out.
    m_listView->setLayoutMode(QListView::Batched);
    m_listView->setBatchSize(500);
    m_detailView = new QTreeView(m_views);
    m_detailView->setModel(m_filter);
    m_detailView->setRootIsDecorated(false);
    m_detailView->setItemsExpandable(false);
    m_detailView->setUniformRowHeights(true);
    m_detailView->header()->setStretchLastSection(false);
    m_detailView->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The details view takes the list view's selection model, so switching views keeps the
    // selection and every selection read goes through m_listView. setSelectionModel does not
    // delete the model it replaces, hence the delete.
    QItemSelectionModel* unused = m_detailView->selectionModel();
    m_detailView->setSelectionModel(m_listView->selectionModel());
    delete unused;
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_listView),
                                    static_cast<QAbstractItemView*>(m_detailView)}) {
        // Multi-select modes allow extended selection; the other modes allow one item.
        view->setSelectionMode(m_info.multiSelect ? QAbstractItemView::ExtendedSelection
                                                  : QAbstractItemView::SingleSelection);
        view->setDragEnabled(true);
        // Items can be dragged out but nothing can be dropped in; renaming starts only with the
        // platform's edit key.
        view->setDragDropMode(QAbstractItemView::DragOnly);
        view->setEditTriggers(QAbstractItemView::EditKeyPressed);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        // Key presses in both views reach eventFilter, which handles Enter and Shift+Delete.
        view->installEventFilter(this);
        connect(view, &QAbstractItemView::pressed, this, &TFileManFrm::itemPressed);
        connect(view, &QAbstractItemView::doubleClicked, this, &TFileManFrm::itemActivated);
        connect(view, &QWidget::customContextMenuRequested, this, &TFileManFrm::listContextMenu);
        m_views->addWidget(view);
    }
    connect(m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFileManFrm::selectionChanged);
    // Any change in the listed rows refreshes the item count in the status bar.
    connect(m_filter, &QAbstractItemModel::rowsInserted, this, &TFileManFrm::updateStatus);
    connect(m_filter, &QAbstractItemModel::rowsRemoved, this, &TFileManFrm::updateStatus);
    connect(m_filter, &QAbstractItemModel::layoutChanged, this, &TFileManFrm::updateStatus);
    connect(m_filter, &QAbstractItemModel::modelReset, this, &TFileManFrm::updateStatus);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 3);
    // m_viewActions is still null here because the context menu is built later; setViewStyle tests
    // for that.
    setViewStyle(ViewStyle::List);
    return m_splitter;
}

QWidget* TFileManFrm::buildRightColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    m_ok = new QPushButton(tx(m_info.okCaptionId), column);
    m_cancel = new QPushButton(tx(2002), column);
    m_help = new QPushButton(tx(2003), column);
    for (QPushButton* button : {m_ok, m_cancel, m_help}) {
        // Enter belongs to the boxes (search, or OK in a save mode), never to a default button.
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    connect(m_ok, &QPushButton::clicked, this, &TFileManFrm::okClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Help goes to whoever receives helpRequested, together with the mode's topic.
    connect(m_help, &QPushButton::clicked, this,
            [this]() { emit helpRequested(kHelpFile, m_info.helpTopic); });

    m_properties = new QWidget(column);
    auto* grid = new QGridLayout(m_properties);
    grid->setContentsMargins(0, 8, 0, 0);
    m_dateValue = new QLabel(m_properties);
    m_sizeValue = new QLabel(m_properties);
    m_imageSizeCaption = new QLabel(tx(744), m_properties);
    m_imageSizeValue = new QLabel(m_properties);
    grid->addWidget(new QLabel(tx(7701) + ":", m_properties), 0, 0);
    grid->addWidget(m_dateValue, 1, 0);
    grid->addWidget(new QLabel(tx(7702) + ":", m_properties), 2, 0);
    grid->addWidget(m_sizeValue, 3, 0);
    grid->addWidget(m_imageSizeCaption, 4, 0);
    grid->addWidget(m_imageSizeValue, 5, 0);
    // The image size rows appear only when showDimensions gets text; the whole panel follows the
    // properties toggle.
    m_imageSizeCaption->hide();
    m_imageSizeValue->hide();
    m_properties->hide();
    layout->addWidget(m_properties);
    layout->addStretch(1);
    return column;
}

QWidget* TFileManFrm::buildSearchStrip() {
    auto* strip = new QGroupBox(tx(871), this);
    auto* grid = new QGridLayout(strip);
    // Each box sits to the right of its caption, which is the box's buddy for the keyboard
    // shortcut.
    auto addBox = [&](int row, int column, int caption, QComboBox* box) {
        auto* label = new QLabel(tx(caption), strip);
        label->setBuddy(box);
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        grid->addWidget(label, row, column);
        grid->addWidget(box, row, column + 1);
    };
    m_fileName = new QComboBox(strip);
    m_fileName->setEditable(true);
    m_fileName->setInsertPolicy(QComboBox::NoInsert);
    m_type = new QComboBox(strip);
    m_text = new QComboBox(strip);
    m_text->setEditable(true);
    m_text->setInsertPolicy(QComboBox::NoInsert);
    m_period = new QComboBox(strip);
    addBox(0, 0, 741, m_fileName);
    addBox(1, 0, 742, m_type);
    addBox(0, 2, 872, m_text);
    addBox(1, 2, 873, m_period);
    // Only the box columns 1 and 3 stretch; the labels and the buttons in column 4 keep their
    // size.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* searchButton = new QPushButton(tx(2024), strip);
    auto* newSearchButton = new QPushButton(tx(2025), strip);
    searchButton->setAutoDefault(false);
    newSearchButton->setAutoDefault(false);
    grid->addWidget(searchButton, 0, 4);
    grid->addWidget(newSearchButton, 1, 4);
    connect(searchButton, &QPushButton::clicked, this, &TFileManFrm::search);
    connect(newSearchButton, &QPushButton::clicked, this, &TFileManFrm::newSearch);
    // Enter is taken before the line edits see it: an editable combo box hands an ignored Enter
    // back to its line edit, which would run the command twice.
    setUpEntry(m_fileName, this);
    setUpEntry(m_text, this);
    return strip;
}

void TFileManFrm::buildContextMenu() {
    m_contextMenu = new QMenu(this);
    QMenu* view = m_contextMenu->addMenu(tx(7776));
    m_viewActions = new QActionGroup(this);
    const int ids[] = {7780, 7781, 7782, 7783};
    // Action i sets view style i, and setViewStyle checks actions().at(i), so the four actions
    // must follow the ViewStyle order; the action group keeps only one of them checked.
    for (int style = 0; style < 4; ++style) {
        QAction* action = view->addAction(tx(ids[style]));
        action->setCheckable(true);
        m_viewActions->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, style]() { setViewStyle(static_cast<ViewStyle>(style)); });
    }
    m_contextMenu->addSeparator();
    connect(m_contextMenu->addAction(tx(2027)), &QAction::triggered, this,
            &TFileManFrm::pasteFiles);
    m_contextMenu->addSeparator();
    QMenu* create = m_contextMenu->addMenu(tx(7777));
    connect(create->addAction(tx(7779)), &QAction::triggered, this, &TFileManFrm::createFolder);
    m_contextMenu->addSeparator();
    connect(m_contextMenu->addAction(tx(7778)), &QAction::triggered, this,
            &TFileManFrm::showProperties);
}

void TFileManFrm::setUpMode() {
    std::string typeText;
    // The mode's type texts are joined with "|" into one list, which parseTypeText splits into
    // descriptions and patterns.
    for (int id : m_info.typeTextIds)
        typeText += (typeText.empty() ? "" : "|") + StringTable::text(id);
    m_types = parseTypeText(typeText);
    {
        const QSignalBlocker blocker(m_type);
        for (const FileType& type : m_types)
            m_type->addItem(codec::toQt(type.description));
        m_type->setCurrentIndex(m_info.initialTypeLast ? m_type->count() - 1 : 0);
    }
    connect(m_type, &QComboBox::currentIndexChanged, this, &TFileManFrm::typeChanged);
    {
        const QSignalBlocker blocker(m_period);
        for (int id = 877; id <= 883; ++id)
            m_period->addItem(tx(id));
        // The period items are added in Period order, because rebuildPatterns casts an item's
        // index to Period.
        m_period->setCurrentIndex(static_cast<int>(Period::Anytime));
    }
    connect(m_period, &QComboBox::currentIndexChanged, this, &TFileManFrm::periodChanged);
    m_text->clearEditText();

    setWindowTitle(m_info.titleWithoutAmpersand ? plainCaption(m_info.titleId)
                                                : tx(m_info.titleId));
    m_cancel->setVisible(!m_info.noCancel);
    const QString collection = m_info.collection == Collection::Pictures ? m_folders.imageCollection
                               : m_info.collection == Collection::Sounds ? m_folders.soundCollection
                                                                         : QString();
    // The collection button shows only when the mode has a collection and that collection's folder
    // is set; collectionClicked reads the same folder.
    m_collection->setVisible(!collection.isEmpty());
    if (m_info.previewDown)
        m_previewButton->setChecked(true);
    // A preview mode also turns properties on; the toggles' signals build and show the panes.
    if (m_info.previewDown || m_info.propertiesDown)
        m_propertiesButton->setChecked(true);
}

QString TFileManFrm::currentPatterns() const {
    const int index = m_type->currentIndex();
    // With no valid type selected, the patterns are empty.
    if (index < 0 || index >= static_cast<int>(m_types.size()))
        return QString();
    return codec::toQt(m_types[static_cast<std::size_t>(index)].patterns);
}

void TFileManFrm::rebuildPatterns(bool enumerate) {
    // Guards against re-entry while the rules are being set; the busy text stays until
    // updateStatus runs at the end.
    if (m_rebuilding)
        return;
    m_rebuilding = true;
    m_status->setText(tx(888));
    const QString name = m_fileName->currentText();
    // In an open mode a non-empty name box is itself the pattern list, such as "*.txt". In a save
    // mode the box holds a file name, so the type's patterns are used.
    const QString source = !name.isEmpty() && !m_info.saveMode ? name : currentPatterns();
    m_filter->setPatterns(patternList(codec::fromQt(source)));
    // The period is turned into a date range counted back from the current local time.
    m_filter->setPeriod(periodRange(static_cast<Period>(m_period->currentIndex()), localNow()));
    m_filter->setText(m_text->currentText());
    // Without enumerate only the rules are stored; the caller then applies a folder, and that
    // enumerates.
    if (enumerate) {
        m_filter->refilter();
        // After refiltering, both views are re-rooted on the proxy index of the current folder,
        // because the proxy's rows may have changed.
        for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_listView),
                                        static_cast<QAbstractItemView*>(m_detailView)})
            view->setRootIndex(m_filter->mapFromSource(m_model->index(m_folder)));
        // The text search scans only the files whose name and date already pass, and it reports
        // hits through found.
        m_search->start(m_folder, m_filter->text(),
                        [this](const QString& fileName, const QDateTime& modified) {
                            return m_filter->passesNameAndPeriod(fileName, modified);
                        });
    }
    m_rebuilding = false;
    updateStatus();
}

QString TFileManFrm::currentFolder() const {
    return m_folder;
}

void TFileManFrm::showFolder(const QString& folder) {
    if (!QFileInfo(folder).isDir())
        return;
    rebuildPatterns(false);
    applyFolder(folder);
}

void TFileManFrm::applyFolder(const QString& folder) {
    // The folder is made absolute and cleaned, so m_folder never ends in "/" except for the root;
    // OK, the folder box and goUp rely on that form.
    m_folder = fromPath(cleanPath(toPath(QFileInfo(folder).absoluteFilePath())));
    // setRootPath makes the model load and watch the folder; the source index it returns roots the
    // filter.
    const QModelIndex source = m_model->setRootPath(m_folder);
    m_filter->setFolder(source);
    // The old selection belongs to the previous folder.
    m_listView->selectionModel()->clear();
    // The rules may have changed while the folder's entries were cached: enumerate again.
    m_rebuilding = false;
    // With the guard cleared, the enumerating rebuild below is never skipped.
    rebuildPatterns(true);
    fillFolderBox();
    if (m_tree) {
        const QModelIndex node = m_treeModel->index(m_folder);
        m_tree->setCurrentIndex(node);
        m_tree->scrollTo(node);
    }
    // Forgetting the last preview makes selectionChanged refresh properties and preview, even if
    // the same path ends up selected.
    m_lastPreviewed.clear();
    selectionChanged();
}

void TFileManFrm::fillFolderBox() {
    const QSignalBlocker blocker(m_folderBox);
    m_folderBox->clear();
    QString path = m_folder;
    // Lists the folder and each of its parents up to the root: "/a/b" gives "/a/b", "/a", "/". The
    // loop stops when the root is reached.
    while (true) {
        m_folderBox->addItem(style()->standardIcon(QStyle::SP_DirIcon), path, path);
        if (path == "/")
            break;
        path = fromPath(cleanPath(toPath(path + "/..")));
    }
    m_folderBox->setCurrentIndex(0);
}

void TFileManFrm::folderTyped() {
    const QString typed = m_folderBox->currentText();
    // A text that is not a folder is dropped by refilling the box, which puts the current folder
    // back.
    if (QFileInfo(typed).isDir())
        showFolder(typed);
    else
        fillFolderBox();
}

void TFileManFrm::goUp() {
    // At the root, "/" + "/.." cleans back to "/", so the root is simply shown again.
    showFolder(fromPath(cleanPath(toPath(m_folder + "/.."))));
}

QAbstractItemView* TFileManFrm::fileList() const {
    if (m_viewStyle == ViewStyle::Details)
        return m_detailView;
    return m_listView;
}

void TFileManFrm::setViewStyle(ViewStyle style) {
    m_viewStyle = style;
    if (style == ViewStyle::Details) {
        m_views->setCurrentWidget(m_detailView);
    } else {
        // The large icon style uses icon mode with 32-pixel icons on a 96x64 grid and word wrap,
        // while the other list styles use 16-pixel icons. List flows top to bottom in wrapped
        // columns; the remaining style flows left to right.
        const bool large = style == ViewStyle::LargeIcons;
        m_listView->setViewMode(large ? QListView::IconMode : QListView::ListMode);
        m_listView->setIconSize(large ? QSize(32, 32) : QSize(16, 16));
        m_listView->setGridSize(large ? QSize(96, 64) : QSize());
        m_listView->setFlow(style == ViewStyle::List ? QListView::TopToBottom
                                                     : QListView::LeftToRight);
        m_listView->setWrapping(true);
        m_listView->setWordWrap(large);
        m_listView->setResizeMode(QListView::Adjust);
        m_listView->setMovement(QListView::Static);
        m_views->setCurrentWidget(m_listView);
    }
    const int index = static_cast<int>(style);
    // The button and the menu item with the style's index get checked; either one may still be
    // missing while the dialog is being built.
    if (QAbstractButton* button = m_viewButtons ? m_viewButtons->button(index) : nullptr)
        button->setChecked(true);
    if (m_viewActions)
        m_viewActions->actions().at(index)->setChecked(true);
}

QModelIndex TFileManFrm::sourceIndex(const QModelIndex& proxyIndex) const {
    return m_filter->mapToSource(proxyIndex);
}

// The names of the rows under the current folder, in list order.
QStringList TFileManFrm::listedNames() const {
    QStringList names;
    const QModelIndex root = m_listView->rootIndex();
    for (int row = 0; row < m_filter->rowCount(root); ++row)
        names << m_model->fileName(sourceIndex(m_filter->index(row, 0, root)));
    return names;
}

// Replaces the selection with the rows whose names are in the list; names that aren't present are
// ignored.
void TFileManFrm::selectNames(const QStringList& names) {
    const QModelIndex root = m_listView->rootIndex();
    QItemSelection selection;
    for (int row = 0; row < m_filter->rowCount(root); ++row) {
        const QModelIndex index = m_filter->index(row, 0, root);
        if (names.contains(m_model->fileName(sourceIndex(index))))
            selection.select(index, index);
    }
    m_listView->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
}

// Walks the rows in list order rather than in the selection's own order, so the result follows the
// list; only column 0 is tested.
QStringList TFileManFrm::selectedPaths() const {
    QStringList paths;
    const QModelIndex root = m_listView->rootIndex();
    const QItemSelectionModel* selection = m_listView->selectionModel();
    for (int row = 0; row < m_filter->rowCount(root); ++row) {
        const QModelIndex index = m_filter->index(row, 0, root);
        if (selection->isSelected(index))
            paths << m_model->filePath(sourceIndex(index));
    }
    return paths;
}

QString TFileManFrm::selectedPath() const {
    const QStringList paths = selectedPaths();
    return paths.isEmpty() ? QString() : paths.first();
}

bool TFileManFrm::isSearching() const {
    return m_search->isRunning();
}

void TFileManFrm::updateStatus() {
    // The busy text shows while the rules are rebuilt or the text search runs; TextSearchJob's
    // finished signal calls this method again afterwards.
    if (m_rebuilding || m_search->isRunning()) {
        m_status->setText(tx(888));
        return;
    }
    const int items = m_filter->rowCount(m_listView->rootIndex());
    // A click in the list selects the item's first column only, so the selected rows are counted
    // by that column.
    const int selected = static_cast<int>(selectedPaths().size());
    // The format is printf-style and takes the item count, a text, the selected count and a text,
    // in that order.
    const QByteArray format = tx("filemanager.statusFormat").toUtf8();
    m_status->setText(QString::asprintf(format.constData(), items, tx(7962).toUtf8().constData(),
                                        selected, tx(7963).toUtf8().constData()));
}

void TFileManFrm::selectionChanged() {
    updateStatus();
    // The image size is cleared first; updatePreview sets it again for the new file.
    showDimensions(QString());
    const QString path = selectedPath();
    // A file that is already being previewed is not shown or measured again.
    if (!path.isEmpty() && path == m_lastPreviewed)
        return;
    updateProperties();
    updatePreview();
}

void TFileManFrm::updateProperties() {
    // Nothing is read while the properties toggle is up.
    if (!m_propertiesButton->isChecked())
        return;
    const QString path = selectedPath();
    if (path.isEmpty()) {
        m_sizeValue->clear();
        m_dateValue->clear();
        return;
    }
    const QFileInfo info(path);
    // A folder shows as size 0.
    m_sizeValue->setText(FileListFilter::sizeText(info.isDir() ? 0 : info.size()));
    const QDateTime modified = info.lastModified();
    m_dateValue->setText(modified.isValid()
                             ? QLocale::system().toString(modified.date(), QLocale::ShortFormat)
                             : QString());
}

void TFileManFrm::updatePreview() {
    // The preview exists only after it has first been toggled on, and it is refreshed only while
    // its toggle is down.
    if (!m_preview || !m_previewButton->isChecked())
        return;
    const QString path = selectedPath();
    m_preview->showFile(path);
    m_lastPreviewed = path;
    showDimensions(m_preview->dimensionsText());
}

void TFileManFrm::showDimensions(const QString& text) {
    m_imageSizeValue->setText(text);
    m_imageSizeCaption->setVisible(!text.isEmpty());
    m_imageSizeValue->setVisible(!text.isEmpty());
}

QString TFileManFrm::dimensionsText() const {
    return m_preview ? m_preview->dimensionsText() : QString();
}

void TFileManFrm::setPreviewShown(bool shown) {
    if (shown) {
        // The preview is built on first use and then kept; its dimension reports go to the image
        // size row.
        if (!m_preview) {
            m_preview = new FilePreviewPane(m_leftPane);
            m_leftPane->addWidget(m_preview);
            connect(m_preview, &FilePreviewPane::dimensionsChanged, this,
                    &TFileManFrm::showDimensions);
        }
        // The preview and the folder tree share the left pane, so turning one on turns the other's
        // toggle off.
        m_filesButton->setChecked(false);
        m_leftPane->setCurrentWidget(m_preview);
        m_lastPreviewed = QStringLiteral("~");
        updatePreview();
    } else if (m_preview) {
        // Turning the preview off stops and blanks it; clearing the remembered path lets the next
        // preview show a file anew.
        m_preview->stop();
        m_preview->showFile(QString());
        m_lastPreviewed.clear();
    }
    // The pane stays visible while either toggle is down.
    m_leftPane->setVisible(m_previewButton->isChecked() || m_filesButton->isChecked());
}

void TFileManFrm::setTreeShown(bool shown) {
    if (shown) {
        if (!m_tree) {
            // A separate, folders-only model rooted at "/" feeds the tree, so navigating the tree
            // doesn't change the list model's root; only the name column is shown.
            m_treeModel = new QFileSystemModel(this);
            m_treeModel->setIconProvider(QuickIconProvider::shared());
            m_treeModel->setReadOnly(false);
            m_treeModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
            m_treeModel->setRootPath("/");
            m_tree = new QTreeView(m_leftPane);
            m_tree->setModel(m_treeModel);
            m_tree->setHeaderHidden(true);
            for (int column = 1; column < m_treeModel->columnCount(); ++column)
                m_tree->hideColumn(column);
            m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed);
            m_tree->installEventFilter(this);
            // A click on a folder shows that folder in the list; eventFilter does not take Enter
            // in the tree.
            connect(m_tree, &QTreeView::clicked, this,
                    [this](const QModelIndex& index) { showFolder(m_treeModel->filePath(index)); });
            m_leftPane->addWidget(m_tree);
        }
        // Unchecking the preview toggle also runs setPreviewShown(false).
        m_previewButton->setChecked(false);
        if (m_preview) {
            m_preview->stop();
            m_preview->showFile(QString());
        }
        m_leftPane->setCurrentWidget(m_tree);
        // The tree selects and scrolls to the folder that the list shows.
        const QModelIndex node = m_treeModel->index(m_folder);
        m_tree->setCurrentIndex(node);
        m_tree->scrollTo(node);
    }
    m_leftPane->setVisible(m_previewButton->isChecked() || m_filesButton->isChecked());
}

void TFileManFrm::setProposedName(const QString& name) {
    m_fileName->setEditText(name);
}

QString TFileManFrm::fileName() const {
    return m_fileName->currentText();
}

// Only OK in a multi-select mode fills these items. After OK in a single-select mode the box has
// no items, and fileName gives the result.
QStringList TFileManFrm::chosenFiles() const {
    QStringList files;
    for (int i = 0; i < m_fileName->count(); ++i)
        files << m_fileName->itemText(i);
    return files;
}

void TFileManFrm::search() {
    // The typed text is kept in the history before the search may rewrite it.
    AddToHistory(*m_fileName);
    const SearchTarget target =
        searchTarget(toPath(m_folder), toPath(m_fileName->currentText()),
                     [](const std::string& path) { return QFileInfo(fromPath(path)).isDir(); });
    m_fileName->setEditText(fromPath(target.nameBox));
    // For a new folder the rules are stored without enumerating, and applyFolder enumerates once
    // in the new folder; otherwise the current folder is enumerated again.
    if (target.folderChanged) {
        rebuildPatterns(false);
        applyFolder(fromPath(target.folder));
    } else {
        rebuildPatterns(true);
    }
    AddToHistory(*m_text);
}

void TFileManFrm::newSearch() {
    m_text->clearEditText();
    {
        // The period is reset with its signal blocked, so periodChanged doesn't enumerate a second
        // time before the rebuild below.
        const QSignalBlocker blocker(m_period);
        m_period->setCurrentIndex(static_cast<int>(Period::Anytime));
    }
    rebuildPatterns(true);
}

void TFileManFrm::typeChanged(int index) {
    if (index < 0)
        return;
    const QString name = m_fileName->currentText();
    // A typed name that isn't yet in the history is kept there before it is replaced.
    if (!name.isEmpty() && m_fileName->findText(name, Qt::MatchExactly) < 0)
        AddToHistory(*m_fileName);
    const QString patterns = currentPatterns();
    // In a save mode the name takes the new type's extension. In an open mode the box is emptied,
    // so the type's patterns, not the typed text, become the filter.
    if (m_info.saveMode)
        m_fileName->setEditText(fromPath(nameForType(toPath(name), toPath(patterns))));
    else
        m_fileName->clearEditText();
    m_fileName->lineEdit()->selectAll();
    // The folder is enumerated again only when the patterns actually differ from the filter's
    // current ones.
    if (m_filter->patterns() != patternList(codec::fromQt(patterns)))
        rebuildPatterns(true);
}

void TFileManFrm::periodChanged(int) {
    rebuildPatterns(true);
}

void TFileManFrm::fileNameEntered() {
    const QString name = m_fileName->currentText();
    // In a save mode a plain name saves; a wildcard, or any text in an open mode, starts a search
    // instead.
    if (m_info.saveMode && !name.contains('*') && !name.contains('?'))
        okClicked();
    else
        search();
}

void TFileManFrm::okClicked() {
    // A mode that chooses no files just closes on OK.
    if (!m_info.choosesFiles) {
        commonEnd();
        return;
    }
    if (m_info.saveMode) {
        // The mode's fixed extension wins; when the mode has none, the chosen type's extension is
        // used.
        const std::string extension =
            m_info.saveExtension ? m_info.saveExtension : typeExtension(toPath(currentPatterns()));
        const SaveChoice choice =
            filemanager::saveChoice(toPath(m_folder), toPath(m_fileName->currentText()), extension);
        // After the warning, an invalid name leaves the dialog open.
        if (!choice.valid) {
            msg::show(tx(109), msg::Icon::Warning);
            return;
        }
        // The box then holds the full path to save to, and the folder saved to becomes the
        // last-used folder.
        m_fileName->setEditText(fromPath(choice.path));
        m_folders.lastUsed = fromPath(choice.folder);
        commonEnd();
        return;
    }
    std::vector<ListItem> items;
    // The selected items come in list order, each marked as an existing file or not; chosenFiles
    // skips folders and vanished entries.
    for (const QString& path : selectedPaths())
        items.push_back({toPath(path), QFileInfo(path).isFile()});
    const std::vector<std::string> files = filemanager::chosenFiles(items, m_info.multiSelect);
    // With no existing file selected, OK does nothing.
    if (files.empty())
        return;
    // The history items are cleared too, so after OK the box's items are exactly the chosen files.
    m_fileName->clear();
    m_fileName->clearEditText();
    if (m_info.multiSelect) {
        const QSignalBlocker blocker(m_fileName);
        for (const std::string& file : files)
            m_fileName->addItem(fromPath(file));
        // In multi-select the edit text is left empty and the files are read with chosenFiles; in
        // single select the file is read from the edit text.
        m_fileName->setCurrentIndex(-1);
        m_fileName->clearEditText();
    } else {
        m_fileName->setEditText(fromPath(files.front()));
    }
    // The mode decides whether the list's folder, with a final "/", becomes the media folder, the
    // last-used folder or neither.
    if (m_info.folderUpdate == FolderUpdate::Media)
        m_folders.media = withSlash(m_folder);
    else if (m_info.folderUpdate == FolderUpdate::LastUsed)
        m_folders.lastUsed = withSlash(m_folder);
    commonEnd();
}

void TFileManFrm::commonEnd() {
    // The process's current directory is set to the shown folder before the dialog is accepted.
    QDir::setCurrent(m_folder);
    accept();
}

void TFileManFrm::done(int result) {
    // Stopping the background work here covers accept, reject and closing alike.
    m_search->stop();
    if (m_preview)
        m_preview->stop();
    QDialog::done(result);
}

void TFileManFrm::itemPressed(const QModelIndex& index) {
    const QModelIndex source = sourceIndex(index);
    // In a save mode, pressing a file copies its name into the box; pressing a folder leaves the
    // box alone.
    if (m_info.saveMode && source.isValid() && !m_model->isDir(source))
        m_fileName->setEditText(m_model->fileName(source));
}

void TFileManFrm::itemActivated(const QModelIndex& index) {
    const QModelIndex source = sourceIndex(index);
    if (!source.isValid())
        return;
    // A folder opens in the list. A file either opens with the desktop's default application or,
    // in modes that choose files, is taken as OK would take it.
    if (m_model->isDir(source)) {
        showFolder(m_model->filePath(source));
    } else if (!m_info.choosesFiles) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_model->filePath(source)));
    } else {
        if (m_info.saveMode)
            m_fileName->setEditText(m_model->fileName(source));
        okClicked();
    }
}

void TFileManFrm::listContextMenu(const QPoint& position) {
    setViewStyle(m_viewStyle); // the radio items follow the view in force
    m_contextMenu->popup(fileList()->viewport()->mapToGlobal(position));
}

void TFileManFrm::createFolder() {
    // The tree is the target only while it is visible and has focus; otherwise the new folder goes
    // into the listed folder through the list's model.
    const bool inTree = m_tree && m_tree->isVisible() && m_tree->hasFocus();
    QFileSystemModel* model = inTree ? m_treeModel : m_model;
    const QString parentPath = inTree && m_tree->currentIndex().isValid()
                                   ? m_treeModel->filePath(m_tree->currentIndex())
                                   : m_folder;
    // A free name avoids clashing with an existing entry, so a second new folder gets " (2)"
    // added.
    const QString name = freeName(QDir(parentPath), tx("filemanager.newFolder"));
    // Creating the folder through the model lets the view show it at once and gives back its
    // index.
    const QModelIndex created = model->mkdir(model->index(parentPath), name);
    if (!created.isValid())
        return;
    if (inTree) {
        m_tree->setCurrentIndex(created);
        m_tree->edit(created);
        return;
    }
    // Renaming starts only if the filter shows the new folder in the list.
    const QModelIndex item = m_filter->mapFromSource(created);
    if (item.isValid()) {
        fileList()->setCurrentIndex(item);
        fileList()->edit(item);
    }
}

void TFileManFrm::pasteFiles() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // Only clipboard URLs are pasted, and of those only local ones that still exist.
    if (!data || !data->hasUrls())
        return;
    const QDir folder(m_folder);
    QStringList failed;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QFileInfo source(url.toLocalFile());
        if (!source.exists())
            continue;
        // Each copy gets a name that is free in the target folder, so pasting into the source's
        // own folder gives something like "x (2)".
        const QString target = folder.filePath(freeName(folder, source.fileName()));
        if (!copyRecursively(source.absoluteFilePath(), target))
            failed << "[" + source.absoluteFilePath() + "]";
    }
    if (!failed.isEmpty())
        msg::show(tx(11).trimmed() + "\n" + failed.join('\n'), msg::Icon::Error);
}

void TFileManFrm::deleteSelected() {
    deletePaths(selectedPaths());
}

void TFileManFrm::deletePaths(const QStringList& paths) {
    // With nothing to delete, no question is asked.
    if (paths.isEmpty())
        return;
    const QByteArray format = tx("filemanager.confirmDelete").toUtf8();
    // The confirmation states how many entries will go; any answer but Yes cancels.
    if (msg::show(QString::asprintf(format.constData(), static_cast<int>(paths.size())),
                  msg::Icon::Question, msg::Buttons::YesNo) != msg::Answer::Yes)
        return;
    QStringList failed;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // Real folders are removed with their contents; a symbolic link to a folder is removed as
        // a link, and its target is left alone.
        const bool removed = info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively()
                                                               : QFile::remove(path);
        if (!removed)
            failed << "[" + path + "]";
    }
    if (!failed.isEmpty())
        msg::show(tx("filemanager.deleteFailed") + failed.join(' '), msg::Icon::Error);
    // Failures are listed in one message, and the status is refreshed afterwards.
    updateStatus();
}

void TFileManFrm::showProperties() {
    // Shows the properties of the listed folder, not of the selected item, in a modal dialog.
    FilePropertiesDialog dialog(m_folder, this);
    modal::run(dialog);
}

void TFileManFrm::collectionClicked() {
    const QString folder = m_info.collection == Collection::Pictures ? m_folders.imageCollection
                                                                     : m_folders.soundCollection;
    // A collection without a folder does nothing.
    if (folder.isEmpty())
        return;
    // The collection folder goes through the name box and search, so searchTarget opens it as it
    // would a typed path.
    m_fileName->setEditText(folder);
    search();
}

bool TFileManFrm::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are handled here.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    auto within = [watched](QComboBox* box) {
        return watched == box || watched == box->lineEdit();
    };
    if (within(m_fileName) || within(m_text) || within(m_folderBox)) {
        // Other keys go on to the box. Enter runs the box's command and is consumed, so the line
        // edit never runs it a second time.
        if (!enter)
            return false;
        if (within(m_fileName))
            fileNameEntered();
        else if (within(m_text))
            search();
        else
            folderTyped();
        return true;
    }
    // The file list and the folder tree.
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ShiftModifier) {
        // Shift+Delete deletes the list's selection, or the tree's current folder; the key is
        // consumed even when nothing gets deleted.
        if (watched != m_tree)
            deleteSelected();
        else if (m_tree->currentIndex().isValid())
            deletePaths({m_treeModel->filePath(m_tree->currentIndex())});
        return true;
    }
    // Enter in a list view activates its current item as a double-click would; in the tree, Enter
    // goes on to the dialog.
    if (enter && watched != m_tree) {
        const QModelIndex current = fileList()->currentIndex();
        if (current.isValid())
            itemActivated(current);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFileManFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Sizing runs only on the first show, so a size the user sets is kept when the dialog is shown
    // again.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // An available area of 1920x1040 gives 1440x676; the lower limits match the dialog's
        // minimum size.
        resize(qMax(540, area.width() * 3 / 4), qMax(377, area.height() * 65 / 100));
        // The maximum adds the frame's margins to the available area, so the framed window can
        // fill that area.
        setMaximumSize(area.size() + (frameGeometry().size() - size()));
        // The dialog is centred in the available area.
        move(area.center() - rect().center());
    }
    // The folder tree opens after sizing when the mode asks for it.
    if (m_info.treeShown)
        m_filesButton->setChecked(true);
}
