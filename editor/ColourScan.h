#pragma once
// The scanner that decides the class of every character (text, tag, comment) and writes the
// coloured text as RTF for the editor control, plus direct forms of the same scan without RTF.
//
// A tag runs from "<" through the next ">", a comment from "<!--" through the next "-->". A ">"
// inside a comment does not end it, a "<" inside a comment or a tag starts nothing new, and
// "<!--" inside a tag starts a comment. A line end takes the class of the run it stands in.

#include "editor/CharFormat.h"
#include "editor/ColourScheme.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Progress of a long scan; both hooks are optional.
struct ScanProgress {
    // Called with position * 100 / length whenever that value changes, rising from 0.
    std::function<void(int percent)> setPosition;
    // Called after every 1024 characters so that pending window messages can run.
    std::function<void()> pumpMessages;
};

// Writes the RTF document of text (Windows-1252 bytes) scanned from start into rtf, replacing
// its contents, and returns the state at the end of the text.
TextClass ColourScan(std::string_view text, TextClass start, const ColourScheme& scheme,
                     std::string& rtf, const ScanProgress& progress = {});

// Receives the RTF of a streamed scan piece by piece, in order.
using RtfSink = std::function<void(std::string_view piece)>;
constexpr std::size_t kRtfPieceSize = 256 * 1024;

// The same RTF document, handed to sink in pieces of pieceSize bytes (the last one may be
// shorter) as the scan goes: only one piece exists at a time.
TextClass ColourScan(std::string_view text, TextClass start, const ColourScheme& scheme,
                     const RtfSink& sink, const ScanProgress& progress = {},
                     std::size_t pieceSize = kRtfPieceSize);

// The class of every byte of text, as ColourScan decides it; classes gets text.size() entries.
TextClass scanClasses(std::string_view text, TextClass start, std::vector<std::uint8_t>& classes,
                      const ScanProgress& progress = {});

// Exactly what readColouredRtf gives back from ColourScan's RTF, without the RTF: line ends
// become CR LF, formats[i] is the class of text[i] and table[class] the scheme's format of it.
TextClass scanStyled(std::string_view text, TextClass start, const ColourScheme& scheme,
                     StyledText& out, const ScanProgress& progress = {});
