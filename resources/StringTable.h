#pragma once
// Every user-visible text of the program, numbered or named, read from StringTable.txt.
// Texts are Windows-1252 bytes; the Qt side converts them with platform/Texts.h.

#include <map>
#include <string>
#include <string_view>

namespace StringTable {

// The text with this number; empty when the table has no such entry.
const std::string& text(int id);
// The text with this name (entries the program quotes without a number).
const std::string& text(std::string_view name);
bool contains(int id);
bool contains(std::string_view name);

struct Table {
    std::map<int, std::string> numbered;
    std::map<std::string, std::string, std::less<>> named;
    std::string errors; // one line per malformed entry
};

// Parses the table format: "<number or name>\t<C-escaped text>" per line; '#' starts a comment
// line. Escapes: \\ \" \n \r \t \xHH.
Table parse(std::string_view source);

} // namespace StringTable
