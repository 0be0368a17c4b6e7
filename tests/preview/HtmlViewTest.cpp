/*
 * Tests HtmlView, a page viewer built on a QTextBrowser. Areas covered: loading files and text
 * with a base URL, charset detection, a history of at most five pages with scroll positions, and
 * links followed inside the view. Also tested: resources limited to regular local files, fonts,
 * framesets split into child views, and a context menu with back, forward and print. The fixture
 * shows a 400x300 view and writes pages into a temporary folder, wrapping bodies in minimal HTML.
 * Most checks read the browser's plain text or its document. Printing runs through ModalScript,
 * which answers each modal dialog with the next queued step.
 */
#include "preview/HtmlView.h"
#include "../support/SeamScripts.h"
#include "PreviewFixtures.h"
#include "platform/Texts.h"
#include "tests/support/Fifo.h"

#include <QImage>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

class HtmlViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixed 400x300 size is what the frameset widths below are worked out from.
        m_view.resize(400, 300);
        m_view.show();
    }
    QDir dir() const { return QDir(m_dir.path()); }
    QString page(const QString& name, const QString& body) {
        return fixtures::writeFile(dir(), name,
                                   ("<html><body>" + body + "</body></html>").toUtf8());
    }
    QString text() const { return m_view.browser()->toPlainText(); }
    QString longPage(const QString& name) {
        QString body;
        // Three hundred paragraphs make the page tall enough for the scroll bar to reach past 500.
        for (int i = 0; i < 300; ++i)
            body += QStringLiteral("<p>Line %1 of %2</p>").arg(i).arg(name);
        return page(name, body);
    }

    QTemporaryDir m_dir;
    HtmlView m_view;
};

TEST_F(HtmlViewTest, LoadsAFileAndFailsOnAMissingOne) {
    ASSERT_TRUE(m_view.loadFile(page("one.htm", "<h1>First page</h1>")));
    EXPECT_TRUE(text().contains("First page"));
    EXPECT_EQ(m_view.currentFile(), dir().filePath("one.htm"));
    // A failed load clears the page and the current file rather than keeping the previous one.
    EXPECT_FALSE(m_view.loadFile(dir().filePath("missing.htm")));
    EXPECT_TRUE(text().isEmpty());
    EXPECT_TRUE(m_view.currentFile().isEmpty());
    EXPECT_FALSE(m_view.loadFile(m_dir.path())); // a folder is no page either
    // Only one load succeeded and failed loads are not recorded, so there is nothing to go back
    // to.
    EXPECT_FALSE(m_view.canGoBack());
}

TEST_F(HtmlViewTest, DecodesWindows1252UnlessThePageSaysOtherwise) {
    // Without a declared charset, bytes that are not valid UTF-8 are read as Windows-1252, where
    // 0x80 is the euro sign.
    m_view.loadFile(fixtures::writeFile(dir(), "latin.htm", "<p>caf\xe9 \x80</p>"));
    EXPECT_TRUE(text().contains(QString::fromUtf8("café €")));
    // A meta charset declaration takes precedence.
    m_view.loadFile(
        fixtures::writeFile(dir(), "utf8.htm", "<meta charset=\"utf-8\"><p>caf\xc3\xa9</p>"));
    EXPECT_TRUE(text().contains(QString::fromUtf8("café")));
    m_view.loadFile(fixtures::writeFile(dir(), "undeclared.htm", "<p>\xd0\x96 \xe2\x98\x83</p>"));
    EXPECT_TRUE(text().contains(QString::fromUtf8("Ж ☃")))
        << "valid UTF-8 reads as the editor reads it";
}

TEST_F(HtmlViewTest, KeepsAtMostFivePagesOfHistory) {
    for (int i = 1; i <= 7; ++i)
        ASSERT_TRUE(m_view.loadFile(page(QString("p%1.htm").arg(i), QString("Page %1").arg(i))));
    // Seven pages were loaded; four steps back reach page 3 and then back() returns false, so the
    // history keeps pages 3 to 7.
    int steps = 0;
    while (m_view.back())
        ++steps;
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(text().contains("Page 3"));
    EXPECT_TRUE(m_view.forward());
    EXPECT_TRUE(text().contains("Page 4"));
}

TEST_F(HtmlViewTest, RestoresTheScrollPosition) {
    m_view.loadFile(longPage("long"));
    QScrollBar* bar = m_view.browser()->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 500);
    m_view.setScrollPosition(500);
    EXPECT_EQ(m_view.scrollPosition(), 500);

    m_view.loadFile(longPage("other"));
    // A newly loaded page starts at the top; going back restores the 500 saved with the earlier
    // entry once it is laid out, hence the QTRY wait.
    EXPECT_EQ(m_view.scrollPosition(), 0);
    ASSERT_TRUE(m_view.back());
    QTRY_COMPARE(m_view.scrollPosition(), 500);

    // A position asked for right after loading is applied once the page is laid out.
    m_view.loadFile(dir().filePath("long"));
    m_view.setScrollPosition(300);
    QTRY_COMPARE(m_view.scrollPosition(), 300);
}

TEST_F(HtmlViewTest, FollowsLinksInsideItsOwnPane) {
    const QString second = page("second.htm", "Second page");
    m_view.loadFile(page("first.htm", "<a href=\"second.htm\">go</a>"));
    // Emitting anchorClicked by hand acts as a click; the relative name resolves against the
    // current file's folder.
    emit m_view.browser()->anchorClicked(QUrl("second.htm"));
    EXPECT_EQ(m_view.currentFile(), second);
    EXPECT_TRUE(text().contains("Second page"));
    // An http link and a link to a missing file are both ignored, so the current file stays
    // second.htm.
    emit m_view.browser()->anchorClicked(QUrl("http://example.invalid/page.htm"));
    emit m_view.browser()->anchorClicked(QUrl("missing.htm"));
    EXPECT_EQ(m_view.currentFile(), second);
    ASSERT_TRUE(m_view.back());
    EXPECT_TRUE(text().contains("go"));
}

TEST_F(HtmlViewTest, PageGivenAsTextResolvesAgainstItsBase) {
    fixtures::writePicture(dir(), "dot.png", 4, 4);
    const QUrl base = QUrl::fromLocalFile(dir().filePath("sample.htm"));
    // The text comes with a base URL so that relative resources such as dot.png resolve against
    // that folder.
    m_view.setPage("<p>Sample <img src=\"dot.png\"></p>", base);
    EXPECT_TRUE(text().contains("Sample"));
    QTextDocument* document = m_view.browser()->document();
    const QVariant picture =
        m_view.browser()->loadResource(QTextDocument::ImageResource, QUrl("dot.png"));
    EXPECT_EQ(picture.value<QImage>().size(), QSize(4, 4));
    // A resource on a remote host gets no answer at all, an invalid QVariant.
    EXPECT_FALSE(m_view.browser()
                     ->loadResource(QTextDocument::ImageResource, QUrl("http://host/dot.png"))
                     .isValid());
    EXPECT_EQ(document->baseUrl(), base);

    // The page given as text is part of the history.
    m_view.loadFile(page("next.htm", "Next"));
    ASSERT_TRUE(m_view.back());
    EXPECT_TRUE(text().contains("Sample"));
    // clear empties the page and drops the whole history.
    m_view.clear();
    EXPECT_TRUE(text().isEmpty());
    EXPECT_FALSE(m_view.canGoBack());
}

TEST_F(HtmlViewTest, PicturesAndStyleSheetsComeOnlyFromRegularFiles) {
    Fifo fifo(dir().filePath("fifo.gif"));
    ASSERT_TRUE(fifo.made());
    // fifo.css is a link to the FIFO, so a check on the name alone would not catch it.
    ASSERT_TRUE(QFile::link(fifo.path(), dir().filePath("fifo.css")));
    fixtures::writePicture(dir(), "dot.png", 4, 4);
    // Absolute names too: the document itself tries a name that it got no picture for.
    const QString html = "<html><head><link rel=stylesheet href=\"fifo.css\"></head><body>"
                         "<img src=\"/dev/zero\"><img src=\"fifo.gif\"><img src=\"" +
                         fifo.path() + "\"><img src=\"dot.png\"><p>after</p></body></html>";
    ASSERT_TRUE(m_view.loadFile(fixtures::writeFile(dir(), "hostile.htm", html.toUtf8())));
    EXPECT_TRUE(text().contains("after"));
    // The page still loads past every such reference, and the helper reports that no reader ever
    // blocked on the FIFO.
    EXPECT_FALSE(fifo.readerWasBlocked());

    QTextBrowser* browser = m_view.browser();
    const auto pictureSize = [browser](const QString& name) {
        return browser->loadResource(QTextDocument::ImageResource, QUrl(name))
            .value<QImage>()
            .size();
    };
    EXPECT_EQ(pictureSize("dot.png"), QSize(4, 4));
    // /dev/zero, the FIFO by relative name and the FIFO by absolute path each get a 16x16
    // placeholder instead of being read.
    for (const QString& name : {QString("/dev/zero"), QString("fifo.gif"), fifo.path()})
        EXPECT_EQ(pictureSize(name), QSize(16, 16)) << "a placeholder for " << name.toStdString();
    const QVariant sheet =
        browser->loadResource(QTextDocument::StyleSheetResource, QUrl("fifo.css"));
    EXPECT_TRUE(sheet.isValid()) << "an answer, so that the document does not read it itself";
    EXPECT_TRUE(sheet.toByteArray().isEmpty());

    EXPECT_FALSE(m_view.loadFile(fifo.path())) << "nor is a FIFO a page";
    EXPECT_FALSE(fifo.readerWasBlocked());
}

TEST_F(HtmlViewTest, FontsAndWhiteBackground) {
    m_view.loadFile(page("fonts.htm", "<p>serif</p><pre>mono</pre>"));
    QTextDocument* document = m_view.browser()->document();
    // The document's default font is the serif family, a pre block names the monospace family
    // first, and the base colour is white.
    EXPECT_EQ(document->defaultFont().family(), HtmlView::serifFamily());
    QTextBlock block = document->begin();
    while (block.isValid() && !block.text().contains("mono"))
        block = block.next();
    ASSERT_TRUE(block.isValid());
    const QStringList families =
        block.begin().fragment().charFormat().fontFamilies().toStringList();
    ASSERT_FALSE(families.isEmpty());
    EXPECT_EQ(families.first(), HtmlView::monospaceFamily());
    EXPECT_EQ(m_view.browser()->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(HtmlViewTest, SplitsAFramesetIntoViews) {
    page("left.htm", "Left page");
    // A space in a frame's file name must still resolve.
    fixtures::writeFile(dir(), "right page.htm", "<p>Right page</p>");
    // cols 25%,* on the 400-wide view gives 100 and 300 pixels; each frame takes the full 300
    // height, a frame's name becomes its objectName, and the view's own browser is hidden.
    m_view.loadFile(
        fixtures::writeFile(dir(), "frames.htm",
                            "<html><frameset cols=\"25%,*\"><frame src=\"left.htm\" name=\"menu\">"
                            "<frame src=\"right page.htm\"></frameset></html>"));
    const QList<HtmlView*> frames = m_view.frames();
    ASSERT_EQ(frames.size(), 2);
    EXPECT_FALSE(m_view.browser()->isVisible());
    EXPECT_TRUE(frames[0]->browser()->toPlainText().contains("Left page"));
    EXPECT_TRUE(frames[1]->browser()->toPlainText().contains("Right page"));
    EXPECT_EQ(frames[0]->objectName(), "menu");
    EXPECT_TRUE(frames[0]->isVisible());
    EXPECT_EQ(frames[0]->width(), 100);
    EXPECT_EQ(frames[1]->width(), 300);
    EXPECT_EQ(frames[0]->height(), 300);

    // Leaving the frameset shows a plain page again.
    m_view.loadFile(page("plain.htm", "Plain"));
    EXPECT_TRUE(m_view.frames().isEmpty());
    EXPECT_TRUE(m_view.browser()->isVisible());
}

TEST_F(HtmlViewTest, FramesetThatFramesItselfStops) {
    m_view.loadFile(fixtures::writeFile(
        dir(), "self.htm",
        "<frameset rows=\"*,*\"><frame src=\"self.htm\"><frame src=\"self.htm\">"));
    // Follows the first frame downwards; the nesting must stop between one and nine levels deep.
    int depth = 0;
    HtmlView* view = &m_view;
    while (!view->frames().isEmpty()) {
        view = view->frames().first();
        ++depth;
    }
    EXPECT_GT(depth, 0);
    EXPECT_LT(depth, 10);
}

TEST_F(HtmlViewTest, ContextMenuCaptionsAndHistory) {
    m_view.loadFile(page("a.htm", "A"));
    m_view.loadFile(page("b.htm", "B"));
    // The menu is built afresh each time, so its states follow the history at that moment: after
    // a.htm then b.htm, Forward is off and Back is on.
    auto menu = m_view.createContextMenu();
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), tx(1004));
    EXPECT_EQ(actions[0]->text(), "&Forward");
    EXPECT_EQ(actions[1]->text(), "&Back");
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_EQ(actions[3]->text(), "&Print");
    EXPECT_FALSE(actions[0]->isEnabled());
    ASSERT_TRUE(actions[1]->isEnabled());
    actions[1]->trigger();
    EXPECT_TRUE(text().contains("A"));
    // After going back, a new menu shows Forward on and Back off.
    auto after = m_view.createContextMenu();
    EXPECT_TRUE(after->actions()[0]->isEnabled());
    EXPECT_FALSE(after->actions()[1]->isEnabled());
}

TEST_F(HtmlViewTest, PrintGoesThroughThePrintDialog) {
    m_view.loadFile(page("print.htm", "<h1>Printed</h1>"));
    const QString pdf = dir().filePath("out.pdf");
    // Each step answers the next modal dialog in order: the first cancels, the second prints to a
    // PDF file.
    ModalScript script;
    bool wasPrintDialog = false;
    script.then([&](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        wasPrintDialog = print != nullptr;
        return modal::Cancel;
    });
    script.then([&](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        EXPECT_EQ(print->maxPage(), 9999);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        return modal::Ok;
    });
    auto menu = m_view.createContextMenu();
    // The Print action opens the dialog; cancelling it writes no file.
    menu->actions()[3]->trigger();
    EXPECT_TRUE(wasPrintDialog);
    EXPECT_FALSE(QFile::exists(pdf));
    m_view.print();
    // Both steps were used, so print() opened one more dialog, and that dialog's printer wrote a
    // non-empty PDF.
    EXPECT_EQ(script.pending(), 0);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

} // namespace
