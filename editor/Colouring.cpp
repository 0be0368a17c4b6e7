/*
 * Implements the editor's colouring primitives on one DocumentEditor. The editor's character
 * formats are the only record of each character's class: classAt maps a format back through the
 * scheme, and EditorClasses exposes that view so the pure rules (stateBefore, planRepair) can read
 * it. Insertion scans text with ColourScan and streams the RTF into the selection. PaintRun,
 * ChooseTypingColour and RepaintAfterCaret then adjust the run and typing colour around the caret.
 * m_caretContext is shared with the owner and rewritten by every scan, so callers that need its
 * earlier value must read it first.
 */
#include "editor/Colouring.h"

#include "editor/ColourRepair.h"
#include "editor/DocumentEditor.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"

#include <algorithm>
#include <vector>

namespace {

// Text id passed to tx() for the error shown when the editor refuses coloured text, by both
// streamScanned and LoadColoured.
constexpr int kMemoryErrorMessage = 106;

bool isLineEndChar(char c) {
    return c == '\r' || c == '\n';
}

// Characters that can stand inside a "<!--" or "-->" read as a whole; a scan can only resume
// before any other character.
bool mayBeInsideMarker(char c) {
    // RepaintAfterCaret steps back over these so that its probe never begins in the middle of a
    // marker.
    return c == '!' || c == '-' || c == '>';
}

// The editor's text with the classes its colours give, for the pure colouring rules.
class EditorClasses : public ClassedText {
public:
    // Each classAt call goes through Colouring::classAt, so a character whose format matches no
    // class reads as Text.
    explicit EditorClasses(const Colouring& colouring, const DocumentEditor& memo)
        : m_colouring(colouring), m_memo(memo) {}
    int length() const override { return m_memo.TextLength(); }
    char charAt(int pos) const override { return m_memo.CharAt(pos); }
    std::string range(int start, int end) const override { return m_memo.TextRange(start, end); }
    TextClass classAt(int pos) const override { return m_colouring.classAt(pos); }

private:
    const Colouring& m_colouring;
    const DocumentEditor& m_memo;
};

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
    // When pos is smaller than the length of s, this returns false without reading the editor.
    return pos >= n && m_memo.TextRange(pos - n, pos) == s;
}

bool Colouring::textAt(int pos, std::string_view s) const {
    const int n = static_cast<int>(s.size());
    // The bounds test keeps the range inside the text, so a marker cut off by the end or by
    // position 0 never matches.
    return pos >= 0 && pos + n <= m_memo.TextLength() && m_memo.TextRange(pos, pos + n) == s;
}

int Colouring::find(std::string_view s, int from) const {
    const int end = m_memo.TextEnd();
    // A start at or past the text end finds nothing; otherwise the search covers only [from,
    // TextEnd).
    if (from >= end)
        return -1;
    return m_memo.FindText(s, from, end - from);
}

void Colouring::restoreView(int caret, int selLength, int firstLine) {
    m_memo.SetSelStart(caret);
    m_memo.SetSelLength(selLength);
    m_memo.setFirstVisibleLine(firstLine);
}

bool Colouring::streamScanned(std::string_view text, TextClass& end) {
    WaitCursor wait;
    std::string rtf;
    // The scan starts in the class of the typing colour, and the context is updated before
    // streaming, so it changes even when the stream fails.
    end = ColourScan(text, typingClass(), m_scheme, rtf);
    m_caretContext = end;
    if (m_memo.StreamInSelection(rtf))
        return true;
    msg::show(tx(kMemoryErrorMessage), msg::Icon::Error);
    return false;
}

bool Colouring::InsertColoured(std::string_view text) {
    if (text.empty())
        return true;
    // Read before streamScanned, which overwrites m_caretContext with the state at the end of the
    // text.
    const TextClass remembered = m_caretContext;
    TextClass end = TextClass::Text;
    if (!streamScanned(text, end))
        return false;
    // For example, inserting "<b" in a Text context ends in Tag, so PaintRun(Tag) extends the tag
    // colour up to the next '>' or '<'.
    if (end != TextClass::Text && remembered != TextClass::Comment)
        PaintRun(end);
    return true;
}

bool Colouring::InsertScanned(std::string_view text) {
    TextClass end = TextClass::Text;
    return text.empty() || streamScanned(text, end);
}

TextClass Colouring::stateBefore(int pos) const {
    // The explicit global scope is needed because this member hides the free function of the same
    // name.
    return ::stateBefore(EditorClasses(*this, m_memo), pos);
}

void Colouring::RepairRange(int start, int end) {
    const ColourPlan plan = planRepair(EditorClasses(*this, m_memo), start, end);
    // Only the characters whose format differs are painted, in runs.
    for (const ClassRun& run : plan.runs) {
        const CharFormat wanted = m_scheme.formatOf(run.kind);
        const int runEnd = run.start + run.length;
        for (int p = run.start; p < runEnd;) {
            if (m_memo.FormatAt(p) == wanted) {
                ++p;
                continue;
            }
            // Grows the stretch to the last consecutive wrong character so that it costs one
            // SetFormat call. For example, in a run [10, 20) where only 12 to 14 are wrong, the
            // call is SetFormat(12, 3).
            int wrongEnd = p + 1;
            while (wrongEnd < runEnd && m_memo.FormatAt(wrongEnd) != wanted)
                ++wrongEnd;
            m_memo.SetFormat(p, wrongEnd - p, wanted);
            p = wrongEnd;
        }
    }
}

void Colouring::RecolourRange() {
    const int caret = m_memo.SelStart();
    const int selLength = m_memo.SelLength();
    // The caret, selection length and first visible line are saved first because clearing the
    // selection and inserting move them; restoreView puts them back.
    const int firstLine = m_memo.FirstVisibleLine();
    m_memo.BeginUpdate();
    if (selLength == 0) {
        const int opener = find("<!--", caret);
        const int closer = find("-->", caret);
        int end = m_memo.TextEnd();
        // The stretch ends just after a closer that comes before any opener, or else at the
        // opener. For example, with the caret at 0 in "a-->b<!--", the closer is at 1 and the
        // opener at 5, so the end is 4.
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
        // This makes typingClass Text, so the insertion's scan starts from the text state.
        m_memo.SetTypingAttributes(m_scheme.formatOf(TextClass::Text));
        InsertColoured(text);
    }
    restoreView(caret, selLength, firstLine);
    m_memo.EndUpdate();
}

void Colouring::colourRange(int start, int end, TextClass kind) {
    // Clamped to the text length; an empty or reversed range changes nothing.
    end = std::min(end, m_memo.TextLength());
    if (end > start)
        m_memo.SetFormat(start, end - start, m_scheme.formatOf(kind));
}

void Colouring::PaintRun(TextClass kind) {
    const int firstLine = m_memo.FirstVisibleLine();
    const int caret = m_memo.SelStart();
    int s = caret;
    // A '<' before the caret with "!--" at it opens a comment, so the run starts one character
    // back, on the '<'.
    if (kind == TextClass::Tag && textBefore(s, "<") && textAt(s, "!--")) {
        kind = TextClass::Comment;
        s -= 1;
    }
    const int textEnd = m_memo.TextEnd();
    switch (kind) {
    case TextClass::Text: {
        const int lt = find("<", s);
        const int end = lt < 0 ? textEnd : lt;
        // A line end the run begins with is checked too: the typing colour after it is
        // chosen from it.
        const int first = textAt(s, "\r\n") ? s + 2 : s;
        const bool wrong = (s < end && classAt(s) != TextClass::Text) ||
                           (first < end && classAt(first) != TextClass::Text);
        if (wrong)
            colourRange(s, end, TextClass::Text);
        m_memo.SetSelStart(caret);
        m_memo.SetTypingAttributes(m_scheme.formatOf(TextClass::Text));
        break;
    }
    case TextClass::Tag: {
        const int lt = find("<", s);
        const int gt = find(">", s);
        int end = lt < 0 ? textEnd : lt;
        // A '>' before the next '<' closes the tag and is included in it. For example, from s in
        // "ab>c<", lt is 4 and gt is 2, so the end is 3.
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
    // By default the typing colour is kept as the format of the character before the caret, or
    // Text at the start of the text.
    const CharFormat unchanged =
        c > 0 ? m_memo.FormatAt(c - 1) : m_scheme.formatOf(TextClass::Text);
    const CharFormat text = m_scheme.formatOf(TextClass::Text);
    int p = c - 1;
    // Line ends are skipped, so previous is the last character before the caret that is not CR or
    // LF.
    while (p >= 0 && isLineEndChar(m_memo.CharAt(p)))
        --p;
    const char previous = p >= 0 ? m_memo.CharAt(p) : '\0';
    CharFormat chosen = unchanged;
    // A "-->" ends a comment, except one whose dashes belong to the opener ("<!-->").
    const bool afterCloser =
        p >= 2 && m_memo.TextRange(p - 2, p + 1) == "-->" &&
        (classAt(p) != TextClass::Comment || stateBefore(p + 1) == TextClass::Text);
    if (afterCloser) {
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
    // The scan resumes a few characters back and reads on past the caret, so that a marker the
    // extra string completes or begins is read whole; the class it gives the character at the
    // caret is the context.
    int from = std::max(0, c - 5);
    // For example, with the caret at 10, the probe starts at 5, and moves further back while the
    // character there is '!', '-' or '>'.
    while (from > 0 && mayBeInsideMarker(m_memo.CharAt(from)))
        --from;
    std::string probe = m_memo.TextRange(from, c);
    probe.append(extra);
    const std::size_t at = probe.size();
    // Up to three characters after the caret are added so that a marker crossing the caret is read
    // whole.
    probe += m_memo.TextRange(c, c + 3);
    std::vector<std::uint8_t> classes;
    TextClass context = scanClasses(probe, stateBefore(from), classes);
    // With characters after the caret, the context is the class the scan gave the first of them;
    // at the end of the text it is the scan's end state.
    if (at < probe.size())
        context = TextClass(classes[at]);
    m_caretContext = context;
    m_memo.SetSelStart(c);
    PaintRun(context);
}

bool LoadColoured(DocumentEditor& memo, std::string_view text, const ColourScheme& scheme,
                  TextClass& caretContext, const ScanProgress& progress) {
    // The scan hands its RTF to the editor piece by piece as it goes.
    TextClass end = caretContext;
    const auto scan = [&](const RtfSink& sink) {
        end = ColourScan(text, TextClass::Text, scheme, sink, progress);
    };
    const bool loaded = memo.LoadAll(scan, text.size());
    // Set whether or not loading succeeded.
    caretContext = end;
    if (loaded)
        return true;
    msg::show(tx(kMemoryErrorMessage), msg::Icon::Error);
    return false;
}
