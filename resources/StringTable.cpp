/*
 * Turns the text built into the program as kStringTableData into lookup maps and answers lookups
 * by number or by name. parse walks the source line by line and splits each entry at its first
 * tab. It unescapes the text and files it under an int when the key is all digits, and under its
 * name otherwise. A malformed line or a repeated key adds a line to errors instead. text and
 * contains all go through table(), whose function-local static is built on the first call to any
 * of them.
 */
#include "resources/StringTable.h"

#include <cctype>
#include <cstddef>

extern const unsigned char kStringTableData[];
extern const std::size_t kStringTableDataSize;

namespace StringTable {
namespace {

// Value of one hexadecimal digit in either letter case, -1 for any other character.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Undoes the C escapes of one entry; returns false on a malformed escape.
bool unescape(std::string_view in, std::string& out) {
    for (std::size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the entry's last character has nothing to escape, so the entry fails.
        if (++i == in.size())
            return false;
        switch (in[i]) {
        case '\\':
            out += '\\';
            break;
        case '"':
            out += '"';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'x': {
            // \x needs two more characters: for "\x4", i is 1 and i + 2 is 3, not below the size
            // 3, so the entry is malformed.
            if (i + 2 >= in.size())
                return false;
            int hi = hexDigit(in[i + 1]);
            int lo = hexDigit(in[i + 2]);
            if (hi < 0 || lo < 0)
                return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

bool isNumber(std::string_view key) {
    // Nine digits at most keep std::stoi inside int, and a longer or signed key is filed as a
    // name. Leading zeros are allowed, so "007" and "7" are the same number and the second is a
    // duplicate.
    if (key.empty() || key.size() > 9)
        return false;
    for (char c : key)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

const Table& table() {
    static const Table t = parse(
        std::string_view(reinterpret_cast<const char*>(kStringTableData), kStringTableDataSize));
    return t;
}

const std::string& empty() {
    // Returned for a missing entry, so every caller gets a reference that stays valid after the
    // call.
    static const std::string e;
    return e;
}

} // namespace

Table parse(std::string_view source) {
    Table result;
    std::size_t lineNo = 0;
    while (!source.empty()) {
        std::size_t eol = source.find('\n');
        std::string_view line = source.substr(0, eol);
        // Without a line feed the rest is the last line, and the loop ends after it.
        source = eol == std::string_view::npos ? std::string_view() : source.substr(eol + 1);
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        std::size_t tab = line.find('\t');
        std::string text;
        // A missing tab, an empty key or a bad escape skips the line; any text already unescaped
        // is dropped with it.
        if (tab == std::string_view::npos || tab == 0 || !unescape(line.substr(tab + 1), text)) {
            result.errors += "line " + std::to_string(lineNo) + ": malformed entry\n";
            continue;
        }
        std::string_view key = line.substr(0, tab);
        // emplace keeps the first entry of a key, so a later one only reports the duplicate.
        bool fresh = isNumber(key)
                         ? result.numbered.emplace(std::stoi(std::string(key)), text).second
                         : result.named.emplace(std::string(key), text).second;
        if (!fresh)
            result.errors += "line " + std::to_string(lineNo) + ": duplicate key\n";
    }
    return result;
}

const std::string& text(int id) {
    auto it = table().numbered.find(id);
    return it == table().numbered.end() ? empty() : it->second;
}

const std::string& text(std::string_view name) {
    auto it = table().named.find(name);
    return it == table().named.end() ? empty() : it->second;
}

bool contains(int id) {
    return table().numbered.count(id) != 0;
}
bool contains(std::string_view name) {
    return table().named.find(name) != table().named.end();
}

} // namespace StringTable
