/*
 * Splits type texts into description and pattern pairs, turns a pattern text into a lower-cased
 * list, and matches file names against patterns. Names and patterns are both lower-cased in
 * Windows-1252 before comparing, and matching runs left to right without backtracking.
 */
#include "filemanager/FileTypes.h"

namespace filemanager {

std::vector<FileType> parseTypeText(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t bar = text.find('|', start);
        // With no bar left, substr from start takes the rest, so "a|" yields "a" and "".
        pieces.push_back(text.substr(start, bar == std::string::npos ? bar : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    std::vector<FileType> types;
    // An empty text would still give one empty piece above, so it is answered with no types.
    if (text.empty())
        return types;
    // Pieces pair up as description and patterns: "HTML|*.htm|Text" gives two types, the second
    // with empty patterns.
    for (std::size_t i = 0; i < pieces.size(); i += 2)
        types.push_back({pieces[i], i + 1 < pieces.size() ? pieces[i + 1] : std::string()});
    return types;
}

std::string lowerCase1252(std::string text) {
    for (char& ch : text) {
        auto c = static_cast<unsigned char>(ch);
        // Capitals 0xC0-0xDE skip 0xD7, the multiplication sign; the three capitals at 0x8A, 0x8C
        // and 0x8E sit 0x10 below their lower case, and 0x9F lowers to 0xFF.
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            c = static_cast<unsigned char>(c + 0x20);
        else if (c == 0x8A || c == 0x8C || c == 0x8E)
            c = static_cast<unsigned char>(c + 0x10);
        else if (c == 0x9F)
            c = 0xFF;
        ch = static_cast<char>(c);
    }
    return text;
}

std::vector<std::string> patternList(const std::string& source) {
    std::vector<std::string> patterns;
    std::size_t start = 0;
    // The "<=" also visits the piece after a final ";"; " *.htm ; ;*.txt" gives "*.htm" and
    // "*.txt", the blank piece skipped.
    while (start <= source.size()) {
        std::size_t semicolon = source.find(';', start);
        if (semicolon == std::string::npos)
            semicolon = source.size();
        std::string piece = source.substr(start, semicolon - start);
        std::size_t first = piece.find_first_not_of(' ');
        if (first != std::string::npos)
            patterns.push_back(
                lowerCase1252(piece.substr(first, piece.find_last_not_of(' ') + 1 - first)));
        start = semicolon + 1;
    }
    return patterns;
}

namespace {

std::string preparedName(const std::string& fileName) {
    std::string name = lowerCase1252(fileName);
    // The added dot lets "*.*" or "*." match a name without extension: "readme" becomes "readme.".
    if (name.find('.') == std::string::npos)
        name += '.';
    return name;
}

// After a star, the next literal is taken at its first occurrence and never retried: "*.txt" fails
// on "a.b.txt", because the first dot is taken and "b" is not "t".
bool matchesPrepared(const std::string& name, const std::string& pattern) {
    std::size_t position = 0;
    bool afterStar = false;
    for (char c : pattern) {
        if (c == '*') {
            afterStar = true;
        } else if (c == '?') {
            if (position >= name.size())
                return false;
            ++position;
        } else if (afterStar) {
            std::size_t found = name.find(c, position);
            if (found == std::string::npos)
                return false;
            position = found + 1;
            afterStar = false;
        } else {
            if (position >= name.size() || name[position] != c)
                return false;
            ++position;
        }
    }
    // The name must be used up unless the pattern ends in a star: "*.htm" on "a.html" stops one
    // character short and fails.
    return position >= name.size() || (!pattern.empty() && pattern.back() == '*');
}

} // namespace

bool matchesPattern(const std::string& fileName, const std::string& pattern) {
    return matchesPrepared(preparedName(fileName), pattern);
}

bool matchesAny(const std::string& fileName, const std::vector<std::string>& patterns) {
    // No patterns at all means no name restriction.
    if (patterns.empty())
        return true;
    const std::string name = preparedName(fileName);
    for (const std::string& pattern : patterns)
        if (matchesPrepared(name, pattern))
            return true;
    return false;
}

} // namespace filemanager
