// Any bytes as a shortcut text: no crash, and a shortcut found is one the shortcut field writes
// and reads back the same.

#include "custom/ShortcutText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<KeyShortcut> shortcut = ParseShortcutText(bytes);
    if (size > 0)
        shortcutTextForKey(data[0] & 1, data[0] & 2, bytes.back());
    if (!shortcut)
        return 0;
    if (!(ParseShortcutText(shortcutTextForKey(shortcut->ctrl, shortcut->shift, shortcut->key)) ==
          shortcut))
        std::abort();
    return 0;
}
