#include "editor/RtfReader.h"

#include "editor/AppendBuffer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// Longer names or numbers than these are not in the subset; the limits also keep numbers from
// overflowing.
constexpr std::size_t kMaxWordLength = 32;
constexpr std::size_t kMaxDigits = 10;
constexpr std::size_t kMaxFormats = 256; // a format index is one byte
// Run prefixes remembered so that a repeated one is taken in with one comparison.
constexpr std::size_t kMaxCachedRuns = 8;
constexpr std::size_t kMaxCachedRunLength = 64;
constexpr std::string_view kPar = "\\par ";

struct ControlWord {
    std::string_view name;
    std::optional<long long> param;
};

bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Bytes of the body that are characters as they stand.
class RawBytes {
public:
    RawBytes() {
        m_raw.fill(true);
        for (unsigned char c : {'\\', '{', '}', '\r', '\n'})
            m_raw[c] = false;
    }
    bool operator()(char c) const { return m_raw[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> m_raw{};
};

const RawBytes& rawBytes() {
    static const RawBytes raw;
    return raw;
}

class ColouredRtfParser {
public:
    explicit ColouredRtfParser(std::string_view rtf) : m_rtf(rtf) {}

    bool parse(StyledText& out) {
        m_out.text.reserve(m_rtf.size());
        m_out.formats.reserve(m_rtf.size());
        if (!header() || !body() || !trailer())
            return false;
        m_chars.flush();
        m_formats.flush();
        out = std::move(m_out);
        return true;
    }

private:
    // ---- tokens ----

    bool atEnd() const { return m_pos >= m_rtf.size(); }
    char peek() const { return m_rtf[m_pos]; }

    bool expect(char c) {
        if (atEnd() || peek() != c)
            return false;
        ++m_pos;
        return true;
    }

    // A control word at the position: backslash, lower-case letters, an optional signed number,
    // and an optional space that belongs to the word.
    std::optional<ControlWord> word() {
        if (m_rtf.size() - m_pos < 2 || peek() != '\\' || !isLetter(m_rtf[m_pos + 1]))
            return std::nullopt;
        std::size_t pos = m_pos + 1;
        const std::size_t nameStart = pos;
        while (pos < m_rtf.size() && isLetter(m_rtf[pos]))
            ++pos;
        if (pos - nameStart > kMaxWordLength)
            return std::nullopt;
        ControlWord w{m_rtf.substr(nameStart, pos - nameStart), std::nullopt};
        const bool negative = pos < m_rtf.size() && m_rtf[pos] == '-';
        if (negative)
            ++pos;
        const std::size_t digitsStart = pos;
        long long value = 0;
        while (pos < m_rtf.size() && isDigit(m_rtf[pos]) && pos - digitsStart < kMaxDigits)
            value = value * 10 + (m_rtf[pos++] - '0');
        if (pos < m_rtf.size() && isDigit(m_rtf[pos]))
            return std::nullopt; // too many digits
        if (pos > digitsStart)
            w.param = negative ? -value : value;
        else if (negative)
            return std::nullopt;
        if (pos < m_rtf.size() && m_rtf[pos] == ' ')
            ++pos;
        m_pos = pos;
        return w;
    }

    bool expectWord(std::string_view name, std::optional<long long> param = std::nullopt) {
        const std::size_t start = m_pos;
        const auto w = word();
        if (w && w->name == name && w->param == param)
            return true;
        m_pos = start;
        return false;
    }

    std::optional<long long> wordParam(std::string_view name, long long low, long long high) {
        const auto w = word();
        if (!w || w->name != name || !w->param || *w->param < low || *w->param > high)
            return std::nullopt;
        return w->param;
    }

    // ---- header ----

    bool header() {
        return expect('{') && expectWord("rtf", 1) && expectWord("ansi") && expectWord("deff", 0) &&
               expectWord("deftab", 720) && fontTable() && colourTable() && expectWord("pard");
    }

    bool fontTable() {
        if (!expect('{') || !expectWord("fonttbl"))
            return false;
        while (!atEnd() && peek() == '{')
            if (!fontEntry())
                return false;
        std::sort(m_fonts.begin(), m_fonts.end());
        return expect('}');
    }

    // "{\fN" then font words and the name, ending with ";}".
    bool fontEntry() {
        ++m_pos; // '{'
        const auto number = wordParam("f", 0, 0xFFFF);
        if (!number)
            return false;
        m_fonts.push_back(*number);
        char last = 0;
        while (!atEnd() && peek() != '}') {
            const char c = peek();
            if (c == '{')
                return false;
            if (c == '\\') {
                if (m_pos + 1 < m_rtf.size() && isEscapable(m_rtf[m_pos + 1])) {
                    last = m_rtf[m_pos + 1];
                    m_pos += 2;
                    continue;
                }
                if (!word())
                    return false;
                last = 0;
                continue;
            }
            last = c;
            ++m_pos;
        }
        return last == ';' && expect('}');
    }

    bool colourTable() {
        if (!expect('{') || !expectWord("colortbl"))
            return false;
        while (!atEnd() && peek() != '}') {
            const auto red = wordParam("red", 0, 255);
            const auto green = red ? wordParam("green", 0, 255) : std::nullopt;
            const auto blue = green ? wordParam("blue", 0, 255) : std::nullopt;
            if (!blue || !expect(';'))
                return false;
            m_colours.push_back(rgb(unsigned(*red), unsigned(*green), unsigned(*blue)));
        }
        m_formatCache.assign(m_colours.size() * 4, -1);
        return expect('}');
    }

    static bool isEscapable(char c) { return c == '\\' || c == '{' || c == '}'; }

    // ---- body ----

    bool body() {
        const RawBytes& raw = rawBytes();
        while (!atEnd()) {
            const char c = peek();
            if (raw(c)) {
                std::size_t end = m_pos + 1;
                while (end < m_rtf.size() && raw(m_rtf[end]))
                    ++end;
                if (!emit(m_rtf.substr(m_pos, end - m_pos)))
                    return false;
                m_pos = end;
            } else if (c == '\\') {
                if (!backslash())
                    return false;
            } else if (c == '}') {
                ++m_pos;
                return true;
            } else if (c == '\r' || c == '\n') {
                ++m_pos; // raw line ends are not content in RTF
            } else {
                return false; // groups inside the body are not in the subset
            }
        }
        return false; // the document never closed
    }

    bool backslash() {
        if (m_pos + 1 < m_rtf.size() && isEscapable(m_rtf[m_pos + 1])) {
            m_pos += 2;
            return emit(m_rtf.substr(m_pos - 1, 1));
        }
        if (m_rtf.compare(m_pos, kPar.size(), kPar) == 0) {
            m_pos += kPar.size();
            return emit("\r\n");
        }
        if (cachedRun())
            return true;
        const std::size_t start = m_pos;
        const auto w = word();
        if (!w || !apply(*w))
            return false;
        return w->name != "plain" || w->param || learnRun(start);
    }

    // ---- run prefixes ----
    // A run prefix is \plain and the words after it up to the text. \plain resets every
    // property, so the same bytes always lead to the same colour and style.

    struct CachedRun {
        std::string_view bytes;
        std::size_t colour;
        bool bold;
        bool italic;
    };

    bool cachedRun() {
        for (const CachedRun& run : m_runs) {
            if (m_rtf.compare(m_pos, run.bytes.size(), run.bytes) == 0) {
                m_pos += run.bytes.size();
                m_colour = run.colour;
                m_bold = run.bold;
                m_italic = run.italic;
                m_format = -1;
                return true;
            }
        }
        return false;
    }

    // Reads the words after \plain at start; remembers the prefix when it ends with the space
    // that closes its last word, so that no following byte can belong to that word.
    bool learnRun(std::size_t start) {
        for (;;) {
            const std::size_t before = m_pos;
            const auto w = word();
            if (!w || w->name == "plain" || w->name == "par") {
                m_pos = before; // not a word, or one that belongs to the next step
                break;
            }
            if (!apply(*w))
                return false;
        }
        const std::string_view bytes = m_rtf.substr(start, m_pos - start);
        if (m_runs.size() < kMaxCachedRuns && bytes.size() <= kMaxCachedRunLength &&
            bytes.back() == ' ')
            m_runs.push_back(CachedRun{bytes, m_colour, m_bold, m_italic});
        return true;
    }

    bool apply(const ControlWord& w) {
        if (w.name == "par")
            return !w.param && emit("\r\n");
        if (w.name == "plain" && !w.param) {
            m_colour = 0;
            m_bold = m_italic = false;
        } else if (w.name == "f") {
            if (!w.param || !std::binary_search(m_fonts.begin(), m_fonts.end(), *w.param))
                return false;
        } else if (w.name == "fs") {
            if (!w.param)
                return false;
        } else if (w.name == "cf") {
            if (!w.param || *w.param < 0 || std::size_t(*w.param) >= m_colours.size())
                return false;
            m_colour = std::size_t(*w.param);
        } else if (w.name == "b") {
            m_bold = w.param.value_or(1) != 0;
        } else if (w.name == "i") {
            m_italic = w.param.value_or(1) != 0;
        } else {
            return false;
        }
        m_format = -1;
        return true;
    }

    bool emit(std::string_view chars) {
        if (m_format < 0 && !resolveFormat())
            return false;
        m_chars.put(chars.data(), chars.size());
        m_formats.fill(std::uint8_t(m_format), chars.size());
        return true;
    }

    // The table index of the current colour and style, added to the table on first use.
    bool resolveFormat() {
        if (m_colour >= m_colours.size())
            return false;
        int& cached = m_formatCache[m_colour * 4 + (m_bold ? 2 : 0) + (m_italic ? 1 : 0)];
        if (cached < 0) {
            const CharFormat format{m_colours[m_colour], m_bold, m_italic};
            auto& table = m_out.table;
            const auto found = std::find(table.begin(), table.end(), format);
            if (found == table.end() && table.size() == kMaxFormats)
                return false;
            cached = int(found - table.begin());
            if (found == table.end())
                table.push_back(format);
        }
        m_format = cached;
        return true;
    }

    // Only line ends may follow the closing brace.
    bool trailer() {
        return std::all_of(m_rtf.begin() + m_pos, m_rtf.end(),
                           [](char c) { return c == '\r' || c == '\n'; });
    }

    std::string_view m_rtf;
    std::size_t m_pos = 0;
    std::vector<long long> m_fonts;
    std::vector<Colour> m_colours;
    std::vector<int> m_formatCache; // per colour and style: table index, or -1
    std::size_t m_colour = 0;
    bool m_bold = false;
    bool m_italic = false;
    int m_format = -1;
    std::vector<CachedRun> m_runs;
    StyledText m_out;
    AppendBuffer<std::string> m_chars{m_out.text};
    AppendBuffer<std::vector<std::uint8_t>> m_formats{m_out.formats};
};

} // namespace

bool readColouredRtf(std::string_view rtf, StyledText& out) {
    return ColouredRtfParser(rtf).parse(out);
}
