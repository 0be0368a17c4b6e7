/*
 * Controls the preview pane in the main window's bottom panel: its showing, height and maximised
 * state, which renderer shows the page, and the temporary copies that renderers and the external
 * browser read. The internalViewer setting is the pane's on state, read and written by toggle and
 * layoutArea. refresh writes the active document to a copy beside it, then loads the copy in the
 * built-in HtmlView or the embedded browser, which is created on first need. closeStarted and
 * closeFinished remove the copies and keep the pane's height.
 */
#include "app/PreviewController.h"

#include "app/BottomPanel.h"
#include "app/PreviewBar.h"
#include "app/TagToolBar.h"
#include "app/main.h"
#include "editor/Childwin.h"
#include "platform/AppPaths.h"
#include "platform/FileWrite.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"
#include "preview/HtmlView.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QProcess>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace {

bool hasFolderPart(const QString& path) {
    return path.contains('/');
}

// The refresh commands stay disabled while a refresh runs, so none can start inside another;
// they get their former states back on every way out.
class RefreshCommandsOff {
public:
    // Actions and widgets both carry an "enabled" property, so one guard covers the bar button,
    // the menu action and the tool button; null entries are skipped.
    RefreshCommandsOff(std::initializer_list<QObject*> commands) {
        for (QObject* command : commands) {
            if (!command)
                continue;
            m_states.append({command, command->property("enabled").toBool()});
            command->setProperty("enabled", false);
        }
    }
    // Each command gets back the state it had, so one disabled before the refresh stays disabled.
    ~RefreshCommandsOff() {
        for (const auto& [command, enabled] : m_states)
            command->setProperty("enabled", enabled);
    }

private:
    QList<QPair<QObject*, bool>> m_states;
};

} // namespace

PreviewController::PreviewController(TMainForm& window)
    : m_window(window), m_bottom(*window.parts().bottom), m_settings(window.settings()),
      m_bar(m_bottom.previewBar()), m_html(new HtmlView(m_bottom.previewArea())),
      m_copies(apppaths::cacheFolder()) {
    // Copies left in the cache folder by an earlier run are removed before any new one is made.
    TemporaryCopies::removeLeftovers(apppaths::cacheFolder());
    m_html->setObjectName("HTML1");
    m_html->hide();
    m_bottom.previewArea()->installEventFilter(this);
    // Defaults until the window installs its own: no project main file, never modified, nothing to
    // save, and a detached start for the browser.
    projectMainFile = [] { return QString(); };
    projectModified = [] { return false; };
    saveProject = [] {};
    startProcess = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
#ifdef QM_HAVE_WEBENGINE
    // Without web engine support no factory is set, and only the built-in renderer is used.
    browserFactory = createEmbeddedBrowser;
#endif
    connectBar();
}

PreviewController::~PreviewController() = default;

void PreviewController::connectBar() {
    connect(m_bar->refreshButton(), &QToolButton::clicked, this, [this] {
        refresh(Sender::RefreshButton);
        // Focus goes back to the editor after the click.
        if (TMDIChild* child = m_window.ActiveDocument())
            child->memo()->setFocus();
    });
    connect(m_bar->closeButton(), &QToolButton::clicked, this,
            [this] { m_window.runCommand(cmd::ShowInternalBrowser); });
    connect(m_bar->minButton(), &QToolButton::clicked, this, &PreviewController::minimise);
    connect(m_bar->maxButton(), &QToolButton::clicked, this, &PreviewController::toggleMaximised);
    connect(m_bar->grip(), &PreviewGrip::dragged, this, &PreviewController::clampHeight);
    connect(m_bar->grip(), &PreviewGrip::released, this, [this] {
        placeViewer();
        // The height is stored as if the status bar were shown, see storedHeight.
        m_settings.heightIntViewer = storedHeight();
    });
    connect(m_bar, &PreviewBar::resolutionChosen, this, &PreviewController::setResolution);
}

void PreviewController::startUp() {
    // Validated before the bar indexes its item with it, since showResolution does no range check.
    m_settings.resolution = preview::validResolution(m_settings.resolution);
    m_bar->showResolution(m_settings.resolution);
}

bool PreviewController::shown() const {
    return m_settings.internalViewer;
}

// ---------------------------------------------------------------------------------------------
// Layout

void PreviewController::toggle() {
    if (shown()) {
        clear();
        // The bottom panel stays while its status bar is shown; only the preview parts are hidden.
        if (!m_bottom.statusBar()->isVisibleTo(&m_bottom))
            m_bottom.hide();
        m_bar->hide();
        m_bottom.previewArea()->hide();
        releasePaneHeight();
        // Zero means not maximised, so a pane switched off comes back unmaximised.
        m_maximisedFromHeight = 0;
        m_bar->showMaximised(false);
        m_settings.internalViewer = false;
    } else {
        m_settings.internalViewer = true;
        // With no document open only the setting changes.
        if (!m_window.documents().isEmpty())
            layoutArea();
    }
    m_window.action(cmd::ShowInternalBrowser)->setChecked(m_settings.internalViewer);
}

void PreviewController::layoutArea() {
    const bool status = m_settings.statusBar;
    const bool preview = shown();
    if (status)
        m_bottom.statusBar()->show();
    if (preview) {
        m_bar->show();
        m_bottom.previewArea()->show();
    }
    if (!status && !preview)
        return;
    m_bottom.show();
    // With only the status bar shown, the fixed height is released so the layout sizes the panel.
    if (!preview) {
        releasePaneHeight();
        return;
    }
    // The page keeps its height whether or not the status bar is shown under it.
    setPaneHeight(m_settings.heightIntViewer - (status ? 0 : statusBarHeight()));
    placeViewer();
    refresh(Sender::Other);
}

void PreviewController::setPaneHeight(int height) {
    // Negative heights become 0; the fixed height is set only when the minimum or maximum differs.
    height = std::max(0, height);
    if (m_bottom.minimumHeight() != height || m_bottom.maximumHeight() != height)
        m_bottom.setFixedHeight(height);
    settleLayout();
}

void PreviewController::releasePaneHeight() {
    m_bottom.setMinimumHeight(0);
    m_bottom.setMaximumHeight(QWIDGETSIZE_MAX);
}

// The pane's height as the settings keep it: with the status bar, whether or not it is shown,
// so that switching the status bar never shrinks the page for good.
int PreviewController::storedHeight() const {
    // The inverse of layoutArea: a 280 pane with a hidden 20-pixel status bar is stored as 300.
    return m_bottom.height() + (m_settings.statusBar ? 0 : statusBarHeight());
}

int PreviewController::statusBarHeight() const {
    return m_bottom.statusBar()->sizeHint().height();
}

// Heights and widths are read right after they are set, so the layouts are brought up to date
// at once instead of at the next turn of the event loop.
void PreviewController::settleLayout() {
    if (QWidget* central = m_window.centralWidget(); central && central->layout())
        central->layout()->activate();
    m_bottom.layout()->activate();
}

bool PreviewController::embeddedBrowserAvailable() const {
    // Before the first probe this reports only whether a factory exists; afterwards, whether the
    // factory produced a browser.
    return m_webProbed ? m_web != nullptr : static_cast<bool>(browserFactory);
}

bool PreviewController::usesBuiltInRenderer() {
    if (m_settings.typeViewer)
        return true;
    // The embedded browser is created once, on first need; a failed creation is not tried again.
    if (!m_webProbed) {
        m_webProbed = true;
        m_web = browserFactory ? browserFactory(m_bottom.previewArea()) : nullptr;
        if (m_web)
            m_web->onFailure = [this] {
                // The browser's own signal is still running: give up on it a moment later.
                QTimer::singleShot(0, this, &PreviewController::browserFailed);
            };
    }
    // False here means m_web is set, which rendererInUse relies on.
    return !m_web;
}

QWidget* PreviewController::rendererInUse() {
    return usesBuiltInRenderer() ? static_cast<QWidget*>(m_html) : m_web->widget();
}

void PreviewController::placeViewer() {
    QWidget* renderer = rendererInUse();
    if (m_web && renderer != m_web->widget())
        m_web->widget()->hide();
    if (renderer != m_html)
        m_html->hide();
    renderer->show();
    // Settled before the area's width is read, so the geometry uses its current size.
    settleLayout();
    const QWidget* area = m_bottom.previewArea();
    // The renderer's width follows the chosen resolution within the area, its left edge comes from
    // rendererLeft, and it takes the area's full height.
    const int width = preview::rendererWidth(m_settings.resolution, area->width());
    renderer->setGeometry(preview::rendererLeft(area->width(), width), 0, width, area->height());
}

bool PreviewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_bottom.previewArea() && event->type() == QEvent::Resize) {
        // The renderer is picked without usesBuiltInRenderer, so a resize never creates the
        // embedded browser; it is placed again only while visible.
        QWidget* renderer = m_settings.typeViewer || !m_web ? m_html : m_web->widget();
        if (renderer->isVisibleTo(m_bottom.previewArea()))
            placeViewer();
    }
    return QObject::eventFilter(watched, event);
}

preview::PaneLimits PreviewController::limits() const {
    preview::PaneLimits limits;
    // The lower limit leaves room for whichever of the bar and status bar are visible; minimise
    // shrinks the pane to it.
    limits.lower = (m_bar->isVisibleTo(&m_bottom) ? PreviewBar::Height : 0) +
                   (m_bottom.statusBar()->isVisibleTo(&m_bottom) ? statusBarHeight() : 0);
    // Everything above the pane keeps its room; the document area keeps the least it needs.
    const QWidget* central = m_window.centralWidget();
    int above = 0;
    for (const QObject* object : central->children()) {
        const auto* widget = qobject_cast<const QWidget*>(object);
        if (!widget || widget == &m_bottom || !widget->isVisibleTo(central) || widget->isWindow())
            continue;
        // The document area counts with its least height, every other visible child at its current
        // height, and the bottom panel not at all.
        above += widget->objectName() == "DocumentArea"
                     ? std::max(0, widget->minimumSizeHint().height())
                     : widget->height();
    }
    limits.upper = central->height() - above;
    return limits;
}

void PreviewController::clampHeight(int offset) {
    const int height = preview::clampPaneHeight(m_bottom.height(), offset, limits());
    // A drag that changes the height leaves the maximised state; an offset of 0 only re-clamps, as
    // refresh and the preferences use it.
    if (offset != 0 && height != m_bottom.height() && maximised()) {
        m_maximisedFromHeight = 0;
        m_bar->showMaximised(false);
    }
    setPaneHeight(height);
    m_bar->update();
    m_bottom.statusBar()->update();
}

void PreviewController::minimise() {
    setPaneHeight(limits().lower);
    placeViewer();
}

void PreviewController::toggleMaximised() {
    if (maximised()) {
        setPaneHeight(m_maximisedFromHeight);
        m_maximisedFromHeight = 0;
    } else {
        // The current height is kept so that restoring goes back to it.
        m_maximisedFromHeight = m_bottom.height();
        setPaneHeight(limits().upper);
    }
    m_bar->showMaximised(maximised());
    placeViewer();
}

void PreviewController::setResolution(int resolution) {
    m_settings.resolution = preview::validResolution(resolution);
    m_bar->showResolution(m_settings.resolution);
    refresh(Sender::Other);
}

// ---------------------------------------------------------------------------------------------
// The pane's page

void PreviewController::refreshIfShown() {
    if (shown())
        refresh(Sender::Other);
}

void PreviewController::refresh(Sender sender) {
    // A refresh asked for during another is dropped.
    if (m_refreshing)
        return;
    if (!shown()) {
        toggle(); // shows the pane, and its layout comes back here
        return;
    }
    TMDIChild* child = m_window.ActiveDocument();
    if (!child)
        return;
    m_refreshing = true;
    RefreshCommandsOff off{m_bar->refreshButton(), m_window.action(cmd::StartInternalBrowser),
                           m_window.toolButton(button::StartInternalBrowser)};
    // From the tool button, a pane at or below its lower limit, showing no page, grows back to the
    // stored height.
    if (sender == Sender::ToolButton && m_bottom.height() <= limits().lower)
        setPaneHeight(m_settings.heightIntViewer);
    placeViewer();
    clampHeight(0);
    // The previous copy is removed before the new one is written, which may land in another
    // folder.
    if (!m_previewFile.isEmpty())
        m_copies.remove(m_previewFile);
    if (usesBuiltInRenderer())
        showInBuiltIn(*child, sender);
    else
        showInBrowser(*child);
    m_refreshing = false;
}

// The page is written beside the document so that its relative links and pictures resolve as
// they will on the site. Where that folder cannot be written, the cache folder still shows it.
bool PreviewController::writePreview(TMDIChild& child, const QString& path) {
    if (writeCopy(child, path)) {
        // The path is kept so that the next refresh or the close removes this copy.
        m_previewFile = path;
        return true;
    }
    const QString fallback = apppaths::cacheFolder() + PaneFileName;
    // Skipped when the first path already was the cache path, so the same file is not tried twice.
    if (fallback != path && writeCopy(child, fallback)) {
        m_previewFile = fallback;
        return true;
    }
    m_previewFile.clear();
    return false;
}

// Beside the page, a file already under the copy's name is not the program's: it stays, and the
// copy goes to the cache folder instead, where the name belongs to the program.
bool PreviewController::writeCopy(TMDIChild& child, const QString& path) {
    // An unsaved page, with no folder in its caption, is passed as an empty page.
    const QString page = hasFolderPart(child.caption()) ? child.caption() : QString();
    // Only a copy in the cache folder may replace a file already under its name.
    const auto existing = path.startsWith(apppaths::cacheFolder())
                              ? TemporaryCopies::Existing::ReplaceOwn
                              : TemporaryCopies::Existing::Keep;
    QFile file;
    if (!m_copies.create(file, path, page, existing))
        return false;
    if (child.memo()->WriteText(file) && file.flush())
        return true;
    // A failed write or flush closes the file and removes the partial copy.
    file.close();
    m_copies.remove(path);
    return false;
}

void PreviewController::showInBuiltIn(TMDIChild& child, Sender sender) {
    // The built-in renderer lays a page out all at once: a page of many megabytes would freeze
    // the window for seconds and take gigabytes, so such pages are left to the external browser.
    constexpr int kLargestBuiltInPage = 2 * 1024 * 1024;
    if (child.memo()->TextLength() > kLargestBuiltInPage) {
        m_html->setPage("<P>" + tx("preview.tooLarge").toHtmlEscaped() + "</P>", QUrl());
        return;
    }
    const bool keepScroll = (sender == Sender::RefreshButton || sender == Sender::MenuItem) &&
                            !m_html->currentFile().isEmpty();
    const int scroll = keepScroll ? m_html->scrollPosition() : 0;
    if (!writePreview(child, temporaryPath(child.caption(), PaneFileName))) {
        // With no copy written the view is emptied instead of staying on an older page.
        m_html->clear();
        return;
    }
    m_html->setImagesShown(m_settings.viewImages);
    m_html->loadFile(m_previewFile);
    if (keepScroll)
        m_html->setScrollPosition(scroll);
}

void PreviewController::showInBrowser(TMDIChild& child) {
    // A load still running is stopped before the new one starts.
    if (m_web->busy())
        m_web->stop();
    if (writePreview(child, temporaryPath(child.caption(), PaneFileName)))
        m_web->navigate(QUrl::fromLocalFile(m_previewFile));
    else
        m_web->clear();
}

// The embedded browser stopped working: the program's own renderer takes over for good.
void PreviewController::browserFailed() {
    // A second deferred failure finds m_web gone and repeats neither the switch nor the message.
    if (!m_web)
        return;
    // With typeViewer set, usesBuiltInRenderer answers true without probing again, so the built-in
    // renderer stays in use.
    m_settings.typeViewer = true;
    m_web.reset();
    if (shown())
        toggle();
    msg::show(tx(116), msg::Icon::Warning);
}

void PreviewController::clear() {
    // Only the renderer that is visible is cleared and hidden.
    if (m_html->isVisibleTo(m_bottom.previewArea())) {
        m_html->clear();
        m_html->hide();
    } else if (m_web && m_web->widget()->isVisibleTo(m_bottom.previewArea())) {
        m_web->widget()->hide();
        m_web->clear();
    }
    if (m_window.documents().isEmpty())
        releasePaneHeight();
}

QString PreviewController::temporaryPath(const QString& documentPath, const QString& fileName) {
    if (!hasFolderPart(documentPath))
        return apppaths::cacheFolder() + fileName;
    const QFileInfo document(documentPath);
    // A document that itself bears the temporary name must not be overwritten or deleted.
    if (document.fileName() == fileName)
        return apppaths::cacheFolder() + fileName;
    return document.absolutePath() + "/" + fileName;
}

// ---------------------------------------------------------------------------------------------
// External browser

QString PreviewController::chosenBrowser() const {
    // Any number but 1 or 2 gives no browser, and startExternalBrowser then opens the preferences.
    switch (m_settings.browserNumber) {
    case 1:
        return m_settings.browserPath;
    case 2:
        return m_settings.browserPath2;
    default:
        return {};
    }
}

QString PreviewController::browserArgument(const QString& browserPath, const QString& target,
                                           bool useExplorer) {
    if (QFileInfo(browserPath).fileName().toUpper() != "IEXPLORE.EXE")
        return target;
    return (useExplorer ? "file:" : "file://") + target;
}

void PreviewController::startExternalBrowser() {
    TMDIChild* child = m_window.ActiveDocument();
    if (!child)
        return;
    if (!m_browserTempFile.isEmpty()) {
        m_copies.remove(m_browserTempFile);
        m_browserTempFile.clear();
    }
    const QString browser = chosenBrowser();
    // Without a browser program the user is taken where one is chosen.
    if (browser.trimmed().isEmpty()) {
        m_window.runCommand(cmd::Preferences);
        return;
    }
    const QString mainFile = projectMainFile();
    if (!prepareExternalPage(mainFile))
        return;
    // Saving and the messages may change the active document, so it is read again.
    child = m_window.ActiveDocument();
    if (!child)
        return;
    QString target = mainFile;
    // A project main file comes first; otherwise the saved document itself when checkSaved is on,
    // else the copy just written.
    if (target.isEmpty())
        target = m_settings.checkSaved ? child->caption() : m_browserTempFile;
    launchBrowser(browser, target);
}

bool PreviewController::prepareExternalPage(const QString& mainFile) {
    if (!mainFile.isEmpty())
        return askToSaveProject(true);
    if (!m_settings.checkSaved) {
        // Without checkSaved the project question offers no Cancel, and the browser reads a copy
        // of the editor's text.
        askToSaveProject(false);
        return writeBrowserTempFile(*m_window.ActiveDocument());
    }
    if (!askToSaveProject(true))
        return false;
    TMDIChild* child = m_window.ActiveDocument();
    if (!hasFolderPart(child->caption())) {
        // An unsaved page goes through Save; if it still has no folder afterwards, a message ends
        // the command.
        m_window.runCommand(cmd::Save);
        child = m_window.ActiveDocument();
        if (!child || !hasFolderPart(child->caption())) {
            msg::show(tx(14), msg::Icon::Information);
            return false;
        }
    }
    if (!child->memo()->Modified())
        return true; // the file already holds the text
    // For a modified page Yes saves first, No shows the file as it stands on disk, and Cancel
    // stops.
    switch (msg::show(tx(87), msg::Icon::Question, msg::Buttons::YesNoCancel)) {
    case msg::Answer::Cancel:
        return false;
    case msg::Answer::Yes:
        m_window.runCommand(cmd::Save);
        return true;
    default:
        return true;
    }
}

// False only on Cancel.
bool PreviewController::askToSaveProject(bool withCancel) {
    if (!projectModified())
        return true;
    const auto answer = msg::show(tx(13), msg::Icon::Question,
                                  withCancel ? msg::Buttons::YesNoCancel : msg::Buttons::YesNo);
    if (answer == msg::Answer::Cancel)
        return false;
    if (answer == msg::Answer::Yes)
        saveProject();
    return true;
}

bool PreviewController::writeBrowserTempFile(TMDIChild& child) {
    const QString path = temporaryPath(child.caption(), BrowserFileName);
    // Room for the whole text is checked once, before either folder is tried.
    if (!filewrite::roomToWrite(path, child.memo()->TextLength(), 0)) {
        msg::show(tx(103), msg::Icon::Error);
        return false;
    }
    const QString fallback = apppaths::cacheFolder() + BrowserFileName;
    if (writeCopy(child, path)) {
        m_browserTempFile = path;
    } else if (fallback != path && writeCopy(child, fallback)) {
        m_browserTempFile = fallback;
    } else {
        // The message names the first path tried.
        msg::show(tx("save.failed") + "[" + path + "]", msg::Icon::Error);
        return false;
    }
    return true;
}

bool PreviewController::launchBrowser(const QString& browser, const QString& target) {
    const QFileInfo program(browser);
    // A missing or non-executable program, like a failed start below, is reported and the
    // preferences opened so another can be chosen.
    if (!program.isFile() || !program.isExecutable()) {
        msg::show(tx(91), msg::Icon::Error);
        m_window.runCommand(cmd::Preferences);
        return false;
    }
    const QStringList arguments{browserArgument(browser, target, m_settings.useExplorer)};
    if (!startProcess(program.absoluteFilePath(), arguments)) {
        msg::show(tx(12), msg::Icon::Error);
        m_window.runCommand(cmd::Preferences);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Closing

void PreviewController::closeStarted() {
    if (!m_browserTempFile.isEmpty()) {
        m_copies.remove(m_browserTempFile);
        m_browserTempFile.clear();
    }
    // Taken while the pane is still visible; 0 means there is no height to keep.
    m_heightAtClose = shown() && m_bottom.isVisible() ? storedHeight() : 0;
}

void PreviewController::closeFinished() {
    if (!m_previewFile.isEmpty()) {
        m_copies.remove(m_previewFile);
        m_previewFile.clear();
    }
    // The height is written only when closeStarted recorded one.
    if (m_heightAtClose > 0)
        m_settings.heightIntViewer = m_heightAtClose;
    if (m_web && m_web->busy())
        m_web->stop();
}
