#include "markup/QuotedValue.h"

namespace markup {
namespace {

constexpr std::string_view kQuote = "&quot;";
constexpr std::string_view kGreater = "&gt;";
constexpr std::string_view kAmpersand = "&amp;";

bool startsWith(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.substr(at, prefix.size()) == prefix;
}

// Whether the text at `at` reads as one of the references that reading turns back.
bool startsReference(std::string_view text, std::size_t at) {
    return startsWith(text, at, kQuote) || startsWith(text, at, kGreater) ||
           startsWith(text, at, kAmpersand);
}

// Whether the text at `at` continues a reference whose "&" was written &amp;.
bool continuesReference(std::string_view text, std::size_t at) {
    return startsWith(text, at, kQuote.substr(1)) || startsWith(text, at, kGreater.substr(1)) ||
           startsWith(text, at, kAmpersand.substr(1));
}

} // namespace

std::string quotedValue(std::string_view typed) {
    std::string written = "\"";
    written.reserve(typed.size() + 2);
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        if (c == '"')
            written += kQuote;
        else if (c == '>')
            written += kGreater;
        else if (c == '&' && startsReference(typed, i))
            written += kAmpersand;
        else
            written += c;
    }
    return written + "\"";
}

std::string valueFromQuoted(std::string_view written) {
    std::string typed;
    typed.reserve(written.size());
    for (std::size_t i = 0; i < written.size();) {
        if (startsWith(written, i, kQuote)) {
            typed += '"';
            i += kQuote.size();
        } else if (startsWith(written, i, kGreater)) {
            typed += '>';
            i += kGreater.size();
        } else if (startsWith(written, i, kAmpersand) &&
                   continuesReference(written, i + kAmpersand.size())) {
            // Only an "&" that was escaped is unescaped: a hand-written "&amp;" before other
            // text stays as written.
            typed += '&';
            i += kAmpersand.size();
        } else {
            typed += written[i++];
        }
    }
    return typed;
}

} // namespace markup
