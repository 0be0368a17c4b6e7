/*
 * Tests a scanner that classes markup text as plain text, tag or comment, and the reader of the
 * RTF it writes. A scan starts in a given class and returns the class the text ends in, so a later
 * piece can carry on from it. It can produce per-byte classes, per-character formats, or a whole
 * RTF document written to one string or in pieces to a sink. expectRoundTrip ties the forms
 * together: the RTF read back by readColouredRtf must match scanStyled, and the classes must match
 * too once line ends are widened to CR LF. Further tests pin down exact RTF prefixes, escapes,
 * progress callbacks, and the reader's streaming, refusals and handling of damaged input.
 */
#include "editor/ColourScan.h"
#include "editor/RtfReader.h"
#include "tests/support/ClassPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// Returns the picture of the classes and, when end is given, stores through it the class the scan
// ends in.
std::string scanPicture(std::string_view text, TextClass start, TextClass* end = nullptr) {
    std::vector<std::uint8_t> classes;
    const TextClass state = scanClasses(text, start, classes);
    if (end)
        *end = state;
    return classPicture(classes);
}

// Collects the whole RTF document for text in one string.
std::string rtfOf(std::string_view text, TextClass start = TextClass::Text,
                  const ColourScheme& scheme = {}) {
    std::string rtf;
    ColourScan(text, start, scheme, rtf);
    return rtf;
}

// The header written for the default scheme. Runs use font \f2, and the colour table has three
// entries, indexed 0, 1 and 2 by the text, comment and tag prefixes below.
const std::string kHeader = R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f0\fswiss MS Sans Serif;})"
                            R"({\f1\froman\fcharset2 Symbol;}{\f2\fmodern Arial;})"
                            R"({\f3\fswiss\fcharset1 Arial;}}{\colortbl\red0\green0\blue0;)"
                            R"(\red255\green0\blue0;\red0\green0\blue128;}\pard)";
// Run prefixes for the default scheme: font 2 at \fs18, text in colour 0, tags in colour 2 and
// bold, comments in colour 1.
const std::string kTextRun = R"(\plain\f2\fs18\cf0 )";
const std::string kTagRun = R"(\plain\f2\fs18\cf2\b )";
const std::string kCommentRun = R"(\plain\f2\fs18\cf1 )";

// Small deterministic generator, biased towards the bytes the scanner and the RTF care about.
class ByteSource {
public:
    explicit ByteSource(std::uint32_t seed) : m_state(seed) {}
    std::uint32_t next() {
        // A linear congruential step; the high 24 bits are returned because the low bits of such a
        // generator repeat on short cycles.
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }
    std::string text(std::size_t length) {
        // Repeated bytes make markers, backslashes, braces and CR LF far more likely than other
        // bytes.
        static const std::string interesting = "<<!!-->>\\{}\r\n\r\n\t a";
        std::string s;
        for (std::size_t i = 0; i < length; ++i) {
            const std::uint32_t r = next();
            // When either of r's two low bits is set (three draws in four), a byte is picked from
            // interesting; otherwise an arbitrary byte comes from r >> 4, cut to a char.
            s += (r & 3) ? interesting[(r >> 2) % interesting.size()] : char(r >> 4);
        }
        return s;
    }

private:
    std::uint32_t m_state;
};

// What the scanner's per-byte classes become once line ends are written as CR LF: the form the
// editor receives.
StyledText expandLineEnds(std::string_view text, const std::vector<std::uint8_t>& classes,
                          const ColourScheme& scheme) {
    StyledText out;
    // The table is ordered by class, so each class byte pushed below indexes its own class's
    // format.
    out.table = {scheme.formatOf(TextClass::Text), scheme.formatOf(TextClass::Tag),
                 scheme.formatOf(TextClass::Comment)};
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A line end is a LF, or a CR not followed by LF. The CR of a CR LF pair is dropped, and
        // its LF then writes the pair. For example, "a\rb" becomes "a\r\nb", with the CR's class
        // on both new bytes.
        const bool lineEnd =
            text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
        if (lineEnd) {
            out.text += "\r\n";
            out.formats.insert(out.formats.end(), 2, classes[i]);
        } else if (text[i] != '\r') {
            out.text += text[i];
            out.formats.push_back(classes[i]);
        }
    }
    return out;
}

// Text and per-character formats agree; the table indexes themselves may differ.
void expectSameStyled(const StyledText& actual, const StyledText& expected) {
    ASSERT_EQ(actual.text, expected.text);
    // Every character needs a format byte, and each byte must fall inside the table before it is
    // used to look one up.
    ASSERT_EQ(actual.formats.size(), actual.text.size());
    for (std::size_t i = 0; i < actual.text.size(); ++i) {
        ASSERT_LT(actual.formats[i], actual.table.size());
        ASSERT_EQ(actual.table[actual.formats[i]], expected.table[expected.formats[i]])
            << "at " << i;
    }
}

// ColourScan, the reader and both direct forms must agree on every character.
void expectRoundTrip(std::string_view text, TextClass start, const ColourScheme& scheme = {}) {
    std::string rtf;
    // The end class of the RTF form is the reference that the other two forms must also return.
    const TextClass rtfEnd = ColourScan(text, start, scheme, rtf);
    StyledText read;
    ASSERT_TRUE(readColouredRtf(rtf, read)) << rtf;

    StyledText direct;
    EXPECT_EQ(scanStyled(text, start, scheme, direct), rtfEnd);
    expectSameStyled(read, direct);

    std::vector<std::uint8_t> classes;
    EXPECT_EQ(scanClasses(text, start, classes), rtfEnd);
    // The raw class bytes only line up with the styled form after line ends are widened, since
    // every lone CR or LF becomes two characters there.
    expectSameStyled(expandLineEnds(text, classes, scheme), direct);
}

// A page meant to exercise every kind of transition and escape: non-ASCII bytes, a comment holding
// '>', a script with '<', backslashes and braces, a comment inside a tag, and CR LF line ends
// throughout.
const char* const kPage =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n"
    "<HTML>\r\n<HEAD>\r\n<TITLE>Caf\xE9 menu</TITLE>\r\n"
    "<!-- written by hand; a > here ends nothing -->\r\n"
    "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\n"
    "function f(x) { if (x < 3) { return \"a\\\\b\"; } }\r\n// -->\r\n</SCRIPT>\r\n"
    "</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\" onLoad=\"f(1)\">\r\n"
    "<P ALIGN=center>Price:\t10 \x80 &amp; more<BR>\r\n"
    "<TABLE BORDER=1><TR><TD>{cell}</TD></TR></TABLE>\r\n"
    "<A HREF=\"x.html\" <!-- odd --> >link</A>\r\n"
    "</BODY>\r\n</HTML>\r\n";

} // namespace

TEST(ColourScanClasses, EdgeCases) {
    struct Row {
        const char* name;
        std::string text;
        TextClass start;
        std::string picture;
        TextClass end;
    };
    using C = TextClass;
    // In each picture, t marks a text byte, T a tag byte and c a comment byte. The rows pin down
    // choices such as "<!-" counting as a tag, "<!-->" not closing the comment it opens, and a
    // scan of empty text returning its start class.
    const Row rows[] = {
        {"tag", "a<b>c", C::Text, "tTTTt", C::Text},
        {"comment holding >", "<!--a>b-->z", C::Text, "cccccccccct", C::Text},
        {"tag holding a comment", "<p <!--x--> q>", C::Text, "TTTccccccccttt", C::Text},
        {"< inside a comment", "<!--a<b-->c", C::Text, "cccccccccct", C::Text},
        {"< inside a tag", "<a<b>c", C::Text, "TTTTTt", C::Text},
        {"<!-- inside a tag", "<a<!--b-->c", C::Text, "TTcccccccct", C::Text},
        {"--> right after <!--", "<!-->x-->y", C::Text, "ccccccccct", C::Text},
        {"unterminated tag", "a<b", C::Text, "tTT", C::Tag},
        {"unterminated comment", "a<!--b", C::Text, "tccccc", C::Comment},
        {"<!- at the end is a tag", "a<!-", C::Text, "tTTT", C::Tag},
        {"--> at the very end", "<!--x-->", C::Text, "cccccccc", C::Text},
        {"start in a tag", "b>c", C::Tag, "TTt", C::Text},
        {"start in a comment", "x-->y", C::Comment, "cccct", C::Text},
        {"> does not end a started comment", "a>b", C::Comment, "ccc", C::Comment},
        {"line ends take their run's class", "<a\r\nb>\r\nc", C::Text, "TTTTTTttt", C::Text},
        {"line end inside a comment", "<!--\r\n-->x", C::Text, "ccccccccct", C::Text},
        {"escaped bytes keep their run", "<{\\}>{", C::Text, "TTTTTt", C::Text},
        {"empty text keeps the state", "", C::Comment, "", C::Comment},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TextClass end{};
        EXPECT_EQ(scanPicture(row.text, row.start, &end), row.picture);
        EXPECT_EQ(end, row.end);
        // Every edge case must also give the same formats in all three forms.
        expectRoundTrip(row.text, row.start);
    }
}

TEST(ColourScanRtf, WritesTheWholeDocumentOfATag) {
    std::string rtf;
    EXPECT_EQ(ColourScan("a<b>c", TextClass::Text, ColourScheme{}, rtf), TextClass::Text);
    // The expected document shows how a run is written: one prefix for each change of class,
    // followed by the run's characters. After the last run, one more text prefix and the closing
    // brace end the document.
    EXPECT_EQ(rtf, R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f0\fswiss MS Sans Serif;})"
                   R"({\f1\froman\fcharset2 Symbol;}{\f2\fmodern Arial;})"
                   R"({\f3\fswiss\fcharset1 Arial;}}{\colortbl\red0\green0\blue0;)"
                   R"(\red255\green0\blue0;\red0\green0\blue128;}\pard)"
                   R"(\plain\f2\fs18\cf0 a\plain\f2\fs18\cf2\b <b>\plain\f2\fs18\cf0 c)"
                   R"(\plain\f2\fs18\cf0 })");
}

TEST(ColourScanRtf, SchemeGivesFontColoursSizeAndStyles) {
    ColourScheme scheme;
    scheme.fontName = "Courier New";
    scheme.fontSize = 12;
    scheme.textColour = rgb(1, 2, 3);
    scheme.commentColour = rgb(10, 20, 30);
    scheme.markupColour = rgb(100, 200, 255);
    scheme.markupStyle = kBoldBit | kItalicBit;
    scheme.commentStyle = kItalicBit;
    // The font name goes into entry \f2, and the three scheme colours fill the colour table in
    // order: text, comment, markup.
    const std::string rtf = rtfOf("x<!--c--><t>", TextClass::Text, scheme);
    EXPECT_NE(rtf.find(R"({\f2\fmodern Courier New;})"), std::string::npos);
    EXPECT_NE(rtf.find(R"({\colortbl\red1\green2\blue3;\red10\green20\blue30;)"
                       R"(\red100\green200\blue255;}\pard)"),
              std::string::npos);
    // A size of 12 is written as \fs24, RTF's half-points. Styles follow the colour as \b and \i,
    // each closed by a space when both are set.
    EXPECT_NE(rtf.find(R"(\plain\f2\fs24\cf1\i <!--c-->\plain\f2\fs24\cf0 )"
                       R"(\plain\f2\fs24\cf2\b \i <t>)"),
              std::string::npos);

    struct Row {
        std::uint8_t style;
        const char* prefix;
    };
    // Each markup style, alone and combined, must show in the tag prefix and still read back to
    // the same formats.
    for (const Row& row :
         {Row{0, R"(\cf2 <t>)"}, Row{kBoldBit, R"(\cf2\b <t>)"}, Row{kItalicBit, R"(\cf2\i <t>)"},
          Row{kBoldBit | kItalicBit, R"(\cf2\b \i <t>)"}}) {
        SCOPED_TRACE(row.prefix);
        scheme.markupStyle = row.style;
        EXPECT_NE(rtfOf("<t>", TextClass::Text, scheme).find(row.prefix), std::string::npos);
        expectRoundTrip("a<t>b<!--c-->", TextClass::Text, scheme);
    }
}

TEST(ColourScanRtf, InitialPrefixFollowsTheStartAndTheFirstCharacter) {
    struct Row {
        const char* name;
        const char* text;
        TextClass start;
        std::string body; // everything after the header
    };
    // The expected bodies show the pattern. An opening prefix is picked from the start class and
    // the first character, and another prefix is written at each change of class, even when it
    // repeats the opening one. A text prefix always comes before the final brace, so empty text
    // gets just the opening and closing prefixes.
    const Row rows[] = {
        {"comment at the start", "<!--x-->", TextClass::Text,
         kCommentRun + kCommentRun + "<!--x-->" + kTextRun + kTextRun + "}"},
        {"tag at the start", "<b", TextClass::Text, kTagRun + kTagRun + "<b" + kTextRun + "}"},
        {"text at the start", "b", TextClass::Text, kTextRun + "b" + kTextRun + "}"},
        {"started in a tag", "b>", TextClass::Tag, kTagRun + "b>" + kTextRun + kTextRun + "}"},
        {"started in a comment", "x", TextClass::Comment, kCommentRun + "x" + kTextRun + "}"},
        {"empty text", "", TextClass::Text, kTextRun + kTextRun + "}"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(rtfOf(row.text, row.start), kHeader + row.body);
    }
}

TEST(ColourScanRtf, EscapesAndLineEnds) {
    struct Row {
        const char* name;
        std::string text;
        std::string body;
        std::string readBack;
    };
    // Backslash and braces are escaped, every line end form becomes "\par " and reads back as CR
    // LF, and other bytes, NUL included, are written unchanged.
    const Row rows[] = {
        {"backslash and braces", "a\\b{c}d", R"(a\\b\{c\}d)", "a\\b{c}d"},
        {"CR LF", "a\r\nb", R"(a\par b)", "a\r\nb"},
        {"bare LF becomes CR LF", "a\nb", R"(a\par b)", "a\r\nb"},
        {"lone CR is a line end too", "a\rb\r", R"(a\par b\par )", "a\r\nb\r\n"},
        {"raw bytes stay raw", std::string("\t\xE9\x80\xFF\0z", 6),
         std::string("\t\xE9\x80\xFF\0z", 6), std::string("\t\xE9\x80\xFF\0z", 6)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string rtf = rtfOf(row.text);
        EXPECT_EQ(rtf, kHeader + kTextRun + row.body + kTextRun + "}");
        StyledText read;
        ASSERT_TRUE(readColouredRtf(rtf, read));
        EXPECT_EQ(read.text, row.readBack);
        expectRoundTrip(row.text, TextClass::Text);
    }
}

TEST(ColourScanRtf, FontNameCannotBreakTheDocument) {
    ColourScheme scheme;
    scheme.fontName = "Odd{Font}\\";
    const std::string rtf = rtfOf("<a>", TextClass::Text, scheme);
    // Braces and the backslash in the font name are escaped in the font table, so they neither
    // open nor close groups and the document still reads back.
    EXPECT_NE(rtf.find(R"({\f2\fmodern Odd\{Font\}\\;})"), std::string::npos);
    StyledText read;
    ASSERT_TRUE(readColouredRtf(rtf, read));
    EXPECT_EQ(read.text, "<a>");
}

TEST(ColourScanProgress, ReportsRisingPercentagesAndPumpsEvery1024Characters) {
    // 1022 plain bytes, a 4-byte comment opener over the 1024 boundary, then 1974 more bytes,
    // giving the 3000 characters checked below.
    const std::string text = std::string(1022, 'x') + "<!--" + std::string(1974, 'y');
    std::vector<int> percents;
    int pumps = 0;
    ScanProgress progress;
    progress.setPosition = [&](int p) { percents.push_back(p); };
    progress.pumpMessages = [&] { ++pumps; };
    std::string withProgress;
    ColourScan(text, TextClass::Text, ColourScheme{}, withProgress, progress);

    ASSERT_EQ(text.size(), 3000u);
    std::vector<int> expected;
    for (int p = 0; p < 100; ++p)
        expected.push_back(p);
    // Each percentage from 0 to 99 is reported once, in rising order.
    EXPECT_EQ(percents, expected);
    EXPECT_EQ(pumps, 2); // after 1024 and 2048 characters, although "<!--" spans 1024
    // Reporting progress must leave the RTF exactly as it is without it.
    EXPECT_EQ(withProgress, rtfOf(text));

    percents.clear();
    ScanProgress onlyPosition;
    onlyPosition.setPosition = [&](int p) { percents.push_back(p); };
    std::vector<std::uint8_t> classes;
    scanClasses("ab<cd", TextClass::Text, classes, onlyPosition);
    // With no pumpMessages set, only positions are reported: one for each of the 5 characters, at
    // i * 100 / 5.
    EXPECT_EQ(percents, (std::vector<int>{0, 20, 40, 60, 80}));
    EXPECT_EQ(classPicture(classes), "ttTTT");
}

TEST(ColourScanProgress, StoppingForProgressNeverChangesTheResult) {
    ByteSource source(7);
    ScanProgress progress;
    progress.pumpMessages = [] {};
    progress.setPosition = [](int) {};
    for (int round = 0; round < 20; ++round) {
        // Texts run from 300 to 3299 bytes, so some scans cross several 1024-character pump
        // points.
        const std::string text = source.text(300 + source.next() % 3000);
        for (TextClass start : {TextClass::Text, TextClass::Tag, TextClass::Comment}) {
            std::string rtf;
            ColourScan(text, start, ColourScheme{}, rtf, progress);
            ASSERT_EQ(rtf, rtfOf(text, start));
        }
    }
}

TEST(ColourScanRoundTrip, RealPagesAndRandomBytes) {
    for (TextClass start : {TextClass::Text, TextClass::Tag, TextClass::Comment}) {
        SCOPED_TRACE(int(start));
        expectRoundTrip(kPage, start);
        ColourScheme plainMarkup;
        plainMarkup.markupStyle = 0;
        // A second scheme, with plain markup and bold italic comments, checks that the round trip
        // does not depend on the default styles.
        plainMarkup.commentStyle = kBoldBit | kItalicBit;
        expectRoundTrip(kPage, start, plainMarkup);
    }
    ByteSource source(12345);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const std::string text = source.text(source.next() % 200);
        // Random texts under 200 bytes, each scanned from one of the three start classes drawn at
        // random.
        expectRoundTrip(text, TextClass(source.next() % 3));
    }
}

TEST(ColourScanStream, PiecesJoinToTheWholeDocument) {
    ByteSource source(3);
    // Texts include empty text and a lone "<", whose documents are shorter than the larger piece
    // sizes.
    const std::string texts[] = {kPage, "", "<", source.text(5000)};
    ScanProgress progress;
    progress.setPosition = [](int) {};
    progress.pumpMessages = [] {};
    for (const std::string& text : texts) {
        for (TextClass start : {TextClass::Text, TextClass::Tag, TextClass::Comment}) {
            std::string whole;
            const TextClass wholeEnd = ColourScan(text, start, ColourScheme{}, whole);
            // For each piece size, every piece but the last must have exactly that size, and the
            // last must be nonempty and no longer. Joined together, the pieces must equal the
            // whole document, with the same end class.
            for (std::size_t size : {std::size_t(1), std::size_t(7), std::size_t(4096)}) {
                SCOPED_TRACE(size);
                std::string joined;
                std::vector<std::size_t> sizes;
                const auto collect = [&](std::string_view piece) {
                    joined += piece;
                    sizes.push_back(piece.size());
                };
                EXPECT_EQ(ColourScan(text, start, ColourScheme{}, collect, progress, size),
                          wholeEnd);
                EXPECT_EQ(joined, whole);
                ASSERT_FALSE(sizes.empty());
                EXPECT_GT(sizes.back(), 0u);
                EXPECT_LE(sizes.back(), size);
                sizes.pop_back();
                for (std::size_t s : sizes)
                    ASSERT_EQ(s, size);
            }
        }
    }
}

namespace {

// Feeds rtf to a reader in pieces whose sizes come from sizes (cycled), taking the output after
// every piece; the result of the whole document when accepted.
std::optional<StyledText> readInPieces(std::string_view rtf,
                                       const std::vector<std::size_t>& sizes) {
    ColouredRtfReader reader;
    StyledText out;
    bool ok = true;
    // take appends what the reader has produced so far, then clears it, so each output is
    // collected exactly once.
    const auto take = [&] {
        out.text += reader.text();
        out.formats.insert(out.formats.end(), reader.formats(),
                           reader.formats() + reader.text().size());
        reader.clearOutput();
    };
    for (std::size_t at = 0, i = 0; at < rtf.size() && ok; ++i) {
        // Sizes cycle through the list, a zero size feeds an empty piece, and the last piece is
        // cut to what remains.
        const std::size_t size = std::min(sizes[i % sizes.size()], rtf.size() - at);
        ok = reader.feed(rtf.substr(at, size));
        take();
        at += size;
    }
    // A refused piece or a failed finish refuses the whole document, as a whole-document read
    // would.
    if (!ok || !reader.finish())
        return std::nullopt;
    // finish may still produce output, so it is taken once more before the table is copied.
    take();
    out.table = reader.table();
    return out;
}

} // namespace

TEST(RtfReaderStream, CutsAnywhereGiveTheResultOfTheWholeDocument) {
    ByteSource source(41);
    ColourScheme longName;
    // A 3000-character font name with escapes makes the header's font entry far longer than most
    // of the pieces.
    longName.fontName = std::string(3000, 'F') + "{\\}";
    std::vector<std::string> documents = {rtfOf(kPage),
                                          rtfOf(kPage) + "\r\n",
                                          rtfOf("a<b>c", TextClass::Text, longName),
                                          kHeader + R"(\plain\f2\cf1\b0\par\plain\f2\cf1\b01 x})",
                                          kHeader + R"(\fs123456789012 a})",
                                          rtfOf(kPage) + "x"};
    const std::string good = rtfOf(kPage);
    for (int round = 0; round < 40; ++round) {
        // Each damaged copy gets three random changes, each overwriting one byte or erasing 1 to 8
        // bytes.
        std::string damaged = good;
        for (int c = 0; c < 3; ++c) {
            const std::size_t at = source.next() % damaged.size();
            if (source.next() % 2)
                damaged[at] = char(source.next());
            else
                damaged.erase(at, 1 + source.next() % 8);
        }
        documents.push_back(damaged);
    }
    const std::vector<std::vector<std::size_t>> cuts = {
        {1}, {2}, {3, 0, 5}, {127, 1, 129}, {source.next() % 50 + 1, source.next() % 50}};
    int accepted = 0;
    for (std::size_t d = 0; d < documents.size(); ++d) {
        SCOPED_TRACE(d);
        StyledText whole;
        const bool wholeAccepted = readColouredRtf(documents[d], whole);
        accepted += wholeAccepted;
        for (const auto& sizes : cuts) {
            const auto read = readInPieces(documents[d], sizes);
            // A pieced read must accept exactly when the whole read does, and must then give the
            // same text, formats and table.
            ASSERT_EQ(read.has_value(), wholeAccepted) << sizes[0];
            if (!read)
                continue;
            EXPECT_EQ(read->text, whole.text);
            EXPECT_EQ(read->formats, whole.formats);
            EXPECT_EQ(read->table, whole.table);
        }
    }
    EXPECT_GE(accepted, 4); // the damage leaves some documents readable
}

TEST(RtfReaderStream, FormatBytesComeFromTheCaller) {
    std::vector<CharFormat> asked;
    // The callback gets each new format with its table index and returns the byte stored for it,
    // so indices 0, 1 and 2 become 100, 101 and 102.
    ColouredRtfReader reader([&](const CharFormat& format, std::size_t index) {
        asked.push_back(format);
        return static_cast<std::uint8_t>(100 + index);
    });
    ASSERT_TRUE(reader.feed(rtfOf("a<b>c<!--d-->e")));
    ASSERT_TRUE(reader.finish());
    EXPECT_EQ(reader.text(), "a<b>c<!--d-->e");
    const std::vector<std::uint8_t> bytes(reader.formats(), reader.formats() + 14);
    // Formats are numbered in order of first use: text, then tag, then comment.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{100, 101, 101, 101, 100, 102, 102, 102, 102, 102,
                                                102, 102, 102, 100}));
    EXPECT_EQ(asked, reader.table());
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2], ColourScheme{}.formatOf(TextClass::Comment));
}

TEST(RtfReaderStream, ARefusalIsFinal) {
    const std::string good = rtfOf("abc<d>");
    ColouredRtfReader reader;
    EXPECT_TRUE(reader.feed(good.substr(0, good.size() - 3)));
    // A group in the body is outside the subset, so this feed is refused.
    EXPECT_FALSE(reader.feed("{group}"));
    EXPECT_TRUE(reader.refused());
    // Once refused, the reader refuses the rest of the good document and the finish as well.
    EXPECT_FALSE(reader.feed(good.substr(good.size() - 3)));
    EXPECT_FALSE(reader.finish());

    ColouredRtfReader unfinished;
    EXPECT_TRUE(unfinished.feed(good.substr(0, good.size() - 1)));
    EXPECT_FALSE(unfinished.finish()); // the closing brace never came
}

TEST(RtfReader, ReadsFormatsFromTheColourTable) {
    StyledText read;
    ASSERT_TRUE(readColouredRtf(
        kHeader + kTextRun + "a" + kTagRun + "<b>" + R"(\plain\f2\fs18\cf1\b0\i x\par })", read));
    EXPECT_EQ(read.text, "a<b>x\r\n");
    const std::vector<CharFormat> formats = {
        {rgb(0, 0, 0), false, false},  {rgb(0, 0, 128), true, false}, {rgb(0, 0, 128), true, false},
        {rgb(0, 0, 128), true, false}, {rgb(255, 0, 0), false, true}, {rgb(255, 0, 0), false, true},
        {rgb(255, 0, 0), false, true}};
    ASSERT_EQ(read.formats.size(), formats.size());
    for (std::size_t i = 0; i < formats.size(); ++i)
        EXPECT_EQ(read.table.at(read.formats[i]), formats[i]) << i;
    // Equal formats share one entry, so seven characters need only three.
    EXPECT_EQ(read.table.size(), 3u);
}

TEST(RtfReader, RepeatedPrefixesAreReadWordByWord) {
    // The second prefix starts with the bytes of the first, but its last word goes on: \b01.
    StyledText read;
    ASSERT_TRUE(readColouredRtf(kHeader + R"(\plain\f2\cf1\b0\par\plain\f2\cf1\b01 x)" +
                                    R"(\plain\f2\cf1\b0\par })",
                                read));
    EXPECT_EQ(read.text, "\r\nx\r\n");
    ASSERT_EQ(read.formats.size(), 5u);
    // x follows \b01, read as \b with argument 01, so it is bold; the final \b0 clears bold for
    // the line end after it.
    EXPECT_EQ(read.table[read.formats[2]], (CharFormat{rgb(255, 0, 0), true, false}));
    EXPECT_EQ(read.table[read.formats[3]], (CharFormat{rgb(255, 0, 0), false, false}));
}

TEST(RtfReader, RefusesWhatIsNotTheSubset) {
    const std::string good = rtfOf("a<b>c");
    const std::string body = kTextRun + "a";
    struct Row {
        const char* name;
        std::string rtf;
    };
    const Row rows[] = {
        {"empty", ""},
        {"garbage", "hello world"},
        {"truncated header", good.substr(0, 40)},
        {"header without colour table", R"({\rtf1\ansi\deff0\deftab720{\fonttbl}\pard a})"},
        {"missing closing brace", good.substr(0, good.size() - 1)},
        {"unknown control word", kHeader + body + R"(\ul b})"},
        {"hex escape", kHeader + body + R"(\'e9})"},
        {"colour index outside the table", kHeader + body + R"(\cf7 b})"},
        {"colour without index", kHeader + body + R"(\cf b})"},
        {"unknown font", kHeader + body + R"(\f9 b})"},
        {"group in the body", kHeader + body + "{b}}"},
        {"extra closing brace", good + "}"},
        {"text after the end", good + "x"},
        {"backslash at the end", kHeader + body + "\\"},
        {"colour component over 255", R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f2\fmodern A;}})"
                                      R"({\colortbl\red256\green0\blue0;}\pard})"},
        {"empty colour entry", R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f2\fmodern A;}})"
                               R"({\colortbl;\red0\green0\blue0;}\pard})"},
        {"font entry without ;", R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f2\fmodern A}})"
                                 R"({\colortbl\red0\green0\blue0;}\pard})"},
        {"overlong number", kHeader + R"(\fs123456789012 a})"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StyledText read;
        // A refused read must leave the output exactly as it was.
        read.text = "untouched";
        EXPECT_FALSE(readColouredRtf(row.rtf, read));
        EXPECT_EQ(read.text, "untouched");
    }
    StyledText read;
    // A CR LF after the closing brace is accepted, unlike the other trailing text in the rows.
    EXPECT_TRUE(readColouredRtf(good + "\r\n", read));
    EXPECT_EQ(read.text, "a<b>c");
}

TEST(RtfReader, RefusesMoreFormatsThanAByteCanIndex) {
    auto document = [](int colours) {
        std::string rtf = R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f2\fmodern A;}}{\colortbl)";
        for (int i = 0; i < colours; ++i)
            rtf += R"(\red)" + std::to_string(i % 256) + R"(\green)" + std::to_string(i / 256) +
                   R"(\blue0;)";
        rtf += R"(}\pard)";
        for (int i = 0; i < colours; ++i)
            rtf += R"(\cf)" + std::to_string(i) + " x";
        return rtf + "}";
    };
    StyledText read;
    // Each colour is its own format, so 256 colours use every byte value and the 257th cannot be
    // indexed.
    ASSERT_TRUE(readColouredRtf(document(256), read));
    EXPECT_EQ(read.table.size(), 256u);
    EXPECT_EQ(read.table[read.formats[255]].colour, rgb(255, 0, 0));
    EXPECT_FALSE(readColouredRtf(document(257), read));
}

TEST(RtfReader, DamagedDocumentsAreReadOrRefusedSafely) {
    const std::string good = rtfOf(kPage);
    ByteSource source(99);
    for (int round = 0; round < 2000; ++round) {
        std::string rtf = good;
        // Each round makes one to four changes: overwrite a byte, erase 1 to 8 bytes, or truncate.
        // An accepted result must still give one in-table format per character.
        const int changes = 1 + int(source.next() % 4);
        for (int c = 0; c < changes; ++c) {
            const std::size_t at = source.next() % rtf.size();
            switch (source.next() % 3) {
            case 0:
                rtf[at] = char(source.next());
                break;
            case 1:
                rtf.erase(at, 1 + source.next() % 8);
                break;
            default:
                rtf.resize(at);
                break;
            }
            if (rtf.empty())
                break;
        }
        StyledText read;
        if (readColouredRtf(rtf, read)) {
            ASSERT_EQ(read.text.size(), read.formats.size());
            for (std::uint8_t f : read.formats)
                ASSERT_LT(f, read.table.size());
        }
    }
}
