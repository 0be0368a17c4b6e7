#pragma once
// The messages that tell the user why the program keeps text in a form other than the one they
// may expect, instead of losing some of it silently.

#include <QString>
#include <string_view>

// Opening a file with NUL bytes: says once that the file holds binary bytes, which the editor
// keeps and shows as marks.
void tellOfBinaryBytes(const QString& path, std::string_view text);

// A file name goes into a Windows-1252 page only when the code page holds every character of
// it: the page's own references to files are read back as file names, where a character
// reference would name another file. Otherwise says so and answers false.
bool fileNameFitsPage(const QString& path);
