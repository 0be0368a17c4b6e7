// The style sheet editor writes a STYLE element (inside HEAD when the user agrees) or a SPAN
// around the selection into the document that was active when it opened. Files chosen in it
// are referred to as the page would refer to them.

#include "app/StyleSheetLauncher.h"

#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/CommandIds.h"
#include "markup/DocumentQueries.h"
#include "markup/InsertMarkup.h"
#include "platform/MessageSeam.h"
#include "platform/ModalSeam.h"
#include "platform/Texts.h"
#include "stylesheet/TcssFrm.h"

#include <QFileInfo>

namespace {

// The first three are modes passed to runFileManager; kInsideHead is the tx index of the yes/no
// question about HEAD.
constexpr int kPictureMode = 5;
constexpr int kOpenStyleSheetMode = 14;
constexpr int kSaveStyleSheetMode = 15;
constexpr int kInsideHead = 56;

} // namespace

StyleSheetLauncher::StyleSheetLauncher(LauncherHost& host) : Launcher(host) {
    m_host.on(cmd::StyleSheet, [this] { StyleSheetDialog(); });
}

void StyleSheetLauncher::StyleSheetDialog() {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    // Gives a null QString when no file was chosen, and an empty but non-null string when a file
    // was chosen but ReferenceFile returned a null path.
    const auto reference = [this](int mode) {
        const FileChoice choice = m_host.runFileManager(mode);
        if (!choice.accepted || choice.fileName.isEmpty())
            return QString();
        const QString path = m_host.ReferenceFile(QFileInfo(choice.fileName).absoluteFilePath());
        return path.isNull() ? QString("") : path;
    };
    TcssFrm::Host host;
    host.browseStyleSheet = [reference] { return reference(kOpenStyleSheetMode); };
    host.browseImage = [reference] { return reference(kPictureMode); };
    // Returns the chosen file name as it is, not as a reference, or a null QString when the choice
    // is cancelled.
    host.chooseSaveFile = [this](const QString& name) {
        const FileChoice choice = m_host.runFileManager(kSaveStyleSheetMode, name);
        return choice.accepted ? choice.fileName : QString();
    };
    // The document active at opening is captured. If another document has become active, the
    // insertion is dropped without notice.
    host.insert = [this, child](const stylesheet::StyleInsertion& insertion) {
        if (m_host.ActiveDocument() != child)
            return;
        DocumentEditor& memo = *child->memo();
        // A SPAN wraps the selection in the opening and closing texts.
        if (insertion.kind == stylesheet::StyleInsertion::Kind::Span) {
            InsertMarkup(*child, insertion.opening, insertion.closing, EditKind::Wrap, true, true,
                         &m_host.repeatLists());
            return;
        }
        const std::string text = memo.Text();
        // The question is asked only when both HEAD tags are present. On Yes, the caret moves to
        // the position found for the </HEAD> line, if one is found; otherwise the STYLE goes at
        // the current caret.
        if (markup::DocumentContains(text, "<HEAD") && markup::DocumentContains(text, "</HEAD>") &&
            msg::show(tx(kInsideHead), msg::Icon::Question, msg::Buttons::YesNo) ==
                msg::Answer::Yes) {
            if (const auto end = markup::CaretToLineOf(text, "</HEAD>", true)) {
                memo.SetSelStart(*end);
                memo.SetSelLength(0);
            }
        }
        InsertMarkup(*child, insertion.opening, "", EditKind::Insert, true, true,
                     &m_host.repeatLists());
    };
    TcssFrm dialog(m_records, host, m_host.dialogParent());
    modal::run(dialog);
    // Focus returns to the editor only when the same document is still active.
    m_host.updateCommandStates();
    if (m_host.ActiveDocument() == child)
        child->memo()->setFocus();
}
