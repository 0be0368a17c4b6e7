/*
 * Makes sure the caret of a document stands inside a form. If it does not, the function runs the
 * form dialog limited to the form start and writes the resulting tag followed by a line break.
 */
#include "app/EnclosingForm.h"

#include "app/LauncherHost.h"
#include "dialogs/FormMarkup.h"
#include "dialogs/TFormeFrm.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/InsertMarkup.h"
#include "platform/ModalSeam.h"
#include "scripting/TEventsFrm.h"

EnclosingForm EnsureEnclosingForm(LauncherHost& host, TMDIChild& child) {
    DocumentEditor& memo = *child.memo();
    if (dialogs::caretInsideForm(memo.Text(), memo.SelStart())) {
        // Only opens the undo step of the field's pieces.
        InsertMarkup(child, "", "", EditKind::Insert, true, true, &host.repeatLists());
        return {true, false};
    }
    TEventsFrm events(TEventsFrm::Form::Events,
                      {[&host] { return host.ActiveDocument(); }, &host.repeatLists()},
                      host.dialogParent());
    TFormeFrm form(&events, host.dialogParent());
    form.setFormStartOnly(true);
    // A cancel returns the default {false, false}: nothing has been inserted and no undo step has
    // been opened.
    if (modal::run(form) != modal::Ok)
        return {};
    InsertMarkup(child, dialogs::buildFormTag(form.fields()), "", EditKind::Insert, true, true,
                 &host.repeatLists());
    // The line break goes into the undo step the start tag opened, so that step holds both.
    InsertMarkup(child, "\r\n", "", EditKind::Insert, true, false, &host.repeatLists());
    return {true, true};
}
