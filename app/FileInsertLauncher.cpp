// The commands that put a chosen file into the page: Import File writes the file's text at the
// caret, the start or the end; Quick Image and Quick External Link refer to the file from an IMG
// tag or a link around the selection.

#include "app/FileInsertLauncher.h"

#include "app/ShellRules.h"
#include "dialogs/TImportFrm.h"
#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/CommandIds.h"
#include "markup/InsertMarkup.h"
#include "markup/QuotedValue.h"
#include "platform/Codec.h"
#include "platform/MessageSeam.h"
#include "platform/ModalSeam.h"
#include "platform/RegularFile.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kLinkMode = 1;
constexpr int kPictureMode = 5;
constexpr int kImportMode = 9;

// Format("<IMG SRC=\"%s\" BORDER=0%s%s>") with the two parts of the "WxH" dimensions text.
std::string quickImageTag(const std::string& reference, const std::string& dimensions) {
    const std::size_t x = dimensions.find('x');
    const std::string width = dimensions.substr(0, x);
    const std::string height = x == std::string::npos ? std::string() : dimensions.substr(x + 1);
    std::string tag = "<IMG SRC=" + markup::quotedValue(reference) + " BORDER=0";
    if (!width.empty())
        tag += " WIDTH=" + width;
    if (!height.empty())
        tag += " HEIGHT=" + height;
    return tag + ">";
}

} // namespace

FileInsertLauncher::FileInsertLauncher(LauncherHost& host) : Launcher(host) {
    m_host.on(cmd::ImportFile, [this] { importFile(); });
    m_host.on(cmd::QuickImage, [this] { quickImage(); });
    m_host.on(cmd::QuickExternalLink, [this] { quickExternalLink(); });
}

void FileInsertLauncher::importFile() {
    TMDIChild* child = m_host.ActiveDocument();
    if (!child)
        return;
    const FileChoice choice = m_host.runFileManager(kImportMode);
    if (!choice.accepted || choice.fileName.isEmpty())
        return;
    TImportFrm dialog(m_host.dialogParent());
    if (modal::run(dialog) != modal::Ok)
        return;
    const ImportFields fields = dialog.fields();
    QFile file;
    if (!regularfile::open(file, choice.fileName)) {
        msg::show("[" + choice.fileName + "]" + tx(11), msg::Icon::Information);
        return;
    }
    WaitCursor wait;
    DocumentEditor& memo = *child->memo();
    if (fields.position == ImportPosition::AtBeginning)
        memo.SetSelStart(0);
    else if (fields.position == ImportPosition::AtEnd)
        memo.SetSelStart(memo.LineStart(memo.LineCount() - 1));
    const QByteArray bytes = file.readAll();
    const bool breaks = importAddsBreaks(codec::fromQt(QFileInfo(choice.fileName).fileName()),
                                         fields.convertReturns);
    const std::string text =
        buildImportText(std::string_view(bytes.constData(), bytes.size()), breaks);
    if (!text.empty())
        InsertMarkup(*child, text, "", EditKind::Insert, true, true, &m_host.repeatLists());
    m_host.showCaretPosition();
}

// The file the user picks in the file manager's mode, as the active page refers to it; no
// reference when there is no page, the choice was cancelled or the page cannot refer to it.
FileInsertLauncher::ChosenReference FileInsertLauncher::chooseReference(int mode) {
    if (!m_host.ActiveDocument())
        return {};
    const FileChoice choice = m_host.runFileManager(mode);
    if (!choice.accepted || choice.fileName.isEmpty())
        return {};
    const QString reference = m_host.ReferenceFile(choice.fileName);
    if (reference.isEmpty() || !m_host.ActiveDocument())
        return {};
    return {reference, choice.dimensions};
}

void FileInsertLauncher::quickImage() {
    const ChosenReference chosen = chooseReference(kPictureMode);
    if (chosen.reference.isEmpty())
        return;
    const std::string tag =
        quickImageTag(codec::fromQt(chosen.reference), codec::fromQt(chosen.dimensions));
    InsertMarkup(*m_host.ActiveDocument(), tag, "", EditKind::Insert, true, true,
                 &m_host.repeatLists());
}

void FileInsertLauncher::quickExternalLink() {
    const ChosenReference chosen = chooseReference(kLinkMode);
    if (chosen.reference.isEmpty())
        return;
    InsertMarkup(*m_host.ActiveDocument(),
                 "<A HREF=" + markup::quotedValue(codec::fromQt(chosen.reference)) + ">", "</A>",
                 EditKind::Wrap, true, true, &m_host.repeatLists());
}
