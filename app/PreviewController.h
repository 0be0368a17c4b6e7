#pragma once
// The preview of the active document, owned by the main window: the pane at the bottom (its
// layouts, height, resolution and renderer), the two temporary preview files, and the hand-over
// of a page to an external browser.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "app/EmbeddedBrowser.h"
#include "platform/TemporaryCopies.h"
#include "preview/PreviewLayout.h"

class BottomPanel;
class HtmlView;
class PreviewBar;
class TMainForm;
class TMDIChild;
struct AppSettings;

class PreviewController : public QObject {
    Q_OBJECT
public:
    // Who asked for a refresh: only the refresh button and the menu item keep the scroll
    // position, and only the tool bar button brings a minimised pane back.
    enum class Sender { Other, RefreshButton, MenuItem, ToolButton };

    static constexpr const char* PaneFileName = "qprv0001.htm";
    static constexpr const char* BrowserFileName = "qprv0000.htm";

    explicit PreviewController(TMainForm& window);
    ~PreviewController() override;

    // The open project as the external browser sees it. Until projects fill these in there is
    // no project: no main file, never modified.
    std::function<QString()> projectMainFile; // full path, or empty without a main file
    std::function<bool()> projectModified;    // a project is open and has unsaved changes
    std::function<void()> saveProject;
    // Starts a browser program with its argument list; false when it could not be started.
    std::function<bool(const QString& program, const QStringList& arguments)> startProcess;
    // Makes the embedded web browser; none when the system has none.
    EmbeddedBrowserFactory browserFactory;

    // Shows the stored resolution on the bar and in its menu.
    void startUp();

    bool shown() const;
    // "Display Internal Bro&wser": switches the preview on or off.
    void toggle();
    // Shows the bottom area in the layout the settings ask for, then refreshes.
    void layoutArea();
    // Writes the active document beside itself and shows it in the renderer in use.
    void refresh(Sender sender);
    void refreshIfShown();
    void clear();
    void placeViewer();
    // Drags the pane by offset pixels (0 only keeps it within its limits).
    void clampHeight(int offset);
    preview::PaneLimits limits() const;
    void minimise();
    void toggleMaximised();
    bool maximised() const { return m_maximisedFromHeight != 0; }
    void setResolution(int resolution);
    // "Start External &Browser".
    void startExternalBrowser();

    // Closing the main window: the browser's file goes first, the pane's file after the
    // documents are closed.
    void closeStarted();
    void closeFinished();

    QString previewFile() const { return m_previewFile; }
    QString browserTempFile() const { return m_browserTempFile; }
    HtmlView* htmlView() const { return m_html; }
    EmbeddedBrowser* embeddedBrowser() const { return m_web.get(); }
    // The built-in renderer unless the settings prefer the embedded browser and it exists.
    bool usesBuiltInRenderer();
    // The system has an embedded web browser: one can be made, or one was made and works.
    bool embeddedBrowserAvailable() const;
    QWidget* rendererInUse();

    // Where a temporary file of the document at documentPath goes: beside the document, or in
    // the user's cache folder for a never-saved one or one that bears the temporary name.
    static QString temporaryPath(const QString& documentPath, const QString& fileName);
    // The argument that hands target to the browser program at browserPath.
    static QString browserArgument(const QString& browserPath, const QString& target,
                                   bool useExplorer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectBar();
    void setPaneHeight(int height);
    void releasePaneHeight();
    int statusBarHeight() const;
    int storedHeight() const;
    void settleLayout();
    bool writePreview(TMDIChild& child, const QString& path);
    // Writes the document into a new temporary copy at path.
    bool writeCopy(TMDIChild& child, const QString& path);
    void showInBuiltIn(TMDIChild& child, Sender sender);
    void showInBrowser(TMDIChild& child);
    void browserFailed();
    QString chosenBrowser() const;
    // Saves what the browser needs saved first; false when the user cancels or it cannot be.
    bool prepareExternalPage(const QString& mainFile);
    bool askToSaveProject(bool withCancel);
    bool writeBrowserTempFile(TMDIChild& child);
    bool launchBrowser(const QString& browser, const QString& target);

    TMainForm& m_window;
    BottomPanel& m_bottom;
    AppSettings& m_settings;
    PreviewBar* m_bar;
    HtmlView* m_html;
    std::unique_ptr<EmbeddedBrowser> m_web;
    bool m_webProbed = false;
    bool m_refreshing = false;
    int m_maximisedFromHeight = 0;
    int m_heightAtClose = 0;
    QString m_previewFile;
    QString m_browserTempFile;
    TemporaryCopies m_copies;
};
