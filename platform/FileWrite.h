#pragma once
// Writing a whole file safely, and the free-space check made before it.

#include <QString>
#include <QtGlobal>
#include <string_view>

namespace filewrite {

// Whether a file system of totalBytes with availableBytes free can take `needed` more bytes.
// A file system that reports no size (proc, sys and other virtual ones report 0) is never
// judged full: the write itself then tells whether it works.
bool fileSystemHasRoom(qint64 totalBytes, qint64 availableBytes, qint64 needed);

// Room for a file of newLength bytes at path, counting the replacedLength that the old file
// frees; true when the file system cannot be asked.
bool roomToWrite(const QString& path, qint64 newLength, qint64 replacedLength);

// Writes the bytes to a temporary file beside path and renames it over path, so a failed write
// leaves the old file intact. Returns the file system's reason on failure, empty on success.
// The head (a byte-order mark) is written before the bytes.
QString writeWholeFile(const QString& path, std::string_view bytes, std::string_view head = {});

} // namespace filewrite
