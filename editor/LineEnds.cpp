/*
 * Converts line ends between a file's bytes and the editor's CR LF text. It finds a file's most
 * frequent style, turns every line end into CR LF on loading, writes text back in a chosen style
 * and splits text into lines. Every scan treats CR followed by LF as one line end, and any other
 * CR or LF as a line end on its own.
 */
#include "editor/LineEnds.h"

namespace {

// Calls lineEnd(position, length) for each CR LF, lone CR and lone LF of the bytes.
template <class LineEnd> void forEachLineEnd(std::string_view bytes, LineEnd lineEnd) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        // A CR as the last byte counts as a lone CR; "\r\r\n" is a lone CR followed by one CR LF.
        const bool pair = c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        lineEnd(i, pair ? 2 : 1);
        if (pair)
            ++i;
    }
}

} // namespace

LineEndStyle lineEndStyleOf(std::string_view bytes) {
    std::size_t crLf = 0;
    std::size_t lf = 0;
    std::size_t cr = 0;
    forEachLineEnd(bytes, [&](std::size_t at, std::size_t length) {
        if (length == 2)
            ++crLf;
        else if (bytes[at] == '\n')
            ++lf;
        else
            ++cr;
    });
    // With 3 CR LF, 3 LF and no CR, the result is CrLf; text without any line end has all counts
    // at 0 and also gives CrLf.
    if (crLf >= lf && crLf >= cr)
        return LineEndStyle::CrLf;
    return lf >= cr ? LineEndStyle::Lf : LineEndStyle::Cr;
}

std::string textWithLineEnds(std::string_view text, LineEndStyle style) {
    const std::string_view end = style == LineEndStyle::CrLf ? "\r\n"
                                 : style == LineEndStyle::Lf ? "\n"
                                                             : "\r";
    std::string out;
    out.reserve(text.size());
    std::size_t runStart = 0;
    forEachLineEnd(text, [&](std::size_t at, std::size_t length) {
        // Copies the bytes since the previous line end, then writes the style's line end;
        // "a\nb\r\n" in the Cr style becomes "a\rb\r".
        out.append(text.data() + runStart, at - runStart);
        out.append(end);
        runStart = at + length;
    });
    out.append(text.data() + runStart, text.size() - runStart);
    return out;
}

const char* lineEndStyleName(LineEndStyle style) {
    switch (style) {
    case LineEndStyle::Lf:
        return "LF";
    case LineEndStyle::Cr:
        return "CR";
    case LineEndStyle::CrLf:
        break;
    }
    return "CRLF";
}

std::string documentTextFromFile(std::string_view bytes) {
    std::string text;
    // Each lone CR or LF grows by one byte; the extra 1/32 is room for that growth.
    text.reserve(bytes.size() + bytes.size() / 32);
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        text.append(bytes.data() + runStart, i - runStart);
        text += "\r\n";
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        runStart = i + 1;
    }
    text.append(bytes.data() + runStart, bytes.size() - runStart);
    return text;
}

std::vector<std::string_view> splitLinesAnyEnd(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.push_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // A trailing line end adds no empty line: "a\nb\n" gives "a" and "b", "a\n\n" gives "a" and
    // "", and empty input gives no lines.
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}
