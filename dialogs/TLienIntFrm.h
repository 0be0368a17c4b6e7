#pragma once
// TLienIntFrm: the internal link dialog. It links the selection to a destination of the active
// document: an existing one, or a new one made by wrapping a line the user picks in the preview.
// Opened by the main window to insert the link, or by other dialogs to obtain it (LinkMode).

#include "scripting/HandlerEditor.h"

#include <QDialog>
#include <functional>
#include <string>

class DestinationList;
class LinePreview;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TLienIntFrm : public QDialog {
    Q_OBJECT
public:
    // 0: insert the link through the host; 1: leave its start tag in ResultTag; 2: leave
    // "#" and the destination's name in ResultTag.
    enum LinkMode : unsigned char { Insert = 0, StartTag = 1, Parts = 2 };
    enum class Page { NewDestination, ExistingDestinations };

    struct Host {
        // The text of the active document.
        std::function<std::string()> documentText;
        // Wraps a line of the active document in a new destination, keeping the selection on
        // the text it covered.
        std::function<void(const std::string& name, int line)> insertDestination;
        // Mode 0: wraps the selection of the active document in the link.
        std::function<void(const std::string& startTag)> insertLink;
        // Holds the link's mouse handlers; opened by the Script button.
        scripting::HandlerEditor* events = nullptr;
    };

    TLienIntFrm(Host host, QWidget* parent);

    void setLinkMode(LinkMode mode);
    LinkMode linkMode() const { return m_mode; }
    // Loads the document and its destinations and turns to a page; on the existing destinations
    // page of a document without any, says so at once. Called before the dialog is shown.
    void start(Page page);

    std::string ResultTag;

    void accept() override;
    void reject() override;

    // A click in the destination list: chooses the entry, or drops the choice when it was the
    // chosen one.
    void clickDestination(int row);
    int chosenDestination() const;

    QTabWidget* pages() const { return m_pages; }
    QLineEdit* nameBox() const { return m_name; }
    LinePreview* preview() const { return m_preview; }
    QLabel* previewLabel() const { return m_previewLabel; }
    DestinationList* destinationList() const { return m_destinations; }
    QLineEdit* scriptNameBox() const { return m_scriptName; }
    QPushButton* scriptButton() const { return m_script; }

private:
    QWidget* buildNewPage();
    void nameChanged();
    std::string startTag(const std::string& destination) const;
    void finish(const std::string& destination);
    void editHandlers();

    Host m_host;
    LinkMode m_mode = Insert;
    QTabWidget* m_pages = nullptr;
    QLineEdit* m_name = nullptr;
    QLabel* m_previewLabel = nullptr;
    LinePreview* m_preview = nullptr;
    DestinationList* m_destinations = nullptr;
    QLineEdit* m_scriptName = nullptr;
    QPushButton* m_script = nullptr;
};
