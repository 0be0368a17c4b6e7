#pragma once
// Collects many small appends in a fixed block and hands them to a string or vector in large
// pieces: a scan of a big page makes millions of appends of a few bytes each.

#include <cstddef>
#include <cstring>

// Copies of at most this many bytes may go through putShort, which copies this many bytes at
// once and so needs no call to a copy routine: the source must be readable that far.
constexpr std::size_t kShortCopy = 32;

template <class Container> class AppendBuffer {
public:
    explicit AppendBuffer(Container& out) : m_out(out) {}
    ~AppendBuffer() { flush(); }
    AppendBuffer(const AppendBuffer&) = delete;
    AppendBuffer& operator=(const AppendBuffer&) = delete;

    void put(const void* data, std::size_t count) {
        if (count > kSize - m_used) {
            flush();
            if (count > kSize) {
                const auto* first = static_cast<const typename Container::value_type*>(data);
                m_out.insert(m_out.end(), first, first + count);
                return;
            }
        }
        std::memcpy(m_block + m_used, data, count);
        m_used += count;
    }

    // count <= kShortCopy, and kShortCopy bytes readable at data.
    void putShort(const void* data, std::size_t count) {
        if (count > kSize - m_used)
            flush();
        std::memcpy(m_block + m_used, data, kShortCopy);
        m_used += count;
    }

    void fill(unsigned char value, std::size_t count) {
        while (count > 0) {
            if (m_used == kSize)
                flush();
            const std::size_t n = count < kSize - m_used ? count : kSize - m_used;
            std::memset(m_block + m_used, value, n);
            m_used += n;
            count -= n;
        }
    }

    void flush() {
        m_out.insert(m_out.end(), m_block, m_block + m_used);
        m_used = 0;
    }

private:
    static constexpr std::size_t kSize = 16384;
    Container& m_out;
    typename Container::value_type m_block[kSize + kShortCopy];
    std::size_t m_used = 0;
};
