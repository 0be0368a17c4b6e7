#pragma once
// Reports position * 100 / total to a progress callback only when that percentage changes, so a
// scan pays one comparison per character instead of a division.

#include "markup/CharacterConversion.h"

#include <cstddef>

namespace markup {

class ProgressTicker {
public:
    ProgressTicker(const TransformProgress& progress, std::size_t total)
        : m_progress(progress), m_total(total == 0 ? 1 : total) {
        if (m_progress)
            m_progress(0);
        m_next = m_progress ? threshold(1) : static_cast<std::size_t>(-1);
    }

    void at(std::size_t position) {
        if (position < m_next)
            return;
        const int percent = static_cast<int>(position * 100 / m_total);
        m_progress(percent);
        m_next = threshold(percent + 1);
    }

private:
    // The first position whose percentage reaches percent.
    std::size_t threshold(int percent) const {
        return (static_cast<std::size_t>(percent) * m_total + 99) / 100;
    }

    const TransformProgress& m_progress;
    std::size_t m_total;
    std::size_t m_next;
};

} // namespace markup
