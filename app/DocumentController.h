#pragma once
// The open documents of the main window: their windows in creation and activation order, their
// tabs, and the document commands (new, open, save, close, reopen, print, recent files).

#include "app/RecentList.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

class BottomPanel;
class FileWatch;
class RecoveryCopies;
class PreviewController;
class QStackedWidget;
class TabStrip;
class TMainForm;
class TMDIChild;
struct AppSettings;
struct BuiltMenus;
class QMenu;
struct FileChoice;

class DocumentController : public QObject {
    Q_OBJECT
public:
    // The window's tab strip, document area and status panel exist before the controller.
    explicit DocumentController(TMainForm& window);
    ~DocumentController() override;

    // Notices outside changes to the files of open documents.
    FileWatch& fileWatch() const { return *m_fileWatch; }
    // Copies of unsaved work, offered again after a crash.
    RecoveryCopies& recoveryCopies() const { return *m_recovery; }

    // Registers the document commands and the recent file items with the window.
    void connectCommands();

    TMDIChild* ActiveDocument() const;
    QList<TMDIChild*> documents() const { return m_children; }
    TMDIChild* documentWithTab(int tabIndex) const;
    QStringList recentFiles() const;

    void ActivateTabDocument();
    // Makes the active document's folder the current directory; a vanished folder turns the
    // document into a never-saved one.
    void EnterDocumentFolder();
    int AddDocumentTab(const QString& fileName);
    void RemoveDocumentTab(int index);
    void activateNextDocument();
    void ApplyMarginMode();

    TMDIChild* NewDocument(const QString& caption);
    void OpenDocumentFile(const QString& path);
    bool SaveDocument(const QString& path, bool confirm);
    bool SaveDocumentAt(int index);
    // False when the user kept the document open.
    bool closeActiveDocument();
    // Save As of the active document through the file manager; false when nothing was saved.
    bool saveActiveDocumentAs();
    RecentList& recentFileList() { return m_recentFiles; }
    // How the active page refers to a chosen file (a relative path, or a copy beside the page
    // when the settings ask for it); empty when there is nothing to refer to (FileReferences.cpp).
    QString ReferenceFile(const QString& path);
    QString CopyBesideDocument(const QString& path);
    QString RelativeReference(const QString& path);
    // "&Recolor Tags": every character of the active document coloured again from a full scan.
    void RecolourDocument();
    // Every open document in tab order recoloured in the font and colours of the settings.
    void recolourAll();
    // Every open editor takes the settings' background colour.
    void applySchemeBackground();

private:
    TMDIChild* createDocumentWindow(const QString& caption);
    // The file watch and the recovery copies (DocumentSafety.cpp).
    void createDocumentSafety();
    TMDIChild* openRecoveredDocument(const QString& caption, const std::string& text);
    void loadText(TMDIChild& child, const std::string& text);
    void recolourWindow(TMDIChild& child);
    // Stamp, free space, backup and the atomic write shared by every save.
    bool writeDocumentFile(TMDIChild& child, const QString& path, bool countReplacedFile);
    // A never-saved document of Save All gets its name from the file manager.
    bool saveWithoutFolder(TMDIChild& child);
    void selectTab(int index);
    // Asks to save a never-saved page before a file can be referred to; true on Yes.
    bool offerFirstSave();

    void newCommand();
    void closeCommand();
    void closeAllCommand();
    void saveCommand();
    void saveAllCommand();
    void reopenCommand();
    void rereadInOtherEncodingCommand();
    void reloadText(TMDIChild& child, const std::string& text);
    void printCommand();
    void openRecentFile(const QString& path);

    // The window's parts the moved command bodies use under their old names.
    void updateCommandStates();
    void showCaretPosition();
    void DisableMainCommands();
    void EnableMainCommands();
    void showDocumentPanels();
    void hideDocumentPanels();
    QMenu* menu(int id) const;
    FileChoice runFileManager(int mode, const QString& proposedName = {});

    TMainForm& m_window;
    AppSettings& m_settings;
    BuiltMenus& m_menus;
    RecentList m_recentFiles;
    TabStrip* m_tabStrip;
    QStackedWidget* m_documentArea;
    BottomPanel* m_bottom;
    QWidget* m_panel3;
    PreviewController* m_preview;

    QList<TMDIChild*> m_children;          // creation order
    QList<TMDIChild*> m_activationHistory; // most recently active first
    bool m_closing = false;
    bool m_selectingTab = false;
    std::unique_ptr<FileWatch> m_fileWatch;
    std::unique_ptr<RecoveryCopies> m_recovery;
};
