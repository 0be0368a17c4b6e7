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
#include "editor/DocumentHost.h"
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
class PreviewController;
class MarginRuler;
class QSettings;
class QStackedWidget;
class QToolButton;
class SingleInstanceServer;
class TabStrip;
class TagToolBar;
class TMDIChild;

class TMainForm : public QMainWindow, public DocumentHost, public LauncherHost {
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

    QAction* action(int id) const { return m_menus.actions.value(id); }
    QMenu* menu(int id) const { return m_menus.menus.value(id); }
    BuiltMenus& menus() { return m_menus; }
    QToolButton* toolButton(int hintId) const;
    TagToolBar* tagToolBar() const { return m_tagToolBar; }
    TabStrip* tabStrip() const { return m_tabStrip; }
    MarginRuler* ruler() const { return m_ruler; }
    BottomPanel* bottomPanel() const { return m_bottom; }
    PreviewController& preview() const { return *m_preview; }
    QWidget* documentPanel() const { return m_panel3; }
    QStackedWidget* documentArea() const { return m_documentArea; }
    QWidget* panel4() const { return m_panel4; }
    AppSettings& settings() { return m_settings; }
    // CapturedTag: the text of the element being re-edited; empty for a new element.
    std::string& capturedTag() override { return m_capturedTag; }
    // CaretTagName: the upper-case name of the tag under the caret when the context menu opened.
    std::string& caretTagName() override { return m_caretTagName; }
    // What Repeat Last Command replays; commands that insert markup remember themselves here.
    RepeatLists& repeatLists() override { return m_repeat; }

    // DocumentHost
    bool insertMode() const override { return m_insertMode; }
    void setInsertMode(bool insert) override;
    void showCaretPosition() override;
    void updateCommandStates() override;
    void setCutCopyEnabled(bool enabled) override;
    bool marginMode() const override;
    int leftMargin() const override;
    int rightMargin() const override;
    bool closeActiveDocument() override;
    void cutCommand() override;
    void copyCommand() override;
    void pasteCommand() override;
    void helpOnTag() override;
    void activateNextDocument() override;
    void toggleSelectionCase() override;
    const ColourScheme& colourScheme() const override { return m_settings.scheme; }
    TextClass& caretContext() override { return m_caretContext; }
    bool canOpenDrop(const QMimeData* data) const override;
    void openDrop(const QMimeData* data) override;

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

    void layoutDocumentPanel();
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

    QWidget* m_panel4 = nullptr;
    TagToolBar* m_tagToolBar = nullptr;
    QWidget* m_panel3 = nullptr;
    TabStrip* m_tabStrip = nullptr;
    MarginRuler* m_ruler = nullptr;
    QStackedWidget* m_documentArea = nullptr;
    BottomPanel* m_bottom = nullptr;
    std::unique_ptr<PreviewController> m_preview; // the pane, its files and the browsers
    DocumentController* m_documents = nullptr;    // a child object: outlives the window's parts
    ProjectController* m_projects = nullptr;      // a child object, like m_documents
    SearchController* m_search = nullptr;         // a child object, like m_documents

    TextClass m_caretContext = TextClass::Text;
    RepeatLists m_repeat;
    std::vector<std::unique_ptr<Launcher>> m_launchers; // the command families behind the host
    std::string m_capturedTag;
    std::string m_caretTagName;
    bool m_insertMode = true;
    bool m_tabsMenuShown = true;
};
