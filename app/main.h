#pragma once
// TMainForm: the main window. It owns everything that outlives a command (settings, colour
// scheme, recent lists, document windows and their tabs) and starts every command; commands
// fetch ActiveDocument() when they run.

#include "app/AcceptedExtension.h"
#include "app/AppSettings.h"
#include "app/DocumentController.h"
#include "app/FileChoice.h"
#include "app/LauncherHost.h"
#include "app/MenuBuilder.h"
#include "app/ProjectController.h"
#include "app/SearchController.h"
#include "markup/CommandIds.h"
#include "markup/InsertMarkup.h"

#include <QMainWindow>
#include <QSettings>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class BottomPanel;
class DocumentController;
class DocumentHost;
class DocumentWindowsHost;
class PreviewController;
class MarginRuler;
class QSettings;
class QStackedWidget;
class QToolButton;
class SingleInstanceServer;
class TabStrip;
class TagToolBar;
class TMDIChild;

class TMainForm : public QMainWindow, public LauncherHost {
    Q_OBJECT
public:
    // The settings store is the user's unless a test hands one in.
    explicit TMainForm(std::unique_ptr<QSettings> store = nullptr, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The start-up sequence once the window is shown: settings, placement, states, ruler, then
    // the command-line files.
    void startUp(const QStringList& arguments);
    // Serves paths handed over by later copies of the program.
    void listenForHandOver(SingleInstanceServer* server);

    TMDIChild* ActiveDocument() const override;
    QList<TMDIChild*> documents() const override;
    // The open documents, their tabs and the document commands.
    DocumentController& docs() const { return *m_documents; }
    // The open project, its manager panel and the project commands.
    ProjectController& projects() const { return *m_projects; }
    // The find window and the search commands.
    SearchController& search() const { return *m_search; }
    void DisableMainCommands();
    void EnableMainCommands();

    void openDroppedOrHandedOver(const QString& path);

    // File references: how the active page refers to a chosen file (a relative path, or a copy
    // beside the page when the settings ask for it); empty when there is nothing to refer to.
    QString ReferenceFile(const QString& path) override;
    QString CopyBesideDocument(const QString& path) override;
    std::unique_ptr<EmbeddedBrowser> createBrowser(QWidget* parent) override;

    // Runs a command by the caption number of its menu item, as the menu would.
    void runCommand(int id) override;
    // Makes handler the one runCommand(id) runs.
    void on(int id, std::function<void()> handler) override;
    // Shows the file manager in a mode and brings its folders back into the settings.
    FileChoice runFileManager(int mode, const QString& proposedName = {}) override;
    QWidget* dialogParent() override { return this; }
    // The tab strip and the panels around the documents follow the first and last document.
    void showDocumentPanels();
    void hideDocumentPanels();
    // The panel above the documents: as high as the tab strip, plus the ruler when shown.
    void layoutDocumentPanel();

    QAction* action(int id) const { return m_menus.actions.value(id); }
    QMenu* menu(int id) const { return m_menus.menus.value(id); }
    BuiltMenus& menus() { return m_menus; }
    QToolButton* toolButton(int hintId) const;
    // The window's parts, from top to bottom: main tool bar, tag tool bar, the panel of tabs and
    // ruler above the documents, the documents, and the status bar with the preview.
    struct Parts {
        QWidget* mainToolBar = nullptr;
        TagToolBar* tagToolBar = nullptr;
        QWidget* documentPanel = nullptr;
        TabStrip* tabStrip = nullptr;
        MarginRuler* ruler = nullptr;
        QStackedWidget* documentArea = nullptr;
        BottomPanel* bottom = nullptr;
    };
    const Parts& parts() const { return m_parts; }
    PreviewController& preview() const { return *m_preview; }
    AppSettings& settings() { return m_settings; }
    // What every document window is given to reach the main window.
    DocumentHost& documentHost() const;
    // CapturedTag: the text of the element being re-edited; empty for a new element.
    std::string& capturedTag() override { return m_capturedTag; }
    // CaretTagName: the upper-case name of the tag under the caret when the context menu opened.
    std::string& caretTagName() override { return m_caretTagName; }
    // What Repeat Last Command replays; commands that insert markup remember themselves here.
    RepeatLists& repeatLists() override { return m_repeat; }
    CustomButtonControls customButtonControls() override;
    QList<QKeySequence> builtInShortcuts() const override;

    void showCaretPosition() override;
    void updateCommandStates() override;
    // The clipboard commands and the case toggle of the selection, from the menus, the tool bar
    // and a document's own keys.
    void cutCommand();
    void copyCommand();
    void pasteCommand();
    void toggleSelectionCase();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildWindow();
    QWidget* buildMainToolBar();
    void connectCommands();
    // The tag commands of the Tabs menu and the tag tool bar, the clipboard and selection
    // commands, and Repeat Last Command.
    void connectMarkupCommands();
    void connectTransformCommands();

    void resolveSharedShortcuts();

    void applySettingsToWindow();
    void collectSettingsFromWindow();
    void placeRulerMarkers();

    void toggleStatusBar();
    void toggleToolBar();
    void toggleMarginsBar();

    std::unique_ptr<QSettings> m_store;
    AppSettings m_settings;
    BuiltMenus m_menus;
    QMap<int, std::function<void()>> m_handlers;
    QMap<int, QToolButton*> m_mainButtons;

    Parts m_parts;
    std::unique_ptr<DocumentWindowsHost> m_documentHost;
    std::unique_ptr<PreviewController> m_preview; // the pane, its files and the browsers
    DocumentController* m_documents = nullptr;    // a child object: outlives the window's parts
    ProjectController* m_projects = nullptr;      // a child object, like m_documents
    SearchController* m_search = nullptr;         // a child object, like m_documents

    RepeatLists m_repeat;
    std::vector<std::unique_ptr<Launcher>> m_launchers; // the command families behind the host
    std::string m_capturedTag;
    std::string m_caretTagName;
    bool m_tabsMenuShown = true;
};
