// Any bytes as the custom buttons file: no crash, no hang, at most ten buttons, and once written
// the buttons write the same file again.

#include "custom/CustomButtonsIni.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

std::string rewritten(std::string_view bytes) {
    IniFile file;
    writeCustomButtons(file, readCustomButtons(IniFile::parse(bytes)));
    return file.text();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const IniFile file = IniFile::parse(bytes);
    if (usedSlotCount(readCustomButtons(file)) > kCustomButtonCount)
        std::abort();
    file.value(bytes.substr(0, size / 2), bytes.substr(size / 2));
    profileInteger(bytes);
    // The first writing settles line ends inside values and tag pairs' extra lines.
    const std::string once = rewritten(rewritten(bytes));
    if (rewritten(once) != once)
        std::abort();
    return 0;
}
