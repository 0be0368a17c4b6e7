#include "preview/HtmlView.h"

#include "platform/Codec.h"
#include "platform/DocumentEncoding.h"
#include "platform/ModalSeam.h"
#include "platform/RegularFile.h"
#include "platform/Texts.h"
#include "preview/BodyColours.h"
#include "preview/FrameLayout.h"
#include "preview/Frameset.h"
#include "preview/PreviewKind.h"

#include <QBuffer>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStringConverter>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <functional>

namespace {

// A page that frames itself would otherwise nest views without end.
constexpr int MaxFrameDepth = 6;
constexpr const char* InlinePrefix = "inline:";
constexpr int DefaultPointSize = 12;
// What a page may pull in: a picture or style sheet file of at most this size, and a picture
// that decodes to at most this many bytes.
constexpr qint64 MaxResourceBytes = 64 * 1024 * 1024;
constexpr qint64 MaxPictureBytes = 256 * 1024 * 1024;

// Pages in another Unicode form are read in it when they say so by a byte order mark or a
// charset; every other page in the encoding the editor decides for it, so the two agree.
QString decodePage(const QByteArray& bytes) {
    const auto encoding = QStringConverter::encodingForHtml(bytes);
    if (encoding && *encoding != QStringConverter::Latin1 &&
        *encoding != QStringConverter::System && *encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(*encoding);
        const QString text = decoder.decode(bytes);
        if (!decoder.hasError())
            return text;
    }
    const std::string_view view(bytes.constData(), static_cast<size_t>(bytes.size()));
    const EncodingDecision decision = decideEncoding(view);
    return codec::toQt(decision.byteOrderMark ? withoutByteOrderMark(view) : view,
                       decision.encoding);
}

// What stands in for a picture that is not shown. Never a null image: the document answers that
// by loading the picture's name itself, whatever file it names.
QImage placeholderPicture() {
    static const QImage picture = [] {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setPen(Qt::gray);
        painter.drawRect(0, 0, 15, 15);
        return image;
    }();
    return picture;
}

// A null picture when the bytes are no picture or it would decode too large.
QImage decodePicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() * 4 > MaxPictureBytes)
        return {};
    return reader.read();
}

} // namespace

// The text view of one page: pictures and style sheets come from local files next to the page,
// and nothing is ever fetched from the network.
class PageBrowser : public QTextBrowser {
public:
    explicit PageBrowser(QWidget* parent) : QTextBrowser(parent) {}

    void setBase(const QUrl& base) { m_base = base; }
    bool imagesShown = true;
    std::function<void(const QPoint&)> onContextMenu;

    // Every answer for a local or relative name is a value, even an empty one: without one the
    // document would open the file itself, whatever it is. Other addresses (data:, the network)
    // get none: the document reads no file for them.
    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl url = name.isRelative() ? m_base.resolved(name) : name;
        if (!url.scheme().isEmpty() && !url.isLocalFile())
            return {};
        const bool picture = type == QTextDocument::ImageResource;
        std::optional<QByteArray> bytes;
        // Only regular files of a bounded size: a page may name a FIFO or a device.
        if (url.isLocalFile() && type != QTextDocument::HtmlResource && (!picture || imagesShown))
            bytes = regularfile::read(url.toLocalFile(), MaxResourceBytes);
        if (picture) {
            const QImage image = bytes ? decodePicture(*bytes) : QImage();
            return QVariant::fromValue(image.isNull() ? placeholderPicture() : image);
        }
        return QVariant::fromValue(bytes.value_or(QByteArray()));
    }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (onContextMenu)
            onContextMenu(event->globalPos());
        event->accept();
    }

private:
    QUrl m_base;
};

HtmlView::HtmlView(QWidget* parent) : HtmlView(0, parent) {}

HtmlView::HtmlView(int depth, QWidget* parent) : QWidget(parent), m_depth(depth) {
    setUp();
}

HtmlView::~HtmlView() = default;

void HtmlView::setUp() {
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_browser = new PageBrowser(this);
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    QPalette colours = m_browser->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    m_browser->setPalette(colours);
    const QFont font(serifFamily(), DefaultPointSize);
    m_browser->setFont(font);
    m_browser->document()->setDefaultFont(font);
    m_browser->document()->setDefaultStyleSheet(
        QStringLiteral("pre, xmp, listing, plaintext, code, tt, kbd, samp { font-family: \"%1\"; }")
            .arg(monospaceFamily()));
    m_browser->onContextMenu = [this](const QPoint& at) { createContextMenu()->exec(at); };
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HtmlView::followLink);
    connect(m_browser->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &HtmlView::applyPendingScroll);
    m_stack->addWidget(m_browser);
}

QString HtmlView::serifFamily() {
    static const QString family = [] {
        const QString wanted = QStringLiteral("Times New Roman");
        if (QFontDatabase::hasFamily(wanted))
            return wanted;
        QFont probe(wanted);
        probe.setStyleHint(QFont::Serif);
        return QFontInfo(probe).family();
    }();
    return family;
}

QString HtmlView::monospaceFamily() {
    static const QString family = [] {
        const QString wanted = QStringLiteral("Courier New");
        if (QFontDatabase::hasFamily(wanted))
            return wanted;
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    return family;
}

QTextBrowser* HtmlView::browser() const {
    return m_browser;
}

QList<HtmlView*> HtmlView::frames() const {
    return m_frameViews;
}

bool HtmlView::loadFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        clear();
        return false;
    }
    return navigate(info.absoluteFilePath());
}

void HtmlView::setPage(const QString& html, const QUrl& base) {
    navigate(inlineLocation(html, base));
}

QString HtmlView::inlineLocation(const QString& html, const QUrl& base) {
    const QString location = InlinePrefix + QString::number(++m_inlineCount);
    m_inlinePages.insert(location, html);
    m_inlineBases.insert(location, base);
    return location;
}

void HtmlView::clear() {
    removeFrames();
    m_browser->clear();
    m_stack->setCurrentWidget(m_browser);
    m_history.clear();
    m_inlinePages.clear();
    m_inlineBases.clear();
    m_file.clear();
    m_base = QUrl();
    m_browser->setBase(m_base);
    m_pendingScroll = -1;
}

bool HtmlView::navigate(const QString& location) {
    rememberScroll();
    if (!display(location))
        return false;
    m_history.visit(location.toStdString());
    // Pages given as text live only as long as the history can return to them.
    for (auto it = m_inlinePages.begin(); it != m_inlinePages.end();) {
        if (m_history.contains(it.key().toStdString())) {
            ++it;
        } else {
            m_inlineBases.remove(it.key());
            it = m_inlinePages.erase(it);
        }
    }
    return true;
}

bool HtmlView::display(const QString& location) {
    m_pendingScroll = -1;
    if (location.startsWith(InlinePrefix)) {
        const auto page = m_inlinePages.constFind(location);
        if (page == m_inlinePages.constEnd())
            return false;
        m_file.clear();
        const QUrl base = m_inlineBases.value(location);
        if (preview::parseFrameset(codec::fromQt(*page)))
            showFrames(*page, base);
        else
            showMarkup(*page, base, false);
        return true;
    }
    QFile file;
    if (!regularfile::open(file, location))
        return false;
    const QByteArray bytes = file.readAll();
    m_file = location;
    const QUrl base = QUrl::fromLocalFile(location);
    const auto kind = preview::lowerExtension(location.toStdString());
    const QString text = decodePage(bytes);
    if (kind == ".txt" || kind == ".css")
        showMarkup(text, base, true);
    else if (preview::parseFrameset(bytes.toStdString()))
        showFrames(text, base);
    else
        showMarkup(text, base, false);
    return true;
}

void HtmlView::showMarkup(const QString& html, const QUrl& base, bool plainText) {
    removeFrames();
    m_base = base;
    m_browser->setBase(base);
    m_browser->document()->setBaseUrl(base);
    if (base.isLocalFile())
        m_browser->setSearchPaths({QFileInfo(base.toLocalFile()).absolutePath()});
    // The renderer takes text and link colours from styles, not from the BODY attributes.
    m_browser->document()->setDefaultStyleSheet(
        plainText ? QString() : codec::toQt(preview::bodyColourStyle(codec::fromQt(html))));
    if (plainText)
        m_browser->setHtml(QStringLiteral("<pre>") + html.toHtmlEscaped() +
                           QStringLiteral("</pre>"));
    else
        m_browser->setHtml(html);
    m_stack->setCurrentWidget(m_browser);
}

void HtmlView::showFrames(const QString& html, const QUrl& base) {
    const auto set = preview::parseFrameset(codec::fromQt(html));
    if (!set || m_depth >= MaxFrameDepth) {
        showMarkup(html, base, false);
        return;
    }
    removeFrames();
    m_base = base;
    m_browser->setBase(base);
    m_browser->clear();
    const auto makeFrame = [this, base](const preview::FrameNode& frame, QWidget* parent) {
        auto* view = new HtmlView(m_depth + 1, parent);
        view->setImagesShown(m_imagesShown);
        view->setObjectName(codec::toQt(frame.name));
        const QUrl source = base.resolved(QUrl(codec::toQt(frame.src)));
        if (!frame.src.empty() && source.isLocalFile())
            view->loadFile(source.toLocalFile());
        m_frameViews.append(view);
        return view;
    };
    m_frames = new FrameSetWidget(*set, makeFrame, this);
    m_stack->addWidget(m_frames);
    m_stack->setCurrentWidget(m_frames);
}

void HtmlView::removeFrames() {
    m_frameViews.clear();
    if (!m_frames)
        return;
    m_stack->removeWidget(m_frames);
    delete m_frames;
    m_frames = nullptr;
}

void HtmlView::followLink(const QUrl& link) {
    const bool anchorOnly = link.scheme().isEmpty() && link.path().isEmpty() && link.hasFragment();
    if (anchorOnly) {
        m_browser->scrollToAnchor(link.fragment());
        return;
    }
    const QUrl target = link.isRelative() ? m_base.resolved(link) : link;
    if (!target.isLocalFile())
        return; // the preview never goes to the network
    const QString path = QFileInfo(target.toLocalFile()).absoluteFilePath();
    if (!QFileInfo(path).isFile())
        return;
    if (navigate(path) && target.hasFragment())
        m_browser->scrollToAnchor(target.fragment());
}

void HtmlView::setImagesShown(bool shown) {
    m_imagesShown = shown;
    m_browser->imagesShown = shown;
    for (HtmlView* frame : m_frameViews)
        frame->setImagesShown(shown);
}

int HtmlView::scrollPosition() const {
    return m_browser->verticalScrollBar()->value();
}

void HtmlView::setScrollPosition(int position) {
    m_pendingScroll = qMax(0, position);
    applyPendingScroll();
}

// A page lays itself out after it is set; a position asked for before the page is long enough
// is applied as soon as the scroll range has grown to it.
void HtmlView::applyPendingScroll() {
    if (m_pendingScroll < 0)
        return;
    QScrollBar* bar = m_browser->verticalScrollBar();
    if (bar->maximum() < m_pendingScroll)
        return;
    bar->setValue(m_pendingScroll);
    m_pendingScroll = -1;
}

void HtmlView::rememberScroll() {
    if (!m_frames)
        m_history.setCurrentScroll(scrollPosition());
}

bool HtmlView::back() {
    rememberScroll();
    return showHistoryEntry(m_history.back());
}

bool HtmlView::forward() {
    rememberScroll();
    return showHistoryEntry(m_history.forward());
}

bool HtmlView::showHistoryEntry(const preview::HistoryEntry* entry) {
    if (!entry)
        return false;
    const int scroll = entry->scroll;
    if (display(QString::fromStdString(entry->location)))
        setScrollPosition(scroll);
    return true;
}

std::unique_ptr<QMenu> HtmlView::createContextMenu() {
    auto menu = std::make_unique<QMenu>();
    QAction* forwardAction = menu->addAction(tx(1004), this, [this] { forward(); });
    forwardAction->setEnabled(canGoForward());
    QAction* backAction = menu->addAction(tx(1005), this, [this] { back(); });
    backAction->setEnabled(canGoBack());
    menu->addSeparator();
    menu->addAction(tx(1009), this, [this] { print(); });
    return menu;
}

void HtmlView::contextMenuEvent(QContextMenuEvent* event) {
    createContextMenu()->exec(event->globalPos());
    event->accept();
}

void HtmlView::print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, 9999);
    if (modal::run(dialog) != modal::Ok)
        return;
    if (m_frameViews.isEmpty()) {
        m_browser->document()->print(&printer);
        return;
    }
    // A frameset prints its frames one after another, each from a new page.
    QTextDocument combined;
    combined.setDefaultFont(m_browser->document()->defaultFont());
    QTextCursor cursor(&combined);
    bool first = true;
    for (HtmlView* frame : m_frameViews) {
        if (!frame->browser()->isVisibleTo(frame))
            continue;
        if (!first) {
            QTextBlockFormat breakBefore;
            breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.insertBlock(breakBefore);
        }
        cursor.insertFragment(QTextDocumentFragment(frame->browser()->document()));
        first = false;
    }
    combined.print(&printer);
}
