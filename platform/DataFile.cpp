/*
 * Reads shipped data files with a size cap and reports those that cannot be read.
 */
#include "platform/DataFile.h"

#include "platform/MessageSeam.h"
#include "platform/RegularFile.h"
#include "platform/Texts.h"

#include <QFile>

namespace {

constexpr qint64 kMaxDataFileBytes = 1024 * 1024;
constexpr int kNotReadable = 11;

} // namespace

std::optional<std::string> readDataFile(const QString& path) {
    QFile file;
    if (!regularfile::open(file, path))
        return std::nullopt;
    // A longer file is cut at the cap without notice.
    return file.read(kMaxDataFileBytes).toStdString();
}

void reportUnreadableFile(const QString& path) {
    msg::show("[" + path + "]" + tx(kNotReadable), msg::Icon::Error);
}
