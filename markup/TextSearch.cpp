#include "markup/TextSearch.h"

#include "markup/MarkupText.h"
#include "platform/Utf8Case.h"

#include <algorithm>
#include <cstring>
#include <string.h>

namespace markup {
namespace {

// Finds raw occurrences of a needle in [.., to) of a text, moving forward only, one window at a
// time (windows overlap by the needle's length less one). Without case sensitivity each window
// is upper-cased first, so a search near the caret of a large page folds only what it looks at.
class Matcher {
public:
    Matcher(std::string_view text, std::string_view needle, SearchOptions options, std::size_t to)
        : m_text(text), m_needle(options.caseSensitive ? std::string(needle)
                                 : options.utf8        ? utf8::upperCase(needle)
                                                       : upperCase1252(needle)),
          m_fold(!options.caseSensitive), m_utf8(options.utf8), m_to(std::min(to, text.size())) {}

    // The first occurrence starting at pos or later that ends by `to`, or kNotFound. Each call
    // of the byte search covers a small window, so none looks at the whole rest of a large text
    // (a checked build verifies every byte a call is given).
    std::size_t next(std::size_t pos) {
        const std::size_t n = m_needle.size();
        while (fits(pos)) {
            if (m_fold && (pos < m_bufferStart || pos + n > m_bufferEnd))
                refill(pos, pos + std::min(m_to - pos, kChunk + n - 1));
            const std::size_t limit = m_fold ? m_bufferEnd : m_to;
            const std::size_t end = pos + std::min(limit - pos, kWindow + n - 1);
            const std::size_t found = m_fold ? search(m_buffer.data(), pos, end, m_bufferStart)
                                             : search(m_text.data(), pos, end, 0);
            if (found != kNotFound || end == m_to)
                return found;
            pos = end - n + 1;
        }
        return kNotFound;
    }

private:
    static constexpr std::size_t kChunk = 64 * 1024; // folded at once
    static constexpr std::size_t kWindow = 4096;     // searched at once

    bool fits(std::size_t pos) const { return pos <= m_to && m_to - pos >= m_needle.size(); }

    // memmem over [pos, end) of data, whose first byte stands for text position base.
    std::size_t search(const char* data, std::size_t pos, std::size_t end, std::size_t base) const {
        if (pos > end || end - pos < m_needle.size())
            return kNotFound;
        const void* hit = memmem(data + (pos - base), end - pos, m_needle.data(), m_needle.size());
        if (!hit)
            return kNotFound;
        return base + static_cast<std::size_t>(static_cast<const char*>(hit) - data);
    }

    void refill(std::size_t start, std::size_t end) {
        m_bufferStart = start;
        m_bufferEnd = end;
        if (m_utf8) {
            // Whole characters are folded: the window is widened to the characters it cuts.
            std::size_t from = start;
            while (from > 0 && start - from < 3 && isContinuation(m_text[from]))
                --from;
            std::size_t to = end;
            while (to < m_text.size() && to - end < 3 && isContinuation(m_text[to]))
                ++to;
            m_buffer =
                utf8::upperCase(m_text.substr(from, to - from)).substr(start - from, end - start);
            return;
        }
        m_buffer.resize(end - start);
        for (std::size_t i = 0; i < m_buffer.size(); ++i)
            m_buffer[i] =
                static_cast<char>(upperCase1252(static_cast<unsigned char>(m_text[start + i])));
    }

    static bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

    std::string_view m_text;
    std::string m_needle;
    bool m_fold;
    bool m_utf8;
    std::size_t m_to;
    std::string m_buffer;
    std::size_t m_bufferStart = 0;
    std::size_t m_bufferEnd = 0;
};

} // namespace

bool isLetterOrDigit1252(unsigned char c) {
    return (c >= '0' && c <= '9') || isLetter1252(c);
}

bool isWholeWord(std::string_view text, std::size_t pos, std::size_t length, bool utf8) {
    if (utf8)
        return !utf8::isWordCharacterBefore(text, pos) &&
               !utf8::isWordCharacterAt(text, pos + length);
    if (pos > 0 && isLetterOrDigit1252(static_cast<unsigned char>(text[pos - 1])))
        return false;
    const std::size_t after = pos + length;
    return after >= text.size() || !isLetterOrDigit1252(static_cast<unsigned char>(text[after]));
}

std::size_t findOccurrence(std::string_view text, std::string_view needle, std::size_t from,
                           std::size_t to, SearchOptions options) {
    if (needle.empty() || from >= text.size())
        return kNotFound;
    Matcher matcher(text, needle, options, to);
    for (std::size_t pos = from;; ++pos) {
        pos = matcher.next(pos);
        if (pos == kNotFound || !options.wholeWord ||
            isWholeWord(text, pos, needle.size(), options.utf8))
            return pos;
    }
}

ReplaceAllResult replaceAll(std::string_view text, std::size_t from, std::string_view needle,
                            std::string_view replacement, SearchOptions options,
                            const ScanProgress& progress) {
    ReplaceAllResult result;
    from = std::min(from, text.size());
    result.text.reserve(text.size());
    result.text.append(text.substr(0, from));
    const std::size_t processed = text.size() - from;
    int shown = -1;
    auto report = [&](int percent) {
        if (percent != shown && progress.setPosition)
            progress.setPosition(percent);
        shown = percent;
    };
    report(0);
    std::size_t pos = from;
    if (!needle.empty()) {
        Matcher matcher(text, needle, options, text.size());
        for (;;) {
            const std::size_t found = matcher.next(pos);
            if (found == kNotFound)
                break;
            report(static_cast<int>((found - from) * 100 / (processed + 1)));
            result.text.append(text.substr(pos, found - pos));
            if (!options.wholeWord || isWholeWord(text, found, needle.size(), options.utf8)) {
                result.text.append(replacement);
                ++result.count;
            } else {
                result.text.append(text.substr(found, needle.size()));
            }
            pos = found + needle.size();
            if (progress.pumpMessages)
                progress.pumpMessages();
        }
    }
    report(100);
    result.text.append(text.substr(pos));
    return result;
}

} // namespace markup
