// The link commands: External Link, Internal Link and Existing internal destination open the
// link dialogs, which wrap the selection of the active document in a link; and the new
// destination that the internal link dialog wraps around a line of the document.

#include "app/AcceptedExtension.h"
#include "app/OpenPages.h"
#include "app/main.h"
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

#include <QFileInfo>

namespace {

constexpr int kOpenMode = 0;

} // namespace

void TMainForm::ExternalLinkDialog() {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    auto browse = [this] {
        const FileChoice choice = runFileManager(kOpenMode);
        if (!choice.accepted || choice.fileName.isEmpty())
            return QString();
        return ReferenceFile(QFileInfo(choice.fileName).absoluteFilePath());
    };
    const QString caption = child->caption();
    const QString folder = caption.contains('/') ? QFileInfo(caption).absolutePath() : QString();
    auto insertLink = [this, child](const std::string& startTag) {
        InsertMarkup(*child, startTag, "</A>", EditKind::Wrap, true, true, &m_repeat);
    };
    auto isPage = [](const QString& path) { return isAcceptedDocument(codec::fromQt(path)); };
    TEventsFrm events(TEventsFrm::Form::Events, {[this] { return ActiveDocument(); }, &m_repeat},
                      this);
    auto openText = [this](const QString& path) { return openPageText(documents(), path); };
    auto writeOpen = [this](const QString& path, const std::string& text) {
        return writeOpenPage(documents(), path, text);
    };
    TlienFrm::Host host{browse, folder, isPage, &events, insertLink, openText, writeOpen};
    TlienFrm dialog(host, this);
    dialog.setLinkMode(TlienFrm::Insert);
    modal::run(dialog);
    updateCommandStates();
}

void TMainForm::InternalLinkDialog(bool existingDestinations) {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    auto documentText = [child] { return child->memo()->Text(); };
    auto insertDestination = [this](const std::string& name, int line) {
        InsertDestinationAtLine(name, line);
    };
    auto insertLink = [this, child](const std::string& startTag) {
        InsertMarkup(*child, startTag, "</A>", EditKind::Wrap, true, true, &m_repeat);
    };
    TEventsFrm events(TEventsFrm::Form::Events, {[this] { return ActiveDocument(); }, &m_repeat},
                      this);
    TLienIntFrm dialog({documentText, insertDestination, insertLink, &events}, this);
    dialog.setLinkMode(TLienIntFrm::Insert);
    dialog.start(existingDestinations ? TLienIntFrm::Page::ExistingDestinations
                                      : TLienIntFrm::Page::NewDestination);
    modal::run(dialog);
    updateCommandStates();
}

void TMainForm::InsertDestinationAtLine(const std::string& name, int line) {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    DocumentEditor& memo = *child->memo();
    // Editor lines are the document's own lines whether or not they are wrapped on screen.
    const int lineStart = memo.LineStart(line);
    if (lineStart < 0)
        return;
    FrozenDrawing frozen(this);
    dialogs::Span selection{memo.SelStart(), memo.SelLength()};
    const int lineLength = memo.LineLength(lineStart);
    const std::string opening = "<A NAME=" + markup::quotedValue(name) + ">";
    const std::string closing = "</A>";
    memo.SetSelStart(lineStart);
    memo.SetSelLength(lineLength);
    InsertMarkup(*child, opening, closing, EditKind::Wrap, true, true, &m_repeat);
    // The selection covers the same text as before: moved on by what now stands before it,
    // lengthened by what now stands inside it.
    selection = dialogs::SpanAfterInsertion(selection, lineStart, static_cast<int>(opening.size()));
    selection = dialogs::SpanAfterInsertion(
        selection, lineStart + static_cast<int>(opening.size()) + lineLength,
        static_cast<int>(closing.size()));
    memo.SetSelStart(selection.start);
    memo.SetSelLength(selection.length);
}

void TMainForm::connectLinkCommands() {
    on(cmd::ExternalLink, [this] { ExternalLinkDialog(); });
    on(cmd::InternalLink, [this] { InternalLinkDialog(false); });
    on(cmd::ExistingDestination, [this] { InternalLinkDialog(true); });
}
