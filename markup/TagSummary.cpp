/*
 * Parses the tag summary text and answers questions about its entries. ReadTagSummary splits the
 * text into stored lines and collects the entry lines. TagDescription searches those stored lines
 * again, while JumpToLetter works on the entry list by index. TagInsertionOf splits the markup of
 * one entry into opening and closing text.
 */
#include "markup/TagSummary.h"

namespace markup {
namespace {

// An entry line needs more than one character, so a browser code standing alone with no markup is
// not an entry.
bool isEntryLine(std::string_view line) {
    return line.size() > 1 && line.front() != ' ';
}

bool isDescriptionLine(std::string_view line) {
    return !line.empty() && line.front() == ' ';
}

// Any code other than '1' or '2' gives no mark, including '0' and any unexpected character.
TagMark markOf(char code) {
    switch (code) {
    case '1':
        return TagMark::Explorer;
    case '2':
        return TagMark::Netscape;
    default:
        return TagMark::None;
    }
}

// The first three characters of an entry's tag name, the key the letter jump sorts by.
std::string_view nameKey(std::string_view text) {
    // text[0] is the '<' of the markup, so the key starts at the name. substr stops at the end of
    // the text, so "<BLOCKQUOTE></BLOCKQUOTE>" gives "BLO" and "<BR>" gives "BR>".
    return text.size() > 1 ? text.substr(1, 3) : std::string_view();
}

char nameInitial(std::string_view text) {
    return text.size() > 1 ? text[1] : '\0';
}

} // namespace

TagSummary ReadTagSummary(std::string_view fileText) {
    TagSummary summary;
    std::string_view rest = fileText;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // When there is no further '\n', the whole remainder is the last line. For "a\nb\n" the
        // loop takes "a" and then "b" and stops, so a final line end adds no empty line.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        summary.lines.emplace_back(line);
    }
    if (summary.lines.size() < 2)
        return summary;
    for (const std::string& line : summary.lines)
        if (isEntryLine(line))
            summary.entries.push_back({line.substr(1), markOf(line.front())});
    return summary;
}

std::string TagDescription(const std::vector<std::string>& lines, std::string_view entryText) {
    std::string description;
    // Only an entry line is matched, and only the description line after it is taken, so that a
    // missing description never shows the next entry's markup as a description.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (isEntryLine(lines[i]) && std::string_view(lines[i]).substr(1) == entryText &&
            isDescriptionLine(lines[i + 1]))
            description = lines[i + 1].substr(1);
    return description;
}

// For example, take entries "<B>", "<BASE>", "<BIG>" and "<BR>". With entry 0 chosen and the
// letter 'B', entries 0 and 1 both start with B, so the search starts at 1 and "BAS" >= "B"
// returns 1. The next press returns 2, then 3. From 3 no next entry exists, so the search starts
// at 0 and returns 0.
int JumpToLetter(const std::vector<TagEntry>& entries, int selected, char letter) {
    const int count = static_cast<int>(entries.size());
    if (count == 0)
        return -1;
    int start = 0;
    if (selected >= 0 && selected + 1 < count &&
        nameInitial(entries[static_cast<std::size_t>(selected)].text) == letter &&
        nameInitial(entries[static_cast<std::size_t>(selected) + 1].text) == letter)
        start = selected + 1;
    // A one-character view of the parameter; it stays valid for the whole call, and a key that
    // begins with the letter sorts at or after it.
    const std::string_view target(&letter, 1);
    for (int k = start; k < count - 1; ++k)
        if (nameKey(entries[static_cast<std::size_t>(k)].text) >= target)
            return k;
    return count - 1;
}

TagInsertion TagInsertionOf(std::string_view entryText) {
    // find starts at 1 to skip the leading '<'. For example, "<B></B>" splits at 3 into "<B>" and
    // "</B>", while "<BR>" has no second '<' and gets no closing text.
    if (entryText.substr(0, 4) == "<!--")
        return {"<!-- ", " -->"};
    const std::size_t second = entryText.find('<', 1);
    if (second == std::string_view::npos)
        return {std::string(entryText), std::string()};
    return {std::string(entryText.substr(0, second)), std::string(entryText.substr(second))};
}

} // namespace markup
