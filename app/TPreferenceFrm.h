#pragma once
// TPreferenceFrm: the preferences dialog. Its three pages edit the external browsers (and find
// them on disk), the bars, the file and start-up options, the preview's renderer, the editor
// font and the colours. It works on a copy of the settings; the caller takes them back on OK.

#include "app/AppSettings.h"

#include <QDialog>
#include <QMap>
#include <functional>

class ColourButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class PreferenceSample;

class TPreferenceFrm : public QDialog {
    Q_OBJECT
public:
    struct Host {
        // The embedded web browser can be used as the preview's renderer.
        bool embeddedBrowserAvailable = false;
        // Opens the file manager to pick a browser program; empty when nothing was chosen.
        std::function<QString(const QString& startFolder)> chooseProgram;
        // Lists a folder for the search; the real listing when unset.
        std::function<QStringList(const QString& folder)> listFolder;
    };

    TPreferenceFrm(const AppSettings& settings, Host host, QWidget* parent = nullptr);

    // The settings as the controls give them, over the ones the dialog was opened with.
    AppSettings settings() const;
    // Copies the fields the dialog edits into s; the others stay as they are.
    void applyTo(AppSettings& s) const;
    // The font, its size or a text, tag or comment colour or style changed.
    bool appearanceChanged() const { return m_appearanceChanged; }
    // The renderer choice made while preparing, kept even on Cancel.
    bool typeViewer() const { return m_settings.typeViewer; }

    void accept() override;
    void reject() override;

    void search();
    void stopSearch();
    void browse();
    // Takes a found path into the path field of its family.
    void takeResult(const QString& path);
    bool searching() const { return m_searching; }

    QTabWidget* pages() const { return m_pages; }
    QRadioButton* browserRadio(int number) const { return number == 1 ? m_radio1 : m_radio2; }
    QLineEdit* pathField(int number) const { return number == 1 ? m_path1 : m_path2; }
    QComboBox* driveBox() const { return m_drives; }
    QPushButton* searchButton() const { return m_searchButton; }
    QPushButton* stopButton() const { return m_stopButton; }
    QPushButton* browseButton() const { return m_browseButton; }
    QListWidget* resultList() const { return m_results; }
    QLabel* resultLine() const { return m_resultLine; }
    QCheckBox* check(int captionId) const;
    QRadioButton* viewerRadio(bool ownViewer) const {
        return ownViewer ? m_ownViewer : m_webViewer;
    }
    QComboBox* fontBox() const { return m_fonts; }
    QComboBox* sizeBox() const { return m_sizes; }
    ColourButton* textButton() const { return m_text; }
    ColourButton* backgroundButton() const { return m_background; }
    ColourButton* markupButton() const { return m_markup; }
    ColourButton* commentButton() const { return m_comment; }

private:
    QWidget* buildGeneralPage();
    QWidget* buildEnvironmentPage();
    QWidget* buildAppearancePage();
    QCheckBox* addCheck(QWidget* parent, int captionId, bool checked);
    ColourButton* addColourButton(QWidget* parent, Colour colour);
    void prepare();
    void colourChanged(ColourButton* button, Colour colour);
    void appearanceEdited();
    void refreshSample();
    void moveGlass(int place);
    int chosenBrowser() const;

    AppSettings m_settings;
    Host m_host;
    bool m_appearanceChanged = false;
    bool m_searching = false;
    bool m_stop = false;
    bool m_closeAfterSearch = false;
    int m_closeResult = Rejected;
    QMap<ColourButton*, Colour> m_accepted; // each colour button's last accepted colour

    QTabWidget* m_pages = nullptr;
    QRadioButton* m_radio1 = nullptr;
    QRadioButton* m_radio2 = nullptr;
    QLineEdit* m_path1 = nullptr;
    QLineEdit* m_path2 = nullptr;
    QComboBox* m_drives = nullptr;
    QPushButton* m_searchButton = nullptr;
    QPushButton* m_stopButton = nullptr;
    QPushButton* m_browseButton = nullptr;
    QLabel* m_glass = nullptr;
    QListWidget* m_results = nullptr;
    QLabel* m_resultLine = nullptr;
    QMap<int, QCheckBox*> m_checks;
    QRadioButton* m_webViewer = nullptr;
    QRadioButton* m_ownViewer = nullptr;
    QComboBox* m_fonts = nullptr;
    QComboBox* m_sizes = nullptr;
    ColourButton* m_text = nullptr;
    ColourButton* m_background = nullptr;
    ColourButton* m_markup = nullptr;
    ColourButton* m_comment = nullptr;
    QCheckBox* m_markupBold = nullptr;
    QCheckBox* m_markupItalic = nullptr;
    QCheckBox* m_commentBold = nullptr;
    QCheckBox* m_commentItalic = nullptr;
    PreferenceSample* m_sample = nullptr;
};
