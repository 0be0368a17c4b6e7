// The frameset designer's launcher: an unsplit area goes in as a floating frame around the
// selection; framesets go before the page's BODY, which is then wrapped in NOFRAMES, or after
// the head of a page without one.

#include "app/FrameLauncher.h"

#include "designers/FrameWriter.h"
#include "designers/TFrameFrm.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/CommandIds.h"
#include "markup/InsertMarkup.h"
#include "platform/ModalSeam.h"
#include "platform/UiGuards.h"
#include "scripting/TEventsFrm.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kPageMode = 1;

// Writes the frameset lines where they belong in the page, and in NOFRAMES mode closes the
// NOFRAMES and the frameset after the first "</BODY>" as a second undo step.
void writeFrameset(TMDIChild& child, const TFrameFrm& dialog, RepeatLists* repeat) {
    DocumentEditor& memo = *child.memo();
    const designers::FramesetPlacement placed =
        designers::placeFrameset(memo.Text(), memo.SelStart());
    std::string text = placed.lineBreakFirst ? "\r\n" : "";
    for (const std::string& line : dialog.framesetLines(placed.noFrames))
        text += line;
    memo.SetSelStart(placed.position);
    InsertMarkup(child, text, "", EditKind::Insert, true, true, repeat);
    if (!placed.noFrames)
        return;
    if (const std::optional<int> end = designers::noFramesClosingPosition(memo.Text())) {
        memo.SetSelStart(*end);
        InsertMarkup(child, designers::kNoFramesClosing, "", EditKind::Insert, true, true, repeat);
    }
}

} // namespace

FrameLauncher::FrameLauncher(LauncherHost& host) : Launcher(host) {
    m_host.on(cmd::Frames, [this] { FramesDialog(); });
}

void FrameLauncher::FramesDialog() {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    const QString folder = QFileInfo(child->caption()).path();
    TEventsFrm events(TEventsFrm::Form::Events,
                      {[this] { return m_host.ActiveDocument(); }, &m_host.repeatLists()},
                      m_host.dialogParent());
    TFrameFrm::Host host;
    host.events = &events;
    host.properties.browse = [this] { return browseReference(kPageMode); };
    host.properties.sourceExists = existsBeside(folder);
    TFrameFrm dialog(host, m_host.dialogParent());
    if (modal::run(dialog) == modal::Ok && m_host.ActiveDocument() == child) {
        FrozenDrawing frozen(m_host.dialogParent());
        if (dialog.writesFrameset())
            writeFrameset(*child, dialog, &m_host.repeatLists());
        else
            InsertMarkup(*child, dialog.floatingFrameTag(), "</IFRAME>", EditKind::Wrap, true, true,
                         &m_host.repeatLists());
    }
    m_host.updateCommandStates();
    if (m_host.ActiveDocument() == child)
        child->memo()->setFocus();
}
