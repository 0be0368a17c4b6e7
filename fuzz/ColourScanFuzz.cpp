// Any text scanned from any state: the RTF written is always read back, and gives exactly the
// characters and formats of the direct scan; written in pieces it is the same RTF.

#include "editor/ColourScan.h"
#include "editor/RtfReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    ColourScheme scheme;
    scheme.markupStyle = data[0] & 3;
    scheme.commentStyle = (data[0] >> 2) & 3;
    const auto start = static_cast<TextClass>((data[0] >> 4) % 3);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::string rtf;
    const TextClass end = ColourScan(text, start, scheme, rtf);
    StyledText read;
    StyledText direct;
    if (!readColouredRtf(rtf, read) || scanStyled(text, start, scheme, direct) != end ||
        read.text != direct.text || read.formats.size() != direct.formats.size())
        std::abort();
    for (std::size_t i = 0; i < read.formats.size(); ++i)
        if (read.table.at(read.formats[i]) != direct.table.at(direct.formats[i]))
            std::abort();

    std::string pieces;
    const std::size_t pieceSize = 1 + (data[0] >> 6) * 37; // 1, 38, 75 or 112 bytes
    const auto join = [&](std::string_view piece) {
        if (piece.empty() || piece.size() > pieceSize)
            std::abort();
        pieces += piece;
    };
    if (ColourScan(text, start, scheme, join, {}, pieceSize) != end || pieces != rtf)
        std::abort();
    return 0;
}
