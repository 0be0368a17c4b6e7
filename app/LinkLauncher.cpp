// The link commands: External Link, Internal Link and Existing internal destination open the
// link dialogs, which wrap the selection of the active document in a link; and the new
// destination that the internal link dialog wraps around a line of the document.

#include "app/LinkLauncher.h"
#include "app/AcceptedExtension.h"
#include "app/OpenPages.h"
#include "dialogs/LinkMarkup.h"
#include "dialogs/TLienIntFrm.h"
#include "dialogs/TlienFrm.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/InsertMarkup.h"
#include "markup/QuotedValue.h"
#include "platform/Codec.h"
#include "platform/ModalSeam.h"
#include "platform/UiGuards.h"
#include "scripting/TEventsFrm.h"

#include "markup/CommandIds.h"
#include <QFileInfo>

namespace {

constexpr int kOpenMode = 0;

} // namespace

void LinkLauncher::ExternalLinkDialog() {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    auto browse = [this] {
        const FileChoice choice = m_host.runFileManager(kOpenMode);
        if (!choice.accepted || choice.fileName.isEmpty())
            return QString();
        return m_host.ReferenceFile(QFileInfo(choice.fileName).absoluteFilePath());
    };
    const QString caption = child->caption();
    const QString folder = caption.contains('/') ? QFileInfo(caption).absolutePath() : QString();
    auto insertLink = [this, child](const std::string& startTag) {
        InsertMarkup(*child, startTag, "</A>", EditKind::Wrap, true, true, &m_host.repeatLists());
    };
    auto isPage = [](const QString& path) { return isAcceptedDocument(codec::fromQt(path)); };
    TEventsFrm events(TEventsFrm::Form::Events,
                      {[this] { return m_host.ActiveDocument(); }, &m_host.repeatLists()},
                      m_host.dialogParent());
    auto openText = [this](const QString& path) { return openPageText(m_host.documents(), path); };
    auto writeOpen = [this](const QString& path, const std::string& text) {
        return writeOpenPage(m_host.documents(), path, text);
    };
    TlienFrm::Host host{browse, folder, isPage, &events, insertLink, openText, writeOpen};
    TlienFrm dialog(host, m_host.dialogParent());
    dialog.setLinkMode(TlienFrm::Insert);
    modal::run(dialog);
    m_host.updateCommandStates();
}

void LinkLauncher::InternalLinkDialog(bool existingDestinations) {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    auto documentText = [child] { return child->memo()->Text(); };
    auto insertDestination = [this](const std::string& name, int line) {
        InsertDestinationAtLine(name, line);
    };
    auto insertLink = [this, child](const std::string& startTag) {
        InsertMarkup(*child, startTag, "</A>", EditKind::Wrap, true, true, &m_host.repeatLists());
    };
    TEventsFrm events(TEventsFrm::Form::Events,
                      {[this] { return m_host.ActiveDocument(); }, &m_host.repeatLists()},
                      m_host.dialogParent());
    TLienIntFrm dialog({documentText, insertDestination, insertLink, &events},
                       m_host.dialogParent());
    dialog.setLinkMode(TLienIntFrm::Insert);
    dialog.start(existingDestinations ? TLienIntFrm::Page::ExistingDestinations
                                      : TLienIntFrm::Page::NewDestination);
    modal::run(dialog);
    m_host.updateCommandStates();
}

void LinkLauncher::InsertDestinationAtLine(const std::string& name, int line) {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    DocumentEditor& memo = *child->memo();
    // Editor lines are the document's own lines whether or not they are wrapped on screen.
    const int lineStart = memo.LineStart(line);
    if (lineStart < 0)
        return;
    FrozenDrawing frozen(m_host.dialogParent());
    dialogs::Span selection{memo.SelStart(), memo.SelLength()};
    const int lineLength = memo.LineLength(lineStart);
    const std::string opening = "<A NAME=" + markup::quotedValue(name) + ">";
    const std::string closing = "</A>";
    memo.SetSelStart(lineStart);
    memo.SetSelLength(lineLength);
    InsertMarkup(*child, opening, closing, EditKind::Wrap, true, true, &m_host.repeatLists());
    // The selection covers the same text as before: moved on by what now stands before it,
    // lengthened by what now stands inside it.
    selection = dialogs::SpanAfterInsertion(selection, lineStart, static_cast<int>(opening.size()));
    selection = dialogs::SpanAfterInsertion(
        selection, lineStart + static_cast<int>(opening.size()) + lineLength,
        static_cast<int>(closing.size()));
    memo.SetSelStart(selection.start);
    memo.SetSelLength(selection.length);
}

LinkLauncher::LinkLauncher(LauncherHost& host) : Launcher(host) {
    m_host.on(cmd::ExternalLink, [this] { ExternalLinkDialog(); });
    m_host.on(cmd::InternalLink, [this] { InternalLinkDialog(false); });
    m_host.on(cmd::ExistingDestination, [this] { InternalLinkDialog(true); });
}
