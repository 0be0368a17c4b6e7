#include "markup/IdentifierText.h"

#include "markup/MarkupText.h"

namespace markup {
namespace {

// The base letter of each code from 192 (À) to 255 (ÿ); 0 for × and ÷, which are not letters.
constexpr char kBaseLetters[] = "AAAAAAACEEEEIIII" // À Á Â Ã Ä Å Æ Ç È É Ê Ë Ì Í Î Ï
                                "DNOOOOO\0OUUUUYDb" // Ð Ñ Ò Ó Ô Õ Ö × Ø Ù Ú Û Ü Ý Þ ß
                                "aaaaaaaceeeeiiii" // à á â ã ä å æ ç è é ê ë ì í î ï
                                "enooooo\0ouuuuyby"; // ð ñ ò ó ô õ ö ÷ ø ù ú û ü ý þ ÿ

} // namespace

std::string RemoveSpacesOutsideQuotes(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        if (c != ' ' || quoted)
            result += c;
    }
    return result;
}

std::string MakeIdentifier(std::string_view text) {
    std::string identifier;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 192) {
            if (const char base = kBaseLetters[code - 192])
                identifier += base;
        } else if (c == '_' || (c >= '0' && c <= '9') || markup::isLetter1252(code)) {
            identifier += c;
        }
    }
    return identifier;
}

} // namespace markup
