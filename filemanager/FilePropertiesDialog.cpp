/*
 * Builds a dialog of read-only, selectable rows about one path from QFileInfo and the system
 * locale: name, folder, type, size for files, creation and modification dates and permission
 * letters. It closes through a single accepting button.
 */
#include "filemanager/FilePropertiesDialog.h"

#include "filemanager/FileListFilter.h"
#include "filemanager/FileManagerModes.h"
#include "platform/Codec.h"
#include "platform/Texts.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QPushButton>

namespace {

// Nine letters in owner, group, other order; for example, owner read and write plus group read
// gives "rw-r-----".
QString permissionsText(QFile::Permissions permissions) {
    const std::pair<QFile::Permission, char> bits[] = {
        {QFile::ReadOwner, 'r'}, {QFile::WriteOwner, 'w'}, {QFile::ExeOwner, 'x'},
        {QFile::ReadGroup, 'r'}, {QFile::WriteGroup, 'w'}, {QFile::ExeGroup, 'x'},
        {QFile::ReadOther, 'r'}, {QFile::WriteOther, 'w'}, {QFile::ExeOther, 'x'}};
    QString text;
    for (const auto& [bit, letter] : bits)
        text += permissions.testFlag(bit) ? QChar(letter) : QChar('-');
    return text;
}

QString caption(int id) {
    return tx(id) + ":";
}

} // namespace

FilePropertiesDialog::FilePropertiesDialog(const QString& path, QWidget* parent) : QDialog(parent) {
    setWindowTitle(codec::toQt(filemanager::withoutAmpersand(codec::fromQt(tx(7778)))));
    const QFileInfo info(path);
    const QLocale locale = QLocale::system();
    auto* form = new QFormLayout(this);
    auto addRow = [&](const QString& label, const QString& value) {
        auto* field = new QLabel(value, this);
        field->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(label, field);
    };
    // A path such as a root folder has an empty file name, so the absolute path is shown instead.
    addRow(caption(7699), info.fileName().isEmpty() ? info.absoluteFilePath() : info.fileName());
    addRow(tx("filemanager.folderCaption"), info.absolutePath());
    // Files get the MIME database's description of their type; folders get a fixed text.
    addRow(caption(7774), info.isDir() ? tx("filemanager.folderType")
                                       : QMimeDatabase().mimeTypeForFile(info).comment());
    if (!info.isDir())
        addRow(caption(7702),
               FileListFilter::sizeText(info.size()) + " (" + locale.toString(info.size()) + ")");
    addRow(
        tx("filemanager.createdCaption"),
        locale.toString(info.birthTime().isValid() ? info.birthTime() : info.metadataChangeTime(),
                        QLocale::ShortFormat));
    addRow(caption(7701), locale.toString(info.lastModified(), QLocale::ShortFormat));
    addRow(tx("filemanager.permissionsCaption"), permissionsText(info.permissions()));
    auto* buttons = new QDialogButtonBox(this);
    // The only button accepts the dialog and is the default, so Enter closes it too.
    buttons->addButton(tx(2001), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    form->addRow(buttons);
}
