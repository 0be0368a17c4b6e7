#pragma once
// The text an imported file adds to a document.

#include <string>
#include <string_view>

enum class ImportPosition { AtCursor = 0, AtBeginning = 1, AtEnd = 2 };

struct ImportFields {
    ImportPosition position = ImportPosition::AtCursor;
    bool convertReturns = true; // "<BR>" at every line end of a .txt file
};

// The file's lines (split at CR LF, LF or CR), each followed by "<BR>" when addBreaks, joined by
// CR LF with a line end after the last one; empty for a file without lines.
std::string buildImportText(std::string_view fileBytes, bool addBreaks);

// Whether the line breaks of a file become "<BR>": only for the exact extension ".txt".
bool importAddsBreaks(const std::string& fileName, bool convertReturns);
