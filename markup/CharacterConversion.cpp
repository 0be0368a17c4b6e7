/*
 * Turns characters above ASCII into HTML character references and references back into characters,
 * both for Windows-1252 text, one byte per character, and for UTF-8 text. The two forward
 * conversions share one loop that copies comments and XMP examples untouched and hands every other
 * non-ASCII character to a step for its encoding. The two returns jump from one "&" to the next,
 * each through a ReturnIndex over kReturnTable that is built once, on first use. Each result
 * carries the new text and the number of references written or replaced, and progress is reported
 * along the text.
 */
#include "markup/CharacterConversion.h"

#include "markup/TransformProgress.h"
#include "platform/TextEncoding.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace markup {
namespace {

// HTML Latin-1 entity names of the codes 192 to 255; 215 and 247 have none here.
constexpr std::array<std::string_view, 64> kLetterReferences = {
    "&Agrave;", "&Aacute;", "&Acirc;",  "&Atilde;", "&Auml;",   "&Aring;",  "&AElig;", "&Ccedil;",
    "&Egrave;", "&Eacute;", "&Ecirc;",  "&Euml;",   "&Igrave;", "&Iacute;", "&Icirc;", "&Iuml;",
    "&ETH;",    "&Ntilde;", "&Ograve;", "&Oacute;", "&Ocirc;",  "&Otilde;", "&Ouml;",  "",
    "&Oslash;", "&Ugrave;", "&Uacute;", "&Ucirc;",  "&Uuml;",   "&Yacute;", "&THORN;", "&szlig;",
    "&agrave;", "&aacute;", "&acirc;",  "&atilde;", "&auml;",   "&aring;",  "&aelig;", "&ccedil;",
    "&egrave;", "&eacute;", "&ecirc;",  "&euml;",   "&igrave;", "&iacute;", "&icirc;", "&iuml;",
    "&eth;",    "&ntilde;", "&ograve;", "&oacute;", "&ocirc;",  "&otilde;", "&ouml;",  "",
    "&oslash;", "&ugrave;", "&uacute;", "&ucirc;",  "&uuml;",   "&yacute;", "&thorn;", "&yuml;"};

// "&#" + the decimal code + ";" for the symbols written by number.
constexpr std::array<std::string_view, 23> kNumberedReferences = {
    "&#161;", "&#162;", "&#163;", "&#164;", "&#165;", "&#166;", "&#167;", "&#168;",
    "",       "&#170;", "&#171;", "",       "",       "",       "",       "&#176;",
    "&#177;", "&#178;", "&#179;", "&#180;", "&#181;", "&#182;", "&#183;"};
// Codes 184 to 191, looked up before kNumberedReferences, which covers 161 to 183 and holds empty
// entries for the codes that get no reference from it.
constexpr std::array<std::string_view, 8> kHighNumbered = {"&#184;", "&#185;", "&#186;", "&#187;",
                                                           "&#188;", "&#189;", "&#190;", "&#191;"};

// Gives the byte of a code from 0 to 255 as a char, whether char is signed or not; ch(233) is the
// byte 0xE9.
constexpr char ch(int code) {
    return static_cast<char>(static_cast<unsigned char>(code));
}

// Names are stored without their semicolon, which callers skip when one follows; the numbered
// names have exactly three digits, as ReturnIndex needs.
constexpr std::array<ReturnStep, 94> kReturnTable = {{
    {"&AElig", ch(198)},  {"&Aacute", ch(193)}, {"&Acirc", ch(194)},  {"&Agrave", ch(192)},
    {"&Aring", ch(197)},  {"&Atilde", ch(195)}, {"&Auml", ch(196)},   {"&ETH", ch(208)},
    {"&Eacute", ch(201)}, {"&Ecirc", ch(202)},  {"&Egrave", ch(200)}, {"&Euml", ch(203)},
    {"&Iacute", ch(205)}, {"&Icirc", ch(206)},  {"&Igrave", ch(204)}, {"&Iuml", ch(207)},
    {"&Ntilde", ch(209)}, {"&Oacute", ch(211)}, {"&Ocirc", ch(212)},  {"&Ograve", ch(210)},
    {"&Oslash", ch(216)}, {"&Otilde", ch(213)}, {"&Ouml", ch(214)},   {"&THORN", ch(222)},
    {"&Uacute", ch(218)}, {"&Ucirc", ch(219)},  {"&Ugrave", ch(217)}, {"&Uuml", ch(220)},
    {"&Yacute", ch(221)}, {"&aacute", ch(225)}, {"&acirc", ch(226)},  {"&aelig", ch(230)},
    {"&agrave", ch(224)}, {"&aring", ch(229)},  {"&atilde", ch(227)}, {"&auml", ch(228)},
    {"&ccedil", ch(231)}, {"&eacute", ch(233)}, {"&ecirc", ch(234)},  {"&egrave", ch(232)},
    {"&eth", ch(240)},    {"&euml", ch(235)},   {"&iacute", ch(237)}, {"&icirc", ch(238)},
    {"&igrave", ch(236)}, {"&iuml", ch(239)},   {"&ntilde", ch(241)}, {"&oacute", ch(243)},
    {"&ocirc", ch(244)},  {"&ograve", ch(242)}, {"&oslash", ch(248)}, {"&otilde", ch(245)},
    {"&ouml", ch(246)},   {"&szlig", ch(223)},  {"&thorn", ch(254)},  {"&uacute", ch(250)},
    {"&ucirc", ch(251)},  {"&ugrave", ch(249)}, {"&uuml", ch(252)},   {"&yacute", ch(253)},
    {"&yuml", ch(255)},   {"&reg", ch(174)},    {"&copy", ch(169)},   {"&#145", '\''},
    {"&#146", '\''},      {"&#147", '"'},       {"&#148", '"'},       {"&#161", ch(161)},
    {"&#162", ch(162)},   {"&#163", ch(163)},   {"&#171", ch(171)},   {"&#187", ch(187)},
    {"&#177", ch(177)},   {"&#176", ch(176)},   {"&#153", ch(153)},   {"&#191", ch(191)},
    {"&#188", ch(188)},   {"&#189", ch(189)},   {"&#190", ch(190)},   {"&#183", ch(183)},
    {"&#184", ch(184)},   {"&#182", ch(182)},   {"&#185", ch(185)},   {"&#178", ch(178)},
    {"&#179", ch(179)},   {"&#180", ch(180)},   {"&#181", ch(181)},   {"&#168", ch(168)},
    {"&#170", ch(170)},   {"&#186", ch(186)},   {"&#165", ch(165)},   {"&#166", ch(166)},
    {"&#167", ch(167)},   {"&#164", ch(164)},
}};

// Whether s stands at pos; text that ends before the end of s does not match.
bool followedBy(std::string_view text, std::size_t pos, std::string_view s) {
    return text.compare(pos, s.size(), s) == 0;
}

// The return steps found in constant time: names by number ("&#" and three digits) through a
// table of codes, the others grouped by the byte after "&", so that each "&" is compared with a
// handful of names only.
class ReturnIndex {
public:
    // Numbered names go to the slot of their three-digit number, so "&#176" goes to slot 176; the
    // others are appended to the bucket of their second byte, in table order.
    ReturnIndex() {
        for (const ReturnStep& step : kReturnTable) {
            if (step.name[1] == '#')
                m_numbered[static_cast<std::size_t>(std::stoi(std::string(step.name.substr(2))))] =
                    &step;
            else
                m_named[static_cast<unsigned char>(step.name[1])].push_back(&step);
        }
    }
    // The step whose name starts at pos (where text has "&"), or nullptr.
    const ReturnStep* match(std::string_view text, std::size_t pos) const {
        // A lone "&" at the end of the text names nothing.
        if (pos + 1 >= text.size())
            return nullptr;
        // Exactly three digits are read, so "&#1460" matches "&#146" and leaves the "0" as text,
        // while "&#14;" matches nothing.
        if (text[pos + 1] == '#')
            return pos + 4 < text.size() && isDigit(text[pos + 2]) && isDigit(text[pos + 3]) &&
                           isDigit(text[pos + 4])
                       ? m_numbered[static_cast<std::size_t>((text[pos + 2] - '0') * 100 +
                                                             (text[pos + 3] - '0') * 10 +
                                                             (text[pos + 4] - '0'))]
                       : nullptr;
        // The first name in the bucket that the text starts with wins.
        for (const ReturnStep* step : m_named[static_cast<unsigned char>(text[pos + 1])])
            if (followedBy(text, pos, step->name))
                return step;
        return nullptr;
    }

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Indexed by the three-digit number; slots of numbers with no step stay nullptr.
    std::array<const ReturnStep*, 1000> m_numbered{};
    std::array<std::vector<const ReturnStep*>, 256> m_named;
};

} // namespace

// Picks a table by range: 200 gives kLetterReferences[8], "&Egrave;"; 176 gives "&#176;"; 169 and
// 174 get "&copy;" and "&reg;"; below 161 only 153 has a reference, and every other code gives an
// empty view.
std::string_view CharacterReference(unsigned char code) {
    if (code >= 192)
        return kLetterReferences[code - 192];
    if (code >= 184)
        return kHighNumbered[code - 184];
    if (code >= 161)
        return code == 169 ? "&copy;" : code == 174 ? "&reg;" : kNumberedReferences[code - 161];
    return code == 153 ? "&#153;" : "";
}

namespace {

// The converted size if every character were converted, comments and examples included: an upper
// bound that lets the output be reserved once, since growing a page-sized string copies it and
// touches fresh memory.
std::size_t convertedSizeBound(std::string_view text) {
    // The extra bytes each code adds when converted are its reference length minus the one byte it
    // replaces, and zero for ASCII and for codes without a reference; 233, written "&eacute;",
    // adds 7.
    static const std::array<std::uint8_t, 256> growth = [] {
        std::array<std::uint8_t, 256> table{};
        for (int code = 0x80; code < 256; ++code) {
            const std::size_t size = CharacterReference(static_cast<unsigned char>(code)).size();
            table[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(size ? size - 1 : 0);
        }
        return table;
    }();
    // Starts from the text's own size, so a 4-byte text holding one byte 233 is bounded at 4 + 7 =
    // 11.
    std::size_t size = text.size();
    for (const char c : text)
        size += growth[static_cast<unsigned char>(c)];
    return size;
}

} // namespace

namespace {

// The character conversion loop: comments and examples are copied as they are; elsewhere each
// non-ASCII character goes to convertAt(text, pos, out), which appends its replacement (or the
// character itself), returns the bytes it took and whether it wrote a reference.
template <typename ConvertAt>
TransformResult convertOutsideExamples(std::string_view text, const TransformProgress& progress,
                                       std::size_t reserve, const ConvertAt& convertAt) {
    TransformResult result;
    std::string& out = result.text;
    out.reserve(reserve);
    const std::size_t length = text.size();
    ProgressTicker ticker(progress, length + 1);
    bool inComment = false;
    bool inExample = false;
    std::size_t pos = 0;
    while (pos < length) {
        ticker.at(pos);
        // Runs that hold no marker start and nothing to convert are copied in one piece.
        const bool keepAll = inComment || inExample;
        // A run stops at '<' or '-', which may open or close a marker, and, outside comments and
        // examples, at the first non-ASCII byte.
        std::size_t run = pos;
        while (run < length && text[run] != '<' && text[run] != '-' &&
               (keepAll || static_cast<unsigned char>(text[run]) < 0x80))
            ++run;
        if (run > pos) {
            out.append(text, pos, run - pos);
            pos = run;
            continue;
        }
        // Only "<!--" and the upper-case "<XMP" open a protected part, and only with more than
        // four bytes left, so at least one byte follows the marker for the checks below.
        if (text[pos] == '<' && length - pos > 4) {
            if (followedBy(text, pos + 1, "!--")) {
                out += "<!--";
                pos += 4;
                inComment = true;
            } else if (followedBy(text, pos + 1, "XMP")) {
                out += "<XMP";
                pos += 4;
                inExample = true;
            }
        }
        // After an end marker every rule applies again to the next character, so that a comment
        // or example that starts right after one is still protected.
        const std::size_t left = length - pos;
        // In "<!---->" the comment opens and, at the same position, closes at once, so the text
        // after it is not protected.
        if (text[pos] == '-' && left > 3 && followedBy(text, pos + 1, "->")) {
            out += "-->";
            pos += 3;
            inComment = false;
            continue;
        }
        if (text[pos] == '<' && left > 5 && followedBy(text, pos + 1, "/XMP>")) {
            out += "</XMP>";
            pos += 6;
            inExample = false;
            continue;
        }
        // A '<' or '-' that begins no marker, and any byte inside a protected part, is copied
        // alone.
        if (inComment || inExample || static_cast<unsigned char>(text[pos]) < 0x80) {
            out += text[pos++];
            continue;
        }
        bool converted = false;
        // convertAt advances pos by the bytes it consumed; only references that were written are
        // counted.
        pos += convertAt(text, pos, out, converted);
        result.count += converted ? 1 : 0;
    }
    ticker.at(length);
    return result;
}

} // namespace

// Converts one byte at a time: byte 233 becomes "&eacute;", while a byte with no reference, such
// as 150, is copied and not counted.
TransformResult ConvertCharacters(std::string_view text, const TransformProgress& progress) {
    return convertOutsideExamples(
        text, progress, convertedSizeBound(text),
        [](std::string_view in, std::size_t pos, std::string& out, bool& converted) {
            const std::string_view reference =
                CharacterReference(static_cast<unsigned char>(in[pos]));
            converted = !reference.empty();
            if (converted)
                out += reference;
            else
                out += in[pos];
            return std::size_t{1};
        });
}

// Returns a result only for codes 0x80 to 0xFF whose reference is a name: U+00E9 gives "&eacute;",
// but U+00B0 gives nothing, because 176 is written by number.
std::string NamedReference(char32_t code) {
    if (code < 0x80 || code > 0xFF)
        return {};
    const std::string_view reference = CharacterReference(static_cast<unsigned char>(code));
    return reference.size() > 1 && reference[1] != '#' ? std::string(reference) : std::string();
}

// The reserve is not an upper bound: two-byte characters each written as "&#1046;" grow the text
// to 3.5 times its size, and the string then grows past the reserve.
TransformResult ConvertCharactersUtf8(std::string_view text, const TransformProgress& progress) {
    return convertOutsideExamples(
        text, progress, text.size() + text.size() / 2,
        [](std::string_view in, std::size_t pos, std::string& out, bool& converted) {
            // Only a sequence longer than one byte is converted, so the two bytes of U+0416 become
            // "&#1046;"; any other byte is copied alone and not counted.
            const std::size_t length = utf8::sequenceLength(in, pos);
            converted = length > 1;
            if (!converted) {
                out += in[pos]; // an invalid byte stays exactly as it is
                return std::size_t{1};
            }
            const char32_t code = utf8::decodeAt(in, pos);
            const std::string named = NamedReference(code);
            out += named.empty() ? "&#" + std::to_string(static_cast<unsigned long>(code)) + ";"
                                 : named;
            return length;
        });
}

const ReturnStep* ReturnTable() {
    return kReturnTable.data();
}

std::size_t ReturnTableSize() {
    return kReturnTable.size();
}

// Copies the text between references lazily: copied marks the first byte not yet in out. With
// "caf&eacute;s", "caf" is appended, then byte 233; the ';' is skipped and copying resumes at "s".
// An "&" that starts no known name stays in place.
TransformResult ReturnToCharacters(std::string_view text, const TransformProgress& progress) {
    static const ReturnIndex index;
    TransformResult result;
    std::string& out = result.text;
    out.reserve(text.size());
    ProgressTicker ticker(progress, text.size());
    std::size_t copied = 0; // text before this position is already in out
    std::size_t pos = text.find('&');
    while (pos != std::string_view::npos) {
        ticker.at(pos);
        const ReturnStep* step = index.match(text, pos);
        if (!step) {
            pos = text.find('&', pos + 1);
            continue;
        }
        out.append(text, copied, pos - copied);
        out += step->character;
        ++result.count;
        pos += step->name.size();
        // The semicolon is optional, so "&eacute" alone is returned too.
        if (pos < text.size() && text[pos] == ';')
            ++pos;
        copied = pos;
        pos = text.find('&', pos);
    }
    out.append(text, copied, std::string_view::npos);
    ticker.at(text.size());
    return result;
}

namespace {

// The value of a decimal (or hexadecimal) digit, or -1.
int digitValue(char c, bool hex) {
    return c >= '0' && c <= '9'          ? c - '0'
           : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
           : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                         : -1;
}

// The non-ASCII character of a numeric reference ("&#1046;" or "&#x416;", the semicolon
// optional) at pos, with the reference's length; nothing for any other text. ASCII characters
// stay references: "&#60;" turned into "<" would become markup.
std::optional<std::pair<char32_t, std::size_t>> numericReferenceAt(std::string_view text,
                                                                   std::size_t pos) {
    // "&#x416;" reads hex 416, U+0416, and takes 7 bytes; "&#65;" gives nothing, since 65 is below
    // 0xA0.
    std::size_t at = pos + 2;
    if (!followedBy(text, pos, "&#"))
        return std::nullopt;
    const bool hex = at < text.size() && (text[at] == 'x' || text[at] == 'X');
    at += hex ? 1 : 0;
    const std::size_t digits = at;
    char32_t code = 0;
    // At most eight digits are read, so the code cannot overflow char32_t: eight hex digits stay
    // below 2^32 and eight decimal digits below 10^8.
    for (; at < text.size() && at - digits < 8; ++at) {
        const int digit = digitValue(text[at], hex);
        if (digit < 0)
            break;
        code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
    }
    // A ninth digit (after leading zeros) makes a number the eight read do not hold.
    if (at == digits || (at < text.size() && digitValue(text[at], hex) >= 0))
        return std::nullopt;
    // Codes below 0xA0, codes above the Unicode range and codes in the surrogate range stay as
    // text.
    if (code < 0xA0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    if (at < text.size() && text[at] == ';')
        ++at;
    return std::make_pair(code, at - pos);
}

} // namespace

// Numeric references are tried first, so "&#169;" becomes U+00A9 directly. Only a reference the
// numeric reader rejects, such as "&#146", whose code is below 0xA0, goes to the table, and the
// table's Windows-1252 byte is mapped to its Unicode code before it is encoded.
TransformResult ReturnToCharactersUtf8(std::string_view text, const TransformProgress& progress) {
    static const ReturnIndex index;
    TransformResult result;
    std::string& out = result.text;
    out.reserve(text.size());
    ProgressTicker ticker(progress, text.size());
    std::size_t copied = 0;
    for (std::size_t pos = text.find('&'); pos != std::string_view::npos;) {
        ticker.at(pos);
        std::size_t taken = 0;
        std::string character;
        if (const auto numeric = numericReferenceAt(text, pos)) {
            character = utf8::encode(numeric->first);
            taken = numeric->second;
        } else if (const ReturnStep* step = index.match(text, pos)) {
            character =
                utf8::encode(windows1252::codeOf(static_cast<unsigned char>(step->character)));
            // The length taken includes a following ';' when there is one.
            taken = step->name.size() + (followedBy(text, pos + step->name.size(), ";") ? 1 : 0);
        }
        // No reference starts here, so the search goes on from the next byte.
        if (taken == 0) {
            pos = text.find('&', pos + 1);
            continue;
        }
        out.append(text, copied, pos - copied);
        out += character;
        ++result.count;
        copied = pos + taken;
        pos = text.find('&', copied);
    }
    out.append(text, copied, std::string_view::npos);
    ticker.at(text.size());
    return result;
}

} // namespace markup
