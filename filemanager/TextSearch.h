#pragma once
// Whether a search text occurs in a file: in its full path, or in a line of a document file.

#include <istream>
#include <string>

namespace filemanager {

// The file's extension, lower-cased and followed by a blank, occurs in
// ".html .htm .shtml .asp .cfm .txt .css "; a name without extension is a document too.
bool isDocumentFile(const std::string& path);

// Whether the text (already lower-cased) occurs in one line of the stream, letter case ignored.
// A text that spans two lines is not found; a read failure counts as not found. upperUtf8Text,
// when given, is the same text in UTF-8, upper-cased, looked for as well: pages in UTF-8 hold
// that form.
bool textInLines(std::istream& lines, const std::string& lowerText,
                 const std::string& upperUtf8Text = {});

// The search rule for one file. `displayPath` is the full path as Windows-1252 text (compared
// with the text); `fileSystemPath` is the same path in the file system's encoding, for reading.
// utf8Text, when the text holds non-ASCII characters, is the text in UTF-8.
bool textOccurs(const std::string& displayPath, const std::string& fileSystemPath,
                const std::string& text, const std::string& utf8Text = {});

} // namespace filemanager
