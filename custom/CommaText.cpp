/*
 * Turns a text of several lines into one comma-separated line and back. toCommaText splits with
 * textLines and quotes only the lines that need it; fromCommaText undoes the quoting, and
 * joinLines puts the lines back together with CR LF. For example, "a b\r\nc" gives "\"a b\",c",
 * which reads back as {"a b", "c"} and joins to "a b\r\nc" again.
 */
#include "custom/CommaText.h"

std::vector<std::string> textLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        // The line ends before the break character, so "a\r\n\nb" gives "a", "", "b".
        lines.emplace_back(text.substr(start, i - start));
        // CR LF is one break, so its LF is skipped here and does not start an empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Text after the last break is a line of its own; "a\n" therefore gives only "a", and an empty
    // text gives no lines.
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

namespace {

// The unsigned cast keeps bytes 128 and above from counting as control characters, so 8-bit
// letters alone need no quotes.
bool needsQuotes(std::string_view line) {
    for (char c : line)
        if (static_cast<unsigned char>(c) <= 32 || c == '"' || c == ',')
            return true;
    return false;
}

std::string quoted(std::string_view line) {
    std::string out = "\"";
    for (char c : line) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

} // namespace

std::string toCommaText(std::string_view text) {
    const std::vector<std::string> lines = textLines(text);
    // An unquoted empty value would read back as no lines, so a single empty line has to be
    // written as a quoted empty item.
    if (lines.size() == 1 && lines.front().empty())
        return "\"\"";
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += ',';
        out += needsQuotes(lines[i]) ? quoted(lines[i]) : lines[i];
    }
    return out;
}

std::vector<std::string> fromCommaText(std::string_view value) {
    std::vector<std::string> lines;
    if (value.empty())
        return lines;
    std::size_t i = 0;
    while (true) {
        std::string item;
        if (i < value.size() && value[i] == '"') {
            ++i;
            while (i < value.size()) {
                if (value[i] == '"') {
                    if (i + 1 < value.size() && value[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                // Inside quotes, commas and line characters are kept as they are; a quote that is
                // never closed runs to the end of the value.
                item += value[i++];
            }
        }
        // Text after the closing quote joins the item, so "\"a\"b,c" gives "ab" and "c".
        const std::size_t comma = value.find(',', i);
        const std::size_t end = comma == std::string_view::npos ? value.size() : comma;
        item.append(value.substr(i, end - i));
        // Adjacent commas give empty items, and a trailing comma gives an empty last item: "a,"
        // gives "a" and "".
        lines.push_back(std::move(item));
        if (comma == std::string_view::npos)
            break;
        i = comma + 1;
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += "\r\n";
        out += lines[i];
    }
    return out;
}
