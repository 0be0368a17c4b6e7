#pragma once
// Reads the RTF subset that ColourScan writes into text with per-character formats, either whole
// or handed over in pieces cut anywhere.

#include "editor/CharFormat.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

// Returns false (leaving out unspecified) when the stream is not RTF of that subset.
bool readColouredRtf(std::string_view rtf, StyledText& out);

// The same reader for a document that arrives in pieces. Each piece is read as far as it goes;
// only the few bytes of a control word cut by the end of a piece wait for the next one, so the
// work stays linear in the length of the document whatever the cuts. The characters read
// collect in text() and formats() until the caller takes them with clearOutput().
class ColouredRtfReader {
public:
    // The byte written into formats() for the characters of a format, asked once for every new
    // entry of the table; without it the byte is the entry's index in the table.
    using FormatByte = std::function<std::uint8_t(const CharFormat& format, std::size_t index)>;

    explicit ColouredRtfReader(FormatByte formatByte = {});
    ~ColouredRtfReader();
    ColouredRtfReader(const ColouredRtfReader&) = delete;
    ColouredRtfReader& operator=(const ColouredRtfReader&) = delete;

    // Reads the next piece; false once the document is refused (and for every call after).
    bool feed(std::string_view piece);
    // The document ended: false unless everything fed was one whole document of the subset.
    bool finish();
    bool refused() const;

    // Characters read and not yet taken, with one format byte each.
    std::string_view text() const;
    const std::uint8_t* formats() const;
    void clearOutput();
    // The formats met so far, in order of first use.
    const std::vector<CharFormat>& table() const;

    // Copies the characters not yet taken, their format bytes and the table into out, and
    // clears the output (whole-document reading, without a FormatByte).
    void takeAll(StyledText& out);

private:
    class Parser;
    std::unique_ptr<Parser> m_parser;
};
