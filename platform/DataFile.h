#pragma once
// Reading the small data files that ship beside the program (reference lists and the like).

#include <QString>
#include <optional>
#include <string>

// The file's bytes, at most 1 MB of them: the shipped files are a few kilobytes, and a wrong
// file must not take all memory or fill a list for minutes. Nothing when it cannot be opened.
std::optional<std::string> readDataFile(const QString& path);

// Tells the user that the file does not exist or cannot be read.
void reportUnreadableFile(const QString& path);
