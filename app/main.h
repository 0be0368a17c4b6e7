#pragma once
// TMainForm: the main window. It owns everything that outlives a command (settings, colour
// scheme, recent lists, document windows and their tabs) and starts every command; commands
// fetch ActiveDocument() when they run.

#include "app/AcceptedExtension.h"
#include "app/AppSettings.h"
#include "app/MenuBuilder.h"
#include "editor/DocumentHost.h"
#include "markup/CommandIds.h"
#include "markup/InsertMarkup.h"
#include "project/ProjectHost.h"

#include <QMainWindow>
#include <QSettings>
#include <QStringList>
#include <functional>
#include <memory>

class BottomPanel;
class FileWatch;
class RecoveryCopies;
class PreviewController;
class MarginRuler;
class QSettings;
class QStackedWidget;
class QToolButton;
class SingleInstanceServer;
class TabStrip;
class TagToolBar;
class TGestionFrm;
class TRechercheFrm;
class TMDIChild;
namespace dialogs {
enum class ListKind;
struct ListMarkup;
} // namespace dialogs

class TMainForm : public QMainWindow, public DocumentHost {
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

    TMDIChild* ActiveDocument() const;
    QList<TMDIChild*> documents() const { return m_children; }
    TMDIChild* documentWithTab(int tabIndex) const;

    void UpdateCommandStates();
    void ShowCaretPosition() { showCaretPosition(); }
    void ActivateTabDocument();
    // Makes the active document's folder the current directory; a vanished folder turns the
    // document into a never-saved one.
    void EnterDocumentFolder();
    int AddDocumentTab(const QString& fileName);
    void RemoveDocumentTab(int index);
    void ApplyMarginMode();
    void DisableMainCommands();
    void EnableMainCommands();

    // Document commands.
    TMDIChild* NewDocument(const QString& caption);
    void OpenDocumentFile(const QString& path);
    bool SaveDocument(const QString& path, bool confirm);
    bool SaveDocumentAt(int index);
    bool CloseActiveDocument();
    void AddRecentFile(const QString& path);
    // "&Recolor Tags": every character of the active document coloured again from a full scan.
    void RecolourDocument();
    // The Special Characters tool window: created and shown, or released when it exists.
    void ToggleSpecialCharacters();
    void releaseSpecialCharacters();
    void openDroppedOrHandedOver(const QString& path);

    // File references: how the active page refers to a chosen file (a relative path, or a copy
    // beside the page when the settings ask for it); empty when there is nothing to refer to.
    QString ReferenceFile(const QString& path);
    QString CopyBesideDocument(const QString& path);
    QString RelativeReference(const QString& path);
    // Save As of the active document through the file manager; false when nothing was saved.
    bool saveActiveDocumentAs();

    // Runs a command by the caption number of its menu item, as the menu would.
    void runCommand(int id);

    QAction* action(int id) const { return m_menus.actions.value(id); }
    QMenu* menu(int id) const { return m_menus.menus.value(id); }
    const BuiltMenus& menus() const { return m_menus; }
    QToolButton* toolButton(int hintId) const;
    TagToolBar* tagToolBar() const { return m_tagToolBar; }
    TabStrip* tabStrip() const { return m_tabStrip; }
    MarginRuler* ruler() const { return m_ruler; }
    BottomPanel* bottomPanel() const { return m_bottom; }
    PreviewController& preview() const { return *m_preview; }
    FileWatch& fileWatch() const { return *m_fileWatch; }
    RecoveryCopies& recoveryCopies() const { return *m_recovery; }
    QWidget* documentPanel() const { return m_panel3; }
    QWidget* panel4() const { return m_panel4; }
    AppSettings& settings() { return m_settings; }
    QStringList recentFiles() const { return m_settings.recentFiles; }
    // CapturedTag: the text of the element being re-edited; empty for a new element.
    std::string& capturedTag() { return m_capturedTag; }
    // The tag dialogs' launchers. fromEditTag: run by Commande1Click, which holds the editor's
    // drawing until the selection is narrowed.
    void HorizontalLineDialog(bool fromEditTag);
    void DocumentBodyDialog();
    void ListDialog(dialogs::ListKind buttonKind, bool fromEditTag);
    // The object dialog: re-edits the OBJECT element in the selection or makes a new one.
    void ObjectDialog(bool fromEditTag);
    // The link dialogs: each wraps the selection in a link. InsertDestinationAtLine wraps a line
    // of the active document in a new destination and keeps the selection on the same text.
    void ExternalLinkDialog();
    void InternalLinkDialog(bool existingDestinations);
    void InsertDestinationAtLine(const std::string& name, int line);
    // The header elements dialog on one of its pages (0 Base, 1 Meta, 2 Link, 3 Isindex), and
    // the page properties command (title, description, author, keywords).
    void HeaderElementsDialog(int page);
    void TitleDialog();
    // Re-edits the tag under the caret (the context menu's first item) with its dialog.
    void Commande1Click();
    // CaretTagName: the upper-case name of the tag under the caret when the context menu opened.
    std::string& caretTagName() { return m_caretTagName; }
    // What Repeat Last Command replays; commands that insert markup remember themselves here.
    RepeatLists& repeatLists() { return m_repeat; }

    // DocumentHost
    bool insertMode() const override { return m_insertMode; }
    void setInsertMode(bool insert) override;
    void showCaretPosition() override;
    void updateCommandStates() override { UpdateCommandStates(); }
    void setCutCopyEnabled(bool enabled) override;
    bool marginMode() const override;
    int leftMargin() const override;
    int rightMargin() const override;
    void closeActiveDocument() override;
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
    void connectFileCommands();
    void connectPreviewCommands();
    void connectProjectCommands();
    void connectTransformCommands();
    void connectReferenceBrowser();
    void connectScriptCommands();
    void connectFontCommands();
    void connectTagDialogCommands();
    void connectObjectCommands();
    void connectHelpCommands();
    void connectMediaCommands();
    void connectTagSummary();
    void connectLinkCommands();
    void connectHeaderCommands();
    void writeList(TMDIChild& child, const dialogs::ListMarkup& list);
    void connectSearchCommands();

    struct FileChoice {
        bool accepted = false;
        QString fileName;
        QStringList files;
        QString dimensions;
    };
    // Shows the file manager in a mode and brings its folders back into the settings.
    FileChoice runFileManager(int mode, const QString& proposedName = {});
    // A never-saved document of Save All gets its name from the file manager.
    bool saveWithoutFolder(TMDIChild& child);
    // Asks to save a never-saved page before a file can be referred to; true on Yes.
    bool offerFirstSave();
    void importFile();
    void quickImage();
    void quickExternalLink();
    void on(int id, std::function<void()> handler);
    void resolveSharedShortcuts();

    TMDIChild* createDocumentWindow(const QString& caption);
    // The file watch and the recovery copies (DocumentSafety.cpp).
    void createDocumentSafety();
    TMDIChild* openRecoveredDocument(const QString& caption, const std::string& text);
    void loadText(TMDIChild& child, const std::string& text);
    // Stamp, free space, backup and the atomic write shared by every save.
    bool writeDocumentFile(TMDIChild& child, const QString& path, bool countReplacedFile);
    void selectTab(int index);
    void showDocumentPanels();
    void hideDocumentPanels();
    void layoutDocumentPanel();
    void refreshRecentFileItems();
    void applySettingsToWindow();
    void collectSettingsFromWindow();
    void placeRulerMarkers();

    void newCommand();
    void closeCommand();
    void closeAllCommand();
    void saveCommand();
    void saveAllCommand();
    void reopenCommand();
    void printCommand();
    void openRecentFile(int index);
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
    std::unique_ptr<FileWatch> m_fileWatch;       // notices outside changes to open files
    std::unique_ptr<RecoveryCopies> m_recovery;   // copies of unsaved work for after a crash

    QList<TMDIChild*> m_children;          // creation order
    QList<TMDIChild*> m_activationHistory; // most recently active first
    TextClass m_caretContext = TextClass::Text;
    RepeatLists m_repeat;
    std::string m_capturedTag;
    std::string m_caretTagName;
    bool m_insertMode = true;
    bool m_closing = false;
    bool m_tabsMenuShown = true;
    bool m_selectingTab = false;

public:
    // Projects (ProjectCommands.cpp): the open project's state; its entries are shown by the
    // project manager panel, which exists while a project is open.
    void InitialiseValeursDuProjet();
    bool QuerySaveProject();
    void LoadProject(const QString& path);
    bool CloseProjectDocuments();
    bool AddProjectEntry(const QString& path);
    void RemoveProjectEntry(int position);
    bool IsProjectDocument(const QString& path) const;
    void OpenProjectDocument(const QString& path);
    bool SaveProjectDocument(TMDIChild& child);
    void AddRecentProject(const QString& path);
    void saveProject();
    void saveProjectAs();
    void openAllProjectFiles();
    QString projectFile() const { return m_projectFile; }
    bool projectOpen() const { return m_projectOpen; }
    bool projectModified() const { return m_projectModified; }
    int mainFileIndex() const { return m_projectList.mainIndex(); }
    const project::ProjectList& projectList() const { return m_projectList; }
    TGestionFrm* projectManager() const { return m_gestion; }
    QStringList recentProjects() const { return m_settings.recentProjects; }

private:
    void newProject();
    void openProject();
    void closeProject();
    void openRecentProject(int index);
    void toggleProjectManager();
    void addActiveDocumentToProject();
    void removeActiveDocumentFromProject();
    void showProjectStatus(bool afterRemoval = false);
    void createProjectManager();
    void hideProjectManager();
    void refreshRecentProjectItems();
    // The project parts of UpdateCommandStates: the add/remove items and the marking of a
    // changed project document; the project commands that need an open project.
    void updateProjectDocumentStates(TMDIChild& child, bool modified);
    void updateProjectCommandStates();

    QString m_projectFile;
    bool m_projectOpen = false;
    bool m_projectModified = false;
    project::ProjectList m_projectList{isAcceptedDocument};
    TGestionFrm* m_gestion = nullptr;
    std::unique_ptr<ProjectHost> m_projectHost;
    friend class MainProjectHost;

public:
    // Search and replace (SearchCommands.cpp): the find window, created on first use and kept.
    TRechercheFrm* searchWindow() const { return m_recherche; }
    // "Find &Next" can run: the find window exists and its search text is not empty.
    bool canFindNext() const;
    // Closes the find window when it is shown.
    void closeSearchWindow();

private:
    TRechercheFrm* m_recherche = nullptr;
};
