// The commands that write a page's HEAD: the header elements dialog (BASE, META, LINK and
// ISINDEX tags, one line each, before </HEAD> when the user agrees) and the page properties
// command, which rewrites the TITLE and the Author, Description and Keywords META elements in
// place or adds the missing ones, leaving the user's caret on the same text.

#include "app/main.h"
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

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace {

constexpr int kOpenMode = 0;
constexpr int kLinkMode = 1;
constexpr int kStyleSheetMode = 14;
constexpr int kMissingSource = 75;
constexpr int kInsideHead = 56;

// Maps the kind of browse the header dialog asks for to the file manager mode; any other value
// falls back to the open mode.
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

// page selects the tab the dialog opens on; the caller passes a THeaderFrm::Page as an int.
void TMainForm::HeaderElementsDialog(int page) {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    DocumentEditor& memo = *child->memo();
    // Collapsing the selection makes the tags go in at the caret instead of replacing selected
    // text.
    memo.SetSelLength(0);
    const QString folder = QFileInfo(child->caption()).path();
    auto browse = [this](THeaderFrm::Browse what) {
        const FileChoice choice = runFileManager(fileManagerMode(what));
        if (!choice.accepted || choice.fileName.isEmpty())
            return QString();
        // The chosen file becomes a reference through ReferenceFile, so it may come back as a
        // relative path, a copy's name beside the page, or empty when that fails.
        return ReferenceFile(QFileInfo(choice.fileName).absoluteFilePath());
    };
    // A link passes when it is empty, when it names a file that exists relative to the page's
    // folder, or when the user answers Yes to the kMissingSource warning.
    auto acceptable = [folder](const dialogs::HeaderElements& fields) {
        const QString link = codec::toQt(fields.link);
        return link.isEmpty() || QFileInfo::exists(QDir(folder).filePath(link)) ||
               msg::show(tx(kMissingSource), msg::Icon::Warning, msg::Buttons::YesNo) ==
                   msg::Answer::Yes;
    };
    THeaderFrm dialog({browse, acceptable}, this);
    dialog.showPage(static_cast<THeaderFrm::Page>(page));
    // The dialog's event loop lets the user switch windows; nothing is written unless the window
    // the dialog opened for is still active.
    if (modal::run(dialog) != modal::Ok || ActiveDocument() != child) {
        updateCommandStates();
        return;
    }
    const dialogs::HeaderElements fields = dialog.fields();
    if (dialogs::nothingToWrite(fields)) {
        updateCommandStates();
        return;
    }
    const std::string text = memo.Text();
    // The question is asked only when the page has both a HEAD start tag and </HEAD>; on Yes the
    // caret moves to the line of </HEAD>, otherwise the tags go at the caret.
    if (markup::DocumentContains(text, "<HEAD") && markup::DocumentContains(text, "</HEAD>") &&
        msg::show(tx(kInsideHead), msg::Icon::Question, msg::Buttons::YesNo) == msg::Answer::Yes) {
        if (const auto end = markup::CaretToLineOf(text, "</HEAD>", true))
            memo.SetSelStart(*end);
    }
    {
        FrozenDrawing frozen(this);
        // Each tag is written on its own line ending in CRLF, all under one frozen redraw.
        for (const std::string& tag : dialogs::buildHeaderElements(fields))
            InsertMarkup(*child, tag + "\r\n", "", EditKind::Insert, true, true, &m_repeat);
    }
    updateCommandStates();
}

void TMainForm::TitleDialog() {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    DocumentEditor& memo = *child->memo();
    // The caret and selection from before the dialog are kept so they can be moved along with the
    // header edits.
    const dialogs::Selection before{memo.SelStart(), memo.SelLength()};
    const int firstLine = memo.FirstVisibleLine();
    TEtiquetteFrm dialog(this);
    dialog.setFields(dialogs::readPageHeader(memo.Text()));
    dialog.titleBox()->setFocus();
    if (modal::run(dialog) != modal::Ok || ActiveDocument() != child) {
        updateCommandStates();
        return;
    }
    // The edits are computed from the text as it is after the dialog closes, with the old caret
    // start passed in.
    const std::vector<dialogs::TextEdit> edits =
        dialogs::pageHeaderEdits(memo.Text(), dialog.fields(), before.start);
    {
        FrozenDrawing frozen(child);
        for (const dialogs::TextEdit& edit : edits) {
            memo.SetSelStart(edit.start);
            memo.SetSelLength(edit.length);
            InsertMarkup(*child, edit.text, "", EditKind::Insert, true, true, &m_repeat);
        }
        memo.setFirstVisibleLine(firstLine);
        const dialogs::Selection after = dialogs::selectionAfterEdits(before, edits);
        // Clamps the moved selection to the new text. Example: after.start 120 in a 100-character
        // text gives start 100 and length 0.
        const int start = std::min(after.start, memo.TextLength());
        memo.SetSelStart(start);
        memo.SetSelLength(std::min(after.length, memo.TextLength() - start));
    }
    updateCommandStates();
}

void TMainForm::connectHeaderCommands() {
    // Base, Meta, Link and Isindex all open the same header dialog, each on its own page.
    on(cmd::HeaderProperties, [this] { TitleDialog(); });
    on(cmd::Base, [this] { HeaderElementsDialog(static_cast<int>(THeaderFrm::Page::Base)); });
    on(cmd::Meta, [this] { HeaderElementsDialog(static_cast<int>(THeaderFrm::Page::Meta)); });
    on(cmd::RelationLink,
       [this] { HeaderElementsDialog(static_cast<int>(THeaderFrm::Page::Link)); });
    on(cmd::IsIndex, [this] { HeaderElementsDialog(static_cast<int>(THeaderFrm::Page::Isindex)); });
}
