// The object dialog, one of the tag dialogs: the OBJECT element found in the selection is narrowed
// to, shown and replaced through its closing tag; without one a new element goes in at the caret.

#include "app/TagDialogLauncher.h"

#include "app/ElementCapture.h"
#include "dialogs/ObjectMarkup.h"
#include "dialogs/TActiveFrm.h"
#include "dialogs/TagCapture.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/CommandIds.h"
#include "markup/InsertMarkup.h"
#include "platform/ModalSeam.h"
#include "platform/UiGuards.h"

void TagDialogLauncher::ObjectDialog(bool fromEditTag) {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    DocumentEditor& memo = *child->memo();
    m_host.capturedTag() = captureElement(*child, {dialogs::kObject}, fromEditTag);
    TActiveFrm dialog(m_host.dialogParent());
    if (!m_host.capturedTag().empty())
        dialog.setFields(dialogs::readObject(m_host.capturedTag()));
    if (modal::run(dialog) == modal::Ok && m_host.ActiveDocument() == child) {
        // The start tag replaces the captured element (a selection is only left when one was
        // captured); the other pieces follow it as parts of the same undo step.
        const std::vector<std::string> pieces =
            dialogs::buildObject(dialog.fields(), m_host.capturedTag());
        WaitCursor wait;
        FrozenDrawing frozen(m_host.dialogParent());
        const EditKind first = memo.SelLength() > 0 ? EditKind::Replace : EditKind::Insert;
        for (std::size_t i = 0; i < pieces.size(); ++i)
            InsertMarkup(*child, pieces[i], "", i == 0 ? first : EditKind::Insert, true, i == 0,
                         &m_host.repeatLists());
    }
    m_host.updateCommandStates();
}
