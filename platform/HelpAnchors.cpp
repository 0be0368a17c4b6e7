/*
 * Scans HTML text for name= and id= attributes without parsing tags, and answers lookups of
 * topics, names and keywords from that list of names.
 */
#include "platform/HelpAnchors.h"

#include <algorithm>
#include <cctype>

namespace helpanchors {
namespace {

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Lowering works byte by byte, so positions in the lowered copy match the original, and values are
// cut from the original with their case kept.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), lower);
    return text;
}

// The value after name= or id= at pos, quoted or not.
std::string attributeValue(const std::string& html, std::size_t pos) {
    if (pos < html.size() && (html[pos] == '"' || html[pos] == '\'')) {
        const char quote = html[pos];
        const std::size_t end = html.find(quote, pos + 1);
        // A quote that is never closed takes the rest of the page.
        return html.substr(pos + 1, end == std::string::npos ? std::string::npos : end - pos - 1);
    }
    std::size_t end = pos;
    while (end < html.size() && !std::isspace(static_cast<unsigned char>(html[end])) &&
           html[end] != '>')
        ++end;
    return html.substr(pos, end - pos);
}

// Whitespace must come before the key, so "classname=" or "data-id=" is not taken for name= or
// id=.
bool startsAttribute(const std::string& low, std::size_t pos) {
    return pos > 0 && std::isspace(static_cast<unsigned char>(low[pos - 1]));
}

} // namespace

std::vector<std::string> anchorNames(const std::string& html) {
    const std::string low = lowered(html);
    std::vector<std::string> names;
    for (const std::string key : {"name=", "id="}) {
        for (std::size_t pos = low.find(key); pos != std::string::npos;
             pos = low.find(key, pos + 1)) {
            if (startsAttribute(low, pos))
                names.push_back(attributeValue(html, pos + key.size()));
        }
    }
    return names;
}

std::optional<std::string> namedAnchor(const std::string& html, const std::string& name) {
    const auto names = anchorNames(html);
    if (std::find(names.begin(), names.end(), name) == names.end())
        return std::nullopt;
    return name;
}

std::optional<std::string> topicAnchor(const std::string& html, int topic) {
    return namedAnchor(html, std::to_string(topic));
}

std::optional<std::string> keywordAnchor(const std::string& html, const std::string& keyword) {
    std::vector<std::string> keywords;
    // Only names that start with "k-" in their original case count as keyword anchors.
    for (const std::string& name : anchorNames(html)) {
        if (name.rfind("k-", 0) == 0)
            keywords.push_back(lowered(name));
    }
    if (keywords.empty())
        return std::nullopt;
    std::sort(keywords.begin(), keywords.end());
    const std::string wanted = "k-" + lowered(keyword);
    // lower_bound gives the first keyword not before the wanted one: with k-apple and k-cherry,
    // "banana" gives k-cherry. A keyword after all of them falls back to the last one.
    auto nearest = std::lower_bound(keywords.begin(), keywords.end(), wanted);
    if (nearest == keywords.end())
        --nearest;
    return *nearest;
}

} // namespace helpanchors
