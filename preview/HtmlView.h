#pragma once
// The program's page renderer: shows an HTML file or a page given as text, splits its area into
// frames for a FRAMESET, follows links inside itself, keeps a short history with back and
// forward, and prints. It reads only local files and never touches the network.

#include "preview/PageHistory.h"

#include <QHash>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <memory>

class QMenu;
class QStackedLayout;
class QTextBrowser;
class PageBrowser;
class FrameSetWidget;

class HtmlView : public QWidget {
    Q_OBJECT
public:
    explicit HtmlView(QWidget* parent = nullptr);
    ~HtmlView() override;

    // Shows the file; false, with the view cleared, when it is not an existing file.
    bool loadFile(const QString& path);
    // Shows markup given as text; relative links and pictures resolve against base.
    void setPage(const QString& html, const QUrl& base);
    void clear();

    // Pictures are shown unless switched off; the setting holds for every frame and later page.
    void setImagesShown(bool shown);
    bool imagesShown() const { return m_imagesShown; }

    int scrollPosition() const;
    void setScrollPosition(int position);

    bool canGoBack() const { return m_history.canGoBack(); }
    bool canGoForward() const { return m_history.canGoForward(); }
    bool back();
    bool forward();

    // The file shown, empty for a page given as text or an empty view.
    QString currentFile() const { return m_file; }
    // The text view of a single page; hidden while a frameset is shown.
    QTextBrowser* browser() const;
    // The frames of the frameset shown, in order, innermost sets flattened; empty otherwise.
    QList<HtmlView*> frames() const;

    // The context menu: "&Forward", "&Back", a separator and "&Print". The caller owns it.
    std::unique_ptr<QMenu> createContextMenu();
    // Opens the print dialog and prints the page, or every frame of a frameset.
    void print();

    static QString serifFamily();
    static QString monospaceFamily();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    explicit HtmlView(int depth, QWidget* parent);
    void setUp();
    bool navigate(const QString& location);
    bool display(const QString& location);
    void showMarkup(const QString& html, const QUrl& base, bool plainText);
    void showFrames(const QString& html, const QUrl& base);
    void removeFrames();
    void followLink(const QUrl& link);
    void rememberScroll();
    bool showHistoryEntry(const preview::HistoryEntry* entry);
    void applyPendingScroll();
    QString inlineLocation(const QString& html, const QUrl& base);

    int m_depth = 0;
    QStackedLayout* m_stack = nullptr;
    PageBrowser* m_browser = nullptr;
    FrameSetWidget* m_frames = nullptr;
    QList<HtmlView*> m_frameViews;
    preview::PageHistory m_history;
    QHash<QString, QString> m_inlinePages; // pages given as text, by their history location
    QHash<QString, QUrl> m_inlineBases;
    int m_inlineCount = 0;
    QString m_file;
    QUrl m_base;
    int m_pendingScroll = -1;
    bool m_imagesShown = true;
};
