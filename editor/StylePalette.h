#pragma once
// Hands out one editor style number per distinct character format. Style numbers 32 to 39 are
// the control's predefined styles (default, line numbers, braces, ...) and are never given out.

#include "editor/CharFormat.h"

#include <cstdint>
#include <vector>

class StylePalette {
public:
    static constexpr int kCapacity = 248;

    StylePalette();

    // The style already holding format, or -1.
    int find(const CharFormat& format) const;
    // The style holding format, taking a free style when there is none yet; -1 when full.
    int acquire(const CharFormat& format);
    // The format of a style byte; a style never given out reads as style 0's format.
    CharFormat formatOf(std::uint8_t style) const;
    // Frees every style whose used flag (indexed by style byte) is false, except style 0.
    void keepOnly(const std::vector<bool>& used);
    // Styles given out so far, in style-number order.
    std::vector<std::uint8_t> styles() const;
    // A style of the palette whose format is closest to format (same bold and italic first).
    int nearest(const CharFormat& format) const;

    static bool isPaletteStyle(int style) {
        return style >= 0 && style < 256 && (style < 32 || style > 39);
    }

private:
    struct Slot {
        CharFormat format;
        bool taken = false;
    };
    Slot m_slots[256];
};
