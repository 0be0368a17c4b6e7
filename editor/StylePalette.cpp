/*
 * Keeps 256 slots indexed by style byte, each marking whether that style is given out and with
 * which format. acquire always asks find first, so asking twice for one format yields one style.
 * Otherwise it claims the lowest free style that isPaletteStyle allows. keepOnly returns styles to
 * the pool, and formatOf and nearest only read the slots.
 */
#include "editor/StylePalette.h"

#include <cstdlib>
#include <limits>

StylePalette::StylePalette() {
    // Style 0 is what the control gives inserted text before it is formatted.
    m_slots[0].taken = true;
}

int StylePalette::find(const CharFormat& format) const {
    for (int style = 0; style < 256; ++style)
        if (m_slots[style].taken && m_slots[style].format == format)
            return style;
    return -1;
}

int StylePalette::acquire(const CharFormat& format) {
    const int found = find(format);
    if (found >= 0)
        return found;
    // Starts at 1 because style 0 is always taken; a format equal to style 0's was already
    // returned by find above.
    for (int style = 1; style < 256; ++style) {
        if (!isPaletteStyle(style) || m_slots[style].taken)
            continue;
        m_slots[style].taken = true;
        m_slots[style].format = format;
        return style;
    }
    return -1;
}

CharFormat StylePalette::formatOf(std::uint8_t style) const {
    return m_slots[style].taken ? m_slots[style].format : m_slots[0].format;
}

void StylePalette::keepOnly(const std::vector<bool>& used) {
    // Styles at or past used.size() count as unused, so an empty vector frees everything but style
    // 0.
    for (int style = 1; style < 256; ++style)
        if (m_slots[style].taken && (style >= static_cast<int>(used.size()) || !used[style]))
            m_slots[style].taken = false;
}

std::vector<std::uint8_t> StylePalette::styles() const {
    std::vector<std::uint8_t> out;
    for (int style = 0; style < 256; ++style)
        if (m_slots[style].taken)
            out.push_back(static_cast<std::uint8_t>(style));
    return out;
}

// Scores each taken style by the sum of its red, green and blue differences, plus 1000 when bold
// or italic differ. For example, a style one red step off scores 1, while the exact colour with
// bold flipped scores 1000. Ties keep the lower style, and style 0, always taken, is scored first.
int StylePalette::nearest(const CharFormat& format) const {
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (int style = 0; style < 256; ++style) {
        if (!m_slots[style].taken)
            continue;
        const CharFormat& f = m_slots[style].format;
        long distance = std::labs(long(redOf(f.colour)) - long(redOf(format.colour))) +
                        std::labs(long(greenOf(f.colour)) - long(greenOf(format.colour))) +
                        std::labs(long(blueOf(f.colour)) - long(blueOf(format.colour)));
        if (f.bold != format.bold || f.italic != format.italic)
            distance += 1000;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = style;
        }
    }
    return best;
}
