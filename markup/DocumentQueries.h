#pragma once
// Questions the tag dialogs ask of a whole document, on its text (CR LF line ends, positions
// counting both): whether it holds a text, where an element stands, what it says. All searches
// ignore letter case.

#include <optional>
#include <string>
#include <string_view>

namespace markup {

struct TextRange {
    int start = 0;
    int length = 0;
};

bool DocumentContains(std::string_view document, std::string_view text);

// From the first startMarker to the first endMarker after it: with includeMarkers both markers
// are part of the range, else only what stands between them. nullopt when either is missing.
std::optional<TextRange> SelectBetween(std::string_view document, std::string_view startMarker,
                                       std::string_view endMarker, bool includeMarkers);

// The text of the first line-held element from startMarker through endMarker, both included,
// with each line end inside it read as one space. Empty when there is none.
std::string ExtractBetween(std::string_view document, std::string_view startMarker,
                           std::string_view endMarker);

// The position of the first occurrence of text (given in upper case) on the first line that has
// one, or the position just after it when before is false; nullopt when no line has it.
std::optional<int> CaretToLineOf(std::string_view document, std::string_view upperText,
                                 bool before);

// The nearest line at or before the caret's whose first occurrence of text starts before the
// caret (on the caret's own line) or anywhere (on earlier lines): that occurrence's position
// plus 1, or 0 when there is none. FindAfterCaret walks forward, and an occurrence on the caret's
// line counts only when it starts after the caret.
int FindBeforeCaret(std::string_view document, int caret, std::string_view text);
int FindAfterCaret(std::string_view document, int caret, std::string_view text);

} // namespace markup
