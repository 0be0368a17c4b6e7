#pragma once
// TlienFrm: the external link dialog. It links the selection to another page, file, web or FTP
// address, e-mail address or newsgroup, optionally to a destination inside the target page
// (an existing one, or a new one it writes into that page on OK), with a frame target, a script
// name and mouse handlers. Opened by the main window to insert the link, or by other dialogs to
// obtain it (LinkMode).

#include "dialogs/LinkMarkup.h"
#include "scripting/HandlerEditor.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class DestinationList;
class LinePreview;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TargetGroup;

class TlienFrm : public QDialog {
    Q_OBJECT
public:
    // 0: insert the link through the host; 1: leave its start tag in ResultTag; 2: leave the
    // address in ResultURL and the frame target in ResultTarget.
    enum LinkMode : unsigned char { Insert = 0, StartTag = 1, Parts = 2 };

    struct Host {
        // The reference to a file the user browses for; empty when there is none.
        std::function<QString()> browse;
        // Where a relative link text is looked for (the active page's folder); empty: the
        // current folder.
        QString baseFolder;
        // Whether a file is a page whose destinations can be listed.
        std::function<bool(const QString& path)> isPage;
        // Holds the link's mouse handlers; opened by the Script button.
        scripting::HandlerEditor* events = nullptr;
        // Mode 0: wraps the selection of the active document in the link.
        std::function<void(const std::string& startTag)> insertLink;
        // The text of a page that is open in a document window; nothing when it is not open.
        std::function<std::optional<std::string>(const QString& path)> openPageText;
        // Gives an open page its new text; false when the page is not open.
        std::function<bool(const QString& path, const std::string& text)> writeOpenPage;
    };

    TlienFrm(Host host, QWidget* parent);

    void setLinkMode(LinkMode mode);
    LinkMode linkMode() const { return m_mode; }

    std::string ResultTag;
    std::string ResultTarget;
    std::string ResultURL;

    void accept() override;

    // A click in the destination list: chooses the entry, or drops the choice when it was the
    // chosen one.
    void clickDestination(int row);
    int chosenDestination() const;
    // The preview's context menu item: asks for a name and wraps the chosen preview line in a
    // destination of that name.
    void newDestinationInTarget();
    // Fills the preview and the destination list from what the link text names.
    void linkTextChanged();

    QTabWidget* pages() const { return m_pages; }
    QComboBox* linkBox() const { return m_link; }
    QRadioButton* typeButton(dialogs::LinkType type) const;
    QLineEdit* subjectBox() const { return m_subject; }
    QLabel* previewLabel() const { return m_previewLabel; }
    LinePreview* preview() const { return m_preview; }
    DestinationList* destinationList() const { return m_destinations; }
    QLineEdit* targetBox() const { return m_target; }
    TargetGroup* targetGroup() const { return m_targets; }
    QLineEdit* scriptNameBox() const { return m_scriptName; }
    QToolButton* browseButton() const { return m_browse; }
    QPushButton* scriptButton() const { return m_script; }
    QAction* newDestinationAction() const { return m_newDestination; }

private:
    QWidget* buildGeneral();
    dialogs::LinkType type() const;
    void typeChosen(dialogs::LinkType type);
    void browse();
    // The file a direct link's text names, resolved against the page's folder.
    QString targetPath() const;
    bool targetExists() const;
    void showPreview(bool shown);
    void editHandlers();
    std::optional<std::string> readTarget(const QString& path) const;
    bool writeTargetBack();

    Host m_host;
    LinkMode m_mode = Insert;
    QTabWidget* m_pages = nullptr;
    QComboBox* m_link = nullptr;
    QToolButton* m_browse = nullptr;
    QButtonGroup* m_types = nullptr;
    QLineEdit* m_subject = nullptr;
    QLabel* m_previewLabel = nullptr;
    LinePreview* m_preview = nullptr;
    QAction* m_newDestination = nullptr;
    DestinationList* m_destinations = nullptr;
    QLineEdit* m_target = nullptr;
    TargetGroup* m_targets = nullptr;
    QLineEdit* m_scriptName = nullptr;
    QPushButton* m_script = nullptr;
};
