// The launchers of the tag dialogs that re-edit a tag: each finds its element in the selection,
// narrows the selection to it and keeps its text in CapturedTag, so that the dialog shows it and
// its OK replaces it; and the context menu's edit item, which runs the launcher of the tag under
// the caret.

#include "app/TagDialogLauncher.h"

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

#include "markup/CommandIds.h"
#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kPictureMode = 5;
constexpr int kMissingSource = 75;
constexpr int kReplaceBody = 36;
constexpr int kBodyWithoutEnd = 37;

// Empty capture: insert at the caret; otherwise replace the selection narrowed to the captured
// element.
EditKind insertKind(const std::string& captured) {
    return captured.empty() ? EditKind::Insert : EditKind::Replace;
}

} // namespace

void TagDialogLauncher::HorizontalLineDialog(bool fromEditTag) {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    // The capture lives in the host, shared with the other launchers, and captureElement ends the
    // update opened by Commande1Click when fromEditTag is set.
    m_host.capturedTag() = captureElement(*child, {dialogs::kHorizontalRule}, fromEditTag);
    THrFrm dialog(m_host.dialogParent());
    if (!m_host.capturedTag().empty())
        dialog.setFields(dialogs::readRule(m_host.capturedTag()));
    if (modal::run(dialog) == modal::Ok)
        InsertMarkup(*child, dialogs::buildRule(dialog.fields(), m_host.capturedTag()), "",
                     insertKind(m_host.capturedTag()), true, true, &m_host.repeatLists());
    m_host.updateCommandStates();
}

void TagDialogLauncher::DocumentBodyDialog() {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    DocumentEditor& memo = *child->memo();
    // The page's BODY tag prefills the dialog only; no selection is made until acceptable agrees
    // to a replacement.
    m_host.capturedTag() = dialogs::pageBodyTag(memo.Text());
    const QString folder = QFileInfo(child->caption()).path();
    // Set only inside acceptable, which returns false to keep the dialog open and captures folder,
    // memo and replacing by reference, so it is valid only while this function runs.
    bool replacing = false;
    // OK asks about a missing picture and about replacing the page's BODY, which it selects.
    auto acceptable = [&](const dialogs::BodyFields& fields) {
        // A picture missing beside the page, answered No, keeps the dialog open; a page without a
        // BODY is accepted for insertion at the caret, and a BODY with no closing bracket is
        // accepted after the error message, still as an insertion.
        const QString image = codec::documentToQt(fields.image);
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
    // Empty when the file manager was cancelled or gave no name; otherwise the host's reference
    // for the chosen file's absolute path.
    auto browse = [this] {
        const FileChoice choice = m_host.runFileManager(kPictureMode);
        if (!choice.accepted || choice.fileName.isEmpty())
            return QString();
        return m_host.ReferenceFile(QFileInfo(choice.fileName).absoluteFilePath());
    };
    // Declared before the body dialog, which holds its address, so it outlives that dialog.
    TEventsFrm events(TEventsFrm::Form::Events,
                      {[this] { return m_host.ActiveDocument(); }, &m_host.repeatLists()},
                      m_host.dialogParent());
    TBodyFrm dialog({browse, acceptable, &events, folder + "/"}, m_host.dialogParent());
    if (!m_host.capturedTag().empty())
        dialog.setFields(dialogs::readBody(m_host.capturedTag()));
    // A document switched while the dialog was open gets nothing. SelText has to be read before
    // InsertMarkup, which replaces that selection.
    if (modal::run(dialog) == modal::Ok && m_host.ActiveDocument() == child) {
        // The replaced tag as the page has it, line ends and all, gives what the new one keeps.
        const std::string replaced = replacing ? memo.SelText() : std::string();
        InsertMarkup(*child, dialogs::buildBody(dialog.fields(), replaced), "",
                     replacing ? EditKind::Replace : EditKind::Insert, true, true,
                     &m_host.repeatLists());
    }
    m_host.updateCommandStates();
}

// Writes the list: its start tag replacing the captured list (or at the caret), then each item
// line and the end tag, all one undo step.
void TagDialogLauncher::writeList(TMDIChild& child, const dialogs::ListMarkup& list) {
    // The wait cursor and the frozen drawing last through every insertion; only the start tag uses
    // insertKind, so only it replaces the captured list and the rest follow it.
    WaitCursor wait;
    FrozenDrawing frozen(m_host.dialogParent());
    InsertMarkup(child, list.startTag + "\r\n", "", insertKind(m_host.capturedTag()), true, true,
                 &m_host.repeatLists());
    for (const std::string& line : list.lines)
        InsertMarkup(child, line + "\r\n", "", EditKind::Insert, true, false,
                     &m_host.repeatLists());
    // The end tag gets no line break, so the text that followed the replaced list goes on straight
    // after it.
    InsertMarkup(child, list.endTag, "", EditKind::Insert, true, false, &m_host.repeatLists());
}

void TagDialogLauncher::ListDialog(dialogs::ListKind buttonKind, bool fromEditTag) {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    DocumentEditor& memo = *child->memo();
    m_host.capturedTag().clear();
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
                         EditKind::Insert, true, true, &m_host.repeatLists());
            m_host.updateCommandStates();
            return;
        }
        memo.SetSelStart(capture.start);
        memo.SetSelLength(capture.length);
        // From here on the capture also tells writeList, through insertKind, to replace.
        m_host.capturedTag() = capture.captured;
    }
    if (fromEditTag)
        memo.EndUpdate();
    TListeFrm dialog(m_host.dialogParent());
    dialog.setFields(m_host.capturedTag().empty() ? dialogs::newList(buttonKind)
                                                  : dialogs::readList(m_host.capturedTag()));
    if (modal::run(dialog) == modal::Ok && m_host.ActiveDocument() == child)
        writeList(*child, dialogs::buildList(dialog.fields(), m_host.capturedTag()));
    m_host.updateCommandStates();
}

// Runs the launcher for the host's caret tag name; a tag name not listed does nothing. Each
// editFrom branch leaves its launcher to end the update, as TableDialog(true) does through
// EditTableTag; BODY and TITLE begin none.
void TagDialogLauncher::Commande1Click() {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    // Back n: from n characters before the caret to the end of the text, so that the launcher
    // captures the first such element from the tag the caret stands in.
    auto editFrom = [child](int back, auto launcher) {
        DocumentEditor& memo = *child->memo();
        memo.BeginUpdate();
        // Clamped at 0 near the start of the text. With ab<HR> and the caret at 5, start is 2 and
        // the 4 selected characters are <HR>. For the fields, back is the name's length plus 1, so
        // INPUT gives 6, the length of <INPUT.
        const int start = std::max(0, memo.SelStart() - back);
        memo.SetSelStart(start);
        memo.SetSelLength(memo.TextLength() - start);
        launcher();
    };
    // Tracking is off while the launcher runs, and child is touched again only if it is still the
    // active document.
    const bool tracking = child->tracking();
    child->setTracking(false);
    if (m_host.caretTagName() == "BODY")
        DocumentBodyDialog();
    else if (m_host.caretTagName() == "TITLE")
        m_host.runCommand(cmd::HeaderProperties);
    else if (m_host.caretTagName() == "HR")
        editFrom(3, [this] { HorizontalLineDialog(true); });
    else if (m_host.caretTagName() == "TABLE")
        editFrom(6, [this] { m_host.runCommand(cmd::EditTableTag); });
    else if (m_host.caretTagName() == "MAP")
        editFrom(4, [this] { m_host.runCommand(cmd::EditMapTag); });
    else if (m_host.caretTagName() == "OBJECT")
        editFrom(7, [this] { ObjectDialog(true); });
    else if (m_host.caretTagName() == "APPLET")
        editFrom(7, [this] { m_host.runCommand(cmd::JavaApplet); });
    else if (m_host.caretTagName() == "IMG")
        editFrom(4, [this] { m_host.runCommand(cmd::Image); });
    else if (m_host.caretTagName() == "FORM")
        editFrom(5, [this] { m_host.runCommand(cmd::Form); });
    // The field commands re-edit whichever field they find, whatever their own kind.
    else if (m_host.caretTagName() == "INPUT" || m_host.caretTagName() == "SELECT" ||
             m_host.caretTagName() == "TEXTAREA")
        editFrom(static_cast<int>(m_host.caretTagName().size()) + 1,
                 [this] { m_host.runCommand(cmd::TextField); });
    else if (m_host.caretTagName() == "UL" || m_host.caretTagName() == "OL" ||
             m_host.caretTagName() == "MENU" || m_host.caretTagName() == "DL")
        editFrom(3, [this] { ListDialog(dialogs::ListKind::Unordered, true); });
    // Restores tracking only for the document the command started in.
    if (m_host.ActiveDocument() == child)
        child->setTracking(tracking);
}

// The list commands other than ordered, definition and menu all open an unordered list.
TagDialogLauncher::TagDialogLauncher(LauncherHost& host, QAction& editTag) : Launcher(host) {
    m_host.on(cmd::HorizontalLine, [this] { HorizontalLineDialog(false); });
    m_host.on(cmd::DocumentBody, [this] { DocumentBodyDialog(); });
    m_host.on(cmd::OrderedList, [this] { ListDialog(dialogs::ListKind::Ordered, false); });
    m_host.on(cmd::UnorderedList, [this] { ListDialog(dialogs::ListKind::Unordered, false); });
    m_host.on(cmd::DefinitionList, [this] { ListDialog(dialogs::ListKind::Definition, false); });
    m_host.on(cmd::MenuList, [this] { ListDialog(dialogs::ListKind::Menu, false); });
    m_host.on(cmd::ContextList, [this] { ListDialog(dialogs::ListKind::Unordered, false); });
    m_host.on(cmd::Object, [this] { ObjectDialog(false); });
    // The edit-tag connection uses the dialog parent as its context object, so Qt drops it when
    // that widget is destroyed.
    QObject::connect(&editTag, &QAction::triggered, m_host.dialogParent(),
                     [this] { Commande1Click(); });
}
