#pragma once
// File types and name patterns of the file manager: the type texts, the pattern list and the
// name matching rule of the file list.

#include <string>
#include <vector>

namespace filemanager {

struct FileType {
    std::string description; // shown in the type box
    std::string patterns;    // such as "*.html;*.htm;*.shtml"
};

// A type text is description|patterns|description|patterns...; a description without patterns
// gets empty patterns.
std::vector<FileType> parseTypeText(const std::string& text);

// Windows-1252 lower case of the letters; every other byte is kept.
std::string lowerCase1252(std::string text);

// The source cut at each ";"; each non-empty piece (blanks at its ends dropped), lower-cased.
std::vector<std::string> patternList(const std::string& source);

// The list's name rule, without backtracking: the name is lower-cased and gets a "." appended
// when it has none. The pattern is expected in lower case (as patternList gives it).
bool matchesPattern(const std::string& fileName, const std::string& pattern);
// True when the list is empty or the name matches one of the patterns.
bool matchesAny(const std::string& fileName, const std::vector<std::string>& patterns);

} // namespace filemanager
