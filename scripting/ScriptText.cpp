/*
 * Text helpers for the JavaScript wizards that work on strings only. FirstFreeNumber scans an
 * upper-cased copy of the document once and marks the numbers already taken. EscapeForScriptString
 * rests on replaceAll, PatchBodyTag rests on addHandler, and TemplateText rewrites line ends.
 */
#include "scripting/ScriptText.h"

#include "markup/MarkupText.h"

#include <vector>

namespace scripting {
namespace {

constexpr int kNameLimit = 32767;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// from must not be empty, or find reports the same position forever. Matches do not overlap, since
// the search resumes after each one.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start).append(to);
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

// Puts code right after ATTRIBUTE=" when the tag has it, else appends the attribute.
void addHandler(std::string& tag, std::string_view upperAttribute, std::string_view code,
                std::string_view attribute) {
    // The position found in the upper-cased copy is used in tag itself, and only the first match
    // counts.
    const std::size_t at = markup::upperCase1252(tag).find(upperAttribute);
    if (at == std::string::npos)
        tag.append(attribute);
    else
        tag.insert(at + upperAttribute.size(), code);
}

} // namespace

int FirstFreeNumber(std::string_view document, std::string_view prefix) {
    std::vector<bool> taken(kNameLimit, false);
    const std::string upper = markup::upperCase1252(document);
    const std::string needle = markup::upperCase1252(prefix);
    // Searching again from at + 1 also finds a match that overlaps the one before.
    for (std::size_t at = upper.find(needle); at != std::string::npos;
         at = upper.find(needle, at + 1)) {
        // Each run of digits after the prefix takes every number it starts with.
        long number = 0;
        // LISTE105 marks 1, 10 and 105. In LISTE40000, 4, 40, 400 and 4000 are marked, and 40000
        // stops the walk.
        for (std::size_t i = at + needle.size(); i < upper.size() && isDigit(upper[i]); ++i) {
            number = number * 10 + (upper[i] - '0');
            if (number >= kNameLimit)
                break;
            taken[static_cast<std::size_t>(number)] = true;
        }
        // An empty prefix is found at every position, so only the digits at the document's start
        // are read.
        if (needle.empty())
            break;
    }
    // Starting at 1 means 0 is never the answer, even when it is free.
    for (int n = 1; n < kNameLimit; ++n) {
        if (!taken[static_cast<std::size_t>(n)])
            return n;
    }
    return kNameLimit;
}

std::string FirstFreeName(std::string_view document, std::string_view prefix) {
    return std::string(prefix) + std::to_string(FirstFreeNumber(document, prefix));
}

std::string EscapeForScriptString(std::string_view text) {
    std::string out(text);
    // Backslashes are doubled first so that the ones added below stay single. Double quotes become
    // single quotes before those are escaped, so they get a backslash too.
    replaceAll(out, "\\", "\\\\");
    replaceAll(out, "\"", "'");
    replaceAll(out, "'", "\\'");
    replaceAll(out, "</", "<\\/");
    return out;
}

std::string LinesToBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            out.push_back(' ');
        else if (c != '\r')
            out.push_back(c);
    }
    return out;
}

std::string PatchBodyTag(std::string_view tag, const BodyEvents& events) {
    // The last character, taken to be the closing ">", is dropped and put back after the
    // attributes. ONUNLOAD=" does not contain ONLOAD=", so each search finds only its own
    // attribute.
    std::string patched(tag.substr(0, tag.empty() ? 0 : tag.size() - 1));
    addHandler(patched, "ONLOAD=\"", events.loadCode, events.loadAttribute);
    addHandler(patched, "ONUNLOAD=\"", events.unloadCode, events.unloadAttribute);
    patched.push_back('>');
    return patched;
}

std::string TemplateText(std::string_view fileBytes) {
    std::string out;
    out.reserve(fileBytes.size() + fileBytes.size() / 16);
    std::size_t start = 0;
    while (start < fileBytes.size()) {
        std::size_t end = fileBytes.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? fileBytes.size() : end + 1;
        std::string_view line = fileBytes.substr(start, next - start);
        // Every trailing CR and LF goes, so "a\r\r\n" becomes "a\r\n"; a last line without LF gets
        // CR LF too.
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.remove_suffix(1);
        out.append(line).append("\r\n");
        start = next;
    }
    return out;
}

} // namespace scripting
