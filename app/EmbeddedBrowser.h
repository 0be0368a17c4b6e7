#pragma once
// The embedded web browser the preview can use instead of the program's own renderer. It exists
// only when the build found a web engine; everywhere else the factory gives none and the
// preview behaves as if the browser had failed to start.

#include <QUrl>
#include <functional>
#include <memory>

class QWidget;

class EmbeddedBrowser {
public:
    virtual ~EmbeddedBrowser() = default;

    virtual QWidget* widget() const = 0;
    // Loads the page afresh, never from a cache.
    virtual void navigate(const QUrl& url) = 0;
    virtual void stop() = 0;
    virtual bool busy() const = 0;
    // Shows an empty page.
    virtual void clear() = 0;

    // Called when the browser stops working for good (its engine ended abnormally).
    std::function<void()> onFailure;
};

using EmbeddedBrowserFactory = std::function<std::unique_ptr<EmbeddedBrowser>(QWidget* parent)>;

// A hidden browser inside parent, or none when this build has no web engine.
std::unique_ptr<EmbeddedBrowser> createEmbeddedBrowser(QWidget* parent);
