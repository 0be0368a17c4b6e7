// The table designer's launcher: a selected table is captured and read into the designer, and
// OK writes the designer's table in its place (or at the caret) as one undo step.

#include "app/TableLauncher.h"

#include "app/ImageLauncher.h"
#include "app/LinkLauncher.h"
#include "app/MapLauncher.h"
#include "designers/TCelluleFrm.h"
#include "designers/TTable3dFrm.h"
#include "designers/TTableFrm.h"
#include "designers/TTieFrm.h"
#include "designers/Table3dMarkup.h"
#include "designers/TableCapture.h"
#include "dialogs/TFontFrm.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/CommandIds.h"
#include "markup/InsertMarkup.h"
#include "platform/Codec.h"
#include "platform/MessageSeam.h"
#include "platform/ModalSeam.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kNestedTable = 18;
constexpr int kPictureMode = 5;

} // namespace

TableLauncher::TableLauncher(LauncherHost& host) : Launcher(host) {
    m_host.on(cmd::Table, [this] { TableDialog(false); });
    m_host.on(cmd::EditTableTag, [this] { TableDialog(true); });
    m_host.on(cmd::Table3D, [this] { Table3dDialog(); });
}

void TableLauncher::Table3dDialog() {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    DocumentEditor& memo = *child->memo();
    m_host.capturedTag().clear();
    // A selection holding one whole table is edited in the designer.
    if (memo.SelLength() > 0 && designers::holdsOneWholeTable(memo.SelText())) {
        TableDialog(false);
        return;
    }
    memo.SetSelLength(0);
    TTable3dFrm dialog(m_host.dialogParent());
    if (modal::run(dialog) == modal::Ok && m_host.ActiveDocument() == child)
        InsertMarkup(*child, designers::buildTable3d(dialog.fields()), "", EditKind::Insert, true,
                     true, &m_host.repeatLists());
    m_host.updateCommandStates();
    if (m_host.ActiveDocument() == child)
        child->memo()->setFocus();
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

    TTableFrm dialog(designerHost(*child), m_host.dialogParent());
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
        // One insertion of the whole table: one undo step, and a cost that does not grow with
        // the number of cells on a large page.
        std::string table;
        for (const std::string& line : lines)
            table += line;
        const EditKind kind = captured.empty() ? EditKind::Insert : EditKind::Replace;
        InsertMarkup(*child, table, "", kind, true, true, &m_host.repeatLists());
    }
    m_host.updateCommandStates();
    if (m_host.ActiveDocument() == child)
        child->memo()->setFocus();
}

TTableFrm::Host TableLauncher::designerHost(TMDIChild& child) {
    TTableFrm::Host host;
    host.editCell = [this, &child](designers::CellRecord& cell, const designers::TableProperties&) {
        TCelluleFrm dialog(TCelluleFrm::Mode::Cell, cellHost(child), m_host.dialogParent());
        dialog.setCell(cell);
        if (modal::run(dialog) != modal::Ok)
            return false;
        cell = dialog.cell();
        return true;
    };
    host.editRow = [this, &child](designers::RowRecord& row) {
        TCelluleFrm dialog(TCelluleFrm::Mode::Row, cellHost(child), m_host.dialogParent());
        dialog.setRow(row);
        if (modal::run(dialog) != modal::Ok)
            return false;
        row = dialog.row();
        return true;
    };
    const auto tableDialog = [this, &child](TTieFrm::Mode mode) {
        return [this, &child, mode](designers::TableProperties& table) {
            const TCelluleFrm::Host pictures = cellHost(child);
            TTieFrm dialog(mode, {pictures.browseWallpaper, pictures.wallpaperExists},
                           m_host.dialogParent());
            dialog.setProperties(table);
            if (modal::run(dialog) != modal::Ok)
                return false;
            table = dialog.properties();
            return true;
        };
    };
    host.editTitle = tableDialog(TTieFrm::Mode::Title);
    host.editExtensions = tableDialog(TTieFrm::Mode::Extensions);
    return host;
}

TCelluleFrm::Host TableLauncher::cellHost(TMDIChild& child) {
    TCelluleFrm::Host host;
    const QString caption = child.caption();
    const QString folder = caption.contains('/') ? QFileInfo(caption).absolutePath() : QString();
    host.browseWallpaper = [this] { return browseReference(kPictureMode); };
    host.wallpaperExists = existsBeside(folder);
    host.font = [this]() -> TCelluleFrm::Markup {
        TFontFrm dialog(TFontFrm::Mode::Font, nullptr, m_host.dialogParent());
        if (modal::run(dialog) != modal::Ok)
            return std::nullopt;
        return std::make_pair(dialog.ResultTag(), dialog.ResultClosingTag());
    };
    host.image = [this]() -> TCelluleFrm::Markup {
        const std::string tag = ChooseImageTag(m_host, {}, false);
        if (tag.empty())
            return std::nullopt;
        return std::make_pair(tag, std::string());
    };
    // The map goes into the cell's content only when the designer closed with OK; the cell
    // editor holds lines, so its line ends are plain line feeds there.
    host.imageMap = [this]() -> TCelluleFrm::Markup {
        std::string map = ChooseImageMap(m_host);
        if (map.empty())
            return std::nullopt;
        std::string lines;
        for (const char c : map)
            if (c != '\r')
                lines += c;
        return std::make_pair(lines, std::string());
    };
    // The links are built in the link dialogs; the cell dialog writes them into the content.
    auto link = [this](bool internal) -> TCelluleFrm::Markup {
        const std::string startTag = askLinkStartTag(m_host, internal, internal);
        if (startTag.empty())
            return std::nullopt;
        return std::make_pair(startTag, std::string("</A>"));
    };
    host.externalLink = [link] { return link(false); };
    host.internalLink = [link] { return link(true); };
    return host;
}
