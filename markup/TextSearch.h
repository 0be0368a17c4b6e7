#pragma once
// Text search of the search and replace window on Windows-1252 or UTF-8 bytes: the next occurrence
// in a range with the case and whole-word options, and Replace All in one pass over the text.

#include "editor/ColourScan.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace markup {

struct SearchOptions {
    bool caseSensitive = false;
    bool wholeWord = false; // neither neighbour of an occurrence may be a letter or digit
    bool utf8 = false;      // the text is UTF-8: letters and their case are read as characters
};

// Letters and digits as the Windows-1252 code page classifies them.
bool isLetterOrDigit1252(unsigned char c);

// Whether the occurrence of length bytes at pos in text stands alone: the characters before and
// after it (where there are any) are neither letters nor digits.
bool isWholeWord(std::string_view text, std::size_t pos, std::size_t length, bool utf8 = false);

constexpr std::size_t kNotFound = std::string_view::npos;

// The first occurrence of needle lying wholly in [from, to) of text that counts under the
// options, or kNotFound. Whole words are judged against the whole text, so a neighbour outside
// the range still counts. An empty needle is never found.
std::size_t findOccurrence(std::string_view text, std::string_view needle, std::size_t from,
                           std::size_t to, SearchOptions options);

struct ReplaceAllResult {
    std::string text;
    int count = 0;
};

// Replaces every counted occurrence of needle from position `from` on (the text before it is
// kept as it stands) in one pass: each search starts after the previous occurrence, and an
// occurrence that does not count is copied unchanged. Progress gets the occurrence position x
// 100 / (processed length + 1), then 100; pumpMessages runs after each search.
ReplaceAllResult replaceAll(std::string_view text, std::size_t from, std::string_view needle,
                            std::string_view replacement, SearchOptions options,
                            const ScanProgress& progress = {});

} // namespace markup
