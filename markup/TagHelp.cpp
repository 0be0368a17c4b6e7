/*
 * Finds the word around a caret and maps it to a reference topic number through a fixed table.
 * wordAtCaret widens from the caret in both directions over Windows-1252 letters and digits, then
 * upper-cases the result. referenceTopic scans kTable in order for an exact match. referenceTopics
 * lists every topic of the table, repeats included.
 */
#include "markup/TagHelp.h"

#include "markup/TextSearch.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace taghelp {
namespace {

// word views string literals, so the table needs no storage of its own and can be constexpr.
struct Entry {
    std::string_view word;
    int topic;
};

// Element names, then the attribute names HREF and NAME and the INPUT types; the headings share
// one topic, as do S and STRIKE. Searched in this order.
constexpr Entry kTable[] = {
    {"ADDRESS", 33},   {"APPLET", 16},    {"B", 36},       {"BASEFONT", 239},  {"BASE", 236},
    {"BGSOUND", 242},  {"BIG", 39},       {"BLINK", 42},   {"BLOCKQUOTE", 45}, {"BODY", 149},
    {"BR", 151},       {"CAPTION", 119},  {"CENTER", 154}, {"CITE", 48},       {"CODE", 51},
    {"COL", 138},      {"COLGROUP", 140}, {"COMMENT", 23}, {"DD", 212},        {"DFN", 56},
    {"DIR", 215},      {"DIV", 54},       {"DL", 218},     {"DT", 221},        {"EM", 59},
    {"EMBED", 5},      {"FONT", 62},      {"FORM", 175},   {"FRAME", 11},      {"H1", 64},
    {"H2", 64},        {"H3", 64},        {"H4", 64},      {"H5", 64},         {"H6", 64},
    {"HEAD", 244},     {"HR", 157},       {"HREF", 143},   {"I", 66},          {"IFRAME", 262},
    {"IMG", 159},      {"CHECKBOX", 179}, {"FILE", 182},   {"HIDDEN", 185},    {"IMAGE", 188},
    {"PASSWORD", 191}, {"RADIO", 194},    {"RESET", 197},  {"SUBMIT", 200},    {"TEXT", 203},
    {"ISINDEX", 247},  {"KBD", 69},       {"LI", 224},     {"LINK", 250},      {"LISTING", 72},
    {"MAP", 162},      {"MARQUEE", 75},   {"MENU", 227},   {"META", 253},      {"MULTICOL", 7},
    {"NAME", 146},     {"NEXTID", 256},   {"NOBR", 164},   {"NOFRAMES", 14},   {"NOSCRIPT", 21},
    {"OL", 230},       {"OBJECT", 26},    {"P", 167},      {"PLAINTEXT", 77},  {"PRE", 80},
    {"S", 92},         {"SAMP", 86},      {"SCRIPT", 18},  {"SELECT", 206},    {"SMALL", 89},
    {"SPACER", 9},     {"SPAN", 31},      {"STRIKE", 92},  {"STRONG", 95},     {"STYLE", 28},
    {"SUB", 98},       {"SUP", 101},      {"TABLE", 116},  {"TBODY", 133},     {"TD", 122},
    {"TEXTAREA", 209}, {"TFOOT", 135},    {"TH", 125},     {"THEAD", 131},     {"TITLE", 258},
    {"TR", 128},       {"TT", 104},       {"U", 107},      {"UL", 233},        {"VAR", 110},
    {"WBR", 170},      {"XMP", 113},      {"LAYER", 261},  {"DOCTYPE", 285},   {"HTML", 264},
    {"BUTTON", 271},   {"LABEL", 272},    {"PARAM", 273},  {"AREA", 281},
};

// The cast to unsigned char keeps bytes 128 to 255 non-negative before they are classified.
bool wordByte(char c) {
    return markup::isLetterOrDigit1252(static_cast<unsigned char>(c));
}

} // namespace

// A caret past the end is clamped to the line's length. As an example, take the line "a <TABLE>"
// with the caret at 5. start moves back to 3 and stops because line[2] is '<'. end moves forward
// to 8 and stops at '>'. The word is therefore "TABLE".
std::string wordAtCaret(const std::string& line, std::size_t caret) {
    caret = std::min(caret, line.size());
    std::size_t start = caret;
    while (start > 0 && wordByte(line[start - 1]))
        --start;
    std::size_t end = caret;
    while (end < line.size() && wordByte(line[end]))
        ++end;
    std::string word = line.substr(start, end - start);
    // referenceTopic compares exactly and the table's names are upper case, so the word is
    // upper-cased first: "table" becomes "TABLE".
    for (char& c : word)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

// The comparison is exact byte for byte, so an empty word or a partial name such as "TAB" yields
// 0.
int referenceTopic(const std::string& word) {
    for (const Entry& entry : kTable) {
        if (entry.word == word)
            return entry.topic;
    }
    return 0;
}

// Topics repeat: 64 appears six times for H1 to H6, and 92 appears twice for S and STRIKE.
std::vector<int> referenceTopics() {
    std::vector<int> topics;
    for (const Entry& entry : kTable)
        topics.push_back(entry.topic);
    return topics;
}

} // namespace taghelp
