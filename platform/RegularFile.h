#pragma once
// Opening files for reading only when they are regular files. A FIFO blocks its reader until a
// writer comes, and a device such as /dev/zero never ends: either would freeze the program or
// take all its memory, so they are refused before anything is read.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

namespace regularfile {

// Opens path read-only when it names a regular file (a link to one counts); false at once for
// anything else, without blocking, and when it cannot be opened.
bool open(QFile& file, const QString& path);

// The bytes of the regular file at path, when it holds at most maxBytes of them.
std::optional<QByteArray> read(const QString& path, qint64 maxBytes);

} // namespace regularfile
