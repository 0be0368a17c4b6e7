#pragma once
// Recovery copies of unsaved documents: one file per document in a private folder, holding the
// document's original path and its bytes, written atomically so that a crash leaves either the
// previous copy or the new one, never half of it.
//
// A record file is "QMREC1\n", the path's length in decimal, "\n", the path (UTF-8), "\n", then
// the document's bytes unchanged.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace recovery {

struct Record {
    std::string originalPath; // UTF-8; a bare name for a never-saved page
    std::string text;         // the document's bytes
};

constexpr std::string_view kSuffix = ".qmrec";

std::string buildRecord(const Record& record);
// Empty for anything that is not a whole record (another file, a cut-off header).
std::optional<Record> readRecord(std::string_view bytes);

// The file name of a record: unique for this process (pid) and document (serial).
std::string recordName(long long processId, std::uint64_t serial);
bool isRecordName(std::string_view name);

// Creates the folder (and its parents) when missing and makes it private to the user (0700).
bool preparePrivateFolder(const std::string& folder);
// Writes bytes to path through a temporary file in the same folder renamed over it; the file
// is readable by the user only (0600). False when any step failed; the old file then stays.
bool writeAtomically(const std::string& path, std::string_view bytes);
// The record files of a folder (full paths), sorted by name.
std::vector<std::string> listRecords(const std::string& folder);

} // namespace recovery
