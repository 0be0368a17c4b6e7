#pragma once
// TTagFrm: the modeless HTML tag summary window. It lists the tags of the tag summary file with
// a one-line description of the chosen one and a mark for the tags that only one browser
// understands; letter buttons (and letter keys in the list) jump through the list, and Insert
// (or a double click) writes the chosen tag into the active document: a tag with an end tag
// around the selection, a single tag in front of it.

#include "markup/InsertMarkup.h"
#include "markup/TagSummary.h"

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class TMDIChild;

class TTagFrm : public QWidget {
    Q_OBJECT
public:
    struct Host {
        std::function<TMDIChild*()> activeDocument;
        RepeatLists* repeat = nullptr;
        // Brings the main window to the front with the keyboard in the active document.
        std::function<void()> returnFocus;
        // The full path of the tag summary file; the shipped one when not set.
        std::function<QString()> dataFile;
    };

    TTagFrm(Host host, QWidget* parent);

    // Reads the tag summary file and lists its entries, the first one chosen and the list
    // focused; an unreadable file is reported and leaves the list empty.
    void Open();
    // Chooses the entry the letter (A to Z) leads to from the chosen one.
    void JumpToLetter(char letter);
    // Writes the chosen entry into the active document.
    void InsertTag();

    QTreeWidget* list() const { return m_list; }
    QPlainTextEdit* descriptionBox() const { return m_description; }
    QLabel* statusLine() const { return m_status; }
    QPushButton* insertButton() const { return m_insert; }
    QToolButton* letterButton(char letter) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildButtonBar();
    void showDescription();
    int chosenIndex() const;
    void fitWidth();

    Host m_host;
    markup::TagSummary m_summary;
    QTreeWidget* m_list = nullptr;
    QPlainTextEdit* m_description = nullptr;
    QLabel* m_status = nullptr;
    QWidget* m_letterBar = nullptr;
    QWidget* m_insertPanel = nullptr;
    QPushButton* m_insert = nullptr;
};
