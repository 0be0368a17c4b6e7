/*
 * Turns the TEXT and LINK attributes of a page's first BODY tag into style rules, since the
 * renderer takes colours from styles rather than from those attributes. The page is upper-cased
 * once so the tag is found in any case, and the tag is then cut from the original text at the same
 * offsets. attribute finds each value, styleColour checks it, and only values that pass become
 * rules.
 */
#include "preview/BodyColours.h"

#include <algorithm>
#include <cctype>

namespace preview {
namespace {

// Upper-cases byte by byte, so the result has the same length and positions found in it index the
// original text too.
std::string upper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

// The value of an attribute in the tag (upper-case name with "=", after a blank), unquoted.
std::string attribute(std::string_view tag, const std::string& upperTag, std::string_view name) {
    std::size_t at = 0;
    // A match counts only after a blank, so for <BODY ALINK=red LINK=blue> the search for "LINK="
    // passes over ALINK and returns blue.
    while ((at = upperTag.find(name, at)) != std::string::npos) {
        const char before = at > 0 ? upperTag[at - 1] : ' ';
        if (std::isspace(static_cast<unsigned char>(before)))
            break;
        ++at;
    }
    if (at == std::string::npos)
        return {};
    // Skips at most one opening quote; the value then ends at a quote, a blank or '>', so an
    // unquoted value holds no blanks.
    std::size_t pos = at + name.size();
    if (pos < tag.size() && tag[pos] == '"')
        ++pos;
    const std::size_t end = tag.find_first_of("\" \t\r\n>", pos);
    return std::string(tag.substr(pos, end == std::string_view::npos ? end : end - pos));
}

// A colour a style sheet accepts: #RRGGBB, RRGGBB (given its "#"), or a plain colour name.
std::string styleColour(const std::string& value) {
    // The "#" is dropped only for the hex test, so "000080" and "#000080" both give "#000080".
    const std::string digits = !value.empty() && value[0] == '#' ? value.substr(1) : value;
    if (digits.size() == 6 && std::all_of(digits.begin(), digits.end(),
                                          [](unsigned char c) { return std::isxdigit(c) != 0; }))
        return "#" + digits;
    // A name is tested on the value as written, so "#red" fails both tests and gives the empty
    // result that the caller leaves out.
    if (!value.empty() && std::all_of(value.begin(), value.end(),
                                      [](unsigned char c) { return std::isalpha(c) != 0; }))
        return value;
    return {};
}

} // namespace

std::string bodyColourStyle(std::string_view page) {
    const std::string upperPage = upper(page);
    const std::size_t start = upperPage.find("<BODY");
    if (start == std::string::npos)
        return {};
    // With no '>' after it, the tag runs to the end of the page.
    const std::size_t end = upperPage.find('>', start);
    const std::string_view tag =
        page.substr(start, end == std::string::npos ? std::string_view::npos : end - start);
    const std::string upperTag = upper(tag);
    std::string style;
    if (const std::string text = styleColour(attribute(tag, upperTag, "TEXT=")); !text.empty())
        style += "body { color: " + text + "; } ";
    if (const std::string link = styleColour(attribute(tag, upperTag, "LINK=")); !link.empty())
        style += "a { color: " + link + "; } ";
    return style;
}

} // namespace preview
