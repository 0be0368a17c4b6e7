// The wizards' output with the shipped libraries, run in the web engine: a page gets one
// wizard's pieces, setTimeout and clearTimeout are replaced by a clock the test moves on, and
// after the load and a few ticks the effect shows; after unloading no timer is left and no
// script failed.

#include "scripting/ScriptText.h"
#include "scripting/WizardOutput.h"
#include "tests/scripting/PageInMemory.h"

#include <gtest/gtest.h>

#ifdef QM_HAVE_WEBENGINE

#ifdef __SANITIZE_ADDRESS__
// The web engine's library frees some of its own objects through a base of another size.
extern "C" const char* __asan_default_options() {
    // Read by the address sanitizer at start-up. This turns off reports of size mismatches between
    // new and delete.
    return "new_delete_type_mismatch=0";
}
// ... and keeps some of them, and of the font library it loads, for the whole run.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\n";
}
#endif

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

using namespace scripting;

namespace {

// First in the header, before any library: the manual clock and the record of script errors.
const char* const kClock = R"(<SCRIPT>
var clockTimers = {};
var clockNext = 1;
var scriptErrors = [];
window.onerror = function (message) { scriptErrors.push(String(message)); };
window.setTimeout = function (f, delay) { clockTimers[clockNext] = f; return clockNext++; };
window.clearTimeout = function (id) { delete clockTimers[id]; };
function clockTick() {
    Object.keys(clockTimers).forEach(function (id) {
        var f = clockTimers[id];
        delete clockTimers[id];
        try { f(); } catch (e) { scriptErrors.push(String(e)); }
    });
}
function clockTicks(n) { for (var i = 0; i < n; i++) clockTick(); }
function pendingTimers() { return Object.keys(clockTimers).length; }
</SCRIPT>
)";

// The path is relative, so the test must run from a directory containing EScripts/jscript. An
// unreadable file returns nullopt, which makes ReadLibraries report its name.
std::optional<std::string> shippedLibrary(const std::string& name) {
    QFile file("EScripts/jscript/" + QString::fromStdString(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

// The page with the wizard's output written at the end of its BODY.
std::string pageWith(const WizardInput& input) {
    std::string missing;
    const auto libraries = ReadLibraries(input, shippedLibrary, missing);
    // This is EXPECT rather than ASSERT because the function returns a value. On failure, the page
    // is still returned without the wizard's pieces, and the missing name is printed.
    EXPECT_TRUE(libraries) << missing;
    // The clock script comes first in the header, and libraries are added before </HEAD>. So
    // setTimeout and clearTimeout are replaced before any library code runs.
    const std::string start =
        std::string("<HTML>\r\n<HEAD>\r\n") + kClock + "</HEAD>\r\n<BODY>\r\n";
    // The caret sits just after "<BODY>\r\n", so the pieces go inside the body while the BODY tag
    // itself still receives the handlers.
    PageInMemory page(start + "\r\n</BODY>\r\n</HTML>\r\n", static_cast<int>(start.size()));
    if (libraries)
        WriteWizard(page, input, *libraries);
    return page.text();
}

class ScriptsInBrowser : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The browser process refuses to start as root with its sandbox on.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }

    // Empty picture files are created in the temporary directory. The base URL ends with "/" so
    // relative image names resolve there.
    void load(const WizardInput& input) {
        ASSERT_TRUE(m_dir.isValid());
        for (const char* picture : {"a.gif", "b.gif", "out.gif", "over.gif"}) {
            QFile file(m_dir.filePath(picture));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        bool finished = false;
        // The connection is made before setHtml so a fast load is not missed. It is undone
        // afterwards because the lambda refers to a local that goes away.
        const QMetaObject::Connection connection = QObject::connect(
            &m_page, &QWebEnginePage::loadFinished, [&finished] { finished = true; });
        m_page.setHtml(QString::fromStdString(pageWith(input)),
                       QUrl::fromLocalFile(m_dir.path() + "/"));
        const bool loaded = QTest::qWaitFor([&finished] { return finished; }, 60000);
        QObject::disconnect(connection);
        ASSERT_TRUE(loaded);
    }

    // runJavaScript answers asynchronously, so this waits up to 20 s for the callback. If it times
    // out, the result stays an empty QVariant.
    QVariant js(const QString& script) {
        bool done = false;
        QVariant result;
        m_page.runJavaScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&done] { return done; }, 20000)) << script.toStdString();
        return result;
    }

    // Unloads the page: every timer is stopped and no script failed on the way.
    void expectCleanEnd() {
        // onunload is called directly, because the page is never really left. The wizard's handler
        // must clear every timer it started.
        js("if (window.onunload) window.onunload();");
        EXPECT_EQ(js("pendingTimers()").toInt(), 0);
        EXPECT_EQ(js("scriptErrors.join(' | ')").toString(), "");
    }

    QTemporaryDir m_dir;
    // The profile is declared before the page, so members are destroyed in reverse and the page
    // goes first.
    QWebEngineProfile m_profile;
    QWebEnginePage m_page{&m_profile};
};

} // namespace

TEST_F(ScriptsInBrowser, BannerMoves) {
    WizardInput input;
    // Only the text is set. In the browser, the double quotes show up as single quotes, while the
    // backslash and the end tag appear as typed.
    input.banner.text = "It's \"moving\" \\ </SCRIPT>";
    load(input);
    const QString first = js("document.formBan1.Fbanniere1.value").toString();
    js("clockTicks(3)");
    const QString later = js("document.formBan1.Fbanniere1.value").toString();
    EXPECT_TRUE(first.contains("It's 'moving' \\ </SCRIPT>")) << first.toStdString();
    // Three clock ticks must change the field, which shows the banner's timer chain runs.
    EXPECT_NE(first, later);
    expectCleanEnd();
}

TEST_F(ScriptsInBrowser, ClockAndDateShowTheirStyle) {
    struct Case {
        bool date;
        int style;
        const char* styleText;
        const char* field;
        const char* pattern;
    } cases[] = {
        {false, 0, "HH:MM:SS", "document.Temps1.heure", "^\\d\\d:\\d\\d:\\d\\d$"},
        {false, 3, "HH time MM", "document.Temps1.heure", "^\\d\\d heure \\d\\d$"},
        {true, 0, "DD month YYYY", "document.Temps2.date", "^\\d\\d \\S+ \\d{4}$"},
        {true, 2, "YY/MM/DD", "document.Temps2.date", "^\\d\\d\\/\\d\\d\\/\\d\\d$"},
    };
    for (const Case& c : cases) {
        WizardInput input;
        input.wizard = Wizard::TimeDate;
        input.timeDate = {c.date, c.style, c.styleText};
        // The same page object is reloaded for each case, and each load is checked for a clean
        // end.
        load(input);
        js("clockTicks(2)");
        // The pattern is inserted into a JavaScript regular expression literal and tested against
        // the field's value.
        EXPECT_TRUE(js(QString("/%1/.test(%2.value)").arg(c.pattern, c.field)).toBool())
            << c.styleText << ": " << js(QString(c.field) + ".value").toString().toStdString();
        expectCleanEnd();
    }
}

TEST_F(ScriptsInBrowser, NewsBoxFills) {
    WizardInput input;
    input.wizard = Wizard::NewsBox;
    input.newsBox.messages = "First news\r\nSecond";
    load(input);
    js("clockTicks(5)");
    EXPECT_EQ(js("document.formnouv.multi1.value").toString(), "First");
    expectCleanEnd();
}

TEST_F(ScriptsInBrowser, RotatingImagesChangePubImg) {
    WizardInput input;
    input.wizard = Wizard::RotatingImages;
    input.rotatingImages.items = {{"a.gif", "a.htm"}, {"b.gif", "b.htm"}};
    load(input);
    EXPECT_TRUE(js("document.images['pubImg'].src").toString().endsWith("/a.gif"));
    js("clockTick()");
    EXPECT_TRUE(js("document.images['pubImg'].src").toString().endsWith("/b.gif"));
    expectCleanEnd();
}

TEST_F(ScriptsInBrowser, ScreenFlashFadesToTheEndColour) {
    WizardInput input;
    input.wizard = Wizard::ScreenFlash;
    // The end colour's digits are read as listed in the note, so the fade must end at rgb(255,
    // 102, 51).
    input.screenFlash = {0x000000, 0x3366FF, 4}; // red FF, green 66, blue 33
    load(input);
    // Ten ticks are enough for the fade to run to its end colour.
    js("clockTicks(10)");
    EXPECT_EQ(js("document.body.style.backgroundColor").toString(), "rgb(255, 102, 51)");
    expectCleanEnd();
}

TEST_F(ScriptsInBrowser, GradationWritesEveryCharacter) {
    WizardInput input;
    input.wizard = Wizard::TextGradation;
    input.gradation.text = "A<b>&c";
    load(input);
    // Each of the six characters gets its own font element. The text content still holds "<", ">"
    // and "&" as characters, so they were not parsed as markup.
    EXPECT_EQ(js("document.body.querySelectorAll('font').length").toInt(), 6);
    EXPECT_TRUE(js("document.body.textContent").toString().contains("A<b>&c"));
    expectCleanEnd();
}

TEST_F(ScriptsInBrowser, PicturesSwapOnChoiceAndHover) {
    WizardInput select;
    select.wizard = Wizard::SelectImages;
    select.selectImages.items = {{"a.gif", "A"}, {"b.gif", "B"}};
    load(select);
    // Setting selectedIndex from script fires no change event, so onchange is called by hand. The
    // image is imgDepart1 because the page is freshly loaded.
    js("var list = document.querySelector('select'); list.selectedIndex = 1; list.onchange();");
    EXPECT_TRUE(js("document.images['imgDepart1'].src").toString().endsWith("/b.gif"));
    expectCleanEnd();

    WizardInput alternative;
    alternative.wizard = Wizard::AlternativeImages;
    // The target is empty, so the anchor gets no frame to aim at.
    alternative.alternativeImages = {"out.gif", "over.gif", "<A HREF=\"x.htm\">", "", 10, 10};
    load(alternative);
    js("document.querySelector('a').onmouseover();");
    EXPECT_TRUE(js("document.images['img1'].src").toString().endsWith("/over.gif"));
    js("document.querySelector('a').onmouseout();");
    EXPECT_TRUE(js("document.images['img1'].src").toString().endsWith("/out.gif"));
    expectCleanEnd();
}

TEST_F(ScriptsInBrowser, ExplanationWindowOpensOnHover) {
    WizardInput input;
    input.wizard = Wizard::ExplanationWindow;
    input.explanation.link = "x.htm";
    input.explanation.message = "Look \"here\"";
    input.explanation.linkText = "Link";
    load(input);
    js("document.querySelector('a').onmouseover();");
    // The message's double quotes appear as single quotes in the note window.
    EXPECT_EQ(js("document.getElementById('fenetreNote').textContent").toString(), "Look 'here'");
    js("document.querySelector('a').onclick();");
    EXPECT_EQ(js("document.getElementById('fenetreNote').style.display").toString(), "none");
    expectCleanEnd();
}

#else

TEST(ScriptsInBrowser, NeedTheWebEngine) {
    // Without the web engine, the test is reported as skipped rather than passed.
    GTEST_SKIP() << "built without Qt WebEngine: the wizards' scripts are not run";
}

#endif
