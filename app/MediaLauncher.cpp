// The media commands: the banner and the spacer wrap the selection in their element; the
// embedded module and the background sound write their tag at the start of the selection,
// which stays in the document. None of them re-edits an element.

#include "app/MediaLauncher.h"

#include "dialogs/MediaMarkup.h"
#include "dialogs/TEmbedFrm.h"
#include "dialogs/TMarqueeFrm.h"
#include "dialogs/TSpacerFrm.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/CommandIds.h"
#include "markup/InsertMarkup.h"
#include "platform/ModalSeam.h"

#include <QDir>
#include <QFileInfo>

MediaLauncher::MediaLauncher(LauncherHost& host) : Launcher(host) {
    // Runs dialog, then writes what it built into the document that was active when it opened.
    const auto finish = [this](TMDIChild* child) {
        m_host.updateCommandStates();
        if (child && m_host.ActiveDocument() == child)
            child->memo()->setFocus();
    };
    const auto wrap = [this](TMDIChild* child, const dialogs::WrapMarkup& markup) {
        if (m_host.ActiveDocument() == child)
            InsertMarkup(*child, markup.opening, markup.closing, EditKind::Wrap, true, true,
                         &m_host.repeatLists());
    };

    m_host.on(cmd::Marquee, [this, finish, wrap] {
        TMDIChild* child = m_host.ActiveDocument();
        if (!child)
            return;
        TMarqueeFrm dialog(m_host.dialogParent());
        if (modal::run(dialog) == modal::Ok)
            wrap(child, dialogs::buildMarquee(dialog.fields()));
        finish(child);
    });

    m_host.on(cmd::Spacer, [this, finish, wrap] {
        TMDIChild* child = m_host.ActiveDocument();
        if (!child)
            return;
        TSpacerFrm dialog(m_host.dialogParent());
        if (modal::run(dialog) == modal::Ok)
            wrap(child, dialogs::buildSpacer(dialog.fields()));
        finish(child);
    });

    const auto module = [this, finish](TEmbedFrm::Page page) {
        TMDIChild* child = m_host.ActiveDocument();
        if (!child)
            return;
        child->memo()->SetSelLength(0); // the tag goes before the selected text
        const QString folder = QFileInfo(child->caption()).path();
        TEmbedFrm::Host host;
        host.browse = [this](int mode) { return browseReference(mode); };
        host.sourceExists = existsBeside(folder);
        TEmbedFrm dialog(page, host, m_host.dialogParent());
        if (modal::run(dialog) == modal::Ok && m_host.ActiveDocument() == child)
            InsertMarkup(*child, dialog.ResultTag(), "", EditKind::Insert, true, true,
                         &m_host.repeatLists());
        finish(child);
    };
    m_host.on(cmd::EmbeddedModule, [module] { module(TEmbedFrm::Page::Embed); });
    m_host.on(cmd::BackgroundSound, [module] { module(TEmbedFrm::Page::BgSound); });
}
