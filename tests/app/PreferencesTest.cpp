// The preferences dialog: its fields round trip into the settings, its refusals, the search for
// a browser program on disk, and what OK does to the open pages.

#include "app/BrowserSearch.h"
#include "app/PreviewController.h"
#include "app/TPreferenceFrm.h"
#include "dialogs/ColourButton.h"
#include "platform/Texts.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

TPreferenceFrm& preferences(QDialog& d) {
    return dynamic_cast<TPreferenceFrm&>(d);
}

// A colour change as the button's palette makes it.
void pick(ColourButton* button, Colour colour) {
    button->setColour(colour);
    emit button->colourChanged(colour);
}

class PreferencesTest : public WindowTest {
protected:
    void prepare(TMainForm& window) override {
        // No embedded browser: the preview always uses the program's own renderer.
        window.preview().browserFactory = nullptr;
    }

    ModalScript dialogs;
    MessageScript messages;
};

// A dialog on its own, for the search: listed folders go through a seam that can refuse one.
class BrowserSearchTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    void executable(const QString& relative) {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    std::unique_ptr<TPreferenceFrm> dialog(const QString& unreadable = {}) {
        TPreferenceFrm::Host host;
        host.listFolder = [this, unreadable](const QString& folder) {
            m_listed.append(folder);
            if (onList)
                onList(folder);
            if (!unreadable.isEmpty() && folder == m_dir.filePath(unreadable) + "/")
                return QStringList();
            return listFolder(folder);
        };
        host.chooseProgram = [this](const QString& start) {
            m_browseStart = start;
            return QStringLiteral("/opt/Web/firefox");
        };
        auto form = std::make_unique<TPreferenceFrm>(AppSettings{}, host);
        form->driveBox()->insertItem(0, m_dir.path());
        form->driveBox()->setCurrentIndex(0);
        return form;
    }

    // Runs as a folder is listed, as input arriving during the search would.
    std::function<void(const QString& folder)> onList;
    QTemporaryDir m_dir;
    QStringList m_listed;
    QString m_browseStart;
    MessageScript messages;
};

} // namespace

TEST_F(PreferencesTest, FieldsRoundTripIntoTheSettingsOnOkOnly) {
    AppSettings& settings = m_window->settings();
    settings.browserPath = "/usr/bin/firefox";
    settings.browserNumber = 2;
    settings.scheme.fontSize = 11;
    settings.scheme.fontName = "No Such Font Family";
    settings.backup = false;
    settings.toolBar = true;

    dialogs.then([](QDialog& d) {
        TPreferenceFrm& form = preferences(d);
        // Prepared from the settings, on the first page, with no search shown.
        EXPECT_EQ(form.pages()->currentIndex(), 0);
        EXPECT_EQ(form.pathField(1)->text(), "/usr/bin/firefox");
        EXPECT_TRUE(form.browserRadio(2)->isChecked());
        EXPECT_FALSE(form.stopButton()->isEnabled());
        EXPECT_TRUE(form.resultList()->isHidden());
        EXPECT_EQ(form.sizeBox()->currentText(), "11");
        EXPECT_EQ(form.fontBox()->currentIndex(), -1); // not installed: nothing selected
        EXPECT_EQ(form.pathField(2)->maxLength(), 256);
        form.pathField(2)->setText("/snap/bin/chromium");
        form.browserRadio(1)->setChecked(true);
        form.check(563)->setChecked(true);
        form.check(556)->setChecked(false);
        form.markupButton()->setColour(rgb(0, 128, 0));
        return modal::Cancel;
    });
    m_window->runCommand(cmd::Preferences);
    EXPECT_EQ(settings.browserNumber, 2);
    EXPECT_FALSE(settings.backup);

    dialogs.then([](QDialog& d) {
        TPreferenceFrm& form = preferences(d);
        form.pathField(2)->setText("/snap/bin/chromium");
        form.browserRadio(1)->setChecked(true);
        form.check(563)->setChecked(true);
        form.check(556)->setChecked(false);
        form.markupButton()->setColour(rgb(0, 128, 0));
        form.sizeBox()->setCurrentIndex(-1);
        return pressOk(d);
    });
    m_window->runCommand(cmd::Preferences);
    EXPECT_EQ(settings.browserPath2, "/snap/bin/chromium");
    EXPECT_EQ(settings.browserNumber, 1);
    EXPECT_TRUE(settings.backup);
    EXPECT_FALSE(settings.toolBar);
    EXPECT_FALSE(m_window->action(cmd::ShowToolBar)->isChecked());
    EXPECT_EQ(settings.scheme.markupColour, rgb(0, 128, 0));
    EXPECT_EQ(settings.scheme.fontSize, 9); // no size chosen
    EXPECT_EQ(settings.scheme.fontName, "No Such Font Family");
}

TEST_F(PreferencesTest, WithoutAnEmbeddedBrowserTheOwnViewerIsChosenEvenOnCancel) {
    m_window->settings().typeViewer = false;
    dialogs.then([](QDialog& d) {
        TPreferenceFrm& form = preferences(d);
        EXPECT_FALSE(form.viewerRadio(false)->isEnabled());
        EXPECT_TRUE(form.viewerRadio(true)->isChecked());
        EXPECT_TRUE(form.check(861)->isEnabled());
        EXPECT_EQ(form.viewerRadio(true)->text(), "Quillmark viewer");
        return modal::Cancel;
    });
    m_window->runCommand(cmd::Preferences);
    EXPECT_TRUE(m_window->settings().typeViewer);
}

TEST_F(PreferencesTest, TextTagAndCommentColoursMustDiffer) {
    const ColourScheme before = m_window->settings().scheme;
    struct Case {
        ColourButton* (TPreferenceFrm::*button)() const;
        Colour taken;
        Colour kept;
    };
    const Case cases[] = {
        {&TPreferenceFrm::markupButton, before.textColour, before.markupColour},
        {&TPreferenceFrm::commentButton, before.markupColour, before.commentColour},
        {&TPreferenceFrm::textButton, before.commentColour, before.textColour},
    };
    for (const Case& c : cases) {
        messages.answer(msg::Answer::Ok);
        dialogs.then([&c](QDialog& d) {
            TPreferenceFrm& form = preferences(d);
            pick((form.*c.button)(), c.taken);
            EXPECT_EQ((form.*c.button)()->colour(), c.kept);
            EXPECT_FALSE(form.appearanceChanged());
            return pressOk(d);
        });
        m_window->runCommand(cmd::Preferences);
    }
    EXPECT_EQ(messages.texts(), QStringList(3, tx(104)));
    EXPECT_EQ(m_window->settings().scheme.markupColour, before.markupColour);

    // A distinct colour is taken and marks the appearance as changed.
    dialogs.then([](QDialog& d) {
        TPreferenceFrm& form = preferences(d);
        pick(form.markupButton(), rgb(0, 128, 0));
        EXPECT_TRUE(form.appearanceChanged());
        return pressOk(d);
    });
    m_window->runCommand(cmd::Preferences);
    EXPECT_EQ(m_window->settings().scheme.markupColour, rgb(0, 128, 0));
}

TEST_F(PreferencesTest, OkRecoloursEveryPageOnlyWhenTheAppearanceChanged) {
    m_window->docs().OpenDocumentFile(write("a.htm", "<B>bold</B>"));
    m_window->docs().OpenDocumentFile(write("b.htm", "x<!-- c -->y"));
    const QList<TMDIChild*> pages = m_window->documents();
    ASSERT_EQ(pages.size(), 2);
    // A hand-made format that a full scan would put right.
    const CharFormat odd{rgb(1, 2, 3), false, false};
    for (TMDIChild* page : pages) {
        page->memo()->SetFormat(0, 1, odd);
        page->memo()->SetModified(false);
    }
    pages[1]->memo()->SetModified(true);
    std::vector<bool> couldUndo;
    for (TMDIChild* page : pages)
        couldUndo.push_back(page->history().CanUndo());

    // Only the background: nothing is scanned again, every editor takes the new background.
    dialogs.then([](QDialog& d) {
        TPreferenceFrm& form = preferences(d);
        pick(form.backgroundButton(), rgb(255, 255, 192));
        EXPECT_FALSE(form.appearanceChanged());
        return pressOk(d);
    });
    m_window->runCommand(cmd::Preferences);
    for (TMDIChild* page : pages)
        EXPECT_EQ(page->memo()->FormatAt(0), odd);
    EXPECT_EQ(m_window->settings().scheme.backgroundColour, rgb(255, 255, 192));

    // A new size: every page is scanned again, keeps its modified flag and gains no undo step.
    dialogs.then([](QDialog& d) {
        preferences(d).sizeBox()->setCurrentText("14");
        return pressOk(d);
    });
    m_window->runCommand(cmd::Preferences);
    const ColourScheme& scheme = m_window->settings().scheme;
    EXPECT_EQ(scheme.fontSize, 14);
    for (int i = 0; i < pages.size(); ++i) {
        EXPECT_NE(pages[i]->memo()->FormatAt(0), odd);
        EXPECT_EQ(pages[i]->history().CanUndo(), couldUndo[static_cast<std::size_t>(i)]);
    }
    EXPECT_TRUE(scheme.is(pages[0]->memo()->FormatAt(0), TextClass::Tag));
    EXPECT_TRUE(scheme.is(pages[1]->memo()->FormatAt(2), TextClass::Comment));
    EXPECT_FALSE(pages[0]->memo()->Modified());
    EXPECT_TRUE(pages[1]->memo()->Modified());
}

TEST_F(BrowserSearchTest, WithoutABrowserChosenSearchAndBrowseOnlyWarn) {
    auto form = dialog();
    messages.answer(msg::Answer::Ok).answer(msg::Answer::Ok);
    form->search();
    form->browse();
    EXPECT_EQ(messages.texts(), QStringList(2, tx(57)));
    EXPECT_TRUE(form->searchButton()->isEnabled());
    EXPECT_TRUE(form->browseButton()->isEnabled());
    EXPECT_FALSE(form->stopButton()->isEnabled());
    EXPECT_TRUE(m_browseStart.isNull());
}

TEST_F(BrowserSearchTest, FindsExecutablesAsSpelledAndSkipsWhatCannotBeWalked) {
    executable("Apps/firefox");
    executable("MOZ/Bin/firefox");
    executable("Locked/firefox");
    QDir().mkpath(m_dir.filePath("Tools/firefox")); // a folder of that name is not a program
    QFile plain(m_dir.filePath("Tools/firefox-esr"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly)); // not executable
    plain.close();
    ASSERT_TRUE(QFile::link(m_dir.path(), m_dir.filePath("Apps/loop")));

    auto form = dialog("Locked");
    form->browserRadio(1)->setChecked(true);
    form->search();
    QStringList found;
    for (int i = 0; i < form->resultList()->count(); ++i)
        found.append(form->resultList()->item(i)->text());
    found.sort();
    EXPECT_EQ(found,
              QStringList({m_dir.filePath("Apps/firefox"), m_dir.filePath("MOZ/Bin/firefox")}));
    EXPECT_EQ(form->resultLine()->text(), "Search results: 2 choice.");
    EXPECT_FALSE(form->resultLine()->isHidden());
    EXPECT_FALSE(m_listed.contains(m_dir.filePath("Apps/loop") + "/"));
    EXPECT_TRUE(m_listed.contains(m_dir.filePath("Locked") + "/"));
    EXPECT_FALSE(form->stopButton()->isEnabled());

    // The other family finds nothing here.
    form->browserRadio(2)->setChecked(true);
    form->search();
    EXPECT_EQ(form->resultList()->count(), 0);
    EXPECT_EQ(form->resultLine()->text(), tx(550));
}

TEST_F(BrowserSearchTest, ATakenPathGoesToItsFamilysFieldAsFound) {
    auto form = dialog();
    form->browserRadio(1)->setChecked(true);
    const struct {
        QString path;
        int field;
    } cases[] = {{"/Opt/Chromium/chromium", 2},
                 {"/usr/lib/Firefox-ESR/firefox-esr", 1},
                 {"/opt/other/browser", 1}};
    for (const auto& c : cases) {
        form->takeResult(c.path);
        EXPECT_EQ(form->pathField(c.field)->text(), c.path);
    }
    // Browse starts beside the chosen radio's path and takes the chosen program.
    form->browse();
    EXPECT_EQ(m_browseStart, "/opt/other");
    EXPECT_EQ(form->pathField(1)->text(), "/opt/Web/firefox");
}

TEST_F(BrowserSearchTest, OkDuringTheSearchStopsItAndClosesOnceItHasUnwound) {
    executable("A/firefox");
    executable("B/firefox");
    auto form = dialog();
    form->browserRadio(1)->setChecked(true);
    onList = [&](const QString& folder) {
        if (folder == m_dir.path() + "/")
            return; // the first subfolder, whichever the listing gives first
        form->accept();
        EXPECT_TRUE(form->searching()); // still open while the walk unwinds
        EXPECT_EQ(form->result(), QDialog::Rejected);
    };
    form->search();
    EXPECT_FALSE(form->searching());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(m_listed.size(), 2); // the root and one subfolder: nothing after the stop
}

// The real listing says which entries are plain files, so only folders and entries bearing a
// wanted name are looked up: a program behind a link, one deep in a folder named like a browser
// and a hidden folder's program are still found, a link to a folder is not followed.
TEST_F(BrowserSearchTest, TheRealListingFindsProgramsBehindLinksAndInDeepFolders) {
    executable("Apps/Real/firefox-esr");
    executable("firefox-esr/bin/firefox");
    executable(".hidden/firefox");
    executable("Apps/Real/firefox.sh");
    QDir().mkpath(m_dir.filePath("Tools/firefox")); // a folder of that name is not a program
    QDir().mkpath(m_dir.filePath("Links"));
    ASSERT_TRUE(
        QFile::link(m_dir.filePath("Apps/Real/firefox-esr"), m_dir.filePath("Links/firefox")));
    ASSERT_TRUE(QFile::link(m_dir.path(), m_dir.filePath("Links/loop")));

    BrowserSearch walk;
    walk.names = {"firefox-esr", "firefox"};
    QStringList found = walk.run(m_dir.path());
    found.sort();
    EXPECT_EQ(
        found,
        QStringList({m_dir.filePath(".hidden/firefox"), m_dir.filePath("Apps/Real/firefox-esr"),
                     m_dir.filePath("Links/firefox"), m_dir.filePath("firefox-esr/bin/firefox")}));
}
