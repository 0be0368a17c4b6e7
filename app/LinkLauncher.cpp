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

// What a link dialog gave back: nothing when cancelled; in StartTag mode the start tag, in Parts
// mode the frame target and the address ("#" and the name for an internal link).
struct LinkResult {
    std::string startTag;
    LinkParts parts;
};

// Runs the external link dialog on the active document: in Insert mode it wraps the selection in
// the link; in StartTag and Parts modes it hands the link back.
std::optional<LinkResult> runExternalLinkDialog(LauncherHost& host, TlienFrm::LinkMode mode) {
    TMDIChild* child = host.ActiveDocument();
    if (!child)
        return std::nullopt;
    auto browse = [&host] {
        const FileChoice choice = host.runFileManager(kOpenMode);
        if (!choice.accepted || choice.fileName.isEmpty())
            return QString();
        return host.ReferenceFile(QFileInfo(choice.fileName).absoluteFilePath());
    };
    const QString caption = child->caption();
    const QString folder = caption.contains('/') ? QFileInfo(caption).absolutePath() : QString();
    auto insertLink = [&host, child](const std::string& startTag) {
        InsertMarkup(*child, startTag, "</A>", EditKind::Wrap, true, true, &host.repeatLists());
    };
    auto isPage = [](const QString& path) { return isAcceptedDocument(codec::fromQt(path)); };
    TEventsFrm events(TEventsFrm::Form::Events,
                      {[&host] { return host.ActiveDocument(); }, &host.repeatLists()},
                      host.dialogParent());
    auto openText = [&host](const QString& path) { return openPageText(host.documents(), path); };
    auto writeOpen = [&host](const QString& path, const std::string& text) {
        return writeOpenPage(host.documents(), path, text);
    };
    TlienFrm::Host links{browse, folder, isPage, &events, insertLink, openText, writeOpen};
    TlienFrm dialog(links, host.dialogParent());
    dialog.setLinkMode(mode);
    if (modal::run(dialog) != modal::Ok)
        return std::nullopt;
    return LinkResult{dialog.ResultTag, {dialog.ResultTarget, dialog.ResultURL}};
}

// Wraps a line of the active document in a new destination and keeps the selection on the
// same text.
void insertDestinationAtLine(LauncherHost& host, const std::string& name, int line) {
    TMDIChild* child = host.ActiveDocument();
    if (!child)
        return;
    DocumentEditor& memo = *child->memo();
    // Editor lines are the document's own lines whether or not they are wrapped on screen.
    const int lineStart = memo.LineStart(line);
    if (lineStart < 0)
        return;
    FrozenDrawing frozen(host.dialogParent());
    dialogs::Span selection{memo.SelStart(), memo.SelLength()};
    const int lineLength = memo.LineLength(lineStart);
    const std::string opening = "<A NAME=" + markup::quotedValue(name) + ">";
    const std::string closing = "</A>";
    memo.SetSelStart(lineStart);
    memo.SetSelLength(lineLength);
    InsertMarkup(*child, opening, closing, EditKind::Wrap, true, true, &host.repeatLists());
    // The selection covers the same text as before: moved on by what now stands before it,
    // lengthened by what now stands inside it.
    selection = dialogs::SpanAfterInsertion(selection, lineStart, static_cast<int>(opening.size()));
    selection = dialogs::SpanAfterInsertion(
        selection, lineStart + static_cast<int>(opening.size()) + lineLength,
        static_cast<int>(closing.size()));
    memo.SetSelStart(selection.start);
    memo.SetSelLength(selection.length);
}

// Runs the internal link dialog on the active document, as runExternalLinkDialog does.
std::optional<LinkResult> runInternalLinkDialog(LauncherHost& host, TLienIntFrm::LinkMode mode,
                                                bool existingDestinations) {
    TMDIChild* child = host.ActiveDocument();
    if (!child)
        return std::nullopt;
    auto documentText = [child] { return child->memo()->Text(); };
    auto insertDestination = [&host](const std::string& name, int line) {
        insertDestinationAtLine(host, name, line);
    };
    auto insertLink = [&host, child](const std::string& startTag) {
        InsertMarkup(*child, startTag, "</A>", EditKind::Wrap, true, true, &host.repeatLists());
    };
    TEventsFrm events(TEventsFrm::Form::Events,
                      {[&host] { return host.ActiveDocument(); }, &host.repeatLists()},
                      host.dialogParent());
    TLienIntFrm dialog({documentText, insertDestination, insertLink, &events}, host.dialogParent());
    dialog.setLinkMode(mode);
    dialog.start(existingDestinations ? TLienIntFrm::Page::ExistingDestinations
                                      : TLienIntFrm::Page::NewDestination);
    if (modal::run(dialog) != modal::Ok)
        return std::nullopt;
    return LinkResult{dialog.ResultTag, {{}, dialog.ResultTag}};
}

} // namespace

std::string askLinkStartTag(LauncherHost& host, bool internal, bool existingDestinations) {
    const std::optional<LinkResult> link =
        internal ? runInternalLinkDialog(host, TLienIntFrm::StartTag, existingDestinations)
                 : runExternalLinkDialog(host, TlienFrm::StartTag);
    return link ? link->startTag : std::string();
}

std::optional<LinkParts> askLinkParts(LauncherHost& host, bool internal) {
    const std::optional<LinkResult> link =
        internal ? runInternalLinkDialog(host, TLienIntFrm::Parts, false)
                 : runExternalLinkDialog(host, TlienFrm::Parts);
    if (!link)
        return std::nullopt;
    return link->parts;
}

LinkLauncher::LinkLauncher(LauncherHost& host) : Launcher(host) {
    m_host.on(cmd::ExternalLink, [this] {
        runExternalLinkDialog(m_host, TlienFrm::Insert);
        m_host.updateCommandStates();
    });
    const auto internalLink = [this](bool existingDestinations) {
        runInternalLinkDialog(m_host, TLienIntFrm::Insert, existingDestinations);
        m_host.updateCommandStates();
    };
    m_host.on(cmd::InternalLink, [internalLink] { internalLink(false); });
    m_host.on(cmd::ExistingDestination, [internalLink] { internalLink(true); });
}
