// Any bytes given to the RTF reader in pieces cut anywhere: the same verdict, characters and
// formats as for the whole document, and no crash or hang whatever the cuts.

#include "editor/RtfReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Piece sizes from a seed: mostly short, so that cuts fall inside control words, sometimes
// empty, sometimes longer than the bytes the reader carries over.
class Cuts {
public:
    explicit Cuts(std::uint32_t seed) : m_state(seed | 1) {}
    std::size_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        switch (m_state % 4) {
        case 0:
            return m_state >> 28; // 0 to 15
        case 1:
            return 1;
        case 2:
            return (m_state >> 8) % 300;
        default:
            return (m_state >> 8) % 40;
        }
    }

private:
    std::uint32_t m_state;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    Cuts cuts(std::uint32_t(data[0]) | std::uint32_t(data[1]) << 8);
    const std::string_view rtf(reinterpret_cast<const char*>(data + 2), size - 2);

    StyledText whole;
    const bool accepted = readColouredRtf(rtf, whole);

    ColouredRtfReader reader;
    StyledText streamed;
    bool ok = true;
    for (std::size_t at = 0; at < rtf.size() && ok;) {
        const std::size_t length = std::min(cuts.next(), rtf.size() - at);
        ok = reader.feed(rtf.substr(at, length));
        at += length;
        streamed.text += reader.text();
        streamed.formats.insert(streamed.formats.end(), reader.formats(),
                                reader.formats() + reader.text().size());
        reader.clearOutput();
    }
    ok = ok && reader.finish();
    if (ok != accepted)
        std::abort();
    if (!ok)
        return 0;
    streamed.text += reader.text();
    streamed.formats.insert(streamed.formats.end(), reader.formats(),
                            reader.formats() + reader.text().size());
    if (streamed.text != whole.text || streamed.formats != whole.formats ||
        reader.table() != whole.table)
        std::abort();
    return 0;
}
