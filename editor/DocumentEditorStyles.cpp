// The editor's styles: the palette of formats behind Scintilla's style numbers, the format of a
// range and the typing attributes.

#include "editor/DocumentEditor.h"

#include <algorithm>
#include <vector>

// Only colour, bold and italic come from the format; font family, size and background come from
// the editor, so changing any of those means reapplying every style.
void DocumentEditor::applyStyle(int style, const CharFormat& format) {
    const QByteArray family = m_fontFamily.toUtf8();
    const auto s = static_cast<unsigned long>(style);
    sciText(SCI_STYLESETFONT, s, family.constData());
    sci(SCI_STYLESETSIZE, s, m_fontSize);
    sci(SCI_STYLESETFORE, s, static_cast<long>(format.colour));
    sci(SCI_STYLESETBACK, s, static_cast<long>(m_background));
    sci(SCI_STYLESETBOLD, s, format.bold);
    sci(SCI_STYLESETITALIC, s, format.italic);
}

// Reapplies the palette's styles after the default one so that a new font or background reaches
// every style in use.
void DocumentEditor::applyDefaultStyle() {
    applyStyle(STYLE_DEFAULT, CharFormat{});
    for (std::uint8_t style : m_palette.styles())
        applyStyle(style, m_palette.formatOf(style));
}

// Reuses a palette style for an equal format; when the palette is full it scans the text to free
// unused styles and retries, and if it is still full it falls back to the nearest existing format,
// so the text may show an approximate format.
int DocumentEditor::styleOf(const CharFormat& format) {
    int style = m_palette.find(format);
    if (style >= 0)
        return style;
    style = m_palette.acquire(format);
    if (style < 0) {
        releaseUnusedStyles();
        style = m_palette.acquire(format);
    }
    if (style < 0)
        return m_palette.nearest(format);
    applyStyle(style, format);
    return style;
}

// Frees the styles no character uses any more, when the palette is full.
void DocumentEditor::releaseUnusedStyles() {
    std::vector<bool> used(256, false);
    const long length = TextLength();
    constexpr long kChunk = 1 << 20;
    // SCI_GETSTYLEDTEXT writes a character byte and a style byte for each position, plus two
    // closing zero bytes: a 3-character chunk gives c0 s0 c1 s1 c2 s2 0 0, so style i sits at
    // index 2i+1.
    std::vector<char> buffer(2 * kChunk + 2);
    for (long start = 0; start < length; start += kChunk) {
        const long end = std::min(length, start + kChunk);
        SendScintilla(SCI_GETSTYLEDTEXT, start, end, buffer.data());
        for (long i = 0; i < end - start; ++i)
            used[static_cast<unsigned char>(buffer[static_cast<std::size_t>(2 * i + 1)])] = true;
    }
    // The typing attributes and the pinned styles count as used even when no character has them
    // yet, since the next insertion will.
    const int typing = m_palette.find(m_typing);
    if (typing >= 0)
        used[static_cast<std::size_t>(typing)] = true;
    for (std::size_t style = 0; style < m_pinned.size(); ++style)
        if (m_pinned[style])
            used[style] = true;
    m_palette.keepOnly(used);
}

CharFormat DocumentEditor::FormatAt(int pos) const {
    if (pos < 0 || pos >= TextLength())
        return m_typing;
    return m_palette.formatOf(static_cast<std::uint8_t>(sci(SCI_GETSTYLEAT, pos)));
}

// Out-of-range arguments are clipped rather than refused: on a 10-byte text, start -3 with length
// 20 becomes start 0 with length 10.
void DocumentEditor::SetFormat(int start, int length, const CharFormat& format) {
    const int total = TextLength();
    start = std::clamp(start, 0, total);
    length = std::clamp(length, 0, total - start);
    if (length == 0)
        return;
    const int style = styleOf(format);
    sci(SCI_STARTSTYLING, start, 0);
    sci(SCI_SETSTYLING, length, style);
}

// Order of precedence: the first selected character; the pending typing attributes if the caret
// has not moved since they were set; the character before the caret; at position 0, the first
// character; and on an empty text, the last typing attributes set.
CharFormat DocumentEditor::TypingAttributes() const {
    const int start = SelStart();
    if (SelLength() > 0)
        return FormatAt(start);
    if (start == m_typingPosition)
        return m_typing;
    if (start > 0)
        return FormatAt(start - 1);
    if (TextLength() > 0)
        return FormatAt(0);
    return m_typing;
}

// With a selection the format is applied to it at once; otherwise it is remembered together with
// the caret position, and it is dropped once the caret moves.
void DocumentEditor::SetTypingAttributes(const CharFormat& format) {
    m_typing = format;
    if (SelLength() > 0) {
        SetFormat(SelStart(), SelLength(), format);
        m_typingPosition = -1;
    } else {
        m_typingPosition = SelStart();
    }
}
