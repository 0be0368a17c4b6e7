#pragma once
// TAppletFrm: the applet dialog. It shows the fields of a new APPLET element, or of the one
// captured from the selection, with its parameters; a tree of predefined applets fills the
// fields from their descriptions and copies their class files beside the page; a preview page
// shows the applet in the embedded browser. OK refuses an applet without code, asks about a code
// file that does not exist and leaves the writing to the caller.

#include "dialogs/AppletMarkup.h"

#include <QDialog>
#include <functional>

class NumberBox;
class ParamListEditor;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class TAppletFrm : public QDialog {
    Q_OBJECT
public:
    struct Host {
        // The class file chosen with the file manager, as the page refers to it; null when none.
        std::function<QString()> browseCode;
        // A file chosen with the file manager and copied beside the page: its bare name, or null.
        std::function<QString()> browseFile;
        // Copies a file beside the page; its bare name, or empty when nothing was copied.
        std::function<QString(const QString& path)> copyBesideDocument;
        // The page's folder, with no trailing "/"; empty while it has never been saved.
        std::function<QString()> documentFolder;
        // Whether the code names an existing file, as the page's folder sees it.
        std::function<bool(const QString& code)> codeExists;
        // The browser of the Preview page inside parent, or none; and how it shows a file.
        std::function<QWidget*(QWidget* parent)> createBrowser;
        std::function<void(const QString& file)> navigate;
        // Shows a topic of the predefined applets' help.
        std::function<void(int context)> showAppletHelp;
    };

    static constexpr const char* PreviewFileName = "qprv0002.htm";

    TAppletFrm(Host host, QWidget* parent);
    ~TAppletFrm() override;

    void setFields(const dialogs::AppletFields& fields);
    dialogs::AppletFields fields() const;

    void accept() override;
    void done(int result) override;

    // The predefined applet selected in the tree: its description fills the fields, and its
    // class files are copied beside the page when the user agrees.
    void insertPredefined();
    void predefinedHelp();
    // The parameter value menu's items, on the value box or on the selected parameter.
    void editAsText();
    void editColour();
    void insertFile();
    // Opens the value menu for the value box ("Edit with...") or for the selected parameter.
    void openValueMenu(bool onValueBox);
    // Writes the preview page beside the document and shows it.
    void refreshPreview();
    QString previewFile() const;

    QTabWidget* pages() const { return m_pages; }
    QLineEdit* codeBaseBox() const { return m_codeBase; }
    QComboBox* codeBox() const { return m_code; }
    QToolButton* browseButton() const { return m_browse; }
    QLineEdit* altBox() const { return m_alt; }
    QLineEdit* nameBox() const { return m_name; }
    NumberBox* widthBox() const { return m_width; }
    NumberBox* heightBox() const { return m_height; }
    QLineEdit* vspaceBox() const { return m_vspace; }
    QLineEdit* hspaceBox() const { return m_hspace; }
    QComboBox* alignmentBox() const { return m_align; }
    QCheckBox* mayScriptBox() const { return m_mayScript; }
    QTreeWidget* predefinedTree() const { return m_tree; }
    QPushButton* insertButton() const { return m_insert; }
    QPushButton* helpButton() const { return m_appletHelp; }
    ParamListEditor* paramEditor() const { return m_params; }
    QPushButton* editWithButton() const { return m_editWith; }
    QMenu* valueMenu() const { return m_valueMenu; }
    QWidget* browser() const { return m_browser; }

private:
    QWidget* buildAttributesPage();
    QWidget* buildProperties(QWidget* page);
    QWidget* buildPredefined(QWidget* page);
    QWidget* buildParametersPage();
    QWidget* buildPreviewPage();
    void loadTree();
    QTreeWidgetItem* selectedApplet() const;
    void refreshTreeButtons();
    // The value the menu works on, and where a new value goes.
    QString targetValue() const;
    void setTargetValue(const QString& value);
    void deletePreviewFile();

    Host m_host;
    QTabWidget* m_pages = nullptr;
    QLineEdit* m_codeBase = nullptr;
    QComboBox* m_code = nullptr;
    QToolButton* m_browse = nullptr;
    QLineEdit* m_alt = nullptr;
    QLineEdit* m_name = nullptr;
    NumberBox* m_width = nullptr;
    NumberBox* m_height = nullptr;
    QLineEdit* m_vspace = nullptr;
    QLineEdit* m_hspace = nullptr;
    QComboBox* m_align = nullptr;
    QCheckBox* m_mayScript = nullptr;
    QTreeWidget* m_tree = nullptr;
    QPushButton* m_insert = nullptr;
    QPushButton* m_appletHelp = nullptr;
    ParamListEditor* m_params = nullptr;
    QPushButton* m_editWith = nullptr;
    QMenu* m_valueMenu = nullptr;
    QMenu* m_treeMenu = nullptr;
    QWidget* m_previewPage = nullptr;
    QWidget* m_browser = nullptr;
    bool m_onValueBox = false;
    bool m_refreshing = false;
    QString m_previewFolder;
};
