#pragma once
// Character conversion of a whole page: 8-bit characters written as HTML character references
// (text inside comments and XMP examples left alone), and the way back from references to
// characters. Text is Windows-1252 bytes.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace markup {

// Progress of a whole-document transform: percent done, rising from 0; may be empty.
using TransformProgress = std::function<void(int percent)>;

// The reference that replaces an 8-bit character, or empty when the character stays as it is.
std::string_view CharacterReference(unsigned char code);

struct TransformResult {
    std::string text;
    int count = 0; // characters converted, or references returned
};

// Writes every 8-bit character outside comments and "<XMP" ... "</XMP>" sections as its
// reference. One pass over the text.
TransformResult ConvertCharacters(std::string_view text, const TransformProgress& progress = {});

// The same in a UTF-8 page: a non-ASCII character with a named reference ("&eacute;") becomes
// it, every other one its number ("&#1046;"); invalid bytes stay as they are.
TransformResult ConvertCharactersUtf8(std::string_view text,
                                      const TransformProgress& progress = {});
// The named reference of a code point ("&eacute;"), or empty when it has none.
std::string NamedReference(char32_t code);

// One step of the return table: a reference name (searched without its semicolon) and the
// character it becomes.
struct ReturnStep {
    std::string_view name;
    char character;
};
// The return table in the order its steps apply.
const ReturnStep* ReturnTable();
std::size_t ReturnTableSize();

// Replaces every reference of the return table (with its semicolon when one follows) by its
// character. Gives the same text as applying the steps one after the other, each replacing the
// first occurrence of its name again and again, because no name is a prefix of another and no
// replacement character can start or complete a name; so one pass over the text does it.
TransformResult ReturnToCharacters(std::string_view text, const TransformProgress& progress = {});
// The same in a UTF-8 page, writing UTF-8: the return table's names, and every numeric reference
// ("&#1046;", "&#x416;") of a non-ASCII character.
TransformResult ReturnToCharactersUtf8(std::string_view text,
                                       const TransformProgress& progress = {});

} // namespace markup
