// The preview pane and the external browser, driven through the main window offscreen.

#include "app/BottomPanel.h"
#include "app/PreviewBar.h"
#include "app/PreviewController.h"
#include "app/TabStrip.h"
#include "app/main.h"
#include "editor/Childwin.h"
#include "platform/AppPaths.h"
#include "platform/Texts.h"
#include "preview/HtmlView.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// An embedded browser that records what it is asked to show.
class FakeBrowser : public EmbeddedBrowser {
public:
    // The widget is created hidden under the given parent; the tests later check whether it became
    // visible in the preview area.
    explicit FakeBrowser(QWidget* parent) : m_widget(new QWidget(parent)) { m_widget->hide(); }
    QWidget* widget() const override { return m_widget; }
    // Each navigation is recorded, so a test can check the URL of the preview file it was given.
    void navigate(const QUrl& url) override { urls.append(url); }
    void stop() override {}
    bool busy() const override { return false; }
    // Set by clear(), so a test can see whether the browser was cleared.
    void clear() override { cleared = true; }

    QList<QUrl> urls;
    bool cleared = false;

private:
    QWidget* m_widget;
};

// One request to start an external program, as the fixture's startProcess receives it.
struct Launch {
    QString program;
    QStringList arguments;
};

class PreviewTest : public WindowTest {
protected:
    // The window is sized to give the panes room. startProcess is replaced so no browser ever
    // runs; each request is recorded and answered with m_startSucceeds.
    void prepare(TMainForm& window) override {
        window.resize(1000, 700);
        window.preview().startProcess = [this](const QString& program,
                                               const QStringList& arguments) {
            m_launches.push_back({program, arguments});
            return m_startSucceeds;
        };
    }

    // Opens the bytes under name in the test folder and returns the document that became active.
    TMDIChild* open(const QString& name, const QByteArray& bytes = "<P>page</P>\r\n") {
        WindowTest::open(bytes, name);
        return m_window->ActiveDocument();
    }

    // A program file the external browser can be pointed at; nothing ever runs it.
    QString fakeBrowser(const QString& name) {
        // Adding the owner's execute bit lets the file pass as a runnable browser; the script is
        // never started, because startProcess is replaced.
        const QString path = write(name, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
        return path;
    }

    // Browser number 1 selects browserPath as the one to start.
    void chooseBrowser(const QString& path) {
        m_window->settings().browserPath = path;
        m_window->settings().browserNumber = 1;
    }

    PreviewController& preview() { return m_window->preview(); }
    BottomPanel& bottom() { return *m_window->parts().bottom; }
    PreviewBar& bar() { return *bottom().previewBar(); }
    HtmlView& html() { return *preview().htmlView(); }

    std::vector<Launch> m_launches;
    // Set to false to make every start request fail.
    bool m_startSucceeds = true;
};

// The pane shows a copy written beside the document as qprv0001.htm, holding the document's bytes.
TEST_F(PreviewTest, OpeningShowsTheDocumentFromAFileBesideIt) {
    TMDIChild* child = open("page.htm", "<P>first</P>");
    const QString file = m_dir.filePath("qprv0001.htm");
    EXPECT_EQ(preview().previewFile(), file);
    EXPECT_EQ(read(file), "<P>first</P>");
    EXPECT_TRUE(bar().isVisibleTo(&bottom()));
    EXPECT_TRUE(html().isVisibleTo(bottom().previewArea()));
    EXPECT_EQ(html().currentFile(), file);
    EXPECT_TRUE(html().browser()->toPlainText().contains("first"));

    // Typing does not refresh; Refresh shows the unsaved text.
    child->memo()->SetSelStart(0);
    // The text is inserted at offset 0, so after Refresh the copy reads the new heading and then
    // the old paragraph.
    child->memo()->ReplaceSelection("<H1>new</H1>");
    EXPECT_FALSE(html().browser()->toPlainText().contains("new"));
    bar().refreshButton()->click();
    EXPECT_EQ(read(file), "<H1>new</H1><P>first</P>");
    EXPECT_TRUE(html().browser()->toPlainText().contains("new"));
    EXPECT_TRUE(bar().refreshButton()->isEnabled()) << "re-enabled after the refresh";
    EXPECT_TRUE(m_window->action(cmd::StartInternalBrowser)->isEnabled());
}

TEST_F(PreviewTest, SwitchingAndClosingTabsShowTheActiveDocument) {
    // The two documents are in different folders, so each has its own preview file beside it.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("sub"));
    open("a.htm", "<P>alpha</P>");
    open("sub/b.htm", "<P>beta</P>");
    const QString fileA = m_dir.filePath("qprv0001.htm");
    const QString fileB = m_dir.filePath("sub/qprv0001.htm");
    EXPECT_EQ(preview().previewFile(), fileB);
    // Only one pane file exists at a time: showing b.htm's copy removes a.htm's copy.
    EXPECT_FALSE(QFileInfo::exists(fileA)) << "the former preview file is replaced";

    // Selecting the first tab rewrites a.htm's copy and removes b.htm's copy.
    m_window->parts().tabStrip->setCurrentIndex(0);
    EXPECT_EQ(preview().previewFile(), fileA);
    EXPECT_TRUE(html().browser()->toPlainText().contains("alpha"));
    EXPECT_FALSE(QFileInfo::exists(fileB));

    m_window->runCommand(cmd::Close); // close a.htm: b.htm is shown again
    EXPECT_EQ(preview().previewFile(), fileB);
    EXPECT_TRUE(html().browser()->toPlainText().contains("beta"));

    m_window->runCommand(cmd::Close); // the last one: the pane is cleared and hidden
    EXPECT_TRUE(html().currentFile().isEmpty());
    EXPECT_FALSE(bottom().isVisibleTo(m_window.get()));
}

// The first dialog of New is accepted. The new document has no folder, so its copy goes to the
// cache folder.
TEST_F(PreviewTest, ANeverSavedDocumentPreviewsFromTheCacheFolder) {
    ModalScript dialogs;
    dialogs.then([](QDialog&) { return modal::Ok; });
    m_window->runCommand(cmd::New);
    ASSERT_NE(m_window->ActiveDocument(), nullptr);
    const QString cached = apppaths::cacheFolder() + "qprv0001.htm";
    EXPECT_EQ(preview().previewFile(), cached);
    EXPECT_TRUE(read(cached).contains("<HTML>")) << "the new page's own text";
}

TEST_F(PreviewTest, TemporaryFilesGoBesideTheDocumentButNeverOverIt) {
    const QString cache = apppaths::cacheFolder();
    struct Case {
        const char* document;
        const char* file;
        QString expected;
    } cases[] = {
        {"/web/site/index.htm", "qprv0001.htm", "/web/site/qprv0001.htm"},
        {"/web/site/index.htm", "qprv0000.htm", "/web/site/qprv0000.htm"},
        {"NoName.html", "qprv0001.htm", cache + "qprv0001.htm"},
        {"/web/qprv0001.htm", "qprv0001.htm", cache + "qprv0001.htm"},
        {"/web/qprv0001.htm", "qprv0000.htm", "/web/qprv0000.htm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreviewController::temporaryPath(c.document, c.file), c.expected)
            << c.document << " " << c.file;
}

// With the saved check off, the external browser gets qprv0000.htm beside the page while the pane
// uses qprv0001.htm. Closing the window removes both files and leaves the page.
TEST_F(PreviewTest, ClosingTheWindowDeletesBothPreviewFiles) {
    open("page.htm");
    chooseBrowser(fakeBrowser("browser"));
    m_window->settings().checkSaved = false;
    m_window->runCommand(cmd::StartExternalBrowser);
    const QString paneFile = m_dir.filePath("qprv0001.htm");
    const QString browserFile = m_dir.filePath("qprv0000.htm");
    ASSERT_TRUE(QFileInfo::exists(paneFile));
    ASSERT_TRUE(QFileInfo::exists(browserFile));
    EXPECT_TRUE(m_window->close());
    EXPECT_FALSE(QFileInfo::exists(paneFile));
    EXPECT_FALSE(QFileInfo::exists(browserFile));
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath("page.htm")));
}

// A symbolic link under the preview name would make a write land in the file it points to. The
// program leaves the link and its target alone and previews from the cache folder instead.
TEST_F(PreviewTest, APlantedLinkUnderThePreviewNameIsNeverWrittenThrough) {
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath("victim.htm");
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the victim's own text");
    }
    const QString planted = m_dir.filePath("qprv0001.htm");
    ASSERT_TRUE(QFile::link(victim, planted));
    open("page.htm", "<P>the page</P>");
    EXPECT_EQ(read(victim), "the victim's own text");
    EXPECT_TRUE(QFileInfo(planted).isSymLink());
    // The page is still shown, from the user's own folder.
    EXPECT_EQ(preview().previewFile(), apppaths::cacheFolder() + "qprv0001.htm");
    EXPECT_TRUE(html().browser()->toPlainText().contains("the page"));
    EXPECT_TRUE(m_window->close());
    EXPECT_TRUE(QFileInfo(planted).isSymLink()) << "not the program's to remove";
    // The cache copy the program made itself is removed on close.
    EXPECT_FALSE(QFileInfo::exists(apppaths::cacheFolder() + "qprv0001.htm"));
}

// An ordinary file under the preview name is not overwritten either; the cache folder is used
// instead.
TEST_F(PreviewTest, AFileOfTheUserUnderThePreviewNameIsKept) {
    write("qprv0001.htm", "<P>the user's own</P>");
    open("page.htm", "<P>the page</P>");
    EXPECT_EQ(read(m_dir.filePath("qprv0001.htm")), "<P>the user's own</P>");
    EXPECT_EQ(preview().previewFile(), apppaths::cacheFolder() + "qprv0001.htm");
    EXPECT_TRUE(html().browser()->toPlainText().contains("the page"));
}

// The page is readable and writable by its owner only, and its copy gets no group or other
// permissions either.
TEST_F(PreviewTest, ThePreviewOfAPrivatePageIsPrivate) {
    const QString page = write("private.htm", "<P>mine</P>");
    ASSERT_TRUE(QFile::setPermissions(page, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    m_window->docs().OpenDocumentFile(page);
    ASSERT_EQ(preview().previewFile(), m_dir.filePath("qprv0001.htm"));
    EXPECT_EQ(QFile::permissions(preview().previewFile()),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser);
}

// The document is edited and No is answered on close, yet the file keeps its saved text: neither
// the preview nor the close writes over a document under the preview name.
TEST_F(PreviewTest, AClosedDocumentNamedLikeThePreviewFileSurvives) {
    open("qprv0001.htm", "<P>mine</P>");
    TMDIChild* child = m_window->ActiveDocument();
    child->memo()->SetSelStart(0);
    child->memo()->ReplaceSelection("x");
    MessageScript messages;
    messages.answer(msg::Answer::No); // do not save the change
    EXPECT_TRUE(m_window->close());
    EXPECT_EQ(read(m_dir.filePath("qprv0001.htm")), "<P>mine</P>");
}

// F4 toggles the pane. Switching it off clears it and hides the bar and page area, but keeps the
// bottom panel for the status bar.
TEST_F(PreviewTest, F4SwitchesThePreviewOffAndOn) {
    open("page.htm");
    QAction* item = m_window->action(cmd::ShowInternalBrowser);
    ASSERT_TRUE(item->isChecked());
    ASSERT_EQ(item->shortcut(), QKeySequence(Qt::Key_F4));
    // The window shortcut is only delivered to the active window.
    QApplication::setActiveWindow(m_window.get());
    QTest::keyClick(m_window.get(), Qt::Key_F4);
    EXPECT_FALSE(m_window->settings().internalViewer);
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(bar().isVisibleTo(&bottom()));
    EXPECT_FALSE(bottom().previewArea()->isVisibleTo(&bottom()));
    EXPECT_TRUE(html().currentFile().isEmpty()) << "the pane is cleared";
    EXPECT_TRUE(bottom().isVisibleTo(m_window.get())) << "the status bar stays";

    QTest::keyClick(m_window.get(), Qt::Key_F4);
    EXPECT_TRUE(m_window->settings().internalViewer);
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(bar().isVisibleTo(&bottom()));
    EXPECT_EQ(html().currentFile(), m_dir.filePath("qprv0001.htm"));

    // The bar's close button switches it off like the menu item; without the status bar the
    // whole bottom area goes.
    m_window->runCommand(cmd::ShowStatusBar);
    bar().closeButton()->click();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(bottom().isVisibleTo(m_window.get()));

    // F10 on a hidden preview shows it.
    QTest::keyClick(m_window.get(), Qt::Key_F10);
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(bottom().isVisibleTo(m_window.get()));
    // The restored height is the stored height less the hidden status bar's height, so the page
    // area keeps its size.
    EXPECT_EQ(bottom().height(),
              m_window->settings().heightIntViewer - bottom().statusBar()->sizeHint().height())
        << "without the status bar the page keeps its height";
}

TEST_F(PreviewTest, RefreshKeepsTheScrollPositionOnlyWhenAskedByRefresh) {
    // 300 lines make the page tall enough to scroll past 200.
    QByteArray page;
    for (int i = 0; i < 300; ++i)
        page += "<P>line " + QByteArray::number(i) + "</P>\r\n";
    open("long.htm", page);
    QScrollBar* scroll = html().browser()->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 200);
    html().setScrollPosition(200);
    ASSERT_EQ(html().scrollPosition(), 200);

    bar().refreshButton()->click();
    EXPECT_EQ(html().scrollPosition(), 200) << "refresh button";
    m_window->runCommand(cmd::StartInternalBrowser);
    EXPECT_EQ(html().scrollPosition(), 200) << "Start Internal Browser";

    // Only a change of resolution returns the page to the top.
    preview().setResolution(1);
    EXPECT_EQ(html().scrollPosition(), 0) << "a new resolution starts at the top";
}

TEST_F(PreviewTest, ResolutionSetsTheWidthAndCentresThePage) {
    // Normal state and a width of 1100 give a pane wider than 800, so the first two sizes can be
    // centred.
    m_window->showNormal();
    m_window->resize(1100, 700);
    open("page.htm");
    const int panel = bottom().previewArea()->width();
    ASSERT_GT(panel, 800);
    struct Case {
        int resolution;
        int width;
        const char* label;
    } cases[] = {{0, 640, " 640x480"}, {1, 800, " 800x600"}, {3, panel, " Maximum"}};
    for (const Case& c : cases) {
        bar().resolutionItem(c.resolution)->trigger();
        EXPECT_EQ(m_window->settings().resolution, c.resolution);
        EXPECT_EQ(bar().resolutionLabel()->text(), c.label);
        EXPECT_TRUE(bar().resolutionItem(c.resolution)->isChecked());
        EXPECT_EQ(html().width(), c.width) << c.label;
        EXPECT_EQ(html().x(), (panel - c.width) / 2) << c.label;
        EXPECT_EQ(html().height(), bottom().previewArea()->height());
    }

    // A narrow window: 1024 takes what there is.
    bar().resolutionItem(2)->trigger();
    m_window->showNormal();
    // 700 pixels is narrower than 1024, so the page takes the whole area from x 0.
    m_window->resize(700, 600);
    QApplication::processEvents();
    EXPECT_EQ(html().width(), bottom().previewArea()->width());
    EXPECT_EQ(html().x(), 0);
}

TEST_F(PreviewTest, TheStoredResolutionIsShownAtStart) {
    m_window->settings().resolution = 1;
    // Closing stores the settings, so a value meant for the next window must be written into
    // settings.ini after the close.
    m_window->close();
    QSettings(m_dir.filePath("settings.ini"), QSettings::IniFormat)
        .setValue("Navigator/Resolution", "1");
    m_window = makeWindow();
    EXPECT_EQ(bar().resolutionLabel()->text(), " 800x600");
    EXPECT_TRUE(bar().resolutionItem(1)->isChecked());

    // This first write of 9 is overwritten when the window closes; only the write after the close
    // is read.
    QSettings(m_dir.filePath("settings.ini"), QSettings::IniFormat)
        .setValue("Navigator/Resolution", "9");
    m_window->close();
    QSettings(m_dir.filePath("settings.ini"), QSettings::IniFormat)
        .setValue("Navigator/Resolution", "9");
    m_window = makeWindow();
    EXPECT_EQ(m_window->settings().resolution, 3) << "out of range means the whole width";
    EXPECT_EQ(bar().resolutionLabel()->text(), " Maximum");
}

TEST_F(PreviewTest, DraggingStopsAtTheLimits) {
    open("page.htm");
    const int windowHeight = m_window->height();
    const preview::PaneLimits limits = preview().limits();
    // The lowest height still shows the bar and the status bar.
    EXPECT_EQ(limits.lower, PreviewBar::Height + bottom().statusBar()->sizeHint().height());
    ASSERT_GT(limits.upper, bottom().height());

    // The argument is a drag offset: a negative value raises the pane, a positive one lowers it,
    // and the result is clamped to the limits.
    preview().clampHeight(-100000); // far above the window
    EXPECT_EQ(bottom().height(), limits.upper);
    EXPECT_EQ(m_window->height(), windowHeight) << "the window never grows";
    EXPECT_GE(m_window->ActiveDocument()->height(), 0);

    preview().clampHeight(100000); // far below the bar
    EXPECT_EQ(bottom().height(), limits.lower);

    preview().clampHeight(-50);
    // From the lower limit, a 50-pixel drag upward gives lower + 50.
    EXPECT_EQ(bottom().height(), limits.lower + 50);
}

TEST_F(PreviewTest, MinimiseMaximiseAndRestore) {
    open("page.htm");
    const int start = bottom().height();
    // Maximise goes to the upper limit; a second click restores the height the pane had before.
    bar().maxButton()->click();
    EXPECT_TRUE(preview().maximised());
    EXPECT_EQ(bottom().height(), preview().limits().upper);
    bar().maxButton()->click();
    EXPECT_FALSE(preview().maximised());
    EXPECT_EQ(bottom().height(), start);

    bar().maxButton()->click();
    // Any drag ends the maximised state.
    preview().clampHeight(40); // dragging a maximised pane
    EXPECT_FALSE(preview().maximised());

    // Minimising leaves only the bar and the status bar: the page area has height 0.
    bar().minButton()->click();
    EXPECT_EQ(bottom().height(), preview().limits().lower);
    EXPECT_EQ(bottom().previewArea()->height(), 0);
    m_window->toolButton(button::StartInternalBrowser)
        ->click(); // the tool bar button brings the page back
    EXPECT_EQ(bottom().height(), m_window->settings().heightIntViewer);
}

// An item is enabled when the screen is at least as wide as its size; Maximum is enabled on each
// screen width tried here.
TEST_F(PreviewTest, TheResolutionMenuFollowsTheScreenWidth) {
    struct Case {
        int screen;
        bool enabled[4];
    } cases[] = {{640, {true, false, false, true}},
                 {800, {true, true, false, true}},
                 {1280, {true, true, true, true}}};
    for (const Case& c : cases) {
        bar().enableResolutions(c.screen);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(bar().resolutionItem(i)->isEnabled(), c.enabled[i])
                << c.screen << " item " << i;
    }
}

// typeViewer false prefers the embedded browser. The factory hands it in and records it, and the
// browser is sent the preview file's URL once.
TEST_F(PreviewTest, TheEmbeddedBrowserIsUsedWhenPreferredAndPresent) {
    FakeBrowser* fake = nullptr;
    preview().browserFactory = [&fake](QWidget* parent) {
        auto browser = std::make_unique<FakeBrowser>(parent);
        fake = browser.get();
        return browser;
    };
    m_window->settings().typeViewer = false;
    open("page.htm");
    ASSERT_NE(fake, nullptr);
    EXPECT_TRUE(fake->widget()->isVisibleTo(bottom().previewArea()));
    EXPECT_FALSE(html().isVisibleTo(bottom().previewArea()));
    ASSERT_EQ(fake->urls.size(), 1);
    EXPECT_EQ(fake->urls[0], QUrl::fromLocalFile(m_dir.filePath("qprv0001.htm")));

    // The browser breaks down: the program's own renderer takes over, the preview goes off.
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    // onFailure is called directly, as the browser would call it on breaking down.
    fake->onFailure();
    // Events are processed so that any handling the failure queued has run before the checks.
    QApplication::processEvents();
    EXPECT_EQ(messages.texts(), QStringList{tx(116)});
    EXPECT_TRUE(m_window->settings().typeViewer);
    EXPECT_EQ(preview().embeddedBrowser(), nullptr);
    EXPECT_FALSE(m_window->action(cmd::ShowInternalBrowser)->isChecked());
    // Turning the pane back on now shows the program's own renderer.
    m_window->runCommand(cmd::ShowInternalBrowser);
    EXPECT_TRUE(html().isVisibleTo(bottom().previewArea()));
}

TEST_F(PreviewTest, WithoutAnEmbeddedBrowserTheRendererIsUsed) {
    // A factory returning null means no embedded browser, so the renderer is used even though the
    // embedded browser is preferred.
    preview().browserFactory = [](QWidget*) { return std::unique_ptr<EmbeddedBrowser>(); };
    m_window->settings().typeViewer = false;
    open("page.htm");
    EXPECT_TRUE(html().isVisibleTo(bottom().previewArea()));
    EXPECT_EQ(html().currentFile(), m_dir.filePath("qprv0001.htm"));
}

TEST_F(PreviewTest, TheImagesSettingReachesTheRenderer) {
    m_window->settings().viewImages = false;
    open("page.htm");
    EXPECT_FALSE(html().imagesShown());
    // The images setting is read when the page is shown, so Refresh brings the images in.
    m_window->settings().viewImages = true;
    bar().refreshButton()->click();
    EXPECT_TRUE(html().imagesShown());
}

// ---------------------------------------------------------------------------------------------
// External browser

TEST_F(PreviewTest, TheExternalBrowserGetsTheSavedDocument) {
    // An unmodified, saved document is passed to the browser by its own path, not as a copy.
    const QString browser = fakeBrowser("firefox");
    open("page.htm");
    chooseBrowser(browser);
    m_window->runCommand(cmd::StartExternalBrowser);
    ASSERT_EQ(m_launches.size(), 1u);
    EXPECT_EQ(m_launches[0].program, browser);
    EXPECT_EQ(m_launches[0].arguments, QStringList{m_dir.filePath("page.htm")});

    // The second browser, when it is the one chosen.
    const QString second = fakeBrowser("chromium");
    m_window->settings().browserPath2 = second;
    // This command selects the second browser, so the start that follows uses browserPath2.
    m_window->runCommand(cmd::PreviewInBrowser2);
    m_window->runCommand(cmd::StartExternalBrowser);
    ASSERT_EQ(m_launches.size(), 2u);
    EXPECT_EQ(m_launches[1].program, second);
}

// With the saved check on, a modified document asks tx(87). Cancel starts nothing, No starts the
// browser on the file as saved, and Yes saves first.
TEST_F(PreviewTest, AModifiedDocumentIsSavedFirstWhenTheUserAgrees) {
    TMDIChild* child = open("page.htm", "old");
    chooseBrowser(fakeBrowser("firefox"));
    child->memo()->SetSelStart(0);
    child->memo()->ReplaceSelection("new ");

    MessageScript messages;
    messages.answer(msg::Answer::Cancel);
    m_window->runCommand(cmd::StartExternalBrowser);
    EXPECT_EQ(messages.texts(), QStringList{tx(87)});
    EXPECT_TRUE(m_launches.empty()) << "Cancel starts nothing";

    messages.answer(msg::Answer::No);
    m_window->runCommand(cmd::StartExternalBrowser);
    EXPECT_EQ(m_launches.size(), 1u);
    EXPECT_EQ(read(m_dir.filePath("page.htm")), "old");

    messages.answer(msg::Answer::Yes);
    m_window->runCommand(cmd::StartExternalBrowser);
    EXPECT_EQ(m_launches.size(), 2u);
    EXPECT_EQ(read(m_dir.filePath("page.htm")), "new old");
}

// With the check off, the unsaved text goes into qprv0000.htm beside the page and the document
// stays modified.
TEST_F(PreviewTest, WithoutTheCheckOptionTheBrowserGetsTheUnsavedText) {
    TMDIChild* child = open("page.htm", "old");
    chooseBrowser(fakeBrowser("firefox"));
    m_window->settings().checkSaved = false;
    child->memo()->SetSelStart(0);
    child->memo()->ReplaceSelection("new ");
    m_window->runCommand(cmd::StartExternalBrowser);
    const QString temp = m_dir.filePath("qprv0000.htm");
    ASSERT_EQ(m_launches.size(), 1u);
    EXPECT_EQ(m_launches[0].arguments, QStringList{temp});
    EXPECT_EQ(read(temp), "new old");
    EXPECT_EQ(read(m_dir.filePath("page.htm")), "old") << "the document is not saved";
    EXPECT_TRUE(child->memo()->Modified());
}

// A never-saved document must be saved first: cancelling Save As shows tx(14) and starts nothing.
// Without the check, its text goes to the cache folder instead.
TEST_F(PreviewTest, ANeverSavedDocumentMustBeSavedFirstWithTheCheckOption) {
    ModalScript dialogs;
    dialogs.then([](QDialog&) { return modal::Ok; });
    m_window->runCommand(cmd::New);
    chooseBrowser(fakeBrowser("firefox"));
    dialogs.then([](QDialog&) { return modal::Cancel; }); // the Save As file manager
    MessageScript messages;
    messages.answer(msg::Answer::Ok);
    m_window->runCommand(cmd::StartExternalBrowser);
    EXPECT_EQ(messages.texts(), QStringList{tx(14)});
    EXPECT_TRUE(m_launches.empty());

    m_window->settings().checkSaved = false;
    m_window->runCommand(cmd::StartExternalBrowser);
    ASSERT_EQ(m_launches.size(), 1u);
    EXPECT_EQ(m_launches[0].arguments, QStringList{apppaths::cacheFolder() + "qprv0000.htm"});
}

// When the project has a main file, that file is shown instead of the active document. A modified
// project asks tx(13), and Yes saves it once before the browser starts.
TEST_F(PreviewTest, TheProjectMainFileIsShownWhateverDocumentIsActive) {
    open("other.htm");
    chooseBrowser(fakeBrowser("firefox"));
    const QString mainFile = write("index.htm", "<P>home</P>");
    bool modified = true;
    int saves = 0;
    preview().projectMainFile = [&] { return mainFile; };
    preview().projectModified = [&] { return modified; };
    preview().saveProject = [&] {
        ++saves;
        modified = false;
    };
    MessageScript messages;
    messages.answer(msg::Answer::Cancel);
    m_window->runCommand(cmd::StartExternalBrowser);
    EXPECT_EQ(messages.texts(), QStringList{tx(13)});
    EXPECT_TRUE(m_launches.empty());

    messages.answer(msg::Answer::Yes);
    m_window->runCommand(cmd::StartExternalBrowser);
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(m_launches.size(), 1u);
    EXPECT_EQ(m_launches[0].arguments, QStringList{mainFile});
}

// Each failure opens the preferences, whose handler checks the title and cancels. No browser
// chosen gives no message, a missing or non-runnable path gives tx(91), and a failing start gives
// tx(12) as an error.
TEST_F(PreviewTest, ExternalBrowserFailuresAreReportedAndOpenThePreferences) {
    open("page.htm");
    MessageScript messages;
    ModalScript dialogs;
    const auto cancelPreferences = [&dialogs] {
        dialogs.then([](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), tx(549));
            return modal::Cancel;
        });
    };

    cancelPreferences();
    m_window->runCommand(cmd::StartExternalBrowser); // no browser chosen: no message
    EXPECT_EQ(dialogs.shownCount(), 1);
    EXPECT_TRUE(messages.texts().isEmpty());

    chooseBrowser(m_dir.filePath("missing-browser"));
    messages.answer(msg::Answer::Ok);
    cancelPreferences();
    m_window->runCommand(cmd::StartExternalBrowser);
    EXPECT_EQ(messages.texts().value(0), tx(91));

    chooseBrowser(write("not-a-program", "text")); // exists but cannot run
    messages.answer(msg::Answer::Ok);
    cancelPreferences();
    m_window->runCommand(cmd::StartExternalBrowser);
    EXPECT_EQ(messages.texts().value(1), tx(91));

    chooseBrowser(fakeBrowser("firefox"));
    m_startSucceeds = false;
    messages.answer(msg::Answer::Ok);
    cancelPreferences();
    m_window->runCommand(cmd::StartExternalBrowser);
    EXPECT_EQ(messages.texts().value(2), tx(12));
    EXPECT_EQ(messages.shown().at(2).icon, msg::Icon::Error);
    // One preferences dialog per run, four in all.
    EXPECT_EQ(dialogs.shownCount(), 4);
}

TEST_F(PreviewTest, BrowserArgumentsPrefixTheTargetOnlyForTheExplorerProgram) {
    struct Case {
        const char* browser;
        bool useExplorer;
        const char* expected;
    } cases[] = {
        {"/usr/bin/firefox", false, "/web/index.htm"},
        {"/usr/bin/firefox", true, "/web/index.htm"},
        {"/opt/ie/IEXPLORE.EXE", true, "file:/web/index.htm"},
        {"/opt/ie/iexplore.exe", false, "file:///web/index.htm"},
        {"/usr/bin/firefox", false, "/web/a b.htm"},
    };
    for (const Case& c : cases) {
        // The target is chosen per case from the expected text, so the space case gets a path with
        // a space.
        const QString target =
            QString(c.expected).contains("a b") ? "/web/a b.htm" : "/web/index.htm";
        EXPECT_EQ(PreviewController::browserArgument(c.browser, target, c.useExplorer), c.expected)
            << c.browser;
    }
}

} // namespace

// The page grows to at least 3 MiB; the renderer then shows the too-large notice instead of the
// page's text.
TEST_F(PreviewTest, APageOfSeveralMegabytesIsLeftToTheExternalBrowser) {
    QByteArray page;
    while (page.size() < 3 * 1024 * 1024)
        page += "<P>a line of a large page</P>\r\n";
    open("large.htm", page);
    EXPECT_TRUE(html().browser()->toPlainText().contains(tx("preview.tooLarge")));
    EXPECT_FALSE(html().browser()->toPlainText().contains("a line of a large page"));
}
