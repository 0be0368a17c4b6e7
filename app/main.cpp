/*
 * Builds the main window and routes every command through runCommand. That method sets the codec
 * to the active document's encoding, calls the handler that on() registered for the id, and then
 * refreshes the command states. Handlers come from this file, from the document, project and
 * search controllers, and from launchers kept in m_launchers for the window's lifetime, since
 * their handlers capture them. buildWindow must run before connectCommands because it creates the
 * controllers and the buttons that connectCommands uses. Start-up loads the settings and applies
 * them; closing asks about the project, closes each document and saves the settings.
 */
#include "app/main.h"

#include "app/AcceptedExtension.h"
#include "app/AppletLauncher.h"
#include "app/BottomPanel.h"
#include "app/CustomButtonsLauncher.h"
#include "app/DocumentController.h"
#include "app/DocumentWindowsHost.h"
#include "app/FileInsertLauncher.h"
#include "app/FontLauncher.h"
#include "app/FormLauncher.h"
#include "app/FrameLauncher.h"
#include "app/HeaderLauncher.h"
#include "app/HelpCommands.h"
#include "app/ImageLauncher.h"
#include "app/JavaScriptLauncher.h"
#include "app/LinkLauncher.h"
#include "app/MapLauncher.h"
#include "app/MarginRuler.h"
#include "app/MediaLauncher.h"
#include "app/PreferencesLauncher.h"
#include "app/PreviewController.h"
#include "app/PreviewLauncher.h"
#include "app/RecoveryCopies.h"
#include "app/ReferenceBrowserLauncher.h"
#include "app/ScriptLauncher.h"
#include "app/SettingsCodec.h"
#include "app/SettingsStore.h"
#include "app/ShellRules.h"
#include "app/SpecialCharactersLauncher.h"
#include "app/StyleSheetLauncher.h"
#include "app/TabStrip.h"
#include "app/TableLauncher.h"
#include "app/TagDialogLauncher.h"
#include "app/TagSummaryLauncher.h"
#include "app/TagToolBar.h"
#include "editor/Childwin.h"
#include "editor/LineEnds.h"
#include "platform/Codec.h"
#include "platform/MessageSeam.h"
#include "platform/SingleInstance.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>

namespace {

constexpr int kTabStripHeight = 22;
constexpr int kRulerHeight = 23;

} // namespace

// The icons live in a static library, so their resource must be registered by hand.
static void registerIconResources() {
    Q_INIT_RESOURCE(icons);
}

// The steps run in this order: menus and widgets first, then command wiring, then the shared-key
// overrides. The overrides change actions and handlers that the earlier steps created.
TMainForm::TMainForm(std::unique_ptr<QSettings> store, QWidget* parent)
    : QMainWindow(parent), m_store(std::move(store)) {
    registerIconResources();
    // Without a store handed in, the settings go to a default location.
    if (!m_store)
        m_store = std::make_unique<QSettings>("Brannoc", "Quillmark");
    setWindowTitle(tx(5000));
    setWindowIcon(QIcon(":/named/QMARK.svg"));
    setAcceptDrops(true);
    buildWindow();
    connectCommands();
    resolveSharedShortcuts();
    m_parts.bottom->setPanelText(2, tx("status.insert"));
    action(cmd::JavaScriptReference)
        ->setVisible(false); // the JavaScript reference item stays hidden
    // The window starts with no document, so the document panels begin hidden.
    hideDocumentPanels();
    m_documents->recentFileList().refresh();
}

TMainForm::~TMainForm() {
    // The window frees the context menu itself when it is destroyed.
    delete m_menus.contextMenu;
}

// ---------------------------------------------------------------------------------------------
// Layout

void TMainForm::buildWindow() {
    // The menus are built first, because the tag tool bar and connectCommands both read
    // m_menus.actions.
    MenuBuilder builder(this);
    builder.buildMenuBar(*menuBar(), m_menus);
    builder.buildContextMenu(m_menus);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_parts.mainToolBar = buildMainToolBar();
    layout->addWidget(m_parts.mainToolBar);

    m_parts.tagToolBar = new TagToolBar(m_menus, central);
    layout->addWidget(m_parts.tagToolBar);

    m_parts.documentPanel = new QWidget(central);
    m_parts.documentPanel->setObjectName("Panel3");
    auto* panelLayout = new QVBoxLayout(m_parts.documentPanel);
    panelLayout->setContentsMargins(0, 0, 0, 1);
    panelLayout->setSpacing(0);
    m_parts.tabStrip = new TabStrip(m_parts.documentPanel);
    // A tab index with no document behind it gives an empty hint.
    m_parts.tabStrip->hintForTab = [this](int index) {
        TMDIChild* child = m_documents->documentWithTab(index);
        return child ? child->caption() : QString();
    };
    connect(m_parts.tabStrip, &TabStrip::contextMenuAt, this,
            [this](const QPoint& at) { m_menus.contextMenu->popup(at); });
    panelLayout->addWidget(m_parts.tabStrip);
    m_parts.ruler = new MarginRuler(m_parts.documentPanel);
    // Margins dragged on the ruler are stored in the settings and then applied to the open
    // documents.
    connect(m_parts.ruler, &MarginRuler::marginsChanged, this, [this](int left, int right) {
        m_settings.leftMargin = left;
        m_settings.rightMargin = right;
        m_documents->ApplyMarginMode();
    });
    connect(m_parts.ruler, &MarginRuler::resized, this, &TMainForm::placeRulerMarkers);
    panelLayout->addWidget(m_parts.ruler);
    layout->addWidget(m_parts.documentPanel);

    m_parts.documentArea = new QStackedWidget(central);
    m_parts.documentArea->setObjectName("DocumentArea");
    layout->addWidget(m_parts.documentArea, 1);

    m_parts.bottom = new BottomPanel(central);
    m_documentHost = std::make_unique<DocumentWindowsHost>(*this);
    layout->addWidget(m_parts.bottom);
    m_preview = std::make_unique<PreviewController>(*this);
    setCentralWidget(central);
    // The controllers exist only after this point, and connectCommands calls into all three of
    // them.
    m_documents = new DocumentController(*this);
    m_projects = new ProjectController(*this);
    m_search = new SearchController(*this);
}

QWidget* TMainForm::buildMainToolBar() {
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel4");
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(0);
    for (const ToolButton& entry : mainToolBar()) {
        // Help gets a stretch instead of a gap, which pushes it and every later button to the
        // right end.
        if (entry.id == button::HelpContents)
            layout->addStretch(1); // help and file manager stand at the right end
        else if (entry.groupStart && !m_mainButtons.isEmpty())
            layout->addSpacing(10);
        auto* button = new QToolButton(panel);
        button->setAutoRaise(true);
        button->setIcon(QIcon(QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(entry.icon))));
        button->setIconSize(QSize(16, 16));
        button->setToolTip(tx(entry.id));
        button->setFocusPolicy(Qt::NoFocus);
        const int command = entry.command;
        // Tool buttons go through runCommand like menu items, so they get the same encoding setup
        // and state refresh.
        connect(button, &QToolButton::clicked, this, [this, command] { runCommand(command); });
        layout->addWidget(button);
        m_mainButtons.insert(entry.id, button);
    }
    return panel;
}

CustomButtonControls TMainForm::customButtonControls() {
    return {m_menus.customItems, m_menus.contextCustomItems, m_parts.tagToolBar->customButtons(),
            m_menus.customSeparators};
}

// The keys of every menu action and of every QShortcut child, including the two made in
// resolveSharedShortcuts.
QList<QKeySequence> TMainForm::builtInShortcuts() const {
    QList<QKeySequence> keys;
    for (const QAction* item : m_menus.actions)
        if (!item->shortcut().isEmpty())
            keys << item->shortcut();
    for (const QShortcut* shortcut : findChildren<QShortcut*>())
        keys << shortcut->key();
    return keys;
}

QToolButton* TMainForm::toolButton(int hintId) const {
    return m_mainButtons.value(hintId);
}

void TMainForm::showDocumentPanels() {
    // The panel is shown before layoutDocumentPanel runs, because that function counts the ruler
    // only while the panel is visible.
    m_parts.documentPanel->show();
    m_parts.ruler->setVisible(m_settings.marginMode);
    layoutDocumentPanel();
    m_parts.tagToolBar->setVisible(m_settings.toolBar);
    if (m_settings.statusBar) {
        m_parts.bottom->show();
        m_parts.bottom->statusBar()->show();
    }
    placeRulerMarkers();
}

void TMainForm::hideDocumentPanels() {
    if (m_preview)
        m_preview->clear();
    m_parts.ruler->hide();
    layoutDocumentPanel();
    m_parts.bottom->previewArea()->hide();
    m_parts.bottom->statusBar()->hide();
    m_parts.bottom->hide();
    m_parts.documentPanel->hide();
    // The tag tool bar is reset to its first page so that it reopens there.
    m_parts.tagToolBar->pages()->setCurrentIndex(0);
    m_parts.tagToolBar->hide();
}

void TMainForm::layoutDocumentPanel() {
    const bool withRuler = m_parts.documentPanel->isVisibleTo(this) && m_settings.marginMode;
    // With the ruler the height is 22 + 23 + 1 = 46; without it, 22 + 1 = 23.
    m_parts.documentPanel->setFixedHeight(kTabStripHeight + (withRuler ? kRulerHeight : 0) + 1);
}

void TMainForm::placeRulerMarkers() {
    // The markers follow the ruler's width; the stored margins stay as the user set them, so a
    // window that is briefly narrow does not shrink them for good.
    int left = m_settings.leftMargin;
    int right = m_settings.rightMargin;
    m_parts.ruler->placeMarkers(left, right);
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The size grip is hidden while the window is maximised.
    m_parts.bottom->setSizeGripShown(!isMaximized());
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A state change alone, such as maximising, updates the grip too.
    if (event->type() == QEvent::WindowStateChange)
        m_parts.bottom->setSizeGripShown(!isMaximized());
}

// ---------------------------------------------------------------------------------------------
// Commands

void TMainForm::on(int id, std::function<void()> handler) {
    // insert replaces any earlier handler, so the last registration for an id wins.
    m_handlers.insert(id, std::move(handler));
}

void TMainForm::runCommand(int id) {
    // The encoding is set before the handler runs, so any conversion it does follows the active
    // document's page.
    if (TMDIChild* child = ActiveDocument())
        codec::setDocumentEncoding(child->encoding().encoding);
    auto handler = m_handlers.find(id);
    if (handler != m_handlers.end())
        (*handler)();
    // States are refreshed after every command, even one with no handler.
    updateCommandStates();
}

void TMainForm::connectCommands() {
    for (auto it = m_menus.actions.begin(); it != m_menus.actions.end(); ++it) {
        const int id = it.key();
        connect(it.value(), &QAction::triggered, this, [this, id] { runCommand(id); });
        addAction(it.value()); // shortcuts work whether or not the item's menu is shown
    }
    m_documents->connectCommands();
    on(cmd::Exit, [this] { close(); });
    on(cmd::Undo, [this] {
        if (TMDIChild* child = ActiveDocument())
            child->history().Undo();
    });
    on(cmd::Redo, [this] {
        if (TMDIChild* child = ActiveDocument())
            child->history().Redo();
    });
    connectMarkupCommands();
    m_projects->connectCommands();
    // The internal browser button already exists, because buildMainToolBar ran inside buildWindow.
    m_launchers.push_back(std::make_unique<PreviewLauncher>(
        *this, *m_preview, *toolButton(button::StartInternalBrowser)));
    connectTransformCommands();
    m_launchers.push_back(std::make_unique<HelpLauncher>(*this, m_settings));
    m_launchers.push_back(std::make_unique<FileInsertLauncher>(*this));
    m_launchers.push_back(std::make_unique<SpecialCharactersLauncher>(*this));
    m_launchers.push_back(std::make_unique<ReferenceBrowserLauncher>(*this));
    m_launchers.push_back(std::make_unique<ScriptLauncher>(*this));
    m_launchers.push_back(std::make_unique<FontLauncher>(*this));
    m_launchers.push_back(std::make_unique<TagDialogLauncher>(*this, *m_menus.editTag));
    m_launchers.push_back(std::make_unique<MediaLauncher>(*this));
    m_launchers.push_back(std::make_unique<MapLauncher>(*this));
    m_launchers.push_back(std::make_unique<FrameLauncher>(*this));
    m_launchers.push_back(std::make_unique<JavaScriptLauncher>(*this));
    m_launchers.push_back(std::make_unique<TableLauncher>(*this));
    m_launchers.push_back(std::make_unique<TagSummaryLauncher>(*this));
    m_launchers.push_back(std::make_unique<LinkLauncher>(*this));
    m_launchers.push_back(std::make_unique<HeaderLauncher>(*this));
    m_launchers.push_back(std::make_unique<FormLauncher>(*this));
    m_launchers.push_back(std::make_unique<AppletLauncher>(*this));
    m_launchers.push_back(std::make_unique<ImageLauncher>(*this));
    m_launchers.push_back(std::make_unique<CustomButtonsLauncher>(*this));
    m_launchers.push_back(std::make_unique<StyleSheetLauncher>(*this));
    m_launchers.push_back(std::make_unique<PreferencesLauncher>(*this));
    m_search->connectCommands();
    on(cmd::ShowStatusBar, [this] { toggleStatusBar(); });
    on(cmd::ShowToolBar, [this] { toggleToolBar(); });
    on(cmd::ShowMarginsBar, [this] { toggleMarginsBar(); });
    on(cmd::PreviewInBrowser1, [this] { m_settings.browserNumber = 1; });
    on(cmd::PreviewInBrowser2, [this] { m_settings.browserNumber = 2; });
    // The browser checks are recomputed each time the Options menu opens; a browser number of 0
    // leaves both unchecked.
    connect(menu(cmd::OptionsMenu), &QMenu::aboutToShow, this, [this] {
        action(cmd::PreviewInBrowser1)->setChecked(m_settings.browserNumber == 1);
        action(cmd::PreviewInBrowser2)->setChecked(m_settings.browserNumber == 2);
        if (m_settings.browserNumber == 0) {
            action(cmd::PreviewInBrowser1)->setChecked(false);
            action(cmd::PreviewInBrowser2)->setChecked(false);
        }
    });
}

void TMainForm::resolveSharedShortcuts() {
    // Ctrl+Shift+G is both Align Left and Quick External Link, and Ctrl+D both Font items: the
    // items only show their keys, and one window shortcut runs the one that fits the focus.
    for (int id : {cmd::AlignLeft, cmd::QuickExternalLink, cmd::Font, cmd::ContextFont})
        action(id)->setShortcutContext(Qt::WidgetShortcut);
    auto* shiftG = new QShortcut(QKeySequence("Ctrl+Shift+G"), this);
    connect(shiftG, &QShortcut::activated, this, [this] {
        // The editor counts as focused only when the focus widget lies inside the active document.
        const bool inEditor = ActiveDocument() && ActiveDocument()->isAncestorOf(focusWidget());
        runCommand(inEditor ? cmd::QuickExternalLink : cmd::AlignLeft);
    });
    auto* ctrlD = new QShortcut(QKeySequence("Ctrl+D"), this);
    connect(ctrlD, &QShortcut::activated, this, [this] { runCommand(cmd::Font); });
    // This replaces whatever handler ContextFont had, because on() keeps only the last one.
    on(cmd::ContextFont, [this] { runCommand(cmd::Font); });
}

// ---------------------------------------------------------------------------------------------
// Start and close

void TMainForm::startUp(const QStringList& arguments) {
    {
        WaitCursor wait;
        m_parts.tagToolBar->pages()->setCurrentIndex(0);
        // The wait cursor covers only the loading, not the window placement that follows.
        m_settings = loadSettings(*m_store);
    }
    applySettingsToWindow();
    m_preview->startUp();
    updateCommandStates();
    placeRulerMarkers();
    m_parts.mainToolBar->show();
    // Started without files: the about box and the tip of the day, as the settings ask.
    if (arguments.isEmpty() && m_settings.showAbout)
        showAboutBox(this);
    if (arguments.isEmpty() && m_settings.showTips)
        showTipOfTheDay(m_settings, this);
    // Recovery copies are offered even when files were passed in; the arguments open afterwards.
    m_documents->recoveryCopies().offerAtStart();
    for (const QString& argument : arguments)
        openDroppedOrHandedOver(argument);
}

void TMainForm::applySettingsToWindow() {
    // The stored rectangle is placed to fit the primary screen's available area.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    settingscodec::WindowRect stored{m_settings.screenLeft, m_settings.screenTop,
                                     m_settings.screenWidth, m_settings.screenHeight,
                                     m_settings.maximize};
    const settingscodec::WindowRect place =
        settingscodec::placeWindow(stored, screen.width(), screen.height());
    if (place.maximised) {
        setGeometry(screen); // where no window manager maximises, fill the screen ourselves
        showMaximized();
    } else {
        setGeometry(place.left, place.top, place.width, place.height);
        showNormal();
    }
    action(cmd::ShowStatusBar)->setChecked(m_settings.statusBar);
    action(cmd::ShowToolBar)->setChecked(m_settings.toolBar);
    action(cmd::ShowMarginsBar)->setChecked(m_settings.marginMode);
    action(cmd::ShowInternalBrowser)->setChecked(m_settings.internalViewer);
    m_documents->recentFileList().refresh();
}

void TMainForm::collectSettingsFromWindow() {
    m_settings.maximize = isMaximized();
    // A maximised window stores its normal geometry, so un-maximising later restores that size.
    const QRect frame = isMaximized() ? normalGeometry() : geometry();
    m_settings.screenLeft = frame.left();
    m_settings.screenTop = frame.top();
    m_settings.screenWidth = frame.width();
    m_settings.screenHeight = frame.height();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // The project is asked about first; if the user cancels, nothing is closed.
    if (!m_projects->QuerySaveProject()) {
        event->ignore();
        return;
    }
    m_preview->closeStarted();
    // Each pass closes the active document until none is left. One refusal stops the close, and
    // the documents already closed stay closed.
    while (ActiveDocument()) {
        if (!m_documents->closeActiveDocument()) {
            updateCommandStates();
            event->ignore();
            return;
        }
    }
    m_preview->closeFinished();
    m_projects->hideProjectManager(); // its last place and size are stored with the settings
    collectSettingsFromWindow();
    saveSettings(*m_store, m_settings);
    // sync writes the settings before the window accepts the close.
    m_store->sync();
    event->accept();
}

void TMainForm::listenForHandOver(SingleInstanceServer* server) {
    connect(server, &SingleInstanceServer::pathReceived, this, &TMainForm::openDroppedOrHandedOver);
    connect(server, &SingleInstanceServer::activationRequested, this, [this] {
        // A minimised window is restored before it is raised, so the activation request is
        // visible.
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
    });
}

void TMainForm::openDroppedOrHandedOver(const QString& path) {
    // Paths the launch filter rejects are dropped. Accepted ones are made absolute and cleaned, so
    // two relative forms of a path open as the same file.
    if (!isLaunchedDocument(codec::fromQt(path)))
        return;
    m_documents->OpenDocumentFile(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    // The drop is accepted only when the document host can open it.
    if (m_documentHost->canOpenDrop(event->mimeData()))
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    m_documentHost->openDrop(event->mimeData());
    event->acceptProposedAction();
}

// ---------------------------------------------------------------------------------------------
// Document windows

TMDIChild* TMainForm::ActiveDocument() const {
    return m_documents->ActiveDocument();
}

QList<TMDIChild*> TMainForm::documents() const {
    return m_documents->documents();
}

DocumentHost& TMainForm::documentHost() const {
    return *m_documentHost;
}

void TMainForm::showCaretPosition() {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    const DocumentEditor& memo = *child->memo();
    const int caret = memo.SelStart();
    const int line = memo.LineOf(caret);
    const std::string text =
        caretPositionText(codec::fromQt(tx("status.line")), line + 1,
                          codec::fromQt(tx("status.col")), memo.CharacterColumn(caret) + 1);
    m_parts.bottom->setPanelText(0, codec::toQt(text));
}

// ---------------------------------------------------------------------------------------------
// Bars

void TMainForm::toggleStatusBar() {
    m_settings.statusBar = !m_settings.statusBar;
    action(cmd::ShowStatusBar)->setChecked(m_settings.statusBar);
    // With no document open only the flag changes; showDocumentPanels applies it when a document
    // appears.
    if (documents().isEmpty())
        return;
    if (m_settings.statusBar) {
        m_parts.bottom->show();
        m_parts.bottom->statusBar()->show();
    } else {
        m_parts.bottom->statusBar()->hide();
        // The bottom panel stays visible only while the preview area in it is shown.
        m_parts.bottom->setVisible(m_parts.bottom->previewArea()->isVisibleTo(m_parts.bottom));
    }
    m_preview->layoutArea();
}

void TMainForm::toggleToolBar() {
    m_settings.toolBar = !m_settings.toolBar;
    action(cmd::ShowToolBar)->setChecked(m_settings.toolBar);
    // The tag bar is shown only when the setting is on and at least one document is open.
    m_parts.tagToolBar->setVisible(m_settings.toolBar && !documents().isEmpty());
}

void TMainForm::toggleMarginsBar() {
    m_settings.marginMode = !m_settings.marginMode;
    action(cmd::ShowMarginsBar)->setChecked(m_settings.marginMode);
    if (!documents().isEmpty()) {
        m_parts.ruler->setVisible(m_settings.marginMode);
        layoutDocumentPanel();
        placeRulerMarkers();
    }
    // The margin mode is applied to the documents even when the panels are not shown.
    m_documents->ApplyMarginMode();
    if (!documents().isEmpty())
        m_preview->layoutArea();
}
