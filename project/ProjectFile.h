#pragma once
// The project file: one full path per line (CR LF), then the main file's position as the last
// line without a line end. A project without entries is an empty file.
//
// The reader copes with any bytes: it keeps every line it can use and lists the others with
// the reason, so that a damaged file still opens with what it holds.

#include "project/ProjectList.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace project {

// Paths longer than this are not file paths on any system this runs on.
constexpr std::size_t kMaxPathLength = 4096;

std::string writeProjectFile(const std::vector<ProjectEntry>& entries, int mainIndex);

enum class SkipReason {
    EmptyLine,       // a blank line between paths
    NotText,         // control characters or NUL bytes: not a path
    NotAbsolute,     // a relative path: it would depend on the current folder
    TooLong,         // longer than kMaxPathLength
    Missing,         // no file at that path
    Duplicate,       // the path is already in the list
    NotAccepted,     // not a file type a project holds
    NoIndexLine,     // the last line is not a number: no main file
    IndexOutOfRange, // the number names no loaded entry: no main file
};

struct Skipped {
    int line; // from 1; the line of the index for the index reasons
    SkipReason reason;
    std::string text; // the line as read (cut to kMaxPathLength bytes)
};

struct ProjectFileText {
    struct PathLine {
        int line;
        std::string path;
    };
    std::vector<PathLine> paths;
    std::optional<long long> index; // the last line, when it is a decimal number
    int indexLine = 0;
    std::vector<Skipped> skipped;
};

// Splits the file into path lines and the index line. Lines end in CR LF, LF or CR; line ends
// after the last line are tolerated. A last line that is not a number is read as a path.
ProjectFileText parseProjectFile(std::string_view bytes);

struct FileFacts {
    std::string date;
    std::string size;
};
// Facts of a regular file at a path, or nothing when there is none.
using StatFn = std::function<std::optional<FileFacts>(const std::string& path)>;

struct LoadOutcome {
    std::vector<Skipped> skipped; // in line order, index reasons last
    bool filesMissing = false;
};

// Fills list (emptied first) with the usable paths and sets the main mark. When a listed file
// is missing the main mark is dropped too, since the positions no longer match the file.
LoadOutcome loadProjectEntries(const ProjectFileText& text, ProjectList& list, const StatFn& stat);

} // namespace project
