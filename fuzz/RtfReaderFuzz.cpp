// Any bytes given to the RTF reader: no crash, no hang, and a result that is consistent.

#include "editor/RtfReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StyledText out;
    if (!readColouredRtf(std::string_view(reinterpret_cast<const char*>(data), size), out))
        return 0;
    if (out.text.size() != out.formats.size() || out.text.size() > size)
        std::abort();
    for (std::uint8_t f : out.formats)
        if (f >= out.table.size())
            std::abort();
    return 0;
}
