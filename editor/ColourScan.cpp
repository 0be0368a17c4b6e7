#include "editor/ColourScan.h"

#include "editor/AppendBuffer.h"
#include "editor/ByteSearch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace {

constexpr std::size_t kPumpInterval = 1024;
constexpr std::string_view kCommentOpen = "<!--";

int index(TextClass c) {
    return static_cast<int>(c);
}

// The state machine. It reports what it reads to a sink, which writes RTF or classes:
// plain(pos, count) bytes copied as they are, escape(pos) a byte RTF must escape,
// lineFeed(pos), carriageReturn(pos, lone), and enter(class) where a new run begins. Bytes
// copied as they are collect in one plain call up to the next byte that needs more.
template <class Sink> class Scanner {
public:
    Scanner(std::string_view text, TextClass state, Sink& sink)
        : m_text(text), m_state(state), m_sink(sink) {}

    TextClass state() const { return m_state; }
    std::size_t position() const { return m_pos; }

    // Scans up to limit; a "<!--" or "-->" read as a whole may carry the position past it.
    void scanTo(std::size_t limit) {
        clearUpperVectorState();
        while (m_pos < limit) {
            m_pos = nextStop(limit);
            if (m_pos < limit)
                stopByte();
        }
        flushPlain();
    }

private:
    // The next byte at or after the position that may end a plain run in this state.
    std::size_t nextStop(std::size_t limit) const {
        const char* data = m_text.data();
        switch (m_state) {
        case TextClass::Text:
            return findFirstOf<'\n', '\r', '\\', '{', '}', '<'>(data, m_pos, limit);
        case TextClass::Tag:
            return findFirstOf<'\n', '\r', '\\', '{', '}', '<', '>'>(data, m_pos, limit);
        case TextClass::Comment:
            break;
        }
        return findFirstOf<'\n', '\r', '\\', '{', '}', '-'>(data, m_pos, limit);
    }

    // The look-ahead never reads past the end: a text too short for the marker has none.
    bool atCommentOpen() const {
        return m_text.size() - m_pos >= 4 && m_text[m_pos + 1] == '!' && m_text[m_pos + 2] == '-' &&
               m_text[m_pos + 3] == '-';
    }
    bool atCommentClose() const {
        return m_text.size() - m_pos >= 3 && m_text[m_pos + 1] == '-' && m_text[m_pos + 2] == '>';
    }

    void flushPlain() {
        if (m_pos > m_plainStart)
            m_sink.plain(m_plainStart, m_pos - m_plainStart);
        m_plainStart = m_pos;
    }

    // Ends the plain run before the position and starts a run of class c there.
    void enter(TextClass c) {
        flushPlain();
        m_sink.enter(c);
        m_state = c;
    }

    void stopByte() {
        switch (m_text[m_pos]) {
        case '\n':
            flushPlain();
            m_sink.lineFeed(m_pos++);
            m_plainStart = m_pos;
            return;
        case '\r': {
            flushPlain();
            const bool lone = m_pos + 1 >= m_text.size() || m_text[m_pos + 1] != '\n';
            m_sink.carriageReturn(m_pos++, lone);
            m_plainStart = m_pos;
            return;
        }
        case '\\':
        case '{':
        case '}':
            flushPlain();
            m_sink.escape(m_pos++);
            m_plainStart = m_pos;
            return;
        default:
            break;
        }
        switch (m_state) {
        case TextClass::Text:
            if (atCommentOpen())
                return openComment();
            enter(TextClass::Tag);
            ++m_pos;
            return;
        case TextClass::Tag:
            if (m_text[m_pos] == '>') {
                ++m_pos;
                enter(TextClass::Text);
            } else if (atCommentOpen()) {
                openComment();
            } else {
                ++m_pos;
            }
            return;
        case TextClass::Comment:
            if (!atCommentClose()) {
                ++m_pos;
                return;
            }
            m_pos += 3;
            enter(TextClass::Text);
            return;
        }
    }

    void openComment() {
        enter(TextClass::Comment);
        m_pos += 4;
    }

    std::string_view m_text;
    TextClass m_state;
    Sink& m_sink;
    std::size_t m_pos = 0;
    std::size_t m_plainStart = 0; // bytes from here to the position are still to be written
};

bool wantsProgress(const ScanProgress& progress) {
    return progress.setPosition || progress.pumpMessages;
}

// Runs the scan, stopping where the percentage changes or the next pump is due.
template <class Sink>
TextClass runScan(std::string_view text, TextClass start, Sink& sink,
                  const ScanProgress& progress) {
    Scanner<Sink> scanner(text, start, sink);
    const std::size_t length = text.size();
    if (!wantsProgress(progress)) {
        scanner.scanTo(length);
        return scanner.state();
    }
    std::uint64_t shown = 0;
    bool anyShown = false;
    std::size_t nextPump = kPumpInterval;
    while (scanner.position() < length) {
        const std::size_t pos = scanner.position();
        const std::uint64_t percent = std::uint64_t(pos) * 100 / length;
        if (!anyShown || percent != shown) {
            shown = percent;
            anyShown = true;
            if (progress.setPosition)
                progress.setPosition(static_cast<int>(percent));
        }
        if (pos >= nextPump) {
            if (progress.pumpMessages)
                progress.pumpMessages();
            nextPump = (pos / kPumpInterval + 1) * kPumpInterval;
        }
        // The first position whose percentage exceeds the one shown.
        const std::uint64_t nextPercent = ((shown + 1) * length + 99) / 100;
        scanner.scanTo(std::min<std::uint64_t>({length, nextPump, nextPercent}));
    }
    return scanner.state();
}

// ---- RTF ----

std::string styleWords(std::uint8_t style) {
    std::string words;
    if (style & kBoldBit)
        words += "\\b ";
    if (style & kItalicBit)
        words += "\\i ";
    return words.empty() ? " " : words;
}

// Run prefixes indexed by class.
std::array<std::string, 3> runPrefixes(const ColourScheme& scheme) {
    // Twice the point size: RTF sizes are in half-points. 64-bit so no size can overflow.
    const std::string font =
        "\\plain\\f2\\fs" + std::to_string(2 * static_cast<long long>(scheme.fontSize));
    std::array<std::string, 3> prefixes;
    prefixes[index(TextClass::Text)] = font + "\\cf0 ";
    prefixes[index(TextClass::Tag)] = font + "\\cf2" + styleWords(scheme.markupStyle);
    prefixes[index(TextClass::Comment)] = font + "\\cf1" + styleWords(scheme.commentStyle);
    return prefixes;
}

void appendColour(std::string& rtf, Colour c) {
    rtf += "\\red" + std::to_string(redOf(c)) + "\\green" + std::to_string(greenOf(c)) + "\\blue" +
           std::to_string(blueOf(c)) + ";";
}

// A font name holding a backslash or brace would otherwise break the whole document.
void appendEscaped(std::string& rtf, std::string_view name) {
    for (char c : name) {
        if (c == '\\' || c == '{' || c == '}')
            rtf += '\\';
        rtf += c;
    }
}

void appendHeader(std::string& rtf, const ColourScheme& scheme) {
    rtf += "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}"
           "{\\f1\\froman\\fcharset2 Symbol;}{\\f2\\fmodern ";
    appendEscaped(rtf, scheme.fontName);
    rtf += ";}{\\f3\\fswiss\\fcharset1 Arial;}}{\\colortbl";
    appendColour(rtf, scheme.textColour);
    appendColour(rtf, scheme.commentColour);
    appendColour(rtf, scheme.markupColour);
    rtf += "}\\pard";
}

// Each "<" starts at most one run and ends at most one; a line end costs "\par ". Capped so
// that a text of many "<" that start nothing does not reserve many times its size.
std::size_t estimatedSize(std::string_view text, const std::array<std::string, 3>& prefixes) {
    std::size_t prefix = 0;
    for (const auto& p : prefixes)
        prefix = std::max(prefix, p.size());
    // Counted in blocks of 255 with byte counters, which the compiler turns into vector code.
    std::size_t opens = 0;
    std::size_t lines = 0;
    for (std::size_t block = 0; block < text.size(); block += 255) {
        const std::size_t end = std::min(text.size(), block + 255);
        std::uint8_t blockOpens = 0;
        std::uint8_t blockLines = 0;
        for (std::size_t i = block; i < end; ++i) {
            blockOpens += text[i] == '<';
            blockLines += text[i] == '\n';
        }
        opens += blockOpens;
        lines += blockLines;
    }
    const std::size_t estimate = text.size() + 2 * prefix * (opens + 2) + 4 * lines + 512;
    return std::min(estimate, 4 * text.size() + 4 * prefix + 512);
}

TextClass initialRun(std::string_view text, TextClass start) {
    if (start != TextClass::Text || text.empty() || text[0] != '<')
        return start;
    return text.substr(0, kCommentOpen.size()) == kCommentOpen ? TextClass::Comment
                                                               : TextClass::Tag;
}

// The prefixes, each followed by kShortCopy spare bytes so that it can go out as a short copy.
struct PaddedPrefixes {
    explicit PaddedPrefixes(const std::array<std::string, 3>& prefixes) {
        for (std::size_t i = 0; i < prefixes.size(); ++i) {
            sizes[i] = prefixes[i].size();
            bytes[i] = prefixes[i] + std::string(kShortCopy, '\0');
        }
    }
    std::array<std::string, 3> bytes;
    std::array<std::size_t, 3> sizes{};
};

template <class Out> class RtfWriter {
public:
    RtfWriter(std::string_view text, Out& out, const std::array<std::string, 3>& prefixes)
        : m_text(text), m_out(out), m_prefixes(prefixes) {}

    void plain(std::size_t pos, std::size_t count) {
        if (count <= kShortCopy && m_text.size() - pos >= kShortCopy)
            m_out.putShort(m_text.data() + pos, count);
        else
            m_out.put(m_text.data() + pos, count);
    }
    void escape(std::size_t pos) {
        const char pair[kShortCopy] = {'\\', m_text[pos]};
        m_out.putShort(pair, 2);
    }
    void lineFeed(std::size_t) {
        static const char par[kShortCopy] = "\\par ";
        m_out.putShort(par, 5);
    }
    // A CR LF is one line end, written for its LF; a CR on its own is a line end too.
    void carriageReturn(std::size_t pos, bool lone) {
        if (lone)
            lineFeed(pos);
    }
    void enter(TextClass c) {
        const std::size_t size = m_prefixes.sizes[index(c)];
        const char* bytes = m_prefixes.bytes[index(c)].data();
        if (size <= kShortCopy)
            m_out.putShort(bytes, size);
        else
            m_out.put(bytes, size);
    }

private:
    std::string_view m_text;
    Out& m_out;
    PaddedPrefixes m_prefixes;
};

// Collects the RTF in a block of a fixed size and hands every full block to the sink.
class PieceWriter {
public:
    PieceWriter(const RtfSink& sink, std::size_t size)
        : m_sink(sink), m_size(std::max<std::size_t>(size, 1)),
          m_block(new char[m_size + kShortCopy]) {}
    PieceWriter(const PieceWriter&) = delete;
    PieceWriter& operator=(const PieceWriter&) = delete;

    void put(const void* data, std::size_t count) {
        const char* bytes = static_cast<const char*>(data);
        while (count > m_size - m_used) {
            const std::size_t room = m_size - m_used;
            std::memcpy(m_block.get() + m_used, bytes, room);
            m_used = m_size;
            bytes += room;
            count -= room;
            flush();
        }
        std::memcpy(m_block.get() + m_used, bytes, count);
        m_used += count;
    }
    void put(const std::string& s) { put(s.data(), s.size()); }
    // count <= kShortCopy, and kShortCopy bytes readable at bytes; the block has as many spare.
    void putShort(const char* bytes, std::size_t count) {
        if (count > m_size - m_used)
            return put(bytes, count);
        std::memcpy(m_block.get() + m_used, bytes, kShortCopy);
        m_used += count;
    }

    void flush() {
        if (m_used == 0)
            return;
        m_sink(std::string_view(m_block.get(), m_used));
        m_used = 0;
        clearUpperVectorState(); // the sink may have run any code
    }

private:
    const RtfSink& m_sink;
    std::size_t m_size;
    std::unique_ptr<char[]> m_block;
    std::size_t m_used = 0;
};

// ---- direct forms ----

class ClassSink {
public:
    ClassSink(std::uint8_t* out, TextClass start) : m_out(out), m_class(std::uint8_t(start)) {}

    void plain(std::size_t pos, std::size_t count) { std::memset(m_out + pos, m_class, count); }
    void escape(std::size_t pos) { m_out[pos] = m_class; }
    void lineFeed(std::size_t pos) { m_out[pos] = m_class; }
    void carriageReturn(std::size_t pos, bool) { m_out[pos] = m_class; }
    void enter(TextClass c) { m_class = std::uint8_t(c); }

private:
    std::uint8_t* m_out;
    std::uint8_t m_class;
};

class StyledSink {
public:
    StyledSink(std::string_view text, StyledText& out, TextClass start)
        : m_text(text), m_chars(out.text), m_formats(out.formats), m_class(std::uint8_t(start)) {}

    void plain(std::size_t pos, std::size_t count) {
        m_chars.put(m_text.data() + pos, count);
        m_formats.fill(m_class, count);
    }
    void escape(std::size_t pos) { plain(pos, 1); }
    void lineFeed(std::size_t) {
        m_chars.put("\r\n", 2);
        m_formats.fill(m_class, 2);
    }
    void carriageReturn(std::size_t pos, bool lone) {
        if (lone)
            lineFeed(pos);
    }
    void enter(TextClass c) { m_class = std::uint8_t(c); }

private:
    std::string_view m_text;
    AppendBuffer<std::string> m_chars;
    AppendBuffer<std::vector<std::uint8_t>> m_formats;
    std::uint8_t m_class;
};

} // namespace

TextClass ColourScan(std::string_view text, TextClass start, const ColourScheme& scheme,
                     std::string& rtf, const ScanProgress& progress) {
    const auto prefixes = runPrefixes(scheme);
    clearUpperVectorState(); // estimatedSize is a vectorised loop
    rtf.clear();
    rtf.reserve(estimatedSize(text, prefixes));
    appendHeader(rtf, scheme);
    rtf += prefixes[index(initialRun(text, start))];
    TextClass end;
    {
        AppendBuffer<std::string> body(rtf); // writes the body when it goes out of scope
        RtfWriter<AppendBuffer<std::string>> writer(text, body, prefixes);
        end = runScan(text, start, writer, progress);
    }
    rtf += prefixes[index(TextClass::Text)];
    rtf += '}';
    return end;
}

TextClass ColourScan(std::string_view text, TextClass start, const ColourScheme& scheme,
                     const RtfSink& sink, const ScanProgress& progress, std::size_t pieceSize) {
    const auto prefixes = runPrefixes(scheme);
    PieceWriter out(sink, pieceSize);
    std::string header;
    appendHeader(header, scheme);
    out.put(header);
    out.put(prefixes[index(initialRun(text, start))]);
    RtfWriter<PieceWriter> writer(text, out, prefixes);
    const TextClass end = runScan(text, start, writer, progress);
    out.put(prefixes[index(TextClass::Text)]);
    out.put("}", 1);
    out.flush();
    return end;
}

TextClass scanClasses(std::string_view text, TextClass start, std::vector<std::uint8_t>& classes,
                      const ScanProgress& progress) {
    classes.resize(text.size());
    ClassSink sink(classes.data(), start);
    return runScan(text, start, sink, progress);
}

TextClass scanStyled(std::string_view text, TextClass start, const ColourScheme& scheme,
                     StyledText& out, const ScanProgress& progress) {
    out.text.clear();
    out.formats.clear();
    out.text.reserve(text.size() + text.size() / 16);
    out.formats.reserve(out.text.capacity());
    out.table = {scheme.formatOf(TextClass::Text), scheme.formatOf(TextClass::Tag),
                 scheme.formatOf(TextClass::Comment)};
    StyledSink sink(text, out, start);
    return runScan(text, start, sink, progress);
}
