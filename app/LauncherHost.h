#pragma once
// What a launcher (the commands of one family of dialogs, in its own file) needs from the main
// window: the documents to work on, a parent for its dialogs, the file manager and the reference
// rules for chosen files, the repeat lists, the tag being re-edited, and the command table it
// registers its commands in and runs other families' commands from.

#include "app/FileChoice.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class EmbeddedBrowser;
class QAction;
class QToolButton;
class QWidget;
struct RepeatLists;
class TMDIChild;

// The controls that show the custom buttons, slot by slot: the items of the main menu's and of
// the context menu's submenu, the tag tool bar's buttons, and the separator lines under the two
// configure items.
struct CustomButtonControls {
    QList<QAction*> menuItems;
    QList<QAction*> contextItems;
    QList<QToolButton*> toolButtons;
    QList<QAction*> separators;
};

class LauncherHost {
public:
    virtual ~LauncherHost() = default;

    virtual TMDIChild* ActiveDocument() const = 0;
    virtual QList<TMDIChild*> documents() const = 0;
    virtual QWidget* dialogParent() = 0;
    virtual void updateCommandStates() = 0;
    virtual void showCaretPosition() = 0;
    // Makes handler the one the command with this id runs (cmd:: ids).
    virtual void on(int id, std::function<void()> handler) = 0;
    // Runs a command by its id, as its menu item would.
    virtual void runCommand(int id) = 0;
    virtual FileChoice runFileManager(int mode, const QString& proposedName = {}) = 0;
    // How the active page refers to a chosen file; empty when there is nothing to refer to.
    virtual QString ReferenceFile(const QString& path) = 0;
    // Copies a file beside the active page (offering to save a page never saved first): its bare
    // name, or empty when nothing was copied.
    virtual QString CopyBesideDocument(const QString& path) = 0;
    // An embedded web browser inside parent, as the preview makes it; none when there is none.
    virtual std::unique_ptr<EmbeddedBrowser> createBrowser(QWidget* parent) = 0;
    virtual RepeatLists& repeatLists() = 0;
    // The text of the element being re-edited; empty for a new element.
    virtual std::string& capturedTag() = 0;
    // The upper-case name of the tag under the caret when the context menu opened.
    virtual std::string& caretTagName() = 0;
    virtual CustomButtonControls customButtonControls() = 0;
    // The keys the built-in commands hold.
    virtual QList<QKeySequence> builtInShortcuts() const = 0;
};

// A family of commands behind the host: it registers its commands when made, and the main window
// keeps it for as long as the commands can run.
class Launcher {
public:
    explicit Launcher(LauncherHost& host) : m_host(host) {}
    virtual ~Launcher() = default;
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

protected:
    // Gives the keyboard back to the main window and its active document, as the tool windows do
    // when they have inserted something.
    void returnFocusToActiveDocument();
    // Runs the file manager in mode and returns how the active page refers to the chosen file:
    // null when the user cancels, empty but not null when there is nothing to refer to (which
    // empties the dialog's box).
    QString browseReference(int mode);
    // Whether a source names a file; a relative one is looked for in folder, beside the page,
    // where the browser will look.
    static std::function<bool(const QString&)> existsBeside(const QString& folder);

    LauncherHost& m_host;
};
