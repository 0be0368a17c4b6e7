/*
 * Reads attribute values back from a tag's text. Each reader finds the name in an upper-cased copy
 * of the tag and then reads the original tag from the position found. The number, value and
 * percentage readers work on the characters straight after the name. The alignment readers look
 * for keywords in an 8-character window. The last two helpers cut a value out of text already
 * split after a name, and flatten multi-line text.
 */
#include "dialogs/AttributeReader.h"

#include "markup/QuotedValue.h"

#include "markup/MarkupText.h"

#include <climits>
#include <optional>

namespace dialogs {
namespace {

// The position just after the first occurrence of name in the upper-cased tag.
std::optional<std::size_t> valueStart(std::string_view name, std::string_view tag) {
    // The position found in the upper-cased copy is used to index the original tag, which relies
    // on upper-casing keeping each character where it was.
    const std::size_t at = markup::upperCase1252(tag).find(name);
    if (at == std::string::npos)
        return std::nullopt;
    return at + name.size();
}

// The 8 characters after the name, upper-cased: where the alignment keywords are looked for.
std::optional<std::string> keywordWindow(std::string_view name, std::string_view tag) {
    const std::optional<std::size_t> start = valueStart(name, tag);
    if (!start)
        return std::nullopt;
    // substr stops at the tag's end, so a name at the very end gives an empty window.
    return markup::upperCase1252(tag.substr(*start, 8));
}

bool holds(const std::string& window, std::string_view keyword) {
    return window.find(keyword) != std::string::npos;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

int ReadAttrNumber(std::string_view name, std::string_view tag) {
    const std::optional<std::size_t> start = valueStart(name, tag);
    if (!start)
        return -1;
    std::size_t pos = *start;
    if (pos < tag.size() && tag[pos] == '"')
        ++pos;
    int value = 0;
    for (; pos < tag.size() && isDigit(tag[pos]); ++pos) {
        const int digit = tag[pos] - '0';
        // The check stops before value * 10 + digit could pass INT_MAX. For "2147483648", at
        // 214748364 the digit 8 gives a limit of 214748363, so the reader returns 214748364.
        if (value > (INT_MAX - digit) / 10)
            break; // the longest run that still fits
        value = value * 10 + digit;
    }
    return value;
}

bool AttrIsPercent(std::string_view name, std::string_view tag) {
    const std::size_t at = markup::upperCase1252(tag).find(name);
    // An absent name counts as a percentage.
    if (at == std::string::npos)
        return true;
    // The scan starts at the name, so its own characters are scanned before the value's.
    for (std::size_t pos = at; pos < tag.size(); ++pos) {
        const char c = tag[pos];
        if (c == '%')
            return true;
        // A line end or tab separates attributes as a space does, and ">" ends the tag: the "%"
        // of a later attribute or of the element's content is not this value's.
        if (c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '>')
            return false;
    }
    return false;
}

std::string ReadAttrValue(std::string_view name, std::string_view tag, bool spacesAllowed) {
    const std::optional<std::size_t> start = valueStart(name, tag);
    if (!start)
        return {};
    std::size_t pos = *start;
    if (pos < tag.size() && tag[pos] == '"')
        ++pos;
    std::string value;
    for (; pos < tag.size(); ++pos) {
        const char c = tag[pos];
        // A closing quote or ">" always ends the value. With spacesAllowed false, a space, CR or
        // LF also ends it, but a tab does not.
        if (c == '"' || c == '>')
            break;
        if (!spacesAllowed && (c == ' ' || c == '\r' || c == '\n'))
            break;
        value += c;
    }
    return markup::valueFromQuoted(value);
}

int ReadAttrVAlign(std::string_view name, std::string_view tag) {
    const std::optional<std::string> window = keywordWindow(name, tag);
    if (!window)
        return 0;
    // The keywords are tried in order and the first one found wins. Anything else in the window
    // gives 0.
    if (holds(*window, "BOTTOM"))
        return 2;
    if (holds(*window, "TOP"))
        return 1;
    return holds(*window, "BASELINE") ? 3 : 0;
}

int ReadAttrAlign(std::string_view name, std::string_view tag) {
    const std::optional<std::string> window = keywordWindow(name, tag);
    if (!window)
        return 0;
    // RIGHT wins over CENTER, and LEFT or any other word gives 0, the same as no alignment.
    if (holds(*window, "RIGHT"))
        return 2;
    return holds(*window, "CENTER") ? 1 : 0;
}

int ReadAttrAlignOrNone(std::string_view name, std::string_view tag) {
    const std::optional<std::string> window = keywordWindow(name, tag);
    if (!window)
        return kNoAlign;
    if (holds(*window, "RIGHT"))
        return 3;
    if (holds(*window, "LEFT"))
        return 1;
    // Unlike ReadAttrAlign, this reader tells LEFT apart from no keyword at all, which gives
    // kNoAlign.
    return holds(*window, "CENTER") ? 2 : kNoAlign;
}

std::string ReadToDelimiter(std::string_view text) {
    if (!text.empty() && text.front() == '"')
        text.remove_prefix(1);
    const std::size_t end = text.find_first_of("\">");
    // The delimiter is kept at the end of the result: "abc\" x" gives "abc\"".
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string JoinLines(std::string_view text) {
    std::string joined;
    joined.reserve(text.size());
    for (const char c : text)
        if (c != '\r' && c != '\n')
            joined += c;
    // Only trailing spaces are cut. Text of nothing but spaces and line ends gives an empty
    // string.
    const std::size_t last = joined.find_last_not_of(' ');
    joined.resize(last == std::string::npos ? 0 : last + 1);
    return joined;
}

} // namespace dialogs
