/*
 * Encodes a typed handler for a double-quoted attribute and decodes it back, each in one
 * left-to-right scan. Encoding writes every quote as &quot; and turns into &amp; only an "&" that
 * starts &quot; or &amp;. Decoding turns exactly those two texts back, so it restores what was
 * typed.
 */
#include "markup/HandlerText.h"

namespace markup {
namespace {

constexpr std::string_view kQuote = "&quot;";
constexpr std::string_view kAmpersand = "&amp;";

bool startsWith(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.substr(at, prefix.size()) == prefix;
}

} // namespace

std::string encodeHandler(std::string_view typed) {
    std::string written;
    written.reserve(typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        // Typed &quot; is written &amp;quot;, which decodes to &quot; again rather than to a
        // quote.
        if (c == '"')
            written += kQuote;
        else if (c == '&' && (startsWith(typed, i, kQuote) || startsWith(typed, i, kAmpersand)))
            written += kAmpersand;
        else
            written += c;
    }
    return written;
}

std::string decodeHandler(std::string_view written) {
    std::string typed;
    typed.reserve(written.size());
    for (std::size_t i = 0; i < written.size();) {
        // Matches are consumed whole, so the "&quot;" inside "&amp;quot;" is never read as a
        // quote.
        if (startsWith(written, i, kQuote)) {
            typed += '"';
            i += kQuote.size();
        } else if (startsWith(written, i, kAmpersand)) {
            typed += '&';
            i += kAmpersand.size();
        } else {
            typed += written[i++];
        }
    }
    return typed;
}

} // namespace markup
