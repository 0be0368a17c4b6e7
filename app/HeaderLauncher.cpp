// The commands that write a page's HEAD: the header elements dialog (BASE, META, LINK and
// ISINDEX tags, one line each, before </HEAD> when the user agrees) and the page properties
// command, which rewrites the TITLE and the Author, Description and Keywords META elements in
// place or adds the missing ones, leaving the user's caret on the same text.

#include "app/HeaderLauncher.h"
#include "dialogs/HeaderMarkup.h"
#include "dialogs/TEtiquetteFrm.h"
#include "dialogs/THeaderFrm.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/DocumentQueries.h"
#include "markup/InsertMarkup.h"
#include "platform/Codec.h"
#include "platform/MessageSeam.h"
#include "platform/ModalSeam.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"

#include "markup/CommandIds.h"
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace {

constexpr int kOpenMode = 0;
constexpr int kLinkMode = 1;
constexpr int kStyleSheetMode = 14;
constexpr int kMissingSource = 75;
constexpr int kInsideHead = 56;

// Base URL and refresh target share the link mode, a link uses the open mode and a style sheet has
// its own mode; the return after the switch covers a value outside the enumerators.
int fileManagerMode(THeaderFrm::Browse browse) {
    switch (browse) {
    case THeaderFrm::Browse::BaseUrl:
    case THeaderFrm::Browse::RefreshTarget:
        return kLinkMode;
    case THeaderFrm::Browse::Link:
        return kOpenMode;
    case THeaderFrm::Browse::StyleSheet:
        return kStyleSheetMode;
    }
    return kOpenMode;
}

} // namespace

// page is cast straight to THeaderFrm::Page, so it must be one of that enum's values, as the
// constructor's handlers pass them.
void HeaderLauncher::HeaderElementsDialog(int page) {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    DocumentEditor& memo = *child->memo();
    // Collapsing the selection makes the tags go in at the caret, not over selected text.
    memo.SetSelLength(0);
    // The page's folder, against which acceptable resolves a relative link.
    const QString folder = QFileInfo(child->caption()).path();
    auto browse = [this](THeaderFrm::Browse what) {
        const FileChoice choice = m_host.runFileManager(fileManagerMode(what));
        if (!choice.accepted || choice.fileName.isEmpty())
            return QString();
        return m_host.ReferenceFile(QFileInfo(choice.fileName).absoluteFilePath());
    };
    // Short-circuit order means the warning only appears when there is a link and no file of that
    // name beside the page; answering No rejects the fields.
    auto acceptable = [folder](const dialogs::HeaderElements& fields) {
        const QString link = codec::documentToQt(fields.link);
        return link.isEmpty() || QFileInfo::exists(QDir(folder).filePath(link)) ||
               msg::show(tx(kMissingSource), msg::Icon::Warning, msg::Buttons::YesNo) ==
                   msg::Answer::Yes;
    };
    THeaderFrm dialog({browse, acceptable}, m_host.dialogParent());
    dialog.showPage(static_cast<THeaderFrm::Page>(page));
    // The child is compared again because another page may have become active while the dialog was
    // open, and the tags must not land there.
    if (modal::run(dialog) != modal::Ok || m_host.ActiveDocument() != child) {
        m_host.updateCommandStates();
        return;
    }
    const dialogs::HeaderElements fields = dialog.fields();
    if (dialogs::nothingToWrite(fields)) {
        m_host.updateCommandStates();
        return;
    }
    const std::string text = memo.Text();
    // The question is only asked when the text holds both HEAD tags; on Yes the caret moves to the
    // line of </HEAD> when CaretToLineOf finds one, and otherwise, or on No, the tags go at the
    // caret.
    if (markup::DocumentContains(text, "<HEAD") && markup::DocumentContains(text, "</HEAD>") &&
        msg::show(tx(kInsideHead), msg::Icon::Question, msg::Buttons::YesNo) == msg::Answer::Yes) {
        if (const auto end = markup::CaretToLineOf(text, "</HEAD>", true))
            memo.SetSelStart(*end);
    }
    {
        // Drawing stays frozen across every insertion and is released at the end of the block,
        // before the command states update.
        FrozenDrawing frozen(m_host.dialogParent());
        // Each tag gets its own CRLF, so every element stands on a line of its own.
        for (const std::string& tag : dialogs::buildHeaderElements(fields))
            InsertMarkup(*child, tag + "\r\n", "", EditKind::Insert, true, true,
                         &m_host.repeatLists());
    }
    m_host.updateCommandStates();
}

void HeaderLauncher::TitleDialog() {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    DocumentEditor& memo = *child->memo();
    // The selection and scroll position are taken before the dialog so they can be restored after
    // the header is rewritten.
    const dialogs::Selection before{memo.SelStart(), memo.SelLength()};
    const int firstLine = memo.FirstVisibleLine();
    TEtiquetteFrm dialog(m_host.dialogParent());
    dialog.setFields(dialogs::readPageHeader(memo.Text()));
    dialog.titleBox()->setFocus();
    if (modal::run(dialog) != modal::Ok || m_host.ActiveDocument() != child) {
        m_host.updateCommandStates();
        return;
    }
    // The edits are computed from the text as it is after the dialog closes.
    const std::vector<dialogs::TextEdit> edits =
        dialogs::pageHeaderEdits(memo.Text(), dialog.fields(), before.start);
    {
        FrozenDrawing frozen(child);
        // Each edit selects the span it names and InsertMarkup writes the edit's text there.
        for (const dialogs::TextEdit& edit : edits) {
            memo.SetSelStart(edit.start);
            memo.SetSelLength(edit.length);
            InsertMarkup(*child, edit.text, "", EditKind::Insert, true, true,
                         &m_host.repeatLists());
        }
        memo.setFirstVisibleLine(firstLine);
        const dialogs::Selection after = dialogs::selectionAfterEdits(before, edits);
        // Both values are clamped to the text: with a 100-character text and an after.start of
        // 120, the caret lands at 100 with length 0.
        const int start = std::min(after.start, memo.TextLength());
        memo.SetSelStart(start);
        memo.SetSelLength(std::min(after.length, memo.TextLength() - start));
    }
    m_host.updateCommandStates();
}

HeaderLauncher::HeaderLauncher(LauncherHost& host) : Launcher(host) {
    m_host.on(cmd::HeaderProperties, [this] { TitleDialog(); });
    // The four tag commands open the same dialog, differing only in the first page shown.
    m_host.on(cmd::Base,
              [this] { HeaderElementsDialog(static_cast<int>(THeaderFrm::Page::Base)); });
    m_host.on(cmd::Meta,
              [this] { HeaderElementsDialog(static_cast<int>(THeaderFrm::Page::Meta)); });
    m_host.on(cmd::RelationLink,
              [this] { HeaderElementsDialog(static_cast<int>(THeaderFrm::Page::Link)); });
    m_host.on(cmd::IsIndex,
              [this] { HeaderElementsDialog(static_cast<int>(THeaderFrm::Page::Isindex)); });
}
