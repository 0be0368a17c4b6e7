// The applet command. The APPLET element found in the selection is narrowed to, shown and
// replaced through its closing tag; without one a new element goes in at the caret. The dialog's
// preview browser is stopped and deleted as soon as the dialog closes.

#include "app/AppletLauncher.h"

#include "app/ElementCapture.h"
#include "app/EmbeddedBrowser.h"
#include "dialogs/AppletMarkup.h"
#include "dialogs/KeptAttributes.h"
#include "dialogs/TAppletFrm.h"
#include "dialogs/TagCapture.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/CommandIds.h"
#include "markup/InsertMarkup.h"
#include "platform/HelpSeam.h"
#include "platform/ModalSeam.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

constexpr int kClassFileMode = 11;
constexpr int kPageOrPictureMode = 13;

// The folder of a saved page; empty for a page never saved (its caption has no folder).
QString pageFolder(const TMDIChild& child) {
    const QString caption = child.caption();
    return caption.contains('/') ? QFileInfo(caption).absolutePath() : QString();
}

} // namespace

AppletLauncher::AppletLauncher(LauncherHost& host) : Launcher(host) {
    m_host.on(cmd::JavaApplet, [this] { AppletDialog(); });
}

void AppletLauncher::AppletDialog() {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    DocumentEditor& memo = *child->memo();
    // The edit item holds the editor's drawing until the selection is narrowed; from the menu or
    // the button nothing is held and releasing it does nothing.
    m_host.capturedTag() = captureElement(*child, {dialogs::kApplet}, true);
    const std::string captured = m_host.capturedTag();

    std::unique_ptr<EmbeddedBrowser> browser;
    TAppletFrm::Host host;
    const auto chosenFile = [this](int mode) {
        const FileChoice choice = m_host.runFileManager(mode);
        return choice.accepted && !choice.fileName.isEmpty()
                   ? QFileInfo(choice.fileName).absoluteFilePath()
                   : QString();
    };
    // Not null even when there is nothing to refer to: that empties the box.
    host.browseCode = [this, chosenFile] {
        const QString path = chosenFile(kClassFileMode);
        return path.isEmpty() ? QString() : QString("") + m_host.ReferenceFile(path);
    };
    host.browseFile = [this, chosenFile] {
        const QString path = chosenFile(kPageOrPictureMode);
        return path.isEmpty() ? QString() : QString("") + m_host.CopyBesideDocument(path);
    };
    host.copyBesideDocument = [this](const QString& path) {
        return m_host.CopyBesideDocument(path);
    };
    host.documentFolder = [child] { return pageFolder(*child); };
    // A relative code is looked for beside the page, where the browser will look.
    host.codeExists = [child](const QString& code) {
        return QFileInfo(QDir(pageFolder(*child)).filePath(code)).isFile();
    };
    host.createBrowser = [this, &browser](QWidget* parent) -> QWidget* {
        browser = m_host.createBrowser(parent);
        return browser ? browser->widget() : nullptr;
    };
    host.navigate = [&browser](const QString& file) {
        if (browser)
            browser->navigate(QUrl::fromLocalFile(file));
    };
    host.showAppletHelp = [this](int context) { showAppletHelp(context); };

    TAppletFrm dialog(host, m_host.dialogParent());
    if (!captured.empty())
        dialog.setFields(dialogs::readApplet(captured));
    const int result = modal::run(dialog);
    if (browser) {
        browser->stop();
        browser.reset();
    }
    if (result == modal::Ok && m_host.ActiveDocument() == child) {
        // The start tag replaces the captured element (a selection is only left when one was
        // captured); the other pieces follow it as parts of the same undo step.
        std::vector<std::string> pieces = dialogs::buildApplet(dialog.fields());
        pieces.front() =
            dialogs::WithKeptAttributes(pieces.front(), captured, dialogs::appletAttributes());
        WaitCursor wait;
        FrozenDrawing frozen(m_host.dialogParent());
        const EditKind first = memo.SelLength() > 0 ? EditKind::Replace : EditKind::Insert;
        for (std::size_t i = 0; i < pieces.size(); ++i)
            InsertMarkup(*child, pieces[i], "", i == 0 ? first : EditKind::Insert, true, i == 0,
                         &m_host.repeatLists());
    }
    m_host.updateCommandStates();
}

void AppletLauncher::showAppletHelp(int context) {
    help::show({QString::fromLatin1(help::kAppletsHelp), context, {}});
}
