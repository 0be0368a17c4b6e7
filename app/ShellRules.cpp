/*
 * String rules of the shell that need no window: tab labels, the new-page template, the date of
 * its stamp, the refresh of that stamp, and the caret position text. newPageLines puts the
 * stampDate text at indexes 3 and 4, and refreshedStamp examines index 4, the LAST MODIFIED line,
 * so a page made here can later have its stamp refreshed.
 */
#include "app/ShellRules.h"

#include "markup/QuotedValue.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

std::string tabLabel(std::string_view fileName) {
    // With no dot, find gives npos and the whole name is kept. IndexPage.html gives IndexPag~, and
    // .htaccess gives an empty label.
    std::string label(fileName.substr(0, fileName.find('.')));
    if (label.size() > 8)
        label = label.substr(0, 8) + "~";
    return label;
}

std::string stampDate(int year, int month, int day) {
    char buffer[32];
    // The year is wrapped into 0..99 even when negative: year 123 gives 23, and year -1 gives 99.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%02d", month % 100, day % 100,
                  ((year % 100) + 100) % 100);
    return buffer;
}

std::vector<std::string> newPageLines(const PageHeader& h, const std::string& date) {
    return {
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">",
        "<!-- " + std::string(49, '*'),
        "        QUILLMARK EDITOR",
        "        CREATION DATE: " + date,
        "        LAST MODIFIED: " + date,
        std::string(50, '*') + " -->",
        "<HTML>",
        "<HEAD>",
        "<TITLE>" + h.title + "</TITLE>",
        "<META NAME=\"Author\" CONTENT=" + markup::quotedValue(h.author) + ">",
        "<META NAME=\"Description\" CONTENT=" + markup::quotedValue(h.description) + ">",
        "<META NAME=\"Keywords\" CONTENT=" + markup::quotedValue(h.keywords) + ">",
        "</HEAD>",
        "<BODY>",
        "",
        "",
        "</BODY>",
        "</HTML>",
    };
}

namespace {

std::string trimmedUpper(const std::string& s) {
    auto notSpace = [](unsigned char c) { return c > ' '; };
    auto first = std::find_if(s.begin(), s.end(), notSpace);
    auto last = std::find_if(s.rbegin(), s.rend(), notSpace).base();
    // On an all-blank line, first ends up at the end and last at the beginning; the guard then
    // yields an empty string.
    std::string out(first, first < last ? last : first);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::string refreshedStamp(const std::vector<std::string>& lines, const std::string& today) {
    static const std::string prefix = "LAST MODIFIED: ";
    if (lines.size() <= 4)
        return {};
    // Trimming and upper-casing make indentation and letter case irrelevant. The length of 23 is
    // the 15-character prefix plus an 8-character date.
    const std::string stamp = trimmedUpper(lines[4]);
    if (stamp.size() != 23 || stamp.compare(0, prefix.size(), prefix) != 0)
        return {};
    // A stamp that already shows today is left as it is.
    if (stamp == trimmedUpper(prefix + today))
        return {};
    // The eight-space indent matches the stamp lines of newPageLines.
    return "        " + prefix + today;
}

std::string caretPositionText(const std::string& lineWord, int line, const std::string& colWord,
                              int column) {
    char buffer[128];
    // Each word is cut to 32 characters, so the four six-wide fields always fit the 128-byte
    // buffer.
    std::snprintf(buffer, sizeof buffer, "%6s %6s %6s %6s", lineWord.substr(0, 32).c_str(),
                  std::to_string(line).c_str(), colWord.substr(0, 32).c_str(),
                  std::to_string(column).c_str());
    return buffer;
}
