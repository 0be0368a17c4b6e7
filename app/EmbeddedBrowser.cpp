/*
 * Implements the embedded browser with a web engine view when QM_HAVE_WEBENGINE is defined, and
 * otherwise supplies a factory that returns null. The view's load signals keep the busy flag up to
 * date. navigate and stop also set it directly. An abnormal end of the render process calls
 * onFailure when one is set.
 */
#include "app/EmbeddedBrowser.h"

#include <QWidget>

#ifdef QM_HAVE_WEBENGINE

#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

class WebEngineBrowser : public EmbeddedBrowser {
public:
    explicit WebEngineBrowser(QWidget* parent)
        : m_profile(std::make_unique<QWebEngineProfile>()), m_view(new QWebEngineView(parent)) {
        // An off-the-record profile of its own with no disk cache: every refresh reads the file.
        m_profile->setHttpCacheType(QWebEngineProfile::NoCache);
        // The page's parent is the view, so deleting the view deletes the page. The page uses the
        // profile owned by this object.
        m_view->setPage(new QWebEnginePage(m_profile.get(), m_view));
        m_view->setObjectName("WebBrowser");
        m_view->hide();
        QObject::connect(m_view, &QWebEngineView::loadStarted, m_view, [this] { m_busy = true; });
        QObject::connect(m_view, &QWebEngineView::loadFinished, m_view,
                         [this](bool) { m_busy = false; });
        QObject::connect(m_view, &QWebEngineView::renderProcessTerminated, m_view,
                         [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                             // A normal termination does not count as a failure. onFailure may be
                             // empty, so it is tested before the call.
                             if (status != QWebEnginePage::NormalTerminationStatus && onFailure)
                                 onFailure();
                         });
    }

    // m_view is a QPointer. If the parent widget has already destroyed the view, data() is null
    // and the delete does nothing. Otherwise the view and its page go here, before m_profile's
    // unique_ptr frees the profile.
    ~WebEngineBrowser() override {
        // The page must go before its profile.
        delete m_view.data();
    }

    QWidget* widget() const override { return m_view; }
    void navigate(const QUrl& url) override {
        // busy is set at once instead of waiting for loadStarted, so a check made right after
        // navigate already sees a load in progress.
        m_busy = true;
        m_view->page()->load(url);
    }
    void stop() override {
        m_view->stop();
        m_busy = false;
    }
    bool busy() const override { return m_busy; }
    void clear() override { m_view->setHtml(QStringLiteral("<HTML><BODY></BODY></HTML>")); }

private:
    std::unique_ptr<QWebEngineProfile> m_profile;
    QPointer<QWebEngineView> m_view;
    bool m_busy = false;
};

} // namespace

std::unique_ptr<EmbeddedBrowser> createEmbeddedBrowser(QWidget* parent) {
    return std::make_unique<WebEngineBrowser>(parent);
}

#else

std::unique_ptr<EmbeddedBrowser> createEmbeddedBrowser(QWidget*) {
    return nullptr;
}

#endif
