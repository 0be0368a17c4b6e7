// Font and Base Font: the font dialog wraps the active document's selection in the markup it
// builds, or in base-font mode writes a BASEFONT tag before it. The context menu's Font item
// runs Font.

#include "app/main.h"

#include "dialogs/TFontFrm.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "platform/ModalSeam.h"

namespace {

constexpr int kFont = 350;
constexpr int kBaseFont = 352;

} // namespace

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
        UpdateCommandStates();
        if (TMDIChild* child = ActiveDocument())
            child->Memo1->setFocus();
    };
    on(kFont, [openFontDialog] { openFontDialog(TFontFrm::Mode::Font); });
    on(kBaseFont, [openFontDialog] { openFontDialog(TFontFrm::Mode::BaseFont); });
}
