#pragma once
// Finds the first of a few given bytes in a stretch of text, 16 bytes at a time where the
// processor allows: the colour scanner and the RTF reader spend most of their time looking for
// the next byte that is not copied as it stands.

#include <cstddef>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Code in the libraries the program runs with sometimes returns with the upper halves of the
// vector registers still in use. On the processors the program was measured on, every 128-bit
// vector instruction of code built for the baseline instruction set (this code, and loops the
// compiler vectorised) then runs about ten times slower. Long loops call this first; it clears
// those halves where the processor has them and costs a cycle.
inline void clearUpperVectorState() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        asm volatile("vzeroupper");
#endif
}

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
