// The object dialog's launcher: the OBJECT element found in the selection is narrowed to, shown
// and replaced through its closing tag; without one a new element goes in at the caret.

#include "app/main.h"

#include "app/ElementCapture.h"
#include "dialogs/ObjectMarkup.h"
#include "dialogs/TActiveFrm.h"
#include "dialogs/TagCapture.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/InsertMarkup.h"
#include "platform/ModalSeam.h"
#include "platform/UiGuards.h"

void TMainForm::ObjectDialog(bool fromEditTag) {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    DocumentEditor& memo = *child->memo();
    m_capturedTag = captureElement(*child, {dialogs::kObject}, fromEditTag);
    TActiveFrm dialog(this);
    if (!m_capturedTag.empty())
        dialog.setFields(dialogs::readObject(m_capturedTag));
    if (modal::run(dialog) == modal::Ok && ActiveDocument() == child) {
        // The start tag replaces the captured element (a selection is only left when one was
        // captured); the other pieces follow it as parts of the same undo step.
        const std::vector<std::string> pieces = dialogs::buildObject(dialog.fields());
        WaitCursor wait;
        FrozenDrawing frozen(this);
        const EditKind first = memo.SelLength() > 0 ? EditKind::Replace : EditKind::Insert;
        for (std::size_t i = 0; i < pieces.size(); ++i)
            InsertMarkup(*child, pieces[i], "", i == 0 ? first : EditKind::Insert, true, i == 0,
                         &m_repeat);
    }
    updateCommandStates();
}

void TMainForm::connectObjectCommands() {
    on(cmd::Object, [this] { ObjectDialog(false); });
}
