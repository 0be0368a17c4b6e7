#include "editor/TypingRules.h"

#include "editor/Childwin.h"
#include "editor/DocumentHost.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

int lengthOf(std::string_view s) {
    return static_cast<int>(s.size());
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Repainting is suspended while the rules move the caret around; the view stays where it was.
class PaintPause {
public:
    explicit PaintPause(DocumentEditor& memo) : m_memo(memo) { m_memo.BeginUpdate(); }
    ~PaintPause() { m_memo.EndUpdate(); }
    PaintPause(const PaintPause&) = delete;
    PaintPause& operator=(const PaintPause&) = delete;

private:
    DocumentEditor& m_memo;
};

// The text around the caret as the colour rules read it, and the repairs they make at a place
// before the caret goes back.
class Scene {
public:
    explicit Scene(TMDIChild& window)
        : memo(*window.memo()), colouring(window.colouring()),
          scheme(window.host().colourScheme()) {}

    int caret() const { return memo.SelStart(); }
    bool before(int pos, std::string_view s) const { return colouring.textBefore(pos, s); }
    bool at(int pos, std::string_view s) const { return colouring.textAt(pos, s); }
    bool between(int pos, std::string_view x, std::string_view y) const {
        return before(pos, x) && at(pos, y);
    }
    // The scan is inside a comment just before pos.
    bool inComment(int pos) const { return colouring.stateBefore(pos) == TextClass::Comment; }

    void moveTo(int pos) { memo.SetSelStart(pos); }
    // The typing colour ChooseTypingColour gives at pos, with the caret left there.
    TextClass typingAt(int pos) {
        moveTo(pos);
        colouring.ChooseTypingColour();
        return colouring.typingClass();
    }
    void paintRun(int from, TextClass kind, int back) {
        moveTo(from);
        colouring.PaintRun(kind);
        moveTo(back);
    }
    void recolour(int from, int back) {
        moveTo(from);
        colouring.RecolourRange();
        moveTo(back);
    }
    // The "<" at lt began a comment opener that an edit broke: everything from it is rendered
    // again, unless the "<" stands inside a comment and so opened nothing.
    void reopen(int lt, int back) {
        if (typingAt(lt) != TextClass::Comment)
            colouring.RecolourRange();
        moveTo(back);
    }
    void makePlain(int from, int count) {
        memo.SetFormat(from, count, scheme.formatOf(TextClass::Text));
    }
    void makeComment(int from, int count) {
        memo.SetFormat(from, count, scheme.formatOf(TextClass::Comment));
    }
    // The program's own insertion of text at the caret, in the given format.
    void insert(std::string_view text, const CharFormat& format) {
        memo.SetTypingAttributes(format);
        memo.ReplaceSelection(text);
    }
    void scrollToCaret() { memo.SendScintilla(QsciScintillaBase::SCI_SCROLLCARET); }

    DocumentEditor& memo;
    Colouring colouring;
    const ColourScheme& scheme;
};

// Whether "<!-->" or "<!--->" stands next to an edit that replaces [start, end) by inserted,
// before or after it. There the opener's dashes are the closer's too, which the rules reading a
// few characters around the caret cannot tell apart: the text after the edit is rendered again
// from the state before it instead.
bool sharedDashesNear(const DocumentEditor& memo, int start, int end, std::string_view inserted) {
    auto shared = [](std::string_view s) {
        return s.find("<!-->") != std::string_view::npos ||
               s.find("<!--->") != std::string_view::npos;
    };
    const std::string before = memo.TextRange(start - 6, start);
    const std::string after = memo.TextRange(end, end + 6);
    return shared(before + memo.TextRange(start, end) + after) ||
           shared(before + std::string(inserted) + after);
}

// Where the "<" of a comment opener stands when the caret is inside the opener, else nullopt.
std::optional<int> openerAround(const Scene& s, int c) {
    if (s.between(c, "<", "!--"))
        return c - 1;
    if (s.between(c, "<!", "--"))
        return c - 2;
    if (s.between(c, "<!-", "-"))
        return c - 3;
    return std::nullopt;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Entry points

bool TypingRules::editKey(TMDIChild& window, EditKey key) {
    switch (key) {
    case EditKey::Backspace:
        recordBackspace(window);
        return false; // the editor removes the character; backspaced() repairs after it
    case EditKey::Tab: {
        // A tab is typed like any character: it can break an opener or a closer too.
        recordTab(window);
        const int c = window.memo()->SelStart();
        if (sharedDashesNear(*window.memo(), c, c, "\t")) {
            insertRepaired(window, "\t");
            return true;
        }
        return colourCharacter(window, '\t', false);
    }
    case EditKey::Return: {
        if (recordReturn(window))
            repairRemoval(window);
        const int c = window.memo()->SelStart();
        if (sharedDashesNear(*window.memo(), c, c, "\r\n"))
            insertRepaired(window, "\r\n");
        else
            colourReturn(window);
        return true;
    }
    case EditKey::Delete:
        recordDelete(window);
        return true;
    }
    return false;
}

bool TypingRules::characterTyped(TMDIChild& window, char character, bool overwrite) {
    const bool replacing = overwrite || window.memo()->SelLength() > 0;
    recordCharacter(window, character, overwrite);
    if (replacing)
        repairRemoval(window);
    const std::string typed(1, character);
    if (sharedDashesNear(*window.memo(), window.memo()->SelStart(), window.memo()->SelStart(),
                         typed)) {
        insertRepaired(window, typed);
        return true;
    }
    return colourCharacter(window, character, replacing);
}

void TypingRules::backspaced(TMDIChild& window) {
    if (m_backspacing) {
        if (m_sharedDashes)
            repairRemoval(window);
        else
            colourAfterBackspace(window);
    }
    m_backspacing = false;
}

void TypingRules::blockDeleted(TMDIChild& window) {
    if (m_removedText)
        repairRemoval(window);
    m_removedText = false;
}

void TypingRules::textDragged(TMDIChild& window, int sourcePosition, bool copy) {
    DocumentEditor& memo = *window.memo();
    const int start = memo.SelStart();
    const int length = memo.SelLength();
    UndoRecord& record =
        window.history().RecordEdit(copy ? EditKind::DragCopy : EditKind::DragMove);
    record.secondPos = sourcePosition;
    window.history().endTypingRun();

    // The drop may have joined or split a tag or comment at either end of the dropped text,
    // and a move at the place the text left: everything between the two places is repaired.
    int from = start;
    int to = start + length;
    if (!copy) {
        const int left = sourcePosition > start ? sourcePosition + length : sourcePosition;
        from = std::min(from, left);
        to = std::max(to, left);
    }
    {
        PaintPause pause(memo);
        window.colouring().RepairRange(from, to);
    }
    memo.SetSelStart(start);
    memo.SetSelLength(length);
}

// ---------------------------------------------------------------------------------------------
// Undo recording

// A typed character continues the typing run while the caret stays where the run left it;
// in overwrite mode the run also keeps the characters it overwrote.
void TypingRules::recordCharacter(TMDIChild& window, char character, bool overwrite) {
    DocumentEditor& memo = *window.memo();
    History& history = window.history();
    const TypingRun run = window.host().insertMode() ? TypingRun::Insert : TypingRun::Overwrite;
    UndoRecord* current = history.current();
    const bool selection = memo.SelLength() > 0 && !overwrite;
    if (selection || !current || current->kind != EditKind::Insert ||
        memo.SelStart() != current->mainPos + lengthOf(current->mainText))
        history.endTypingRun();
    if (history.typingRun() == run) {
        current->mainText += character;
        if (overwrite) {
            current->secondText += memo.SelText();
            memo.ClearSelection();
        }
        return;
    }
    // Opening the record removes a selection or the character to overwrite, keeping it.
    history.RecordEdit(EditKind::Insert, std::string(1, character));
    history.setTypingRun(run);
}

void TypingRules::recordBackspace(TMDIChild& window) {
    DocumentEditor& memo = *window.memo();
    History& history = window.history();
    m_backspaced = '\0';
    const int c = memo.SelStart();
    m_backspacing = c > 0;
    if (c == 0)
        return;
    const bool lineEnd = memo.TextRange(c - 2, c) == "\r\n";
    m_sharedDashes = sharedDashesNear(memo, c - (lineEnd ? 2 : 1), c, "");
    if (lineEnd) {
        history.RecordEdit(EditKind::JoinLines);
        history.endTypingRun();
        return;
    }
    const char removed = memo.CharAt(c - 1);
    UndoRecord* current = history.current();
    if (!current || current->kind != EditKind::Backspace ||
        c != current->mainPos - lengthOf(current->mainText))
        history.endTypingRun();
    if (history.typingRun() == TypingRun::Backspace) {
        current->mainText.insert(current->mainText.begin(), removed);
    } else {
        history.RecordEdit(EditKind::Backspace, std::string(1, removed));
        history.setTypingRun(TypingRun::Backspace);
    }
    m_backspaced = removed;
}

bool TypingRules::recordReturn(TMDIChild& window) {
    DocumentEditor& memo = *window.memo();
    History& history = window.history();
    UndoRecord* current = history.current();
    const bool selection = memo.SelLength() > 0;
    if (selection || !current || current->kind != EditKind::Return ||
        memo.SelStart() != current->mainPos + 2 * std::atoi(current->mainText.c_str()))
        history.endTypingRun();
    if (history.typingRun() == TypingRun::Return) {
        current->mainText = std::to_string(std::atoi(current->mainText.c_str()) + 1);
        return false;
    }
    history.RecordEdit(EditKind::Return);
    history.setTypingRun(TypingRun::Return);
    return selection;
}

// A tab goes in before a selection, which stays.
void TypingRules::recordTab(TMDIChild& window) {
    DocumentEditor& memo = *window.memo();
    memo.SetSelStart(memo.SelStart());
    window.history().RecordEdit(EditKind::Insert, "\t");
    window.history().endTypingRun();
}

// Delete removes the text itself: a selection or a single character as a block, a line end as
// part of a delete run (or as a block when its line is empty).
void TypingRules::recordDelete(TMDIChild& window) {
    DocumentEditor& memo = *window.memo();
    History& history = window.history();
    const int c = memo.SelStart();
    m_removedText = memo.SelLength() > 0 || c < memo.TextLength();
    if (!m_removedText)
        return; // nothing after the caret: nothing to delete or record
    if (memo.SelLength() > 0 || !isLineEnd(memo.CharAt(c))) {
        const bool single = memo.SelLength() == 0;
        if (single)
            memo.SetSelLength(1);
        history.RecordEdit(EditKind::Block, single ? "x" : "");
        history.endTypingRun();
        return;
    }
    const int lineEnd = memo.TextRange(c, c + 2) == "\r\n" ? 2 : 1;
    if (memo.LineLength(c) == 0) {
        memo.SetSelLength(lineEnd);
        history.RecordEdit(EditKind::Block);
        history.endTypingRun();
        return;
    }
    const std::string removed = memo.TextRange(c, c + lineEnd);
    UndoRecord* current = history.current();
    if (!current || current->kind != EditKind::DeleteRun || c != current->mainPos)
        history.endTypingRun();
    if (history.typingRun() == TypingRun::Delete) {
        current->mainText += removed;
    } else {
        history.RecordEdit(EditKind::DeleteRun, removed);
        history.setTypingRun(TypingRun::Delete);
    }
    memo.SetSelLength(lineEnd);
    memo.ClearSelection();
}

// ---------------------------------------------------------------------------------------------
// Live colouring

// A character (printable, or a tab) about to be typed at the caret, any selection or overwritten
// character already removed. Returns true when the character was inserted here.
bool TypingRules::colourCharacter(TMDIChild& window, char k, bool replacing) {
    Scene s(window);
    PaintPause pause(s.memo);
    const int c = s.caret();
    const TextClass typing = s.typingAt(c);

    // How k goes in: plainly with the typing colour chosen at the caret, or with a class the
    // rules fix, and then, for ">", what is repainted after it.
    enum class After { Nothing, CloseComment, EndTag };
    std::optional<TextClass> fixed;
    bool programInserts = false;
    After after = After::Nothing;
    switch (k) {
    case '!':
        if (s.between(c, "<", "--")) { // completes "<!--"
            s.makePlain(c - 1, 3);
            s.paintRun(c - 1, TextClass::Comment, c);
        }
        break;
    case '-':
        if (s.between(c, "<!", "-")) {
            s.makePlain(c - 2, 2);
            s.paintRun(c - 2, TextClass::Comment, c);
        } else if (s.before(c, "<!-")) {
            s.makePlain(c - 3, 3);
            s.paintRun(c - 3, TextClass::Comment, c);
        } else if (s.at(c, "->")) { // completes "-->"
            s.recolour(c + 2, c);
        } else if (s.between(c, "-", ">")) {
            s.recolour(c + 1, c);
        }
        break;
    case '<':
        if (s.at(c, "!--")) {
            s.paintRun(c, TextClass::Comment, c);
            fixed = TextClass::Comment;
        } else if (typing != TextClass::Comment) {
            s.paintRun(c, TextClass::Tag, c);
            fixed = TextClass::Tag;
        }
        break;
    case '>':
        if (typing == TextClass::Comment) {
            if (s.before(c, "--")) {
                fixed = TextClass::Comment;
                programInserts = true;
                after = After::CloseComment;
            }
        } else {
            fixed = typing;
            programInserts = true;
            // A replaced selection is repainted after the caret below.
            after = replacing ? After::Nothing : After::EndTag;
        }
        break;
    default:
        break;
    }

    if (replacing) {
        s.moveTo(c);
        s.colouring.RepaintAfterCaret(std::string(1, k));
    }
    const CharFormat colour = fixed ? s.scheme.formatOf(*fixed) : s.scheme.formatOf(s.typingAt(c));
    const std::string typed(1, k);

    // k typed inside a comment opener breaks it: everything from its "<" is rendered again.
    if (const std::optional<int> lt = openerAround(s, c)) {
        if (s.colouring.stateBefore(*lt) != TextClass::Comment) {
            s.moveTo(c);
            s.insert(typed, colour);
            s.recolour(*lt, c + 1);
            s.scrollToCaret();
            return true;
        }
    }
    // k typed inside a comment closer breaks it, unless it makes a closer there again ("-", or
    // ">" after "--"): the comment runs on to the next closer.
    const bool closerSplit =
        (s.between(c, "--", ">") && k != '-' && k != '>') ||
        (s.between(c, "-", "->") && k != '-' && !(k == '>' && s.before(c, "--")));
    if (closerSplit && s.inComment(c)) {
        const int afterCloser = s.at(c, ">") ? c + 2 : c + 3;
        s.moveTo(c);
        s.insert(typed, s.scheme.formatOf(TextClass::Comment));
        s.paintRun(afterCloser, TextClass::Comment, c + 1);
        s.scrollToCaret();
        return true;
    }

    s.moveTo(c);
    if (!programInserts) {
        s.memo.SetTypingAttributes(colour);
        return false; // the editor inserts k with that colour
    }
    s.insert(typed, colour);
    if (after == After::CloseComment && s.colouring.stateBefore(c + 1) == TextClass::Text)
        s.recolour(c + 1, c + 1); // the comment ends here: what follows is rendered again
    else if (after == After::EndTag)
        s.paintRun(c + 1, TextClass::Text, c + 1);
    s.scrollToCaret();
    return true;
}

// Return: the program inserts the line break and repairs an opener or closer it splits. (A
// selection it replaced is gone already, repaired like a block deletion.)
void TypingRules::colourReturn(TMDIChild& window) {
    Scene s(window);
    {
        PaintPause pause(s.memo);
        const int c = s.caret();
        const int afterCloser = s.between(c, "--", ">")   ? c + 1
                                : s.between(c, "-", "->") ? c + 2
                                                          : -1;
        if (afterCloser >= 0 && s.inComment(c))
            s.paintRun(afterCloser, TextClass::Comment, c); // the comment runs on

        const TextClass breakClass = s.typingAt(c);
        const std::optional<int> opener = openerAround(s, c);
        s.insert("\r\n", s.scheme.formatOf(breakClass));
        const int next = c + 2;
        if (opener) {
            s.reopen(*opener, next);
        } else {
            // The new line goes on in the state the line break leaves (at a line start, the
            // state the line before it leaves).
            const int last = s.before(c, "\r\n") ? c - 2 : c;
            s.paintRun(next, s.colouring.stateBefore(last), next);
        }
    }
    s.scrollToCaret();
}

void TypingRules::colourAfterBackspace(TMDIChild& window) {
    Scene s(window);
    PaintPause pause(s.memo);
    const int c = s.caret();
    s.typingAt(c);

    // The removal joined the parts of an opener or a closer.
    if (const std::optional<int> lt = openerAround(s, c)) {
        s.paintRun(*lt, TextClass::Comment, c);
        return;
    }
    // A closer joined inside a comment ends it there (its ">" may have been text before).
    const bool inComment = s.inComment(c);
    if (inComment && (s.between(c, "-", "->") || s.between(c, "--", ">"))) {
        const int afterCloser = s.at(c, ">") ? c + 1 : c + 2;
        s.makeComment(afterCloser - 3, 3);
        s.recolour(afterCloser, c);
        return;
    }

    // The removed character broke an opener or a closer.
    const char d = m_backspaced;
    if (d == '<' && s.at(c, "!--")) {
        if (!s.inComment(c))
            s.colouring.RepairRange(c, c); // the opener is gone: render what it held again
        s.moveTo(c);
        return;
    }
    std::optional<int> broken;
    if (d == '!' && s.between(c, "<", "--"))
        broken = c - 1;
    else if (d == '-' && s.between(c, "<!", "-"))
        broken = c - 2;
    else if (d == '-' && s.before(c, "<!-"))
        broken = c - 3;
    if (broken) {
        s.reopen(*broken, c);
        return;
    }
    // A closer taken apart: the comment runs on (or the tag, for a tag's ">").
    const TextClass state = s.colouring.stateBefore(c);
    if (d == '-' && s.between(c, "-", ">") && inComment) {
        s.paintRun(c + 1, TextClass::Comment, c);
        return;
    }
    if (d == '>' && s.before(c, "--") && state != TextClass::Text) {
        s.paintRun(c, state, c);
        return;
    }
    if (d == '-' && s.at(c, "->") && inComment) {
        s.paintRun(c + 2, TextClass::Comment, c);
        return;
    }

    // Otherwise the text after the caret goes on in the state the text before it leaves.
    TextClass context = TextClass::Text;
    if (c == 0) {
        if (s.at(0, "<!--"))
            context = TextClass::Comment;
        else if (s.at(0, "<"))
            context = TextClass::Tag;
    } else {
        const bool lineStart = s.before(c, "\r\n");
        const int last = lineStart ? c - 3 : c - 1; // the character before the caret
        const TextClass typing = s.typingAt(std::max(0, lineStart ? c - 2 : c - 1));
        const char ch = last >= 0 ? s.memo.CharAt(last) : '\0';
        if (typing == TextClass::Comment)
            context = s.before(last + 1, "-->") ? TextClass::Text : TextClass::Comment;
        else if (typing == TextClass::Tag)
            context = ch == '>' ? TextClass::Text : TextClass::Tag;
        else
            context = ch == '<' ? TextClass::Tag : TextClass::Text;
    }
    window.host().caretContext() = context;
    s.paintRun(c, context, c);
}

// Inserts text at the caret and renders the text from there again as far as that changes
// anything.
void TypingRules::insertRepaired(TMDIChild& window, std::string_view text) {
    DocumentEditor& memo = *window.memo();
    Colouring colouring = window.colouring();
    {
        PaintPause pause(memo);
        const int c = memo.SelStart();
        memo.SetTypingAttributes(colouring.scheme().formatOf(colouring.stateBefore(c)));
        memo.ReplaceSelection(text);
        colouring.RepairRange(c, c + static_cast<int>(text.size()));
        memo.SetSelStart(c + static_cast<int>(text.size()));
    }
    memo.SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
}

// The removed text may have taken apart or joined a tag, an opener or a closer anywhere across
// its two ends, or held a whole one: the text after the caret is rendered again from the state
// the text before it leaves, as far as that changes anything.
void TypingRules::repairRemoval(TMDIChild& window) {
    DocumentEditor& memo = *window.memo();
    PaintPause pause(memo);
    const int c = memo.SelStart();
    window.colouring().RepairRange(c, c);
    memo.SetSelStart(c);
}
