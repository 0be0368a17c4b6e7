/*
 * Encodes and decodes record files and does the POSIX file work for them, without Qt: buildRecord
 * and readRecord are inverses, recordName and isRecordName share the suffix, and the folder, write
 * and listing functions call the system directly.
 */
#include "app/RecoveryRecord.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace recovery {
namespace {

constexpr std::string_view kMagic = "QMREC1\n";
constexpr std::size_t kMaxPathDigits = 9;

// Loops over partial writes and retries when interrupted by a signal; an error or a zero-byte
// write fails the whole write.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

// For example, path "/a/b.txt" (8 bytes) and text "hi" give "QMREC1\n8\n/a/b.txt\nhi".
std::string buildRecord(const Record& record) {
    std::string bytes(kMagic);
    bytes += std::to_string(record.originalPath.size());
    bytes += '\n';
    bytes += record.originalPath;
    bytes += '\n';
    bytes += record.text;
    return bytes;
}

std::optional<Record> readRecord(std::string_view bytes) {
    if (bytes.substr(0, kMagic.size()) != kMagic)
        return std::nullopt;
    bytes.remove_prefix(kMagic.size());
    const std::size_t end = bytes.find('\n');
    // The length field must have 1 to 9 digits, which keeps the decimal far from overflowing
    // size_t.
    if (end == 0 || end == std::string_view::npos || end > kMaxPathDigits)
        return std::nullopt;
    std::size_t length = 0;
    for (char digit : bytes.substr(0, end)) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        length = length * 10 + static_cast<std::size_t>(digit - '0');
    }
    bytes.remove_prefix(end + 1);
    // For the example, length is 8 and bytes[8] is the newline after the path; the text that
    // follows may be empty.
    if (length == 0 || bytes.size() < length + 1 || bytes[length] != '\n')
        return std::nullopt;
    Record record;
    record.originalPath = std::string(bytes.substr(0, length));
    record.text = std::string(bytes.substr(length + 1));
    return record;
}

std::string recordName(long long processId, std::uint64_t serial) {
    return std::to_string(processId) + "-" + std::to_string(serial) + std::string(kSuffix);
}

bool isRecordName(std::string_view name) {
    // Bare ".qmrec", hidden files and the ".qmrec.tmp" temporaries are not records.
    return name.size() > kSuffix.size() && name.front() != '.' && endsWith(name, kSuffix);
}

bool preparePrivateFolder(const std::string& folder) {
    // Starting the search at 1 skips a leading slash; failures on parents are ignored and the
    // final mkdir decides.
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1))
        ::mkdir(folder.substr(0, slash).c_str(), 0700);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    // Also narrows a folder that already existed with wider permissions.
    return ::chmod(folder.c_str(), 0700) == 0;
}

bool writeAtomically(const std::string& path, std::string_view bytes) {
    // The temporary sits beside the target so that the rename stays on one filesystem.
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // The create mode applies only to a new file, so fchmod also covers a leftover temporary;
    // fsync puts the bytes on disk before the rename exposes them.
    const bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::vector<std::string> listRecords(const std::string& folder) {
    std::vector<std::string> paths;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return paths;
    while (const dirent* entry = ::readdir(dir)) {
        if (isRecordName(entry->d_name))
            paths.push_back(folder + "/" + entry->d_name);
    }
    ::closedir(dir);
    // readdir gives no fixed order; sorting makes the listing repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace recovery
