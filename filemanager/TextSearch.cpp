/*
 * Decides whether a search text occurs in a file: textOccurs checks the full path first, then
 * reads only document files line by line, comparing lower-cased Windows-1252 text and, when given,
 * upper-cased UTF-8.
 */
#include "filemanager/TextSearch.h"

#include "filemanager/FileTypes.h"
#include "platform/Utf8Case.h"

#include <fstream>

namespace filemanager {

bool isDocumentFile(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder name, so "dir.v2/README" counts as having no
    // extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return true; // README, Makefile: plain text files
    static const std::string accepted = ".html .htm .shtml .asp .cfm .txt .css ";
    // The appended blank stops prefix matches: ".ht" becomes ".ht ", which does not occur, while
    // ".htm " does.
    return accepted.find(lowerCase1252(path.substr(dot)) + ' ') != std::string::npos;
}

bool textInLines(std::istream& lines, const std::string& lowerText,
                 const std::string& upperUtf8Text) {
    std::string line;
    while (std::getline(lines, line)) {
        if (lowerCase1252(line).find(lowerText) != std::string::npos)
            return true;
        if (!upperUtf8Text.empty() &&
            utf8::upperCase(line).find(upperUtf8Text) != std::string::npos)
            return true;
    }
    return false;
}

bool textOccurs(const std::string& displayPath, const std::string& fileSystemPath,
                const std::string& text, const std::string& utf8Text) {
    const std::string lowerText = lowerCase1252(text);
    if (lowerCase1252(displayPath).find(lowerText) != std::string::npos)
        return true;
    if (!isDocumentFile(displayPath))
        return false;
    std::ifstream file(fileSystemPath, std::ios::binary);
    if (!file)
        return false;
    // Upper-cases the UTF-8 text once rather than per line; an empty one stays empty and skips
    // that check.
    return textInLines(file, lowerText, utf8Text.empty() ? utf8Text : utf8::upperCase(utf8Text));
}

} // namespace filemanager
