#pragma once
// Finds the first of a few given bytes in a stretch of text, 16 bytes at a time where the
// processor allows: the colour scanner and the RTF reader spend most of their time looking for
// the next byte that is not copied as it stands.

#include <cstddef>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The first position in [pos, end) of data holding one of Bytes, or end (pos <= end).
template <char... Bytes>
inline std::size_t findFirstOf(const char* data, std::size_t pos, std::size_t end) {
#if defined(__SSE2__)
    while (end - pos >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        __m128i hits = _mm_setzero_si128();
        ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(Bytes)))), ...);
        const int mask = _mm_movemask_epi8(hits);
        if (mask != 0)
            return pos + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        pos += 16;
    }
#endif
    while (pos < end && ((data[pos] != Bytes) && ...))
        ++pos;
    return pos;
}
