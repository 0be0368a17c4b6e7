#include "markup/InsertMarkup.h"

#include "editor/Childwin.h"
#include "editor/DocumentHost.h"
#include "markup/MarkupText.h"

namespace {

// Marks the window busy with change tracking off, so that the editor's change events caused by
// the insertion neither record undo nor recolour; both come back on every path out.
class BusyScope {
public:
    explicit BusyScope(TMDIChild& window)
        : m_window(window), m_idle(window.idle()), m_tracking(window.tracking()) {
        m_window.setIdle(false);
        m_window.setTracking(false);
    }
    ~BusyScope() {
        m_window.setTracking(m_tracking);
        m_window.setIdle(m_idle);
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    TMDIChild& m_window;
    bool m_idle;
    bool m_tracking;
};

int length(std::string_view s) {
    return static_cast<int>(s.size());
}

void record(TMDIChild& window, std::string_view opening, std::string_view closing, EditKind kind,
            bool remember, bool newRecord, RepeatLists* repeat) {
    History& history = window.history();
    if (newRecord) {
        history.RecordEdit(kind, opening, closing);
        if (remember && repeat)
            repeat->clear();
    } else if (UndoRecord* current = history.current()) {
        current->mainText.append(opening);
    }
    if (remember && repeat && (!opening.empty() || !closing.empty())) {
        repeat->openings.emplace_back(opening);
        repeat->closings.emplace_back(closing);
    }
}

// Both parts at the caret, the caret between them (kind 3: the closing part alone, caret after
// it).
void insertAtCaret(TMDIChild& window, std::string_view opening, std::string_view closing,
                   EditKind kind) {
    DocumentEditor& memo = *window.memo();
    Colouring colouring = window.colouring();
    const int start = memo.SelStart();
    std::string text;
    if (kind != EditKind::ClosingOnly)
        text.append(opening);
    text.append(closing);
    colouring.ChooseTypingColour();
    if (!colouring.InsertColoured(text))
        return;
    colouring.RepaintAfterCaret("");
    if (kind == EditKind::ClosingOnly || closing.empty())
        return;
    memo.SetSelStart(start + length(opening));
    // The caret now stands inside the inserted text: what is typed there takes the colour of
    // its neighbourhood, not the colour of the character before it.
    colouring.ChooseTypingColour();
}

// The typing colour before a part of a wrap that holds markup: tag, unless the caret is in a
// comment.
void markupTypingColour(TMDIChild& window, Colouring& colouring) {
    if (colouring.typingClass() != TextClass::Comment)
        window.memo()->SetTypingAttributes(window.host().colourScheme().formatOf(TextClass::Tag));
}

// Gives the wrapped text of a comment wrap the comment colour up to the first "-->" inside it
// (all of it when it has none); returns whether it had one.
bool colourWrappedComment(TMDIChild& window, int start, int n) {
    DocumentEditor& memo = *window.memo();
    const int closer = n >= 3 ? memo.FindText("-->", start, n) : -1;
    const int end = closer >= 0 ? closer + 3 : start + n;
    memo.SetFormat(start, end - start, window.host().colourScheme().formatOf(TextClass::Comment));
    return closer >= 0;
}

// Repairs the colours after the closing part of a wrap, the caret standing just after it.
void repairAfterClosing(TMDIChild& window, Colouring& colouring, std::string_view closing) {
    DocumentEditor& memo = *window.memo();
    const int p = memo.SelStart();
    if (markup::trimmed(closing) != "-->") {
        if (colouring.typingClass() == TextClass::Tag)
            colouring.PaintRun(TextClass::Text);
        return;
    }
    memo.SetSelStart(p + 1);
    colouring.ChooseTypingColour();
    const bool inComment = colouring.typingClass() == TextClass::Comment;
    if (inComment) {
        memo.SetSelStart(p);
        colouring.RecolourRange();
    } else {
        memo.SetSelStart(p - 3);
        colouring.RepaintAfterCaret("");
        memo.SetSelStart(p);
        colouring.PaintRun(TextClass::Text);
    }
}

// The opening part before the selection and the closing part after it; the wrapped text is
// selected again.
void wrapSelection(TMDIChild& window, std::string_view opening, std::string_view closing) {
    DocumentEditor& memo = *window.memo();
    const ColourScheme& scheme = window.host().colourScheme();
    Colouring colouring = window.colouring();
    const int s = memo.SelStart();
    const int n = memo.SelLength();
    const bool hasMarkup = opening.find('<') != std::string_view::npos;
    const bool commentWrap = markup::trimmed(opening) == "<!--";

    memo.SetSelStart(s);
    colouring.ChooseTypingColour();
    if (commentWrap)
        memo.SetTypingAttributes(scheme.formatOf(TextClass::Comment));
    else if (hasMarkup)
        markupTypingColour(window, colouring);
    const int before = memo.TextLength();
    memo.ReplaceSelection(opening);
    if (memo.TextLength() != before + length(opening))
        return; // the editor refused the text: nothing to wrap

    const int wrapped = s + length(opening);
    if (commentWrap) {
        const bool hadCloser = colourWrappedComment(window, wrapped, n);
        memo.SetSelStart(wrapped + n);
        memo.SetTypingAttributes(scheme.formatOf(hadCloser ? TextClass::Text : TextClass::Comment));
    } else {
        memo.SetSelStart(wrapped + n);
        colouring.ChooseTypingColour();
        if (hasMarkup)
            markupTypingColour(window, colouring);
    }
    memo.ReplaceSelection(closing);
    repairAfterClosing(window, colouring, closing);

    memo.SetTypingAttributes(scheme.formatOf(TextClass::Text));
    memo.SetSelStart(wrapped);
    memo.SetSelLength(n);
}

} // namespace

void InsertMarkup(TMDIChild& window, std::string_view opening, std::string_view closing,
                  EditKind kind, bool remember, bool newRecord, RepeatLists* repeat) {
    {
        BusyScope busy(window);
        window.history().endTypingRun();
        record(window, opening, closing, kind, remember, newRecord, repeat);
        if (window.memo()->SelLength() == 0)
            insertAtCaret(window, opening, closing, kind);
        else
            wrapSelection(window, opening, closing);
    }
    window.host().updateCommandStates();
    window.host().showCaretPosition();
}
