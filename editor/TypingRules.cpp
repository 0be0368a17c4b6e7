#include "editor/TypingRules.h"

#include "editor/Childwin.h"
#include "editor/DocumentHost.h"

#include <algorithm>
#include <cstdlib>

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

} // namespace

// ---------------------------------------------------------------------------------------------
// Entry points

bool TypingRules::editKey(TMDIChild& window, EditKey key) {
    switch (key) {
    case EditKey::Backspace:
        recordBackspace(window);
        return false; // the editor removes the character; backspaced() repairs after it
    case EditKey::Tab:
        // A tab is typed like any character: it can break an opener or a closer too.
        recordTab(window);
        insertRepaired(window, "\t");
        return true;
    case EditKey::Return:
        recordReturn(window);
        insertRepaired(window, "\r\n");
        return true;
    case EditKey::Delete:
        recordDelete(window);
        return true;
    }
    return false;
}

bool TypingRules::characterTyped(TMDIChild& window, std::string_view character, bool overwrite) {
    recordCharacter(window, character, overwrite);
    insertRepaired(window, character);
    window.memo()->SendScintilla(QsciScintillaBase::SCI_CHOOSECARETX);
    return true;
}

void TypingRules::backspaced(TMDIChild& window) {
    if (m_backspacing)
        repairRemoval(window);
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
void TypingRules::recordCharacter(TMDIChild& window, std::string_view character, bool overwrite) {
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
    history.RecordEdit(EditKind::Insert, std::string(character));
    history.setTypingRun(run);
}

void TypingRules::recordBackspace(TMDIChild& window) {
    DocumentEditor& memo = *window.memo();
    History& history = window.history();
    const int c = memo.SelStart();
    m_backspacing = c > 0;
    if (c == 0)
        return;
    if (memo.TextRange(c - 2, c) == "\r\n") {
        history.RecordEdit(EditKind::JoinLines);
        history.endTypingRun();
        return;
    }
    const std::string removed = memo.TextRange(memo.PositionBefore(c), c);
    UndoRecord* current = history.current();
    if (!current || current->kind != EditKind::Backspace ||
        c != current->mainPos - lengthOf(current->mainText))
        history.endTypingRun();
    if (history.typingRun() == TypingRun::Backspace) {
        current->mainText.insert(0, removed);
    } else {
        history.RecordEdit(EditKind::Backspace, removed);
        history.setTypingRun(TypingRun::Backspace);
    }
}

void TypingRules::recordReturn(TMDIChild& window) {
    DocumentEditor& memo = *window.memo();
    History& history = window.history();
    UndoRecord* current = history.current();
    const bool selection = memo.SelLength() > 0;
    if (selection || !current || current->kind != EditKind::Return ||
        memo.SelStart() != current->mainPos + 2 * std::atoi(current->mainText.c_str()))
        history.endTypingRun();
    if (history.typingRun() == TypingRun::Return) {
        current->mainText = std::to_string(std::atoi(current->mainText.c_str()) + 1);
        return;
    }
    history.RecordEdit(EditKind::Return);
    history.setTypingRun(TypingRun::Return);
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
            memo.SetSelLength(memo.PositionAfter(c) - c);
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
        window.host().caretContext() = colouring.stateBefore(memo.SelStart());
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
    Colouring colouring = window.colouring();
    colouring.RepairRange(c, c);
    memo.SetSelStart(c);
    window.host().caretContext() = colouring.stateBefore(c);
}
