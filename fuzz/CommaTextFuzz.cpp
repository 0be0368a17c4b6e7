// Any bytes as a comma text and as a text to write as one: no crash, no hang, and the lines a
// text is written as are the lines read back.

#include "custom/CommaText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> read = fromCommaText(bytes);
    if (bytes.empty() != read.empty())
        std::abort();
    if (fromCommaText(toCommaText(bytes)) != textLines(bytes))
        std::abort();
    return 0;
}
