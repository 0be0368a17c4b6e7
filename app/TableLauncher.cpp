// The table designer's launcher: a selected table is captured and read into the designer, and
// OK writes the designer's table in its place (or at the caret) as one undo step.

#include "app/TableLauncher.h"

#include "designers/TTableFrm.h"
#include "designers/TableCapture.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/CommandIds.h"
#include "markup/InsertMarkup.h"
#include "platform/MessageSeam.h"
#include "platform/ModalSeam.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"

namespace {

constexpr int kNestedTable = 18;

} // namespace

TableLauncher::TableLauncher(LauncherHost& host) : Launcher(host) {
    m_host.on(cmd::Table, [this] { TableDialog(false); });
    m_host.on(cmd::EditTableTag, [this] { TableDialog(true); });
}

void TableLauncher::TableDialog(bool fromEditTag) {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    DocumentEditor& memo = *child->memo();
    std::string& captured = m_host.capturedTag();
    captured.clear();
    bool reading = false;
    if (memo.SelLength() > 0) {
        const designers::TableCapture capture =
            designers::captureTable(memo.SelText(), memo.SelStart());
        memo.SetSelStart(capture.start);
        memo.SetSelLength(capture.length);
        captured = capture.captured;
        reading = !captured.empty();
        if (capture.nested)
            msg::show(tx(kNestedTable), msg::Icon::Information);
    }
    if (fromEditTag)
        memo.EndUpdate();

    TTableFrm dialog({}, m_host.dialogParent());
    if (reading) {
        const designers::TableReading read = dialog.readCaptured(captured);
        if (!read.ok && read.message != 90)
            captured.clear(); // too large: the new table goes in as an insertion
    }
    if (modal::run(dialog) == modal::Ok && m_host.ActiveDocument() == child) {
        WaitCursor wait;
        FrozenDrawing frozen(m_host.dialogParent());
        std::vector<std::string> lines = dialog.resultLines();
        // A replaced table ends where the old one did: the line break that followed its
        // "</TABLE>" is still there, and re-editing must not add one each time.
        if (!captured.empty())
            lines.back().erase(lines.back().size() - 2);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const bool first = i == 0;
            const EditKind kind = first && !captured.empty() ? EditKind::Replace : EditKind::Insert;
            InsertMarkup(*child, lines[i], "", kind, true, first, &m_host.repeatLists());
        }
    }
    m_host.updateCommandStates();
}
