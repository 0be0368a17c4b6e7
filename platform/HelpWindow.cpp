/*
 * Keeps one lazily created QTextBrowser as the help window, loads a whole help file into it for
 * each request and scrolls to the anchor the request resolves to. Its parent follows the active
 * modal dialog so the window stays usable under one. The QPointer statics clear themselves when
 * the window or its owner is deleted, which WA_DeleteOnClose does on close, so the next request
 * builds a new window.
 */
#include "platform/HelpWindow.h"

#include "platform/AppPaths.h"
#include "platform/DataFile.h"
#include "platform/HelpAnchors.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace help {
namespace {

QPointer<QWidget>& owner() {
    static QPointer<QWidget> widget;
    return widget;
}

QPointer<QTextBrowser>& window() {
    static QPointer<QTextBrowser> browser;
    return browser;
}

void reportMissing(int textId, const QString& path) {
    msg::show(tx(textId) + QStringLiteral(" [") + path + QStringLiteral("]"), msg::Icon::Warning);
}

// Links between help pages name a file ("refer.hlp#116") or an anchor of the page shown.
void followLink(QTextBrowser& browser, const QUrl& url) {
    // A link made only of a fragment ("#116") stays on the page shown.
    if (url.path().isEmpty()) {
        browser.scrollToAnchor(url.fragment());
        return;
    }
    bool isNumber = false;
    const int number = url.fragment().toInt(&isNumber);
    // Numeric fragments become topics and "k-" fragments become keywords, so the request is
    // checked and reported like any other; other fragments open the file's contents.
    if (isNumber)
        show({url.path(), number, {}});
    else if (url.fragment().startsWith(QStringLiteral("k-")))
        show({url.path(), 0, url.fragment().mid(2)});
    else
        show({url.path(), 0, {}});
}

// A modal dialog blocks every window but its own, so the help window asked for from one belongs
// to that dialog while it runs (readable, scrollable, its links followed) and, when the dialog
// finishes, to the window under it: the next modal dialog out, else the owner.
void belongToModalDialog(QTextBrowser& browser, const QWidget* finishing = nullptr) {
    QWidget* modal = QApplication::activeModalWidget();
    // Neither the dialog that is finishing nor the help window itself can be the new parent.
    if (modal == finishing || modal == &browser)
        modal = nullptr;
    QWidget* parent = modal ? modal : owner().data();
    if (browser.parentWidget() == parent)
        return;
    // setParent hides the widget, so its visibility and place are restored afterwards.
    const bool wasVisible = browser.isVisible();
    const QRect frame = browser.geometry();
    browser.setParent(parent, browser.windowFlags());
    if (wasVisible) {
        browser.setGeometry(frame);
        browser.show();
    }
    // The connection goes away when the dialog or the browser is deleted, and it acts only while
    // the browser still belongs to that dialog.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        QObject::connect(dialog, &QDialog::finished, &browser, [&browser, dialog] {
            if (browser.parentWidget() == dialog)
                belongToModalDialog(browser, dialog);
        });
}

QTextBrowser& helpWindow() {
    if (!window()) {
        auto* browser = new QTextBrowser(owner());
        browser->setWindowFlag(Qt::Window);
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setWindowTitle(tx(10022));
        // Clicks go to followLink, and from there through show, so a replaced handler sees them
        // too.
        browser->setOpenLinks(false);
        browser->resize(640, 520);
        QObject::connect(browser, &QTextBrowser::anchorClicked, browser,
                         [browser](const QUrl& url) { followLink(*browser, url); });
        window() = browser;
    }
    return *window();
}

} // namespace

void setOwner(QWidget* widget) {
    owner() = widget;
}

void closeHelpWindow() {
    if (window())
        window()->close();
}

void showInHelpWindow(const Request& request) {
    const QString path = apppaths::dataPath(QStringLiteral("help/") + request.file);
    const std::optional<std::string> page = readDataFile(path);
    if (!page) {
        reportMissing(10020, path);
        return;
    }
    std::optional<std::string> anchor;
    // A topic comes first, then a keyword, then an anchor. A missing topic or anchor is reported
    // and leaves the window untouched. A keyword finds some anchor on any page that has keyword
    // anchors, and otherwise the page opens at its top.
    if (request.topic > 0) {
        anchor = helpanchors::topicAnchor(*page, request.topic);
        if (!anchor) {
            reportMissing(10021, path + QStringLiteral("#") + QString::number(request.topic));
            return;
        }
    } else if (!request.keyword.isEmpty()) {
        anchor = helpanchors::keywordAnchor(*page, request.keyword.toStdString());
    } else if (!request.anchor.isEmpty()) {
        anchor = helpanchors::namedAnchor(*page, request.anchor.toStdString());
        if (!anchor) {
            reportMissing(10021, path + QStringLiteral("#") + request.anchor);
            return;
        }
    }
    QTextBrowser& browser = helpWindow();
    // The window is reparented before it is shown, so one asked for from a modal dialog can be
    // used while the dialog runs.
    belongToModalDialog(browser);
    browser.setHtml(QString::fromUtf8(page->data(), static_cast<int>(page->size())));
    browser.setProperty("helpFile", request.file);
    browser.show();
    browser.raise();
    browser.activateWindow();
    if (anchor)
        browser.scrollToAnchor(QString::fromStdString(*anchor));
}

} // namespace help
