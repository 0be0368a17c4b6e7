/*
 * Holds INI text in memory as sections of key and value entries, in file order. parse builds them;
 * value and setValue look up the first section and key whose names match without regard to ASCII
 * case; text writes everything back with CR LF. Comment lines and lines before the first section
 * are not kept, so text does not reproduce them. profileInteger reads the leading integer of a
 * value.
 */
#include "custom/IniFile.h"

#include <climits>

namespace {

// Only A to Z are folded; every other byte must match exactly.
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

IniFile IniFile::parse(std::string_view bytes) {
    IniFile file;
    Section* current = nullptr;
    while (!bytes.empty()) {
        // Lines are split at LF and a CR before it is dropped, so files with CR LF and with LF
        // both read.
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::string_view head = trimmed(line);
        // The name runs from '[' to the first ']' and is trimmed, so "[ A ]x" names "A"; without a
        // ']' it takes the rest of the line. A repeated name adds a second section that
        // findSection never reaches.
        if (!head.empty() && head.front() == '[') {
            const std::size_t close = head.find(']');
            const std::string_view name =
                trimmed(head.substr(1, close == std::string_view::npos ? head.npos : close - 1));
            file.m_sections.push_back({std::string(name), {}});
            current = &file.m_sections.back();
            continue;
        }
        const std::size_t equals = line.find('=');
        // Skipped lines are those before any section, those without '=', and those starting with
        // ';' after blanks.
        if (!current || equals == std::string_view::npos || head.empty() || head.front() == ';')
            continue;
        // Only the key is trimmed; the value is kept as written, so "k = v " stores " v ".
        const std::string_view key = trimmed(line.substr(0, equals));
        if (!key.empty())
            current->entries.push_back({std::string(key), std::string(line.substr(equals + 1))});
    }
    return file;
}

const IniFile::Section* IniFile::findSection(std::string_view name) const {
    for (const Section& section : m_sections)
        if (sameName(section.name, name))
            return &section;
    return nullptr;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    if (const Section* found = findSection(section))
        for (const Entry& entry : found->entries)
            if (sameName(entry.key, key))
                return entry.value;
    return std::nullopt;
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view value) {
    std::string line(value);
    // Line breaks become blanks so the value stays on one line and text() can write it back as a
    // single entry.
    for (char& c : line)
        if (c == '\r' || c == '\n')
            c = ' ';
    auto* found = const_cast<Section*>(findSection(section));
    if (!found) {
        m_sections.push_back({std::string(section), {}});
        found = &m_sections.back();
    }
    // An existing key keeps its place and takes the new value; a new key goes at the end of the
    // section.
    for (Entry& entry : found->entries)
        if (sameName(entry.key, key)) {
            entry.value = std::move(line);
            return;
        }
    found->entries.push_back({std::string(key), std::move(line)});
}

std::string IniFile::text() const {
    std::string out;
    for (const Section& section : m_sections) {
        out += "[" + section.name + "]\r\n";
        for (const Entry& entry : section.entries)
            out += entry.key + "=" + entry.value + "\r\n";
    }
    return out;
}

// Reads like a profile integer: " -12abc" gives -12, while "" and "x" give 0. Values beyond int
// range are clamped, so "2147483648" gives INT_MAX and "-2147483648" gives INT_MIN.
int profileInteger(std::string_view value) {
    value = trimmed(value);
    bool negative = false;
    if (!value.empty() && (value.front() == '-' || value.front() == '+')) {
        negative = value.front() == '-';
        value.remove_prefix(1);
    }
    long long number = 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            break;
        number = number * 10 + (c - '0');
        // Checking after each digit stops number at INT_MAX * 10 + 9 at most, which a long long
        // holds.
        if (number > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -number : number);
}
