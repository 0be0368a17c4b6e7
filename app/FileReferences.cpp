// File references: how the active page refers to a chosen file, as a path relative to the page
// or as a copy beside it when the settings ask for that; a never-saved page is offered a save
// first.

#include "app/DocumentController.h"

#include "app/AppSettings.h"
#include "app/ShellRules.h"
#include "app/TextLossNotices.h"
#include "dialogs/FileReference.h"
#include "editor/Childwin.h"
#include "platform/Codec.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

bool hasFolder(const QString& path) {
    return path.contains('/');
}

} // namespace

QString DocumentController::ReferenceFile(const QString& path) {
    if (!fileNameFitsPage(path))
        return {};
    return m_settings.noRelative ? CopyBesideDocument(path) : RelativeReference(path);
}

bool DocumentController::offerFirstSave() {
    const QString question = tx(14) + " " + tx(21);
    if (msg::show(question, msg::Icon::Information, msg::Buttons::YesNo) != msg::Answer::Yes)
        return false;
    saveActiveDocumentAs();
    return true;
}

QString DocumentController::CopyBesideDocument(const QString& path) {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return {};
    if (!hasFolder(child->caption()))
        offerFirstSave();
    const QString document = child->caption();
    if (!hasFolder(document)) {
        msg::show(tx(14), msg::Icon::Information);
        return {};
    }
    const QFileInfo source(path);
    const QString folder = QFileInfo(document).absolutePath();
    if (source.absolutePath() != folder) {
        const QString target = folder + "/" + source.fileName();
        QFile::remove(target);
        if (!QFile::copy(path, target)) {
            msg::show(tx(105) + source.fileName() + "]", msg::Icon::Error);
            return {};
        }
    }
    EnterDocumentFolder();
    return source.fileName();
}

QString DocumentController::RelativeReference(const QString& path) {
    TMDIChild* child = ActiveDocument();
    if (!child)
        return {};
    if (!hasFolder(child->caption()) && !offerFirstSave())
        return {};
    const std::string folder = folderOf(codec::fromQt(path));
    if (folder.size() <= 2) {
        EnterDocumentFolder();
        return {};
    }
    if (folder.front() != '/')
        return path;
    const QString document = child->caption();
    if (!hasFolder(document))
        return {};
    // Another file system counts as another disk: the link would break once the pages move.
    if (QStorageInfo(QFileInfo(path).absolutePath()).rootPath() !=
        QStorageInfo(QFileInfo(document).absolutePath()).rootPath()) {
        msg::show(tx(85), msg::Icon::Information);
        return {};
    }
    const std::string reference =
        relativeReference(folderOf(codec::fromQt(document)), codec::fromQt(path));
    EnterDocumentFolder();
    return codec::toQt(reference);
}
