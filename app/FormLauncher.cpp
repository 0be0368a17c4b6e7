// The form commands. The form dialog wraps the selection in a FORM element, or re-edits the FORM
// start tag found in it. A field command writes its field at the start of the selection, inside
// a form (the form dialog opens first when the caret is outside any form), or re-edits the field
// found in the selection in place; either way as one undo step.

#include "app/FormLauncher.h"

#include "app/EnclosingForm.h"
#include "dialogs/FormMarkup.h"
#include "dialogs/KeptAttributes.h"
#include "dialogs/TBoitesFrm.h"
#include "dialogs/TFormeFrm.h"
#include "dialogs/TagCapture.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/CommandIds.h"
#include "markup/InsertMarkup.h"
#include "platform/ModalSeam.h"
#include "platform/UiGuards.h"
#include "scripting/TEventsFrm.h"

using dialogs::FieldKind;

namespace {

constexpr dialogs::ElementMarkers kFormStart{"<FORM", ">"};
const std::vector<dialogs::ElementMarkers> kFieldElements = {
    {"<INPUT", ">"}, {"<SELECT", "</SELECT>"}, {"<TEXTAREA", "</TEXTAREA>"}};

// The field in the selection, with the selection narrowed to it: a check-box or radio-button
// INPUT takes the lines of its group with it. An INPUT of another type (an image, a file) is not
// this dialog's. Empty when there is none.
std::string captureField(DocumentEditor& memo) {
    if (memo.SelLength() == 0)
        return {};
    const dialogs::Capture capture =
        dialogs::CaptureElement(memo.SelText(), memo.SelStart(), kFieldElements);
    if (capture.captured.empty())
        return {};
    if (!dialogs::isFieldElement(capture.captured))
        return {};
    std::string captured = capture.captured;
    const std::string text = memo.Text();
    if (const std::size_t group =
            dialogs::inputGroupLength(std::string_view(text).substr(capture.start)))
        captured = text.substr(static_cast<std::size_t>(capture.start), group);
    memo.SetSelStart(capture.start);
    memo.SetSelLength(static_cast<int>(captured.size()));
    return captured;
}

int presetOf(const dialogs::FieldFields& fields) {
    if (fields.kind == FieldKind::Text)
        return fields.password ? 1 : 0;
    if (fields.kind == FieldKind::Button)
        return static_cast<int>(fields.button);
    return 0;
}

} // namespace

FormLauncher::FormLauncher(LauncherHost& host) : Launcher(host) {
    m_host.on(cmd::Form, [this] { FormDialog(); });
    const std::pair<int, std::pair<FieldKind, int>> fields[] = {
        {cmd::CheckBox, {FieldKind::CheckBoxes, 0}},
        {cmd::RadioButton, {FieldKind::RadioButtons, 0}},
        {cmd::ListBox, {FieldKind::ListBox, 0}},
        {cmd::ComboBox, {FieldKind::ComboBox, 0}},
        {cmd::TextField, {FieldKind::Text, 0}},
        {cmd::Password, {FieldKind::Text, 1}},
        {cmd::TextArea, {FieldKind::TextArea, 0}},
        {cmd::Button, {FieldKind::Button, 0}},
        {cmd::ResetButton, {FieldKind::Button, 1}},
        {cmd::SubmitButton, {FieldKind::Button, 2}},
        {cmd::HiddenField, {FieldKind::Hidden, 0}}};
    for (const auto& [id, page] : fields) {
        const auto [kind, preset] = page;
        m_host.on(id, [this, kind = kind, preset = preset] { FieldDialog(kind, preset); });
    }
}

void FormLauncher::FormDialog() {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    DocumentEditor& memo = *child->memo();
    // A FORM start tag in the selection is re-edited; other selected text is wrapped.
    std::string& captured = m_host.capturedTag();
    captured.clear();
    if (memo.SelLength() > 0) {
        const dialogs::Capture capture =
            dialogs::CaptureElement(memo.SelText(), memo.SelStart(), {kFormStart});
        if (!capture.captured.empty()) {
            memo.SetSelStart(capture.start);
            memo.SetSelLength(capture.length);
            captured = capture.captured;
        }
    }
    memo.EndUpdate(); // held by the edit item until the selection is narrowed
    TEventsFrm events(TEventsFrm::Form::Events,
                      {[this] { return m_host.ActiveDocument(); }, &m_host.repeatLists()},
                      m_host.dialogParent());
    TFormeFrm dialog(&events, m_host.dialogParent());
    const dialogs::FormFields before =
        captured.empty() ? dialogs::FormFields() : dialogs::readForm(captured);
    if (!captured.empty())
        dialog.setFields(before);
    if (modal::run(dialog) == modal::Ok && m_host.ActiveDocument() == child) {
        const dialogs::FormFields fields = dialog.fields();
        if (captured.empty()) {
            InsertMarkup(*child, dialogs::buildFormTag(fields), "</FORM>", EditKind::Wrap, true,
                         true, &m_host.repeatLists());
        } else {
            std::vector<std::string_view> owned = dialogs::formAttributes();
            // An encoding the dialog does not offer stays as written unless one is chosen.
            if (fields.encoding == dialogs::FormEncoding::None &&
                before.encoding == dialogs::FormEncoding::None)
                owned.erase(std::find(owned.begin(), owned.end(), "ENCTYPE"));
            InsertMarkup(
                *child, dialogs::WithKeptAttributes(dialogs::buildFormTag(fields), captured, owned),
                "", EditKind::Replace, true, true, &m_host.repeatLists());
        }
    }
    m_host.updateCommandStates();
}

void FormLauncher::FieldDialog(FieldKind kind, int preset) {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    DocumentEditor& memo = *child->memo();
    std::string& captured = m_host.capturedTag();
    captured = captureField(memo);
    memo.EndUpdate(); // held by the edit item until the selection is narrowed
    dialogs::FieldFields read;
    if (captured.empty()) {
        memo.SetSelLength(0); // the field goes before the selected text
    } else {
        read = dialogs::readField(captured);
        kind = read.kind;
        preset = presetOf(read);
    }
    TEventsFrm events(TEventsFrm::Form::Events,
                      {[this] { return m_host.ActiveDocument(); }, &m_host.repeatLists()},
                      m_host.dialogParent());
    const std::string capturedText = captured;
    TBoitesFrm::Host host;
    host.events = &events;
    host.write = [this, child, capturedText](const dialogs::FieldFields& fields) {
        if (m_host.ActiveDocument() != child)
            return true;
        if (!capturedText.empty()) {
            replaceField(*child, fields, capturedText);
            return true;
        }
        return writeNewField(*child, fields);
    };
    TBoitesFrm dialog(kind, preset, host, m_host.dialogParent());
    if (!captured.empty())
        dialog.setFields(read);
    modal::run(dialog);
    m_host.updateCommandStates();
}

bool FormLauncher::writeNewField(TMDIChild& child, const dialogs::FieldFields& fields) {
    const EnclosingForm form = EnsureEnclosingForm(m_host, child);
    if (!form.ready)
        return false;
    WaitCursor wait;
    FrozenDrawing frozen(m_host.dialogParent());
    for (const std::string& piece : dialogs::buildField(fields))
        InsertMarkup(child, piece, "", EditKind::Insert, true, false, &m_host.repeatLists());
    if (form.closingOwed)
        InsertMarkup(child, "</FORM>", "", EditKind::Insert, true, false, &m_host.repeatLists());
    return true;
}

void FormLauncher::replaceField(TMDIChild& child, const dialogs::FieldFields& fields,
                                const std::string& captured) {
    std::vector<std::string> pieces = dialogs::buildField(fields);
    const std::vector<std::string_view> owned = dialogs::fieldAttributes(fields.kind);
    // Each check box or radio button keeps what its captured line had; other fields have one
    // start tag, in the first piece.
    const bool group =
        fields.kind == FieldKind::CheckBoxes || fields.kind == FieldKind::RadioButtons;
    const std::vector<std::string> capturedTags =
        group ? dialogs::groupInputs(captured) : std::vector<std::string>{captured};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::size_t item = group ? i / 2 : i;
        if ((group ? i % 2 == 0 : i == 0) && item < capturedTags.size())
            pieces[i] = dialogs::WithKeptAttributes(pieces[i], capturedTags[item], owned);
    }
    WaitCursor wait;
    FrozenDrawing frozen(m_host.dialogParent());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        InsertMarkup(child, pieces[i], "", i == 0 ? EditKind::Replace : EditKind::Insert, true,
                     i == 0, &m_host.repeatLists());
}
