// Font and Base Font: the font dialog wraps the active document's selection in the markup it
// builds, or in base-font mode writes a BASEFONT tag before it. The context menu's Font item
// runs Font.

#include "app/main.h"

#include "dialogs/TFontFrm.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "platform/ModalSeam.h"

void TMainForm::connectFontCommands() {
    const auto openFontDialog = [this](TFontFrm::Mode mode) {
        if (!ActiveDocument())
            return;
        TFontFrm dialog(
            mode,
            [this](const std::string& opening, const std::string& closing) {
                if (TMDIChild* child = ActiveDocument())
                    InsertMarkup(*child, opening, closing, EditKind::Wrap, true, true,
                                 &repeatLists());
            },
            this);
        modal::run(dialog);
        updateCommandStates();
        if (TMDIChild* child = ActiveDocument())
            child->memo()->setFocus();
    };
    on(cmd::Font, [openFontDialog] { openFontDialog(TFontFrm::Mode::Font); });
    on(cmd::BaseFont, [openFontDialog] { openFontDialog(TFontFrm::Mode::BaseFont); });
}
