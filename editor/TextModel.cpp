/*
 * Splits a string once into tables of line starts and lengths, then answers line queries by binary
 * search. readWindow reads any LineSource only through those queries. The case-insensitive search
 * folds bytes through one compile-time Windows-1252 table, shared by its comparison, its hash and
 * lowerCase1252.
 */
#include "editor/TextModel.h"

#include <algorithm>
#include <array>
#include <functional>

// Example: "ab\r\ncd" gives starts {0, 4} and lengths {2, 2}; "ab\n" gives {0, 3} and {2, 0}; an
// empty text gives one empty line. Starts rise strictly, which lineOf's upper_bound needs.
TextLines::TextLines(std::string_view text) : m_text(text) {
    int start = 0;
    const int size = static_cast<int>(text.size());
    for (int i = 0; i < size; ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        m_starts.push_back(start);
        m_lengths.push_back(i - start);
        // Skipping the LF makes CR LF one break, two positions wide.
        if (text[i] == '\r' && i + 1 < size && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    m_starts.push_back(start);
    m_lengths.push_back(size - start);
}

int TextLines::lineOf(int pos) const {
    if (pos <= 0)
        return 0;
    // The first start above pos, minus one, is the last line starting at or before pos, so a line
    // end's positions belong to the line it ends.
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), pos);
    return static_cast<int>(after - m_starts.begin()) - 1;
}

int TextLines::lineStart(int line) const {
    if (line < 0 || line >= lineCount())
        return -1;
    return m_starts[static_cast<std::size_t>(line)];
}

int TextLines::lineLength(int line) const {
    if (line < 0 || line >= lineCount())
        return 0;
    return m_lengths[static_cast<std::size_t>(line)];
}

char TextLines::charAt(int pos) const {
    if (pos < 0 || pos >= static_cast<int>(m_text.size()))
        return '\0';
    return m_text[static_cast<std::size_t>(pos)];
}

std::string readWindow(const LineSource& lines, int pos, int offset) {
    std::string window;
    // Runs -2 * offset steps; offset -2 reads pos - 2 to pos + 1.
    for (int i = offset; i <= -offset - 1; ++i) {
        const int p = pos + i;
        if (p < 0) {
            window += '\0';
            continue;
        }
        // The line is looked up from the next position, so that the place of a line end still
        // belongs to the line it ends.
        const int line = lines.lineOf(p + 1);
        const int column = p - lines.lineStart(line);
        const int length = lines.lineLength(line);
        if (column < 0) {
            window += '\n';
        } else if (column < length) {
            window += lines.charAt(p);
        } else if (column <= length + 1) {
            window += "\r\n";
            ++i;
        } else {
            window += '\0';
        }
    }
    return window;
}

namespace {

// Bytes not set below map to themselves, so non-letters and lower-case letters are unchanged.
constexpr std::array<unsigned char, 256> makeLowerTable() {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
    for (int c = 'A'; c <= 'Z'; ++c)
        table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c + 32);
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7)
            table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c + 32);
    table[0x8A] = 0x9A; // S caron
    table[0x8C] = 0x9C; // OE ligature
    table[0x8E] = 0x9E; // Z caron
    table[0x9F] = 0xFF; // Y diaeresis
    return table;
}

constexpr std::array<unsigned char, 256> kLower = makeLowerTable();

struct FoldedEqual {
    bool operator()(char a, char b) const {
        return kLower[static_cast<unsigned char>(a)] == kLower[static_cast<unsigned char>(b)];
    }
};

struct FoldedHash {
    // Hashes the folded byte, so any two characters FoldedEqual accepts hash alike, as the
    // searcher requires.
    std::size_t operator()(char c) const { return kLower[static_cast<unsigned char>(c)]; }
};

} // namespace

unsigned char lowerCase1252(unsigned char c) {
    return kLower[c];
}

int findIgnoringCase(std::string_view haystack, std::string_view needle) {
    // Checked first because std::search would match an empty needle at index 0.
    if (needle.empty() || needle.size() > haystack.size())
        return -1;
    const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end(), FoldedHash{},
                                                      FoldedEqual{});
    const auto found = std::search(haystack.begin(), haystack.end(), searcher);
    return found == haystack.end() ? -1 : static_cast<int>(found - haystack.begin());
}
