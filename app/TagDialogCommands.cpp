// The launchers of the tag dialogs that re-edit a tag: each finds its element in the selection,
// narrows the selection to it and keeps its text in CapturedTag, so that the dialog shows it and
// its OK replaces it; and the context menu's edit item, which runs the launcher of the tag under
// the caret.

#include "app/main.h"

#include "app/ElementCapture.h"
#include "dialogs/BodyMarkup.h"
#include "dialogs/ListMarkup.h"
#include "dialogs/RuleMarkup.h"
#include "dialogs/TBodyFrm.h"
#include "dialogs/THrFrm.h"
#include "dialogs/TListeFrm.h"
#include "dialogs/TagCapture.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/DocumentQueries.h"
#include "markup/InsertMarkup.h"
#include "platform/Codec.h"
#include "platform/MessageSeam.h"
#include "platform/ModalSeam.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"
#include "scripting/TEventsFrm.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kPictureMode = 5;
constexpr int kMissingSource = 75;
constexpr int kReplaceBody = 36;
constexpr int kBodyWithoutEnd = 37;

// An empty capture means nothing was taken from the selection, so the markup goes in at the caret;
// otherwise it replaces the selection, which has been narrowed to the captured element.
EditKind insertKind(const std::string& captured) {
    return captured.empty() ? EditKind::Insert : EditKind::Replace;
}

} // namespace

// With a selection, narrows it to the first element of the given kinds that CaptureElement finds
// there and returns that element's text; with no selection the caret is left alone and the result
// is empty.
std::string captureElement(TMDIChild& child, const std::vector<dialogs::ElementMarkers>& kinds,
                           bool fromEditTag) {
    DocumentEditor& memo = *child.memo();
    std::string captured;
    if (memo.SelLength() > 0) {
        const dialogs::Capture capture =
            dialogs::CaptureElement(memo.SelText(), memo.SelStart(), kinds);
        memo.SetSelStart(capture.start);
        memo.SetSelLength(capture.length);
        captured = capture.captured;
    }
    // Closes the BeginUpdate that Commande1Click's editFrom opened; it comes after the narrowing,
    // so the editor draws once with the narrowed selection, and it runs whether or not anything
    // was selected.
    if (fromEditTag)
        memo.EndUpdate();
    return captured;
}

void TMainForm::HorizontalLineDialog(bool fromEditTag) {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    // Kept in the member so that insertKind, after the dialog, knows whether to replace.
    m_capturedTag = captureElement(*child, {dialogs::kHorizontalRule}, fromEditTag);
    THrFrm dialog(this);
    if (!m_capturedTag.empty())
        dialog.setFields(dialogs::readRule(m_capturedTag));
    if (modal::run(dialog) == modal::Ok)
        InsertMarkup(*child, dialogs::buildRule(dialog.fields()), "", insertKind(m_capturedTag),
                     true, true, &m_repeat);
    updateCommandStates();
}

void TMainForm::DocumentBodyDialog() {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    DocumentEditor& memo = *child->memo();
    // The page's BODY tag only prefills the dialog; nothing is selected yet, so whether OK
    // replaces is decided later inside acceptable.
    m_capturedTag = dialogs::pageBodyTag(memo.Text());
    const QString folder = QFileInfo(child->caption()).path();
    // Set only by acceptable, which returns false to keep the dialog open; it captures folder,
    // memo and replacing by reference, so it is valid only while this function runs.
    bool replacing = false;
    // OK asks about a missing picture and about replacing the page's BODY, which it selects.
    auto acceptable = [&](const dialogs::BodyFields& fields) {
        // A picture missing beside the page, answered No, keeps the dialog open; a page without a
        // BODY is accepted for insertion at the caret, and a BODY with no closing bracket is
        // accepted after the error message, still as an insertion.
        const QString image = codec::toQt(fields.image);
        if (!image.isEmpty() && !QFileInfo::exists(QDir(folder).filePath(image)) &&
            msg::show(tx(kMissingSource), msg::Icon::Warning, msg::Buttons::YesNo) !=
                msg::Answer::Yes)
            return false;
        const std::string text = memo.Text();
        if (!markup::DocumentContains(text, "<BODY"))
            return true;
        if (msg::show(tx(kReplaceBody), msg::Icon::Question, msg::Buttons::YesNo) !=
            msg::Answer::Yes)
            return false;
        if (const auto body = markup::SelectBetween(text, "<BODY", ">", true)) {
            memo.SetSelStart(body->start);
            memo.SetSelLength(body->length);
            replacing = true;
        } else {
            msg::show(tx(kBodyWithoutEnd), msg::Icon::Error);
        }
        return true;
    };
    // Empty when the file manager was cancelled or gave no name; otherwise the reference for the
    // chosen file's absolute path.
    auto browse = [this] {
        const FileChoice choice = runFileManager(kPictureMode);
        if (!choice.accepted || choice.fileName.isEmpty())
            return QString();
        return ReferenceFile(QFileInfo(choice.fileName).absoluteFilePath());
    };
    // Declared before the body dialog, which holds its address, so it outlives that dialog.
    TEventsFrm events(TEventsFrm::Form::Events, {[this] { return ActiveDocument(); }, &m_repeat},
                      this);
    TBodyFrm dialog({browse, acceptable, &events, folder + "/"}, this);
    if (!m_capturedTag.empty())
        dialog.setFields(dialogs::readBody(m_capturedTag));
    // The active document may have changed while the dialog was open; then nothing is written.
    if (modal::run(dialog) == modal::Ok && ActiveDocument() == child)
        InsertMarkup(*child, dialogs::buildBody(dialog.fields()), "",
                     replacing ? EditKind::Replace : EditKind::Insert, true, true, &m_repeat);
    updateCommandStates();
}

// Writes the list: its start tag replacing the captured list (or at the caret), then each item
// line and the end tag, all one undo step.
void TMainForm::writeList(TMDIChild& child, const dialogs::ListMarkup& list) {
    WaitCursor wait;
    FrozenDrawing frozen(this);
    InsertMarkup(child, list.startTag + "\r\n", "", insertKind(m_capturedTag), true, true,
                 &m_repeat);
    // Every item line ends with CRLF, so each stands on its own line after the start tag.
    for (const std::string& line : list.lines)
        InsertMarkup(child, line + "\r\n", "", EditKind::Insert, true, false, &m_repeat);
    // The end tag gets no line break, so the text that followed the replaced list goes on straight
    // after it.
    InsertMarkup(child, list.endTag, "", EditKind::Insert, true, false, &m_repeat);
}

void TMainForm::ListDialog(dialogs::ListKind buttonKind, bool fromEditTag) {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    DocumentEditor& memo = *child->memo();
    m_capturedTag.clear();
    if (memo.SelLength() > 0) {
        const std::string selected = memo.SelText();
        const dialogs::Capture capture =
            dialogs::CaptureElement(selected, memo.SelStart(), dialogs::kLists);
        // No list start tag in the selection: the selected lines become a list of the button's
        // kind without the dialog, and the update is ended first so it is not left open.
        if (!capture.openingFound) {
            // Selected lines without a list become one at once.
            if (fromEditTag)
                memo.EndUpdate();
            InsertMarkup(*child, dialogs::selectionToList(selected, buttonKind), "",
                         EditKind::Insert, true, true, &m_repeat);
            updateCommandStates();
            return;
        }
        memo.SetSelStart(capture.start);
        memo.SetSelLength(capture.length);
        m_capturedTag = capture.captured;
    }
    if (fromEditTag)
        memo.EndUpdate();
    TListeFrm dialog(this);
    dialog.setFields(m_capturedTag.empty() ? dialogs::newList(buttonKind)
                                           : dialogs::readList(m_capturedTag));
    if (modal::run(dialog) == modal::Ok && ActiveDocument() == child)
        writeList(*child, dialogs::buildList(dialog.fields()));
    updateCommandStates();
}

// Runs the launcher for m_caretTagName; a tag name not listed does nothing. BODY and TITLE run
// without editFrom, so no update is begun for them.
void TMainForm::Commande1Click() {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    // Back n: from n characters before the caret to the end of the text, so that the launcher
    // captures the first such element from the tag the caret stands in.
    auto editFrom = [child](int back, auto launcher) {
        DocumentEditor& memo = *child->memo();
        memo.BeginUpdate();
        // Clamped at 0 when the caret is nearer the start than back. With the text ab<HR> and the
        // caret at 5, just after <HR, start is 5 - 3 = 2 and the selection is the 4 characters
        // <HR>.
        const int start = std::max(0, memo.SelStart() - back);
        memo.SetSelStart(start);
        memo.SetSelLength(memo.TextLength() - start);
        launcher();
    };
    // Tracking is off while the launcher runs, and child is touched again only if it is still the
    // active document.
    const bool tracking = child->tracking();
    child->setTracking(false);
    if (m_caretTagName == "BODY")
        DocumentBodyDialog();
    else if (m_caretTagName == "TITLE")
        TitleDialog();
    else if (m_caretTagName == "HR")
        editFrom(3, [this] { HorizontalLineDialog(true); });
    else if (m_caretTagName == "OBJECT")
        editFrom(7, [this] { ObjectDialog(true); });
    else if (m_caretTagName == "UL" || m_caretTagName == "OL" || m_caretTagName == "MENU" ||
             m_caretTagName == "DL")
        editFrom(3, [this] { ListDialog(dialogs::ListKind::Unordered, true); });
    if (ActiveDocument() == child)
        child->setTracking(tracking);
}

// The context list command opens an unordered list, as the unordered one does.
void TMainForm::connectTagDialogCommands() {
    on(cmd::HorizontalLine, [this] { HorizontalLineDialog(false); });
    on(cmd::DocumentBody, [this] { DocumentBodyDialog(); });
    on(cmd::OrderedList, [this] { ListDialog(dialogs::ListKind::Ordered, false); });
    on(cmd::UnorderedList, [this] { ListDialog(dialogs::ListKind::Unordered, false); });
    on(cmd::DefinitionList, [this] { ListDialog(dialogs::ListKind::Definition, false); });
    on(cmd::MenuList, [this] { ListDialog(dialogs::ListKind::Menu, false); });
    on(cmd::ContextList, [this] { ListDialog(dialogs::ListKind::Unordered, false); });
    connect(m_menus.editTag, &QAction::triggered, this, &TMainForm::Commande1Click);
}
