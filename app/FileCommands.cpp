// The main window's commands that choose files with the file manager dialog: Open, Save As,
// Import File, the File Manager button, Quick Image and Quick External Link.

#include "app/main.h"

#include "app/DocumentController.h"
#include "app/ShellRules.h"
#include "app/TabStrip.h"
#include "app/TextLossNotices.h"
#include "dialogs/FileReference.h"
#include "dialogs/TImportFrm.h"
#include "editor/Childwin.h"
#include "filemanager/TFileManFrm.h"
#include "markup/QuotedValue.h"
#include "platform/Codec.h"
#include "platform/MessageSeam.h"
#include "platform/ModalSeam.h"
#include "platform/RegularFile.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

constexpr int kOpenMode = 0;
constexpr int kLinkMode = 1;
constexpr int kSaveMode = 3;
constexpr int kPictureMode = 5;
constexpr int kImportMode = 9;
constexpr int kBrowseMode = 12;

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

FileChoice TMainForm::runFileManager(int mode, const QString& proposedName) {
    FileManagerFolders folders{m_settings.lastFolder, m_settings.mediaFolder,
                               m_settings.imageFolder, m_settings.soundFolder};
    TFileManFrm dialog(mode, folders, this);
    if (!proposedName.isEmpty())
        dialog.setProposedName(proposedName);
    FileChoice choice;
    choice.accepted = modal::run(dialog) == modal::Ok;
    if (choice.accepted) {
        choice.fileName = dialog.fileName();
        choice.files = dialog.chosenFiles();
        choice.dimensions = dialog.dimensionsText();
        m_settings.lastFolder = folders.lastUsed;
        m_settings.mediaFolder = folders.media;
    }
    return choice;
}

void TMainForm::connectFileCommands() {
    on(cmd::Open, [this] {
        for (const QString& path : runFileManager(kOpenMode).files)
            m_documents->OpenDocumentFile(path);
    });
    on(cmd::SaveAs, [this] { m_documents->saveActiveDocumentAs(); });
    on(cmd::ImportFile, [this] { importFile(); });
    on(cmd::FileManager, [this] { runFileManager(kBrowseMode); });
    on(cmd::QuickImage, [this] { quickImage(); });
    on(cmd::QuickExternalLink, [this] { quickExternalLink(); });
}

void TMainForm::importFile() {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    const FileChoice choice = runFileManager(kImportMode);
    if (!choice.accepted || choice.fileName.isEmpty())
        return;
    TImportFrm dialog(this);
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
        InsertMarkup(*child, text, "", EditKind::Insert, true, true, &m_repeat);
    showCaretPosition();
}

void TMainForm::quickImage() {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    const FileChoice choice = runFileManager(kPictureMode);
    if (!choice.accepted || choice.fileName.isEmpty())
        return;
    const QString reference = ReferenceFile(choice.fileName);
    if (reference.isEmpty() || !ActiveDocument())
        return;
    const std::string tag =
        quickImageTag(codec::fromQt(reference), codec::fromQt(choice.dimensions));
    InsertMarkup(*ActiveDocument(), tag, "", EditKind::Insert, true, true, &m_repeat);
}

void TMainForm::quickExternalLink() {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return;
    const FileChoice choice = runFileManager(kLinkMode);
    if (!choice.accepted || choice.fileName.isEmpty())
        return;
    const QString reference = ReferenceFile(choice.fileName);
    if (reference.isEmpty() || !ActiveDocument())
        return;
    InsertMarkup(*ActiveDocument(),
                 "<A HREF=" + markup::quotedValue(codec::fromQt(reference)) + ">", "</A>",
                 EditKind::Wrap, true, true, &m_repeat);
}

QString TMainForm::ReferenceFile(const QString& path) {
    return m_documents->ReferenceFile(path);
}
