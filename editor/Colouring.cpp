#include "editor/Colouring.h"

#include "editor/DocumentEditor.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"

#include <algorithm>

namespace {

constexpr int kMemoryErrorMessage = 106;

bool isLineEndChar(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

Colouring::Colouring(DocumentEditor& memo, const ColourScheme& scheme, TextClass& caretContext)
    : m_memo(memo), m_scheme(scheme), m_caretContext(caretContext) {}

TextClass Colouring::classAt(int pos) const {
    return m_scheme.classOf(m_memo.FormatAt(pos));
}

TextClass Colouring::typingClass() const {
    return m_scheme.classOf(m_memo.TypingAttributes());
}

bool Colouring::textBefore(int pos, std::string_view s) const {
    const int n = static_cast<int>(s.size());
    return pos >= n && m_memo.TextRange(pos - n, pos) == s;
}

bool Colouring::textAt(int pos, std::string_view s) const {
    const int n = static_cast<int>(s.size());
    return pos >= 0 && pos + n <= m_memo.TextLength() && m_memo.TextRange(pos, pos + n) == s;
}

int Colouring::find(std::string_view s, int from) const {
    const int end = m_memo.TextEnd();
    if (from >= end)
        return -1;
    return m_memo.FindText(s, from, end - from);
}

void Colouring::restoreView(int caret, int selLength, int firstLine) {
    m_memo.SetSelStart(caret);
    m_memo.SetSelLength(selLength);
    m_memo.setFirstVisibleLine(firstLine);
}

bool Colouring::InsertColoured(std::string_view text) {
    if (text.empty())
        return true;
    WaitCursor wait;
    const TextClass remembered = m_caretContext;
    std::string rtf;
    const TextClass end = ColourScan(text, typingClass(), m_scheme, rtf);
    m_caretContext = end;
    if (!m_memo.StreamInSelection(rtf)) {
        msg::show(tx(kMemoryErrorMessage), msg::Icon::Error);
        return false;
    }
    if (end != TextClass::Text && remembered != TextClass::Comment)
        PaintRun(end);
    return true;
}

void Colouring::RecolourRange() {
    const int caret = m_memo.SelStart();
    const int selLength = m_memo.SelLength();
    const int firstLine = m_memo.FirstVisibleLine();
    m_memo.BeginUpdate();
    if (selLength == 0) {
        const int opener = find("<!--", caret);
        const int closer = find("-->", caret);
        int end = m_memo.TextEnd();
        if (closer >= 0 && (opener < 0 || closer < opener))
            end = closer + 3;
        else if (opener >= 0)
            end = opener;
        m_memo.SetSelStart(caret);
        m_memo.SetSelLength(end - caret);
    }
    if (m_memo.SelLength() > 0) {
        const std::string text = m_memo.SelText();
        m_memo.ClearSelection();
        m_memo.SetTypingAttributes(m_scheme.formatOf(TextClass::Text));
        InsertColoured(text);
    }
    restoreView(caret, selLength, firstLine);
    m_memo.EndUpdate();
}

void Colouring::colourRange(int start, int end, TextClass kind) {
    end = std::min(end, m_memo.TextLength());
    if (end > start)
        m_memo.SetFormat(start, end - start, m_scheme.formatOf(kind));
}

void Colouring::PaintRun(TextClass kind) {
    const int firstLine = m_memo.FirstVisibleLine();
    const int caret = m_memo.SelStart();
    int s = caret;
    if (kind == TextClass::Tag && textBefore(s, "<") && textAt(s, "!--")) {
        kind = TextClass::Comment;
        s -= 1;
    }
    const int textEnd = m_memo.TextEnd();
    switch (kind) {
    case TextClass::Text: {
        const int lt = find("<", s);
        const int end = lt < 0 ? textEnd : lt;
        const int first = textAt(s, "\r\n") ? s + 2 : s;
        const bool shortLineEndRun = end - s <= 2 && isLineEndChar(m_memo.CharAt(s));
        if (first < end && classAt(first) != TextClass::Text && !shortLineEndRun)
            colourRange(s, end, TextClass::Text);
        m_memo.SetSelStart(caret);
        m_memo.SetTypingAttributes(m_scheme.formatOf(TextClass::Text));
        break;
    }
    case TextClass::Tag: {
        const int lt = find("<", s);
        const int gt = find(">", s);
        int end = lt < 0 ? textEnd : lt;
        if (gt >= 0 && gt < end)
            end = gt + 1;
        if (s < end && classAt(s) != TextClass::Tag)
            colourRange(s, end, TextClass::Tag);
        break;
    }
    case TextClass::Comment: {
        const int closer = find("-->", s);
        const int end = closer < 0 ? textEnd : closer + 3;
        if (s < end && classAt(s) != TextClass::Comment) {
            WaitCursor wait;
            colourRange(s, end, TextClass::Comment);
        }
        break;
    }
    }
    if (kind != TextClass::Text)
        m_memo.SetSelStart(caret);
    m_memo.setFirstVisibleLine(firstLine);
}

void Colouring::ChooseTypingColour() {
    const int c = m_memo.SelStart();
    const CharFormat unchanged =
        c > 0 ? m_memo.FormatAt(c - 1) : m_scheme.formatOf(TextClass::Text);
    const CharFormat text = m_scheme.formatOf(TextClass::Text);
    int p = c - 1;
    while (p >= 0 && isLineEndChar(m_memo.CharAt(p)))
        --p;
    const char previous = p >= 0 ? m_memo.CharAt(p) : '\0';
    CharFormat chosen = unchanged;
    if (p >= 2 && m_memo.TextRange(p - 2, p + 1) == "-->") {
        chosen = text;
    } else if (previous == '>' && c > 1) {
        if (classAt(c - 2) != TextClass::Comment)
            chosen = text;
    } else if (m_memo.CharAt(c) != '<') {
        chosen = unchanged;
    } else if (c == 0) {
        chosen = text;
    } else if (classAt(c - 1) == TextClass::Tag) {
        if (previous == '>')
            chosen = text;
        else if (previous != '<' && c >= 2)
            chosen = m_memo.FormatAt(c - 2);
    } else if (classAt(c - 1) == TextClass::Comment) {
        if (c >= 2)
            chosen = m_memo.FormatAt(c - 2);
    } else if (previous == '>') {
        chosen = text;
    }
    m_memo.SetTypingAttributes(chosen);
}

void Colouring::RepaintAfterCaret(std::string_view extra) {
    const int c = m_memo.SelStart();
    const bool atLineStart = c >= 2 && textBefore(c, "\r\n");
    const int back = std::max(0, c - (atLineStart ? 3 : 1));
    TextClass context = TextClass::Text;
    if (back != c) {
        m_memo.SetSelStart(back);
        ChooseTypingColour();
        const TextClass start = typingClass();
        const int from = std::max(0, c - 5);
        std::string probe = m_memo.TextRange(from, c);
        probe.append(extra);
        std::string rtf;
        context = ColourScan(probe, start, m_scheme, rtf);
    }
    m_caretContext = context;
    m_memo.SetSelStart(c);
    PaintRun(context);
}

bool LoadColoured(DocumentEditor& memo, std::string_view text, const ColourScheme& scheme,
                  TextClass& caretContext, const ScanProgress& progress) {
    std::string rtf;
    caretContext = ColourScan(text, TextClass::Text, scheme, rtf, progress);
    if (memo.LoadAll(rtf))
        return true;
    msg::show(tx(kMemoryErrorMessage), msg::Icon::Error);
    return false;
}
