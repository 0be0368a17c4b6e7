// Runs from the bin/ folder of an installed copy (run-installed.sh puts it there): every shipped
// data file is found under ../share/quillmark/, and a window opened on a page reads its reference
// files, tips and about picture from there.

#include "app/TAstuceFrm.h"
#include "app/TLoadingFrm.h"
#include "app/main.h"
#include "markup/CommandIds.h"
#include "markup/TTagFrm.h"
#include "platform/AppPaths.h"
#include "scripting/TScriptFrm.h"
#include "tests/app/WindowTest.h"
#include "tests/support/SeamScripts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QString installedShare() {
    // applicationFolder ends with "/", so "<prefix>/bin/" + "../share/quillmark" is cleaned to
    // "<prefix>/share/quillmark" and given back its slash.
    return QDir::cleanPath(apppaths::applicationFolder() + "../share/quillmark") + "/";
}

QByteArray contents(const QString& path) {
    QFile file(path);
    // A file that cannot be read yields a fixed marker instead of empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

TEST(InstalledData, EveryShippedFileIsFoundInTheInstalledShare) {
    // If a ref folder sat beside the program, a lookup might be served from there instead of from
    // the share.
    ASSERT_FALSE(QFileInfo::exists(apppaths::applicationFolder() + "ref"))
        << "the data must not sit beside the installed program";
    int files = 0;
    const QDir source(QM_SOURCE_DATA_DIR);
    // QDir::Hidden includes dotfiles, which would otherwise be missed.
    QDirIterator it(source.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // .keep files are skipped.
        if (QFileInfo(path).fileName() == ".keep")
            continue;
        const QString relative = source.relativeFilePath(path);
        const QString found = apppaths::dataPath(relative);
        // Both the path lookup and the file contents are checked for each file.
        EXPECT_EQ(found.toStdString(), (installedShare() + relative).toStdString());
        EXPECT_TRUE(contents(found) == contents(path)) << relative.toStdString();
        ++files;
    }
    // An empty source folder would otherwise pass without checking anything.
    EXPECT_GT(files, 0);
}

class InstalledWindowTest : public WindowTest {};

TEST_F(InstalledWindowTest, PageWindowReadsTheInstalledData) {
    // The current folder must differ from the program folder, so data can't be found relative to
    // where the test runs.
    ASSERT_NE(QDir::currentPath() + "/", apppaths::applicationFolder());
    m_window->docs().OpenDocumentFile(write("page.html", "<HTML><BODY>x</BODY></HTML>"));
    ASSERT_NE(m_window->ActiveDocument(), nullptr);

    m_window->runCommand(cmd::TagsSummary);
    TTagFrm* tags = m_window->findChild<TTagFrm*>();
    ASSERT_NE(tags, nullptr);
    // More than 50 tags can come only from the installed reference files.
    EXPECT_GT(tags->list()->topLevelItemCount(), 50);

    m_window->runCommand(cmd::JavaScriptSummary);
    TScriptFrm* script = m_window->findChild<TScriptFrm*>();
    ASSERT_NE(script, nullptr);
    ASSERT_NE(script->tree()->currentItem(), nullptr);
    EXPECT_EQ(script->tree()->currentItem()->text(0), "window");

    // A missing tips file or picture would show an unscripted message and fail the test.
    ModalScript dialogs;
    QString tip;
    bool picture = false;
    // The steps answer the dialogs in the order they appear: the tip first, then the about box.
    dialogs
        .then([&](QDialog& dialog) {
            tip = dynamic_cast<TAstuceFrm&>(dialog).tipText();
            return modal::Ok;
        })
        .then([&](QDialog& dialog) {
            picture = dynamic_cast<TLoadingFrm&>(dialog).hasPicture();
            return modal::Ok;
        });
    m_window->runCommand(cmd::TipOfTheDay);
    m_window->runCommand(cmd::About);
    EXPECT_FALSE(tip.isEmpty());
    // An empty tip or a missing picture shows that the installed tips file or picture was not
    // read.
    EXPECT_TRUE(picture);
}
