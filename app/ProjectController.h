#pragma once
// The open project of the main window: its file, its entries, whether it changed, the project
// manager panel that shows the entries while a project is open, and the project commands (new,
// open, save, close, the recent projects, adding and removing documents).

#include "app/AcceptedExtension.h"
#include "app/RecentList.h"
#include "project/ProjectHost.h"
#include "project/ProjectList.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class DocumentController;
class QAction;
class QMenu;
class QToolButton;
class TabStrip;
class TGestionFrm;
class TMainForm;
class TMDIChild;
struct AppSettings;
struct BuiltMenus;
struct FileChoice;

class ProjectController : public QObject {
    Q_OBJECT
public:
    explicit ProjectController(TMainForm& window);
    ~ProjectController() override;

    // Registers the project commands and the recent project items with the window.
    void connectCommands();

    void InitialiseValeursDuProjet();
    // Offers to save a changed project; false when the user cancels or the save did not happen.
    bool QuerySaveProject();
    void LoadProject(const QString& path);
    // False when the user cancelled a page's save question: the close stops there.
    bool CloseProjectDocuments();
    bool AddProjectEntry(const QString& path);
    void RemoveProjectEntry(int position);
    bool IsProjectDocument(const QString& path) const;
    void OpenProjectDocument(const QString& path);
    bool SaveProjectDocument(TMDIChild& child);
    void saveProject();
    void saveProjectAs();
    void openAllProjectFiles();
    // Hides the manager panel; its place and size then go with the settings.
    void hideProjectManager();

    QString projectFile() const { return m_projectFile; }
    bool projectOpen() const { return m_projectOpen; }
    bool projectModified() const { return m_projectModified; }
    int mainFileIndex() const { return m_projectList.mainIndex(); }
    const project::ProjectList& projectList() const { return m_projectList; }
    TGestionFrm* projectManager() const { return m_gestion; }
    QStringList recentProjects() const;

    // The project parts of the command states: the add/remove items and the marking of a
    // changed project document; the project commands that need an open project.
    void updateProjectDocumentStates(TMDIChild& child, bool modified);
    void updateProjectCommandStates();

private:
    friend class MainProjectHost;

    void newProject();
    void openProject();
    void closeProject();
    void openRecentProject(const QString& path);
    void toggleProjectManager();
    void addActiveDocumentToProject();
    void removeActiveDocumentFromProject();
    void showProjectStatus(bool afterRemoval = false);
    void createProjectManager();

    // The window's parts the moved command bodies use under their old names.
    TMDIChild* ActiveDocument() const;
    QList<TMDIChild*> documents() const;
    void updateCommandStates();
    void runCommand(int id);
    FileChoice runFileManager(int mode, const QString& proposedName = {});
    QAction* action(int id) const;
    QMenu* menu(int id) const;
    QToolButton* toolButton(int hintId) const;

    TMainForm& m_window;
    AppSettings& m_settings;
    BuiltMenus& m_menus;
    RecentList m_recentProjects;
    TabStrip* m_tabStrip;
    DocumentController* m_documents;

    QString m_projectFile;
    bool m_projectOpen = false;
    bool m_projectModified = false;
    project::ProjectList m_projectList{isAcceptedDocument};
    TGestionFrm* m_gestion = nullptr;
    std::unique_ptr<ProjectHost> m_projectHost;
};
