#pragma once
// TScriptFrm: the modeless JavaScript reference browser. It shows the object tree of a chosen
// JavaScript version and, for the chosen object, its methods or its events, read from the
// reference files that ship with the program; Insert (or a double click on an entry) writes the
// dotted path of the object and entry at the active document's caret.

#include "markup/InsertMarkup.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TMDIChild;

class TScriptFrm : public QWidget {
    Q_OBJECT
public:
    struct Host {
        std::function<TMDIChild*()> activeDocument;
        RepeatLists* repeat = nullptr;
        // The full path of a shipped reference file, given as "ref/obj10e.ref".
        std::function<QString(const QString&)> referencePath;
    };

    enum class Mode { Methods, Events };

    TScriptFrm(Host host, QWidget* parent);

    // Methods mode, the object tree of the chosen version loaded, the tree focused and the list
    // filled for the selected object.
    void Open();
    // Loads the object tree of the chosen version and fills the list for its first object.
    void LoadObjectTree();
    // The methods or events of the selected object, and the count in the status line.
    void FillList();
    void SetMode(Mode mode);
    // Writes the path of the selected object and entry at the caret, keeping the length of the
    // selection selected after it.
    void InsertPath();

    Mode mode() const { return m_mode; }
    QComboBox* versionBox() const { return m_version; }
    QTreeWidget* tree() const { return m_tree; }
    QListWidget* list() const { return m_list; }
    QPushButton* methodsButton() const { return m_methods; }
    QPushButton* eventsButton() const { return m_events; }
    QPushButton* insertButton() const { return m_insert; }
    QLabel* statusLine() const { return m_status; }

private:
    QWidget* buildVersionRow();
    QWidget* buildButtonRow();
    // The path of the chosen version's file for "obj", "funct" or "even".
    QString referenceFile(const char* kind) const;
    std::vector<std::string> objectPath(const QTreeWidgetItem* item) const;
    std::string chosenEntry() const;

    Host m_host;
    Mode m_mode = Mode::Methods;
    QComboBox* m_version = nullptr;
    QTreeWidget* m_tree = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_methods = nullptr;
    QPushButton* m_events = nullptr;
    QPushButton* m_insert = nullptr;
    QLabel* m_status = nullptr;
};
