// Font and Base Font: the font dialog wraps the active document's selection in the markup it
// builds, or in base-font mode writes a BASEFONT tag before it. The context menu's Font item
// runs Font.

#include "app/FontLauncher.h"

#include "dialogs/TFontFrm.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/CommandIds.h"
#include "markup/InsertMarkup.h"
#include "platform/ModalSeam.h"

FontLauncher::FontLauncher(LauncherHost& host) : Launcher(host) {
    const auto openFontDialog = [this](TFontFrm::Mode mode) {
        if (!m_host.ActiveDocument())
            return;
        TFontFrm dialog(
            mode,
            [this](const std::string& opening, const std::string& closing) {
                if (TMDIChild* child = m_host.ActiveDocument())
                    InsertMarkup(*child, opening, closing, EditKind::Wrap, true, true,
                                 &m_host.repeatLists());
            },
            m_host.dialogParent());
        modal::run(dialog);
        m_host.updateCommandStates();
        if (TMDIChild* child = m_host.ActiveDocument())
            child->memo()->setFocus();
    };
    m_host.on(cmd::Font, [openFontDialog] { openFontDialog(TFontFrm::Mode::Font); });
    m_host.on(cmd::BaseFont, [openFontDialog] { openFontDialog(TFontFrm::Mode::BaseFont); });
}
