// The file manager dialog as the window's commands run it, bringing its folders back into the
// settings; and the file references, which the document controller makes.

#include "app/main.h"

#include "app/DocumentController.h"
#include "app/EmbeddedBrowser.h"
#include "app/PreviewController.h"
#include "filemanager/TFileManFrm.h"
#include "platform/HelpSeam.h"
#include "platform/ModalSeam.h"

// Runs the file manager in the given mode on copies of four settings folders. After OK it returns
// the chosen file, the file list and the picture size. Only the last-used and media folders are
// written back. A cancel leaves the settings untouched and returns accepted false with empty
// fields.
FileChoice TMainForm::runFileManager(int mode, const QString& proposedName) {
    FileManagerFolders folders{m_settings.lastFolder, m_settings.mediaFolder,
                               m_settings.imageFolder, m_settings.soundFolder};
    TFileManFrm dialog(mode, folders, this);
    connect(&dialog, &TFileManFrm::helpRequested, this,
            [](const QString& file, int topic) { help::topic(file, topic); });
    // An empty proposed name leaves the dialog's own default name in place.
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

// Both calls forward to the document controller, which works out how the active page refers to the
// file.
QString TMainForm::ReferenceFile(const QString& path) {
    return m_documents->ReferenceFile(path);
}

QString TMainForm::CopyBesideDocument(const QString& path) {
    return m_documents->CopyBesideDocument(path);
}

// With no factory set on the preview, the result is null, the same as in a build without a web
// engine.
std::unique_ptr<EmbeddedBrowser> TMainForm::createBrowser(QWidget* parent) {
    return m_preview->browserFactory ? m_preview->browserFactory(parent) : nullptr;
}
