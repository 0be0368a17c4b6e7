// The image and form image commands. Both capture an existing tag from the selection for
// re-editing; the image replaces it in one step, the form image makes sure it stands inside a
// form, writing one first when needed, all undone together.

#include "app/ImageLauncher.h"

#include "app/ElementCapture.h"
#include "app/EnclosingForm.h"
#include "designers/ImageMarkup.h"
#include "designers/TImgSrcFrm.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/CommandIds.h"
#include "markup/InsertMarkup.h"
#include "platform/ModalSeam.h"
#include "platform/UiGuards.h"
#include "scripting/TEventsFrm.h"

#include <QFileInfo>

namespace {

// The dialog's view of the program: browsing for a picture, the page's folder, the events.
TImgSrcFrm::Host dialogHost(LauncherHost& host, TMDIChild* child, TEventsFrm& events) {
    TImgSrcFrm::Host dialog;
    dialog.browse = [&host](int mode) {
        const FileChoice choice = host.runFileManager(mode);
        if (!choice.accepted || choice.fileName.isEmpty())
            return QString();
        return host.ReferenceFile(QFileInfo(choice.fileName).absoluteFilePath());
    };
    if (child)
        dialog.baseFolder = QFileInfo(child->caption()).path();
    dialog.events = &events;
    return dialog;
}

} // namespace

ImageLauncher::ImageLauncher(LauncherHost& host) : Launcher(host) {
    m_host.on(cmd::Image, [this] { ImageDialog(false); });
    m_host.on(cmd::FormImage, [this] { ImageDialog(true); });
}

void ImageLauncher::ImageDialog(bool formImage) {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    std::string& captured = m_host.capturedTag();
    captured = captureSelection(
        *child,
        [formImage](std::string_view selection, int start) {
            return designers::captureImage(selection, start, formImage);
        },
        true); // the edit item holds the editor's drawing until the selection is narrowed

    TEventsFrm events(TEventsFrm::Form::Events,
                      {[this] { return m_host.ActiveDocument(); }, &m_host.repeatLists()},
                      m_host.dialogParent());
    TImgSrcFrm::Host host = dialogHost(m_host, child, events);
    host.write = [this, child, formImage, &captured](const std::string& tag) {
        if (m_host.ActiveDocument() != child)
            return true;
        if (formImage && captured.empty())
            return writeFormImage(*child, tag);
        // Remembered for Repeat Last Command; a re-edited tag replaces the captured one.
        InsertMarkup(*child, tag, "", captured.empty() ? EditKind::Insert : EditKind::Replace, true,
                     true, &m_host.repeatLists());
        return true;
    };
    TImgSrcFrm dialog({true, formImage, captured}, host, m_host.dialogParent());
    modal::run(dialog);
    m_host.updateCommandStates();
    if (m_host.ActiveDocument() == child)
        child->memo()->setFocus();
}

// The form image at the caret, after the FORM start tag written for it when the caret stands in
// no form; false when the user declined that form, which leaves the dialog open.
bool ImageLauncher::writeFormImage(TMDIChild& child, const std::string& tag) {
    const EnclosingForm form = EnsureEnclosingForm(m_host, child);
    if (!form.ready)
        return false;
    WaitCursor wait;
    FrozenDrawing frozen(m_host.dialogParent());
    InsertMarkup(child, tag + "\r\n", "", EditKind::Insert, true, false, &m_host.repeatLists());
    if (form.closingOwed)
        InsertMarkup(child, "</FORM>", "", EditKind::Insert, true, false, &m_host.repeatLists());
    return true;
}

std::string ChooseImageTag(LauncherHost& host, const std::string& prefillTag, bool forMap) {
    TEventsFrm events(TEventsFrm::Form::Events,
                      {[&host] { return host.ActiveDocument(); }, &host.repeatLists()},
                      host.dialogParent());
    TImgSrcFrm dialog({false, false, prefillTag}, dialogHost(host, host.ActiveDocument(), events),
                      host.dialogParent());
    if (forMap)
        dialog.hideMapAndScript();
    return modal::run(dialog) == modal::Ok ? dialog.ResultTag() : std::string();
}
