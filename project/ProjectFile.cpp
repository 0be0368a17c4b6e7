/*
 * Reads and writes a project file: one absolute path per line, then a line with the main entry's
 * index. Parsing keeps raw lines with 1-based numbers and gives each rejected line a reason.
 * Loading then checks each path through stat, adds it to the list, sets the main entry and sorts
 * the reasons.
 */
#include "project/ProjectFile.h"

#include "editor/LineEnds.h"

#include <algorithm>

namespace project {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// "-1", "0", "12": an optional minus and up to ten digits, blanks around allowed.
std::optional<long long> decimal(std::string_view text) {
    // Ten digits at most fit in long long, so value cannot overflow. A lone "-" becomes empty and
    // is rejected.
    text = trimmed(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines = splitLinesAnyEnd(bytes);
    // Blank trailing lines are dropped, so the index is read from the last line that has text.
    while (!lines.empty() && trimmed(lines.back()).empty())
        lines.pop_back();
    return lines;
}

std::optional<SkipReason> pathProblem(std::string_view line) {
    if (trimmed(line).empty())
        return SkipReason::EmptyLine;
    // The length and control-character checks use the untrimmed line, so a path with a leading
    // blank is reported as not absolute.
    if (line.size() > kMaxPathLength)
        return SkipReason::TooLong;
    if (std::any_of(line.begin(), line.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return SkipReason::NotText;
    if (line.front() != '/')
        return SkipReason::NotAbsolute;
    return std::nullopt;
}

Skipped skip(int line, SkipReason reason, std::string_view text) {
    // The shown text is cut to kMaxPathLength, so an overlong line stays bounded in the report.
    return Skipped{line, reason, std::string(text.substr(0, kMaxPathLength))};
}

} // namespace

std::string writeProjectFile(const std::vector<ProjectEntry>& entries, int mainIndex) {
    // No entries give an empty file with no index line at all.
    if (entries.empty())
        return {};
    std::string out;
    for (const ProjectEntry& entry : entries)
        out += entry.fullPath() + "\r\n";
    // Two entries with main 1 give "/a\r\n/b\r\n1", with no line end after the index.
    return out + std::to_string(mainIndex);
}

ProjectFileText parseProjectFile(std::string_view bytes) {
    ProjectFileText result;
    std::vector<std::string_view> lines = splitLines(bytes);
    if (lines.empty())
        return result;
    const int last = static_cast<int>(lines.size());
    // The index line's number is the count of lines left after trimming, matching the 1-based
    // numbers of the path lines.
    result.index = decimal(lines.back());
    if (result.index) {
        result.indexLine = last;
        lines.pop_back();
    } else {
        // The last line is not popped, so it is also checked as a path below and can still load.
        result.skipped.push_back(skip(last, SkipReason::NoIndexLine, lines.back()));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (const auto problem = pathProblem(lines[i]))
            result.skipped.push_back(skip(number, *problem, lines[i]));
        else
            result.paths.push_back({number, std::string(lines[i])});
    }
    return result;
}

LoadOutcome loadProjectEntries(const ProjectFileText& text, ProjectList& list, const StatFn& stat) {
    LoadOutcome outcome;
    list.clear();
    std::vector<Skipped> skipped = text.skipped;
    // The writer puts entry i on line i + 1, so the index names a line of the file; only a
    // loaded line can carry the mark.
    int mainPosition = -1;
    for (const auto& line : text.paths) {
        const bool named = text.index && *text.index + 1 == line.line;
        const std::optional<FileFacts> facts = stat(line.path);
        if (!facts) {
            // A missing file sets filesMissing, which later stops any main entry from being set.
            outcome.filesMissing = true;
            skipped.push_back(skip(line.line, SkipReason::Missing, line.path));
            continue;
        }
        const AddResult added = list.add(entryForPath(line.path, facts->date, facts->size));
        if (added == AddResult::Added) {
            if (named)
                mainPosition = list.count() - 1;
            continue;
        }
        skipped.push_back(
            skip(line.line,
                 added == AddResult::Duplicate ? SkipReason::Duplicate : SkipReason::NotAccepted,
                 line.path));
    }
    // Stable sort: path reasons come first in line order, then the index reasons. IndexOutOfRange
    // is added after sorting, so it always comes last.
    std::stable_sort(skipped.begin(), skipped.end(), [](const Skipped& a, const Skipped& b) {
        const bool aIndex =
            a.reason == SkipReason::NoIndexLine || a.reason == SkipReason::IndexOutOfRange;
        const bool bIndex =
            b.reason == SkipReason::NoIndexLine || b.reason == SkipReason::IndexOutOfRange;
        return aIndex != bIndex ? bIndex : a.line < b.line;
    });
    const bool hasMain = text.index && *text.index != -1;
    // The index can name a line that was skipped as missing, duplicate or not accepted; then
    // mainPosition stays -1 and the index is reported out of range.
    if (hasMain && !outcome.filesMissing) {
        if (mainPosition >= 0)
            list.setMain(mainPosition);
        else
            skipped.push_back(
                skip(text.indexLine, SkipReason::IndexOutOfRange, std::to_string(*text.index)));
    }
    outcome.skipped = std::move(skipped);
    return outcome;
}

} // namespace project
