/*
 * Turns an imported file's bytes into document text, optionally ending each line with <BR>, and
 * decides from the file name whether to add those breaks.
 */
#include "dialogs/ImportText.h"

#include "editor/LineEnds.h"

std::string buildImportText(std::string_view fileBytes, bool addBreaks) {
    std::string text = documentTextFromFile(fileBytes);
    if (text.empty())
        return text;
    // The added final CR LF lets the loop treat the last line like the others: "a\r\nb" becomes
    // "a<BR>\r\nb<BR>\r\n".
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0)
        text += "\r\n";
    if (!addBreaks)
        return text;
    std::string withBreaks;
    withBreaks.reserve(text.size() + text.size() / 8);
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos;
         end = text.find("\r\n", start)) {
        withBreaks.append(text, start, end - start);
        withBreaks += "<BR>\r\n";
        start = end + 2;
    }
    return withBreaks;
}

bool importAddsBreaks(const std::string& fileName, bool convertReturns) {
    const std::size_t dot = fileName.rfind('.');
    // rfind takes the last dot, so "notes.txt.bak" and "notes.TXT" get no breaks.
    return convertReturns && dot != std::string::npos && fileName.compare(dot, 4, ".txt") == 0 &&
           dot + 4 == fileName.size();
}
