/*
 * Carries over the attributes of a captured start tag that a rebuilt tag does not itself write.
 * StartTagAttributes splits a start tag into attributes, each holding its name and its written
 * text. KeptAttributes drops those whose names appear in the owned list, compared without case,
 * and joins the rest, each with a leading space. WithKeptAttributes then inserts that string into
 * the built tag just before its closing ">" or "/>".
 */
#include "dialogs/KeptAttributes.h"

#include <algorithm>
#include <cctype>

namespace dialogs {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool endsName(char c) {
    return isBlank(c) || c == '=' || c == '>' || c == '/';
}

std::size_t skipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at;
}

// Where a value starting at `at` ends: after its closing quote, or, unquoted, at a blank or ">".
std::size_t valueEnd(std::string_view text, std::size_t at) {
    if (at >= text.size())
        return at;
    const char quote = text[at];
    if (quote == '"' || quote == '\'') {
        const std::size_t close = text.find(quote, at + 1);
        if (close != std::string_view::npos)
            return close + 1;
        return std::min(text.find('>', at + 1), text.size());
    }
    while (at < text.size() && !isBlank(text[at]) && text[at] != '>')
        ++at;
    return at;
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// The position of the first ">" outside quotes, or npos.
std::size_t startTagEnd(std::string_view tag) {
    char quote = 0;
    for (std::size_t i = 0; i < tag.size(); ++i) {
        const char c = tag[i];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

} // namespace

// Returns nothing unless the text starts with "<"; for <img src="a.png" width=10 hidden> it gives
// src with text src="a.png", width with width=10, and hidden with just hidden.
std::vector<WrittenAttribute> StartTagAttributes(std::string_view tag) {
    std::vector<WrittenAttribute> attributes;
    if (tag.empty() || tag[0] != '<')
        return attributes;
    std::size_t at = 1;
    while (at < tag.size() && !endsName(tag[at]))
        ++at; // the element's name
    while (true) {
        at = skipBlanks(tag, at);
        // Skips the "/" of a self-closing "/>" and any stray slashes between attributes.
        while (at < tag.size() && tag[at] == '/')
            at = skipBlanks(tag, at + 1);
        if (at >= tag.size() || tag[at] == '>')
            break;
        const std::size_t nameStart = at;
        while (at < tag.size() && !endsName(tag[at]))
            ++at;
        // Only "=" can stop a name at its first character here, because blanks, "/" and ">" were
        // consumed above.
        if (at == nameStart) { // a stray "=": not an attribute
            ++at;
            continue;
        }
        std::size_t end = at;
        const std::size_t equals = skipBlanks(tag, at);
        // Without an "=", the attribute's text is its bare name.
        if (equals < tag.size() && tag[equals] == '=')
            end = valueEnd(tag, skipBlanks(tag, equals + 1));
        attributes.push_back({std::string(tag.substr(nameStart, at - nameStart)),
                              std::string(tag.substr(nameStart, end - nameStart))});
        at = end;
    }
    return attributes;
}

std::string KeptAttributes(std::string_view capturedTag,
                           const std::vector<std::string_view>& owned) {
    std::string kept;
    for (const WrittenAttribute& attribute : StartTagAttributes(capturedTag)) {
        const bool isOwned = std::any_of(owned.begin(), owned.end(), [&](std::string_view name) {
            return sameName(name, attribute.name);
        });
        if (!isOwned)
            kept += ' ' + attribute.text;
    }
    return kept;
}

std::string WithKeptAttributes(std::string builtTag, std::string_view capturedTag,
                               const std::vector<std::string_view>& owned) {
    const std::string kept = KeptAttributes(capturedTag, owned);
    std::size_t close = startTagEnd(builtTag);
    // The built tag comes back unchanged when nothing is kept or it has no unquoted ">".
    if (kept.empty() || close == std::string::npos)
        return builtTag;
    // For <img src="b.png" />, close steps back over "/" and then the blank, so keeping alt="x"
    // gives <img src="b.png" alt="x" />.
    if (close > 0 && builtTag[close - 1] == '/')
        --close;
    while (close > 0 && isBlank(builtTag[close - 1]))
        --close;
    builtTag.insert(close, kept);
    return builtTag;
}

} // namespace dialogs
