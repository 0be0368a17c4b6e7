// The open project and the project commands: new, open, save, close, the recent projects, the
// main file, adding and removing documents, and the project parts of the command states.

#include "app/ProjectController.h"

#include "app/DocumentController.h"
#include "app/FileChoice.h"
#include "app/MenuBuilder.h"
#include "app/ShellRules.h"
#include "app/TabStrip.h"
#include "app/main.h"
#include "editor/Childwin.h"
#include "platform/MessageSeam.h"
#include "platform/RegularFile.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"
#include "project/ProjectFile.h"
#include "project/TGestionFrm.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QSaveFile>
#include <QToolButton>

namespace {

// Modes handed to runFileManager, each used at one place only: 0 when the panel asks for documents
// to add, 4 for Save Project As and 10 for Open Project.
constexpr int kOpenFilesMode = 0;
constexpr int kSaveProjectMode = 4;
constexpr int kOpenProjectMode = 10;

// Project items enabled exactly while a project is open.
constexpr int kProjectItems[] = {cmd::ToggleProjectManager, cmd::SaveProject, cmd::SaveProjectAs,
                                 cmd::OpenAllProjectFiles, cmd::CloseProject};

// Beyond this a file is no project file; only its beginning is read.
constexpr qint64 kMaxProjectFileBytes = 16 * 1024 * 1024;
// A damaged file is summed up in one message, naming at most this many lines.
constexpr int kListedSkips = 10;
// Duplicate and refused entries get a message each, up to this many; the rest are summed up.
constexpr int kSingleMessages = 5;

// Wraps a file name or path in square brackets, the form every project message uses to name a
// file.
QString bracketed(const QString& text) {
    return "[" + text + "]";
}

// Gives loadProjectEntries the date and size of a project entry, or nullopt when the path is not a
// regular file, which covers a missing file and a folder. The date is the last modification day in
// the system's short format, and the size is the byte count written as decimal text.
std::optional<project::FileFacts> fileFacts(const std::string& path) {
    const QFileInfo info(project::qtPath(path));
    if (!info.isFile())
        return std::nullopt;
    const QString date =
        QLocale::system().toString(info.lastModified().date(), QLocale::ShortFormat);
    return project::FileFacts{date.toStdString(), std::to_string(info.size())};
}

// Builds one line of the summary LoadProject shows after a damaged load: the line word and number,
// then the reason. Duplicate and NotAccepted reach here only after the first kSingleMessages of
// them have had messages of their own. Missing never arrives, because LoadProject skips it, so its
// case returns only the line word and number.
QString skipText(const project::Skipped& skipped) {
    using project::SkipReason;
    const QString line = tx("project.skip.line") + " " + QString::number(skipped.line);
    const QString path = project::qtPath(skipped.text);
    switch (skipped.reason) {
    case SkipReason::EmptyLine:
        return line + tx("project.skip.empty");
    case SkipReason::NotText:
        return line + tx("project.skip.notText");
    case SkipReason::NotAbsolute:
        return line + tx("project.skip.notAbsolute");
    case SkipReason::TooLong:
        return line + tx("project.skip.tooLong");
    case SkipReason::NoIndexLine:
        return line + tx("project.skip.noIndex");
    case SkipReason::IndexOutOfRange:
        return line + tx("project.skip.badIndex");
    case SkipReason::Duplicate:
        return line + ": " + bracketed(path) + tx(54);
    case SkipReason::NotAccepted:
        return line + ": " + bracketed(path) + " " + tx(53);
    case SkipReason::Missing:
        break;
    }
    return line;
}

} // namespace

// The panel's view of the main window.
class MainProjectHost : public ProjectHost {
public:
    // Each override forwards to the controller and reaches its private members directly. This lets
    // the manager panel change the list, the flags and the settings without a reference to the
    // main window.
    explicit MainProjectHost(ProjectController& projects) : m_projects(projects) {}

    project::ProjectList& projectEntries() override { return m_projects.m_projectList; }
    bool AddProjectEntry(const QString& path) override { return m_projects.AddProjectEntry(path); }
    void RemoveProjectEntry(int position) override { m_projects.RemoveProjectEntry(position); }
    // OpenProjectDocument puts back the old lastFolder, so this sets lastFolder afterwards to the
    // entry's own folder with a trailing '/'; opening /a/b.htm stores "/a/".
    void openProjectEntry(const QString& path) override {
        m_projects.OpenProjectDocument(path);
        m_projects.m_settings.lastFolder = QFileInfo(path).absolutePath() + "/";
    }
    // An empty list when the user cancels the chooser, so the panel adds nothing.
    QStringList chooseFilesToAdd() override {
        const FileChoice choice = m_projects.runFileManager(kOpenFilesMode);
        return choice.accepted ? choice.files : QStringList();
    }
    // Refreshes the command states right away, because Save Project is enabled only while the
    // project is open and modified.
    void markProjectModified() override {
        m_projects.m_projectModified = true;
        m_projects.updateCommandStates();
    }
    void projectEntriesAdded() override {
        m_projects.showProjectStatus();
        m_projects.updateCommandStates();
    }
    // Runs through the window's command, so the panel's buttons reach the same handlers that
    // connectCommands binds to the menu items.
    void openAllProjectFiles() override { m_projects.runCommand(cmd::OpenAllProjectFiles); }
    void saveProject() override { m_projects.runCommand(cmd::SaveProject); }
    void saveProjectAs() override { m_projects.runCommand(cmd::SaveProjectAs); }
    // Stored in the settings and read back by createProjectManager the next time the panel is
    // made.
    void storeManagerGeometry(const QRect& geometry) override {
        AppSettings& settings = m_projects.m_settings;
        settings.managerLeft = geometry.left();
        settings.managerTop = geometry.top();
        settings.managerWidth = geometry.width();
        settings.managerHeight = geometry.height();
    }

private:
    ProjectController& m_projects;
};

// Starts with no manager panel; only createProjectManager makes one. The recent list is bound to
// the stored paths, its menu and a limit of kRecentProjectCount entries.
ProjectController::ProjectController(TMainForm& window)
    : QObject(&window), m_window(window), m_settings(window.settings()), m_menus(window.menus()),
      m_recentProjects(m_settings.recentProjects, m_menus.recentProjects,
                       *window.menu(cmd::LastProjectsMenu), kRecentProjectCount),
      m_tabStrip(window.parts().tabStrip), m_documents(&window.docs()),
      m_projectHost(std::make_unique<MainProjectHost>(*this)) {}

ProjectController::~ProjectController() = default;

// A recent project chosen from the menu is opened like Open Project and then the command states
// are refreshed, since no command dispatch runs for it.
void ProjectController::connectCommands() {
    m_window.on(cmd::AddFileToProject, [this] { addActiveDocumentToProject(); });
    m_window.on(cmd::RemoveFileFromProject, [this] { removeActiveDocumentFromProject(); });
    m_window.on(cmd::NewProject, [this] { newProject(); });
    m_window.on(cmd::OpenProject, [this] { openProject(); });
    m_window.on(cmd::CloseProject, [this] { closeProject(); });
    m_window.on(cmd::SaveProject, [this] { saveProject(); });
    m_window.on(cmd::SaveProjectAs, [this] { saveProjectAs(); });
    m_window.on(cmd::OpenAllProjectFiles, [this] { openAllProjectFiles(); });
    m_window.on(cmd::ToggleProjectManager, [this] { toggleProjectManager(); });
    m_recentProjects.onChosen(this, [this](const QString& path) {
        openRecentProject(path);
        updateCommandStates();
    });
}

QStringList ProjectController::recentProjects() const {
    return m_recentProjects.paths();
}

// These forwards to the window give the controller and MainProjectHost one place to reach
// documents, commands, actions and the file manager.
TMDIChild* ProjectController::ActiveDocument() const {
    return m_window.ActiveDocument();
}
QList<TMDIChild*> ProjectController::documents() const {
    return m_window.documents();
}
void ProjectController::updateCommandStates() {
    m_window.updateCommandStates();
}
void ProjectController::runCommand(int id) {
    m_window.runCommand(id);
}
FileChoice ProjectController::runFileManager(int mode, const QString& proposedName) {
    return m_window.runFileManager(mode, proposedName);
}
QAction* ProjectController::action(int id) const {
    return m_window.action(id);
}
QMenu* ProjectController::menu(int id) const {
    return m_window.menu(id);
}
QToolButton* ProjectController::toolButton(int hintId) const {
    return m_window.toolButton(hintId);
}

// ---------------------------------------------------------------------------------------------
// State

void ProjectController::InitialiseValeursDuProjet() {
    // Resets to the no-project state: no file, not open, not modified and an empty list. The panel
    // is not deleted, only refreshed so it shows the empty list.
    m_projectFile.clear();
    m_projectModified = false;
    m_projectOpen = false;
    m_projectList.clear();
    if (m_gestion)
        m_gestion->refresh();
}

// Membership is checked in the list's own path form, so a caption is converted before comparing.
bool ProjectController::IsProjectDocument(const QString& path) const {
    return m_projectList.IsProjectDocument(project::fsPath(path));
}

// Does nothing without a panel. For a project at /p/x.prj with 3 entries the text is "/p/x.prj, 3"
// followed by tx(499); afterRemoval puts a space before tx(499). An unnamed project shows tx(498)
// in place of the path.
void ProjectController::showProjectStatus(bool afterRemoval) {
    if (!m_gestion)
        return;
    const QString name = m_projectFile.isEmpty() ? tx(498) : m_projectFile;
    m_gestion->setStatusText(name + ", " + QString::number(m_projectList.count()) +
                             (afterRemoval ? " " : "") + tx(499));
}

// Made once and kept until closeProject deletes it. It starts hidden at the stored geometry, and
// newProject and LoadProject show it.
void ProjectController::createProjectManager() {
    if (m_gestion)
        return;
    m_gestion = new TGestionFrm(*m_projectHost, &m_window);
    m_gestion->setStoredGeometry(QRect(m_settings.managerLeft, m_settings.managerTop,
                                       m_settings.managerWidth, m_settings.managerHeight));
}

// Only hides the panel; the project and the panel object stay.
void ProjectController::hideProjectManager() {
    if (m_gestion && m_gestion->isVisible())
        m_gestion->hide();
}

// Does nothing before a project has made the panel.
void ProjectController::toggleProjectManager() {
    if (!m_gestion)
        return;
    m_gestion->setVisible(!m_gestion->isVisible());
}

// ---------------------------------------------------------------------------------------------
// Entries

bool ProjectController::AddProjectEntry(const QString& path) {
    // A path that is not a regular file is recorded with size "0". On Duplicate or NotAccepted a
    // warning is shown, false is returned and the modified flag stays as it was. Only an added
    // entry marks the project modified.
    const QFileInfo info(path);
    const std::string size = info.isFile() ? std::to_string(info.size()) : "0";
    const std::string date =
        QLocale::system().toString(info.lastModified().date(), QLocale::ShortFormat).toStdString();
    switch (m_projectList.add(project::entryForPath(project::fsPath(path), date, size))) {
    case project::AddResult::Duplicate:
        msg::show(bracketed(info.fileName()) + tx(54), msg::Icon::Warning);
        return false;
    case project::AddResult::NotAccepted:
        msg::show(tx(53), msg::Icon::Warning);
        return false;
    case project::AddResult::Added:
        break;
    }
    m_projectModified = true;
    if (m_gestion)
        m_gestion->refresh();
    return true;
}

// The position is the one given by indexOf or the panel and is not checked here. Removal always
// marks the project modified and passes true to showProjectStatus for its spacing.
void ProjectController::RemoveProjectEntry(int position) {
    m_projectList.remove(position);
    m_projectModified = true;
    showProjectStatus(true);
    if (m_gestion)
        m_gestion->refresh();
    updateCommandStates();
}

// The caption serves as the document's path. An unaccepted type gets the same tx(53) warning as a
// refused entry, before the list is touched. The status line is rewritten even when the add fails
// as a duplicate.
void ProjectController::addActiveDocumentToProject() {
    TMDIChild* child = ActiveDocument();
    if (!child || !m_projectOpen)
        return;
    const QString path = child->caption();
    if (!isAcceptedDocument(project::fsPath(path))) {
        msg::show(tx(53), msg::Icon::Warning);
        return;
    }
    AddProjectEntry(path);
    showProjectStatus();
}

// indexOf gives a negative position for a document that is not in the list; that case only warns.
void ProjectController::removeActiveDocumentFromProject() {
    TMDIChild* child = ActiveDocument();
    if (!child || !m_projectOpen)
        return;
    const QString path = child->caption();
    const int position = m_projectList.indexOf(project::fsPath(path));
    if (position < 0) {
        msg::show(bracketed(path) + tx(66), msg::Icon::Warning);
        return;
    }
    RemoveProjectEntry(position);
}

// ---------------------------------------------------------------------------------------------
// New, open, close

bool ProjectController::QuerySaveProject() {
    // True means the caller may go on. With no open project, or no changes, nothing is asked.
    // After Yes the result is true only if the project now has a file and no changes: a cancelled
    // Save As leaves the file empty, and a failed write leaves the project modified. Cancel, or
    // closing the question, gives false.
    if (!m_projectOpen || !m_projectModified)
        return true;
    const QString suffix = m_projectFile.isEmpty()
                               ? tx("project.unnamedSaveSuffix")
                               : bracketed(QFileInfo(m_projectFile).fileName()) + "?";
    switch (msg::show(tx(7) + suffix, msg::Icon::Question, msg::Buttons::YesNoCancel)) {
    case msg::Answer::Yes:
        saveProject();
        // A project that did not reach its file still has changes to lose.
        return !m_projectFile.isEmpty() && !m_projectModified;
    case msg::Answer::No:
        return true;
    default:
        return false;
    }
}

// False when the user cancelled the save question of one of the pages: the close stops there.
bool ProjectController::CloseProjectDocuments() {
    // Nothing to close without a panel, open documents or entries. Only open documents whose
    // caption is a project entry are considered. Answering No keeps them open and still returns
    // true, so the project operation goes on.
    if (!m_gestion || documents().isEmpty() || m_projectList.empty())
        return true;
    QList<TMDIChild*> members;
    for (TMDIChild* child : documents())
        if (IsProjectDocument(child->caption()))
            members.append(child);
    if (members.isEmpty())
        return true;
    const QString suffix = m_projectFile.isEmpty()
                               ? tx("project.unnamedCloseSuffix")
                               : " " + bracketed(QFileInfo(m_projectFile).fileName()) + "?";
    if (msg::show(tx(84) + suffix, msg::Icon::Question, msg::Buttons::YesNo) != msg::Answer::Yes)
        return true;
    // A document with unsaved edits still gets its save question: closing it silently would
    // lose them. Cancelling that question keeps the document and stops here.
    bool closed = true;
    for (TMDIChild* child : members) {
        // closeActiveDocument works on the active window, so each member is made current through
        // its tab first.
        m_tabStrip->setCurrentIndex(child->tabIndex());
        m_documents->ActivateTabDocument();
        if (!m_documents->closeActiveDocument()) {
            closed = false;
            break;
        }
    }
    // Activates the document left current after the closes, so the remaining document is active
    // again and its margin mode is reapplied.
    if (ActiveDocument()) {
        m_documents->ActivateTabDocument();
        m_documents->ApplyMarginMode();
    }
    return closed;
}

// The new project starts open, unnamed and modified. This enables Save Project, and a later
// QuerySaveProject asks before the empty project is thrown away.
void ProjectController::newProject() {
    if (!QuerySaveProject() || !CloseProjectDocuments())
        return;
    InitialiseValeursDuProjet();
    createProjectManager();
    {
        WaitCursor wait;
        m_gestion->refresh();
        m_projectFile.clear();
        showProjectStatus();
        m_projectModified = true;
        m_projectOpen = true;
        m_gestion->show();
    }
    updateCommandStates();
}

// The file is chosen before anything else, so cancelling the chooser leaves the current project
// and its documents untouched.
void ProjectController::openProject() {
    const FileChoice choice = runFileManager(kOpenProjectMode);
    if (!choice.accepted || choice.fileName.isEmpty())
        return;
    if (!QuerySaveProject() || !CloseProjectDocuments())
        return;
    LoadProject(choice.fileName);
}

// The same save and close questions as Open Project, then a load of the path from the menu.
void ProjectController::openRecentProject(const QString& path) {
    if (!QuerySaveProject() || !CloseProjectDocuments())
        return;
    LoadProject(path);
}

// An unreadable path shows a message and returns before the state is reset, so the current project
// stays as it was. At most kMaxProjectFileBytes are read; any bytes left unread mark the load as
// truncated.
void ProjectController::LoadProject(const QString& path) {
    QFile file;
    if (!regularfile::open(file, path)) {
        msg::show(bracketed(path) + tx(11), msg::Icon::Information);
        return;
    }
    const QByteArray bytes = file.read(kMaxProjectFileBytes);
    const bool truncated = !file.atEnd();
    file.close();

    // The panel exists before the reset so InitialiseValeursDuProjet refreshes it. The entries are
    // parsed and loaded under a wait cursor and frozen drawing, and the panel is refreshed once at
    // the end.
    createProjectManager();
    InitialiseValeursDuProjet();
    project::LoadOutcome outcome;
    {
        WaitCursor wait;
        FrozenDrawing frozen(m_gestion);
        const project::ProjectFileText text =
            project::parseProjectFile(std::string_view(bytes.constData(), bytes.size()));
        outcome = project::loadProjectEntries(text, m_projectList, fileFacts);
        m_gestion->refresh();
    }

    // Missing entries get no line of their own; they are reported by the one filesMissing message.
    // The first five duplicate or refused entries each get a message box, and any later ones join
    // the summary.
    QStringList summary;
    int singles = 0;
    for (const project::Skipped& skipped : outcome.skipped) {
        const bool single = skipped.reason == project::SkipReason::Duplicate ||
                            skipped.reason == project::SkipReason::NotAccepted;
        if (skipped.reason == project::SkipReason::Missing)
            continue;
        if (single && singles < kSingleMessages) {
            ++singles;
            const QString name = QFileInfo(project::qtPath(skipped.text)).fileName();
            if (skipped.reason == project::SkipReason::Duplicate)
                msg::show(bracketed(name) + tx(54), msg::Icon::Warning);
            else
                msg::show(tx(53), msg::Icon::Warning);
        } else {
            summary.append(skipText(skipped));
        }
    }
    if (outcome.filesMissing)
        msg::show(tx(86), msg::Icon::Information);
    if (!summary.isEmpty() || truncated) {
        // The summary keeps at most kListedSkips lines. With 14 lines, the first 10 stay and a
        // "more" line reports 4. The truncation note comes after that.
        const int more = summary.size() - kListedSkips;
        if (more > 0) {
            summary = summary.mid(0, kListedSkips);
            summary.append(tx("project.skip.more").arg(more));
        }
        if (truncated)
            summary.append(tx("project.skip.truncated"));
        msg::show(tx("project.skipped") + "\n" + summary.join('\n'), msg::Icon::Information);
    }

    // The project counts as opened and unmodified even after skips or truncation. It joins the
    // recent list, and its folder becomes lastFolder.
    m_projectFile = path;
    m_projectOpen = true;
    m_projectModified = false;
    showProjectStatus();
    m_gestion->show();
    m_recentProjects.add(path);
    m_settings.lastFolder = QFileInfo(path).absolutePath() + "/";
    updateCommandStates();
}

// Unlike newProject and LoadProject, this deletes the panel, so the next project makes a fresh
// one.
void ProjectController::closeProject() {
    if (!QuerySaveProject() || !CloseProjectDocuments())
        return;
    InitialiseValeursDuProjet();
    hideProjectManager();
    delete m_gestion;
    m_gestion = nullptr;
    updateCommandStates();
}

// ---------------------------------------------------------------------------------------------
// Saving

void ProjectController::saveProject() {
    // An unnamed project goes to Save As, which sets the file and comes back here. QSaveFile
    // writes a temporary file and replaces the target only on commit. When the write fails the
    // message is shown, and the project stays modified with no documents saved.
    if (!m_projectOpen)
        return;
    if (m_projectFile.isEmpty()) {
        saveProjectAs();
        return;
    }
    const std::string bytes =
        project::writeProjectFile(m_projectList.entries(), m_projectList.mainIndex());
    QSaveFile file(m_projectFile);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        msg::show(tx("save.failed") + bracketed(m_projectFile), msg::Icon::Error);
        return;
    }
    // Saves the project's documents that are open: each modified one, and the main file whether
    // modified or not.
    if (!documents().isEmpty() && !m_projectList.empty()) {
        WaitCursor wait;
        const int main = m_projectList.mainIndex();
        // Without a main entry the path is empty, so only the modified test decides.
        const QString mainPath =
            main < 0 ? QString()
                     : project::qtPath(m_projectList.entries()[std::size_t(main)].fullPath());
        // A copy: saving can rename a never-saved window, never close one.
        const QList<TMDIChild*> children = documents();
        for (TMDIChild* child : children) {
            if (!IsProjectDocument(child->caption()))
                continue;
            // The main file is written at every save, so the browser shows its current state.
            if (child->memo()->Modified() || child->caption() == mainPath)
                SaveProjectDocument(*child);
        }
    }
    // Cleared only after a successful write, which is what QuerySaveProject checks.
    m_projectModified = false;
    updateCommandStates();
}

// Proposes tx(925) for an unnamed project or the current file name otherwise. Overwriting an
// existing file needs a Yes. The new name and the recent entry are set before saveProject writes,
// so they stay even if that write fails.
void ProjectController::saveProjectAs() {
    if (!m_projectOpen)
        return;
    const QString proposed =
        m_projectFile.isEmpty() ? tx(925) : QFileInfo(m_projectFile).fileName();
    const FileChoice choice = runFileManager(kSaveProjectMode, proposed);
    if (!choice.accepted || choice.fileName.isEmpty())
        return;
    if (QFileInfo::exists(choice.fileName)) {
        const QString question = tx(2) + bracketed(QFileInfo(choice.fileName).fileName()) + "?";
        if (msg::show(question, msg::Icon::Question, msg::Buttons::YesNo) != msg::Answer::Yes)
            return;
    }
    m_projectFile = choice.fileName;
    showProjectStatus();
    m_recentProjects.add(m_projectFile);
    saveProject();
}

// Saves through the document controller, using the child's position in the window's document list.
bool ProjectController::SaveProjectDocument(TMDIChild& child) {
    return m_documents->SaveDocumentAt(static_cast<int>(documents().indexOf(&child)));
}

// ---------------------------------------------------------------------------------------------
// Opening project files

void ProjectController::OpenProjectDocument(const QString& path) {
    for (TMDIChild* open : documents()) {
        if (open->caption() == path) {
            m_tabStrip->setCurrentIndex(open->tabIndex());
            m_documents->ActivateTabDocument();
            return;
        }
    }
    const bool modified = m_projectModified;
    const QString lastFolder = m_settings.lastFolder;
    m_documents->OpenDocumentFile(path);
    m_projectModified = modified;
    m_settings.lastFolder = lastFolder;
}

// Entries that are not regular files are passed over without a message.
void ProjectController::openAllProjectFiles() {
    if (m_projectList.empty()) {
        msg::show(tx(107), msg::Icon::Warning);
        return;
    }
    // A copy: opening a file never changes the list, but the list is not ours to walk.
    const std::vector<project::ProjectEntry> entries = m_projectList.entries();
    for (const project::ProjectEntry& entry : entries) {
        const QString path = project::qtPath(entry.fullPath());
        if (QFileInfo(path).isFile())
            OpenProjectDocument(path);
    }
}

// ---------------------------------------------------------------------------------------------
// Command states

void ProjectController::updateProjectDocumentStates(TMDIChild& child, bool modified) {
    // A change in a project document marks the project modified. Adding and removing are enabled
    // only while a project is open and the caption contains '/' and names an existing file.
    const QString path = child.caption();
    if (modified && m_projectOpen && !m_projectModified && IsProjectDocument(path))
        m_projectModified = true;
    const bool usable = m_projectOpen && path.contains('/') && QFileInfo(path).isFile();
    action(cmd::AddFileToProject)->setEnabled(usable);
    action(cmd::RemoveFileFromProject)->setEnabled(usable);
}

void ProjectController::updateProjectCommandStates() {
    // Save Project needs an open, modified project. Close Project and each item in kProjectItems
    // need only an open project. The recent projects menu is refreshed with them.
    toolButton(button::SaveProject)->setEnabled(m_projectOpen && m_projectModified);
    toolButton(button::CloseProject)->setEnabled(m_projectOpen);
    for (int id : kProjectItems)
        action(id)->setEnabled(m_projectOpen);
    m_recentProjects.refresh();
}
