// The image map designer's launcher. A selection holding a map and the picture that uses it is
// captured and re-edited; OK writes the whole map in its place (or at the caret) as one undo
// step. The cell dialog runs the same designer without inserting.

#include "app/MapLauncher.h"

#include "app/ElementCapture.h"
#include "app/ImageLauncher.h"
#include "app/LinkLauncher.h"
#include "designers/MapCapture.h"
#include "designers/TMapFrm.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/CommandIds.h"
#include "markup/InsertMarkup.h"
#include "platform/Codec.h"
#include "platform/ModalSeam.h"
#include "platform/UiGuards.h"
#include "scripting/TEventsFrm.h"

#include <QFileInfo>

namespace {

constexpr int kPictureMode = 5;

// The designer's view of the program: the page's folder, the file manager, the image, link and
// events dialogs; write stays empty (the caller sets it when OK inserts).
TMapFrm::Host designerHost(LauncherHost& host, TMDIChild& child) {
    TMapFrm::Host designer;
    const QString caption = child.caption();
    designer.baseFolder = caption.contains('/') ? QFileInfo(caption).absolutePath() : QString();
    designer.choosePicture = [&host]() -> std::optional<TMapFrm::ChosenPicture> {
        const FileChoice choice = host.runFileManager(kPictureMode);
        if (!choice.accepted)
            return std::nullopt;
        if (choice.fileName.isEmpty())
            return TMapFrm::ChosenPicture{};
        const QString path = QFileInfo(choice.fileName).absoluteFilePath();
        return TMapFrm::ChosenPicture{path, codec::documentFromQt(host.ReferenceFile(path))};
    };
    designer.chooseImageTag = [&host](const std::string& prefill) {
        return ChooseImageTag(host, prefill, true);
    };
    const auto link = [&host](bool internal) {
        return [&host, internal]() -> std::optional<designers::ZoneLink> {
            const std::optional<LinkParts> parts = askLinkParts(host, internal);
            if (!parts)
                return std::nullopt;
            designers::ZoneLink zoneLink;
            zoneLink.kind =
                internal ? designers::ZoneLinkKind::Internal : designers::ZoneLinkKind::External;
            zoneLink.target = parts->target;
            zoneLink.url = parts->url;
            return zoneLink;
        };
    };
    designer.externalLink = link(false);
    designer.internalLink = link(true);
    designer.editEvents = [&host](const designers::ZoneEvents& events) {
        TEventsFrm dialog(TEventsFrm::Form::Events,
                          {[&host] { return host.ActiveDocument(); }, &host.repeatLists()},
                          host.dialogParent());
        dialog.setHandler(scripting::Event::MouseOver, events.mouseOver);
        dialog.setHandler(scripting::Event::MouseOut, events.mouseOut);
        dialog.editHandlers({scripting::Event::MouseOver, scripting::Event::MouseOut});
        const scripting::EventHandlers& handlers = dialog.handlers();
        return designers::ZoneEvents{handlers.handler(scripting::Event::MouseOver),
                                     handlers.handler(scripting::Event::MouseOut)};
    };
    return designer;
}

} // namespace

MapLauncher::MapLauncher(LauncherHost& host) : Launcher(host) {
    m_host.on(cmd::ImageMap, [this] { MapDialog(false); });
    m_host.on(cmd::EditMapTag, [this] { MapDialog(true); });
}

void MapLauncher::MapDialog(bool fromEditTag) {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    std::string& captured = m_host.capturedTag();
    captured = captureSelection(*child, designers::captureMap, fromEditTag);

    TMapFrm::Host host = designerHost(m_host, *child);
    host.write = [this, child](const std::string& map) {
        if (m_host.ActiveDocument() != child)
            return;
        WaitCursor wait;
        FrozenDrawing frozen(m_host.dialogParent());
        // The whole map in one insertion: one undo step, remembered for Repeat Last Command; a
        // captured map is replaced.
        const EditKind kind = child->memo()->SelLength() > 0 ? EditKind::Replace : EditKind::Insert;
        InsertMarkup(*child, map, "", kind, true, true, &m_host.repeatLists());
    };
    TMapFrm dialog({true, captured}, std::move(host), m_host.dialogParent());
    modal::run(dialog);
    m_host.updateCommandStates();
    if (m_host.ActiveDocument() == child)
        child->memo()->setFocus();
}

std::string ChooseImageMap(LauncherHost& host) {
    TMDIChild* child = host.ActiveDocument();
    if (!child)
        return {};
    TMapFrm dialog({false, {}}, designerHost(host, *child), host.dialogParent());
    return modal::run(dialog) == modal::Ok ? dialog.mapText() : std::string();
}
