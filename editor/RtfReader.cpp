#include "editor/RtfReader.h"

#include "editor/AppendBuffer.h"
#include "editor/ByteSearch.h"

#include <algorithm>
#include <cstring>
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
// Bytes of a new piece that always settle a control word cut by the end of the previous one:
// more than a backslash, the longest name, a sign, the most digits and the byte after them.
constexpr std::size_t kCarry = 128;
constexpr std::string_view kPar = "\\par ";

struct ControlWord {
    std::string_view name;
    std::optional<long long> param;
};

// What reading one token at the position came to.
enum class Step {
    Done, // read; the position moved past it
    More, // cut by the end of the piece: wait for the next one
    Bad,  // not the subset
};

// Where the reader stands in the document.
enum class Stage {
    Open,
    Rtf,
    Ansi,
    Deff,
    Deftab,
    FontTableOpen,
    FontTableWord,
    FontTable, // a font entry or the end of the table
    FontNumber,
    FontBody, // words and the name of a font, up to its "}"
    ColourTableOpen,
    ColourTableWord,
    ColourTable, // a colour or the end of the table
    Green,
    Blue,
    Semicolon,
    Pard,
    Body,
    Trailer, // after the closing brace: only line ends
};

bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isEscapable(char c) {
    return c == '\\' || c == '{' || c == '}';
}

// Bytes of the body that are characters as they stand.
bool isRaw(char c) {
    return c != '\\' && c != '{' && c != '}' && c != '\r' && c != '\n';
}

// Characters and their format bytes, in buffers that are only written where used. Both have
// kShortCopy spare bytes at the end for putShort.
class Output {
public:
    void put(const char* chars, std::size_t count, std::uint8_t format) {
        if (m_capacity - m_used < count)
            grow(count);
        std::memcpy(m_text.get() + m_used, chars, count);
        std::memset(m_formats.get() + m_used, format, count);
        m_used += count;
    }
    // count <= kShortCopy, and kShortCopy bytes readable at chars.
    void putShort(const char* chars, std::size_t count, std::uint8_t format) {
        if (m_capacity - m_used < count)
            grow(count);
        std::memcpy(m_text.get() + m_used, chars, kShortCopy);
        std::memset(m_formats.get() + m_used, format, kShortCopy);
        m_used += count;
    }
    std::string_view text() const { return {m_text.get(), m_used}; }
    const std::uint8_t* formats() const { return m_formats.get(); }
    void clear() { m_used = 0; }

private:
    void grow(std::size_t count) {
        const std::size_t capacity = std::max({m_used + count, 2 * m_capacity, std::size_t(4096)});
        // Left uninitialised: pages never written stay out of memory.
        std::unique_ptr<char[]> text(new char[capacity + kShortCopy]);
        std::unique_ptr<std::uint8_t[]> formats(new std::uint8_t[capacity + kShortCopy]);
        if (m_used > 0) {
            std::memcpy(text.get(), m_text.get(), m_used);
            std::memcpy(formats.get(), m_formats.get(), m_used);
        }
        m_text = std::move(text);
        m_formats = std::move(formats);
        m_capacity = capacity;
    }

    std::unique_ptr<char[]> m_text;
    std::unique_ptr<std::uint8_t[]> m_formats;
    std::size_t m_capacity = 0;
    std::size_t m_used = 0;
};

} // namespace

// A state machine over tokens. Every token is read at most once, except the bytes of one cut by
// the end of a piece, which are read again together with the start of the next piece.
class ColouredRtfReader::Parser {
public:
    explicit Parser(FormatByte formatByte) : m_formatByte(std::move(formatByte)) {}

    bool feed(std::string_view piece) {
        if (m_failed)
            return false;
        clearUpperVectorState();
        if (!m_pending.empty() && !piece.empty()) {
            const std::size_t old = m_pending.size();
            const std::size_t take = std::min(piece.size(), kCarry);
            m_pending.append(piece.data(), take);
            const Step step = read(m_pending, old);
            if (step == Step::Bad)
                return fail();
            if (m_pos < old || step == Step::More) {
                // Still cut: only possible when the whole piece went into the pending bytes.
                m_pending.erase(0, m_pos);
                return take == piece.size() || fail();
            }
            piece.remove_prefix(m_pos - old);
            m_pending.clear();
        } else if (!m_pending.empty()) {
            return true;
        }
        const Step step = read(piece, piece.size());
        if (step == Step::Bad)
            return fail();
        if (step == Step::More)
            m_pending.assign(piece.data() + m_pos, piece.size() - m_pos);
        return true;
    }

    bool finish() {
        if (m_failed)
            return false;
        m_final = true;
        if (!m_pending.empty()) {
            const std::string pending = std::move(m_pending);
            m_pending.clear();
            if (read(pending, pending.size()) != Step::Done)
                return fail();
        }
        return m_stage == Stage::Trailer || fail();
    }

    bool refused() const { return m_failed; }
    Output& output() { return m_out; }
    const std::vector<CharFormat>& table() const { return m_table; }

private:
    bool fail() {
        m_failed = true;
        return false;
    }

    // Reads tokens of in from its start until the position reaches stop.
    Step read(std::string_view in, std::size_t stop) {
        m_in = in;
        m_pos = 0;
        while (m_pos < stop) {
            Step step;
            if (m_stage == Stage::Body)
                step = bodyStep();
            else if (m_stage == Stage::Trailer)
                step = trailerStep();
            else
                step = headerStep();
            if (step != Step::Done)
                return step;
        }
        return Step::Done;
    }

    // ---- tokens ----

    // A control word at the position: backslash, lower-case letters, an optional signed
    // number, and an optional space that belongs to the word. next is where it ends.
    Step word(ControlWord& w, std::size_t& next) const {
        const std::size_t size = m_in.size();
        std::size_t pos = m_pos + 1;
        const auto cut = [&] { return pos >= size && !m_final; };
        if (m_in[m_pos] != '\\')
            return Step::Bad;
        if (cut())
            return Step::More;
        if (pos >= size || !isLetter(m_in[pos]))
            return Step::Bad;
        const std::size_t nameStart = pos;
        while (pos < size && isLetter(m_in[pos])) {
            if (pos - nameStart == kMaxWordLength)
                return Step::Bad;
            ++pos;
        }
        if (cut())
            return Step::More;
        w.name = m_in.substr(nameStart, pos - nameStart);
        w.param.reset();
        const bool negative = pos < size && m_in[pos] == '-';
        if (negative) {
            ++pos;
            if (cut())
                return Step::More;
        }
        const std::size_t digitsStart = pos;
        long long value = 0;
        while (pos < size && isDigit(m_in[pos]) && pos - digitsStart < kMaxDigits)
            value = value * 10 + (m_in[pos++] - '0');
        if (cut())
            return Step::More;
        if (pos < size && isDigit(m_in[pos]))
            return Step::Bad; // too many digits
        if (pos > digitsStart)
            w.param = negative ? -value : value;
        else if (negative)
            return Step::Bad;
        if (pos < size && m_in[pos] == ' ')
            ++pos;
        next = pos;
        return Step::Done;
    }

    Step expectChar(char c, Stage then) {
        if (m_in[m_pos] != c)
            return Step::Bad;
        ++m_pos;
        m_stage = then;
        return Step::Done;
    }

    Step expectWord(std::string_view name, std::optional<long long> param, Stage then) {
        ControlWord w;
        std::size_t next = 0;
        const Step step = word(w, next);
        if (step != Step::Done)
            return step;
        if (w.name != name || w.param != param)
            return Step::Bad;
        m_pos = next;
        m_stage = then;
        return Step::Done;
    }

    // A word of the given name whose number lies in [low, high]; the number goes to value.
    Step wordParam(std::string_view name, long long low, long long high, long long& value) {
        ControlWord w;
        std::size_t next = 0;
        const Step step = word(w, next);
        if (step != Step::Done)
            return step;
        if (w.name != name || !w.param || *w.param < low || *w.param > high)
            return Step::Bad;
        value = *w.param;
        m_pos = next;
        return Step::Done;
    }

    // ---- header ----

    Step headerStep() {
        switch (m_stage) {
        case Stage::Open:
            return expectChar('{', Stage::Rtf);
        case Stage::Rtf:
            return expectWord("rtf", 1, Stage::Ansi);
        case Stage::Ansi:
            return expectWord("ansi", std::nullopt, Stage::Deff);
        case Stage::Deff:
            return expectWord("deff", 0, Stage::Deftab);
        case Stage::Deftab:
            return expectWord("deftab", 720, Stage::FontTableOpen);
        case Stage::FontTableOpen:
            return expectChar('{', Stage::FontTableWord);
        case Stage::FontTableWord:
            return expectWord("fonttbl", std::nullopt, Stage::FontTable);
        case Stage::FontTable:
            return fontTableStep();
        case Stage::FontNumber:
            return fontNumberStep();
        case Stage::FontBody:
            return fontBodyStep();
        case Stage::ColourTableOpen:
            return expectChar('{', Stage::ColourTableWord);
        case Stage::ColourTableWord:
            return expectWord("colortbl", std::nullopt, Stage::ColourTable);
        case Stage::ColourTable:
            if (m_in[m_pos] == '}') {
                ++m_pos;
                m_formatCache.assign(m_colours.size() * 4, -1);
                m_stage = Stage::Pard;
                return Step::Done;
            }
            return colourStep("red", m_red, Stage::Green);
        case Stage::Green:
            return colourStep("green", m_green, Stage::Blue);
        case Stage::Blue:
            return colourStep("blue", m_blue, Stage::Semicolon);
        case Stage::Semicolon:
            if (m_in[m_pos] != ';')
                return Step::Bad;
            ++m_pos;
            m_colours.push_back(rgb(unsigned(m_red), unsigned(m_green), unsigned(m_blue)));
            m_stage = Stage::ColourTable;
            return Step::Done;
        case Stage::Pard:
            return expectWord("pard", std::nullopt, Stage::Body);
        case Stage::Body:
        case Stage::Trailer:
            break;
        }
        return Step::Bad;
    }

    Step fontTableStep() {
        const char c = m_in[m_pos];
        if (c == '{') {
            ++m_pos;
            m_stage = Stage::FontNumber;
            return Step::Done;
        }
        if (c != '}')
            return Step::Bad;
        ++m_pos;
        std::sort(m_fonts.begin(), m_fonts.end());
        m_stage = Stage::ColourTableOpen;
        return Step::Done;
    }

    Step fontNumberStep() {
        long long number = 0;
        const Step step = wordParam("f", 0, 0xFFFF, number);
        if (step == Step::Done) {
            m_fonts.push_back(number);
            m_lastFontChar = 0;
            m_stage = Stage::FontBody;
        }
        return step;
    }

    // Font words and the name; the entry must end with ";}".
    Step fontBodyStep() {
        const char c = m_in[m_pos];
        if (c == '}') {
            if (m_lastFontChar != ';')
                return Step::Bad;
            ++m_pos;
            m_stage = Stage::FontTable;
            return Step::Done;
        }
        if (c == '{')
            return Step::Bad;
        if (c != '\\') {
            m_lastFontChar = c;
            ++m_pos;
            return Step::Done;
        }
        if (m_pos + 1 < m_in.size() && isEscapable(m_in[m_pos + 1])) {
            m_lastFontChar = m_in[m_pos + 1];
            m_pos += 2;
            return Step::Done;
        }
        ControlWord w;
        std::size_t next = 0;
        const Step step = word(w, next);
        if (step == Step::Done) {
            m_lastFontChar = 0;
            m_pos = next;
        }
        return step;
    }

    Step colourStep(std::string_view name, long long& component, Stage then) {
        const Step step = wordParam(name, 0, 255, component);
        if (step == Step::Done)
            m_stage = then;
        return step;
    }

    // ---- body ----

    Step bodyStep() {
        const char c = m_in[m_pos];
        if (isRaw(c)) {
            const std::size_t end =
                findFirstOf<'\\', '{', '}', '\r', '\n'>(m_in.data(), m_pos + 1, m_in.size());
            if (!emitFromInput(end - m_pos))
                return Step::Bad;
            m_pos = end;
            return Step::Done;
        }
        switch (c) {
        case '\\':
            return backslash();
        case '}':
            ++m_pos;
            m_stage = Stage::Trailer;
            return Step::Done;
        case '\r':
        case '\n':
            ++m_pos; // raw line ends are not content in RTF
            return Step::Done;
        default:
            return Step::Bad; // groups inside the body are not in the subset
        }
    }

    Step backslash() {
        if (m_pos + 1 >= m_in.size())
            return m_final ? Step::Bad : Step::More;
        if (isEscapable(m_in[m_pos + 1])) {
            ++m_pos;
            if (!emitFromInput(1))
                return Step::Bad;
            ++m_pos;
            return Step::Done;
        }
        if (at(kPar)) {
            if (!emitLineEnd())
                return Step::Bad;
            m_pos += kPar.size();
            return Step::Done;
        }
        if (cachedRun())
            return Step::Done;
        const std::size_t start = m_pos;
        ControlWord w;
        std::size_t next = 0;
        const Step step = word(w, next);
        if (step != Step::Done)
            return step;
        m_pos = next;
        if (!apply(w))
            return Step::Bad;
        if (w.name == "plain" && !w.param)
            return learnRun(start);
        return Step::Done;
    }

    Step trailerStep() {
        const char c = m_in[m_pos];
        if (c != '\r' && c != '\n')
            return Step::Bad;
        ++m_pos;
        return Step::Done;
    }

    // ---- run prefixes ----
    // A run prefix is \plain and the words after it up to the text. \plain resets every
    // property, so the same bytes always lead to the same colour and style.

    struct CachedRun {
        std::string bytes;
        std::size_t colour;
        bool bold;
        bool italic;
    };

    // Whether the bytes at the position start with s; the last bytes, where prefixes differ,
    // are compared first.
    bool at(std::string_view s) const {
        const std::size_t n = s.size();
        return m_in.size() - m_pos >= n && m_in[m_pos + n - 1] == s[n - 1] &&
               m_in[m_pos + n - 2] == s[n - 2] &&
               std::memcmp(m_in.data() + m_pos, s.data(), n) == 0;
    }

    bool cachedRun() {
        for (const CachedRun& run : m_runs) {
            if (at(run.bytes)) {
                m_pos += run.bytes.size();
                m_colour = run.colour;
                m_bold = run.bold;
                m_italic = run.italic;
                m_formatKnown = false;
                return true;
            }
        }
        return false;
    }

    // Reads the words after \plain at start; remembers the prefix when it ends with the space
    // that closes its last word, so that no following byte can belong to that word. A prefix
    // cut by the end of the piece is read on, but not remembered.
    Step learnRun(std::size_t start) {
        for (;;) {
            if (m_pos >= m_in.size() || m_in[m_pos] != '\\')
                break;
            ControlWord w;
            std::size_t next = 0;
            const Step step = word(w, next);
            if (step == Step::More)
                return Step::Done;
            if (step == Step::Bad || w.name == "plain" || w.name == "par")
                break; // not a word, or one that belongs to the next step
            m_pos = next;
            if (!apply(w))
                return Step::Bad;
        }
        const std::string_view bytes = m_in.substr(start, m_pos - start);
        if (m_runs.size() < kMaxCachedRuns && bytes.size() <= kMaxCachedRunLength &&
            bytes.back() == ' ')
            m_runs.push_back(CachedRun{std::string(bytes), m_colour, m_bold, m_italic});
        return Step::Done;
    }

    bool apply(const ControlWord& w) {
        if (w.name == "par")
            return !w.param && emitLineEnd();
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
        m_formatKnown = false;
        return true;
    }

    // Emits count bytes of the input from the position.
    bool emitFromInput(std::size_t count) {
        if (!m_formatKnown && !resolveFormat())
            return false;
        if (count <= kShortCopy && m_in.size() - m_pos >= kShortCopy)
            m_out.putShort(m_in.data() + m_pos, count, m_byte);
        else
            m_out.put(m_in.data() + m_pos, count, m_byte);
        return true;
    }

    bool emitLineEnd() {
        static const char lineEnd[kShortCopy] = "\r\n";
        if (!m_formatKnown && !resolveFormat())
            return false;
        m_out.putShort(lineEnd, 2, m_byte);
        return true;
    }

    // The byte of the current colour and style; the format joins the table on first use.
    bool resolveFormat() {
        if (m_colour >= m_colours.size())
            return false;
        int& cached = m_formatCache[m_colour * 4 + (m_bold ? 2 : 0) + (m_italic ? 1 : 0)];
        if (cached < 0) {
            const CharFormat format{m_colours[m_colour], m_bold, m_italic};
            const auto found = std::find(m_table.begin(), m_table.end(), format);
            if (found == m_table.end() && m_table.size() == kMaxFormats)
                return false;
            cached = int(found - m_table.begin());
            if (found == m_table.end()) {
                m_table.push_back(format);
                const std::size_t index = m_table.size() - 1;
                m_bytes.push_back(m_formatByte ? m_formatByte(format, index)
                                               : static_cast<std::uint8_t>(index));
            }
        }
        m_byte = m_bytes[std::size_t(cached)];
        m_formatKnown = true;
        return true;
    }

    FormatByte m_formatByte;
    std::string_view m_in; // the bytes being read: a piece, or the pending bytes
    std::size_t m_pos = 0;
    bool m_final = false;
    bool m_failed = false;
    std::string m_pending; // the start of a token cut by the end of the last piece
    Stage m_stage = Stage::Open;

    std::vector<long long> m_fonts;
    char m_lastFontChar = 0;
    std::vector<Colour> m_colours;
    long long m_red = 0;
    long long m_green = 0;
    long long m_blue = 0;

    std::vector<int> m_formatCache; // per colour and style: table index, or -1
    std::size_t m_colour = 0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_formatKnown = false;
    std::uint8_t m_byte = 0;
    std::vector<CachedRun> m_runs;
    std::vector<CharFormat> m_table;
    std::vector<std::uint8_t> m_bytes; // per table entry: the byte written for it
    Output m_out;
};

ColouredRtfReader::ColouredRtfReader(FormatByte formatByte)
    : m_parser(std::make_unique<Parser>(std::move(formatByte))) {}

ColouredRtfReader::~ColouredRtfReader() = default;

bool ColouredRtfReader::feed(std::string_view piece) {
    return m_parser->feed(piece);
}

bool ColouredRtfReader::finish() {
    return m_parser->finish();
}

bool ColouredRtfReader::refused() const {
    return m_parser->refused();
}

std::string_view ColouredRtfReader::text() const {
    return m_parser->output().text();
}

const std::uint8_t* ColouredRtfReader::formats() const {
    return m_parser->output().formats();
}

void ColouredRtfReader::clearOutput() {
    m_parser->output().clear();
}

const std::vector<CharFormat>& ColouredRtfReader::table() const {
    return m_parser->table();
}

void ColouredRtfReader::takeAll(StyledText& out) {
    const std::string_view text = this->text();
    out.text.assign(text.data(), text.size());
    out.formats.assign(formats(), formats() + text.size());
    out.table = m_parser->table();
    clearOutput();
}

bool readColouredRtf(std::string_view rtf, StyledText& out) {
    ColouredRtfReader reader;
    if (!reader.feed(rtf) || !reader.finish())
        return false;
    reader.takeAll(out);
    return true;
}
