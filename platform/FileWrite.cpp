/*
 * Checks free space for a file about to be replaced and writes it through QSaveFile, which
 * replaces the target only when commit succeeds; roomToWrite is asked before writeWholeFile.
 */
#include "platform/FileWrite.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace filewrite {

bool fileSystemHasRoom(qint64 totalBytes, qint64 availableBytes, qint64 needed) {
    return totalBytes <= 0 || availableBytes >= needed;
}

bool roomToWrite(const QString& path, qint64 newLength, qint64 replacedLength) {
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    if (!storage.isValid() || !storage.isReady())
        return true;
    // The need is the growth alone, so a file replaced by a shorter one needs nothing: 100 bytes
    // over 300 asks for -200.
    return fileSystemHasRoom(storage.bytesTotal(), storage.bytesAvailable(),
                             newLength - replacedLength);
}

QString writeWholeFile(const QString& path, std::string_view bytes, std::string_view head) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    for (std::string_view part : {head, bytes}) {
        const auto length = static_cast<qint64>(part.size());
        if (length > 0 && file.write(part.data(), length) != length) {
            const QString error = file.errorString();
            // The error text is read before cancelWriting, which marks the temporary file to be
            // thrown away instead of renamed.
            file.cancelWriting();
            return error;
        }
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace filewrite
