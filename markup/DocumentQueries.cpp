/*
 * Answers text queries over a whole document by upper-casing copies of it so that case is ignored.
 * SelectBetween and DocumentContains search the document as one string. ExtractBetween,
 * CaretToLineOf and the caret searches first split it at CR LF into lines that keep their start
 * offsets, then search line by line, so a searched text that crosses a line end is not found by
 * them. Results are offsets into the document, built from a line's start plus the match's offset
 * within that line.
 */
#include "markup/DocumentQueries.h"

#include "markup/MarkupText.h"

#include <algorithm>
#include <vector>

namespace markup {
namespace {

struct Line {
    std::size_t start;
    std::string_view text; // without its line end
};

// Only CR LF splits: a text without one is a single line, an empty document gives one empty line,
// and a trailing CR LF adds a last empty line.
std::vector<Line> linesOf(std::string_view document) {
    std::vector<Line> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = document.find("\r\n", start);
        lines.push_back(
            {start, document.substr(start, end == std::string_view::npos ? std::string_view::npos
                                                                         : end - start)});
        if (end == std::string_view::npos)
            return lines;
        start = end + 2;
    }
}

std::size_t findIgnoringCase(std::string_view text, std::string_view needle, std::size_t from = 0) {
    return markup::upperCase1252(text).find(markup::upperCase1252(needle), from);
}

// The index of the line that holds position pos.
std::size_t lineIndexOf(const std::vector<Line>& lines, int pos) {
    // Walks from the first line to the last line starting at or before pos, so a pos inside a
    // line's CR LF counts on that line and a pos past the end gives the last line.
    std::size_t index = 0;
    while (index + 1 < lines.size() && lines[index + 1].start <= static_cast<std::size_t>(pos))
        ++index;
    return index;
}

} // namespace

bool DocumentContains(std::string_view document, std::string_view text) {
    return findIgnoringCase(document, text) != std::string::npos;
}

std::optional<TextRange> SelectBetween(std::string_view document, std::string_view startMarker,
                                       std::string_view endMarker, bool includeMarkers) {
    const std::string upper = markup::upperCase1252(document);
    const std::size_t start = upper.find(markup::upperCase1252(startMarker));
    if (start == std::string::npos)
        return std::nullopt;
    const std::size_t end = upper.find(markup::upperCase1252(endMarker), start);
    if (end == std::string::npos)
        return std::nullopt;
    // The length runs through the end marker: markers found at 2 and 10 with a 3-character end
    // marker give start 2, length 11.
    if (includeMarkers)
        return TextRange{static_cast<int>(start), static_cast<int>(end + endMarker.size() - start)};
    const std::size_t inner = start + startMarker.size();
    // The end marker is searched from start, so it can be found inside the start marker: with
    // "<!--" and "--" the end is at start + 2, before inner at start + 4, and the length is
    // clamped to 0.
    return TextRange{static_cast<int>(inner), static_cast<int>(end > inner ? end - inner : 0)};
}

std::string ExtractBetween(std::string_view document, std::string_view startMarker,
                           std::string_view endMarker) {
    const std::vector<Line> lines = linesOf(document);
    // Where each line's end marker stands, so that the walk reads every line once.
    std::vector<std::size_t> endIn(lines.size());
    for (std::size_t index = 0; index < lines.size(); ++index)
        endIn[index] = findIgnoringCase(lines[index].text, endMarker);
    std::size_t nextEndLine = 0; // the first line at or after the walk's next line with an end
    for (std::size_t first = 0; first < lines.size(); ++first) {
        const std::size_t opening = findIgnoringCase(lines[first].text, startMarker);
        if (opening == std::string::npos)
            continue;
        const std::string_view rest = lines[first].text.substr(opening);
        const std::size_t closing = findIgnoringCase(rest, endMarker);
        // An end marker after the start marker on the same line closes the element without joining
        // lines.
        if (closing != std::string::npos)
            return std::string(rest.substr(0, closing + endMarker.size()));
        // nextEndLine never moves back, so an end line found for one start line also serves later
        // start lines above it and endIn is walked only once in all.
        nextEndLine = std::max(nextEndLine, first + 1);
        while (nextEndLine < lines.size() && endIn[nextEndLine] == std::string::npos)
            ++nextEndLine;
        if (nextEndLine == lines.size())
            continue; // only an end on a later start line itself can still close an element
        // The element runs over several lines: each line end becomes one space.
        std::string element(rest);
        for (std::size_t middle = first + 1; middle < nextEndLine; ++middle)
            element.append(" ").append(lines[middle].text);
        // The end line contributes through its first end marker, even when that marker stands
        // before a start marker on the same line.
        return element + " " +
               std::string(
                   lines[nextEndLine].text.substr(0, endIn[nextEndLine] + endMarker.size()));
    }
    return {};
}

std::optional<int> CaretToLineOf(std::string_view document, std::string_view upperText,
                                 bool before) {
    for (const Line& line : linesOf(document)) {
        // Only the line is upper-cased; upperText is searched as given.
        const std::size_t at = markup::upperCase1252(line.text).find(upperText);
        if (at != std::string::npos)
            return static_cast<int>(line.start + at + (before ? 0 : upperText.size()));
    }
    return std::nullopt;
}

int FindBeforeCaret(std::string_view document, int caret, std::string_view text) {
    const std::vector<Line> lines = linesOf(document);
    for (std::size_t index = lineIndexOf(lines, caret) + 1; index-- > 0;) {
        const std::size_t at = findIgnoringCase(lines[index].text, text);
        if (at == std::string::npos)
            continue;
        const std::size_t position = lines[index].start + at;
        // Only each line's first occurrence is tested, and the result is one more than the
        // position, so a match at offset 0 returns 1 and 0 stays free for none.
        if (position < static_cast<std::size_t>(caret))
            return static_cast<int>(position) + 1;
    }
    return 0;
}

int FindAfterCaret(std::string_view document, int caret, std::string_view text) {
    const std::vector<Line> lines = linesOf(document);
    for (std::size_t index = lineIndexOf(lines, caret); index < lines.size(); ++index) {
        const std::size_t at = findIgnoringCase(lines[index].text, text);
        if (at == std::string::npos)
            continue;
        const std::size_t position = lines[index].start + at;
        // On the caret's line, a first occurrence at or before the caret makes the whole line
        // skipped, even when a later occurrence on it lies after the caret.
        if (position > static_cast<std::size_t>(caret))
            return static_cast<int>(position) + 1;
    }
    return 0;
}

} // namespace markup
