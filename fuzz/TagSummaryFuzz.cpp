// Any bytes as a tag summary file: every entry comes from a line of the text, descriptions are
// lines of the text, the letter jump lands inside the list and insertions rebuild the entry.

#include "markup/TagSummary.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const markup::TagSummary summary = markup::ReadTagSummary(text);
    const int count = static_cast<int>(summary.entries.size());
    if (summary.entries.size() > summary.lines.size())
        std::abort();
    if (count == 0 && markup::JumpToLetter(summary.entries, -1, 'A') != -1)
        std::abort();
    for (int k = -1; k < count && count > 0; ++k) {
        const int jumped =
            markup::JumpToLetter(summary.entries, k, static_cast<char>('A' + (k + 26) % 26));
        if (jumped < 0 || jumped >= count)
            std::abort();
    }
    for (const markup::TagEntry& entry : summary.entries) {
        if (entry.text.size() >= text.size() ||
            markup::TagDescription(summary.lines, entry.text).size() >= text.size())
            std::abort();
        const markup::TagInsertion insertion = markup::TagInsertionOf(entry.text);
        if (entry.text.rfind("<!--", 0) != 0 && insertion.opening + insertion.closing != entry.text)
            std::abort();
    }
    return 0;
}
