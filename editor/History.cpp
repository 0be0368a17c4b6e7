/*
 * Records edits into the undo ring and replays them in either direction. RecordEdit stores each
 * edit as a kind plus two positions and two texts (mainPos and mainText, secondPos and
 * secondText), all taken from the text as it stands once any selection has been deleted. Undo and
 * Redo step the ring. Inside a BusyWindow, takeBack or applyAgain turns the record into calls on
 * remove, putBack, replace, moveText and loadWhole, which recolour what they touch. finish then
 * scrolls, ends the typing run and refreshes the host window.
 */
#include "editor/History.h"

#include "editor/Childwin.h"
#include "editor/DocumentHost.h"
#include "platform/UiGuards.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// For these kinds the selection stays in the text when the record opens; every other kind deletes
// it, keeping it only in the record.
bool keepsSelection(EditKind kind) {
    return kind == EditKind::Wrap || kind == EditKind::DragMove || kind == EditKind::DragCopy ||
           kind == EditKind::WholeDocument;
}

} // namespace

UndoRecord& History::RecordEdit(EditKind kind, std::string_view first, std::string_view second) {
    DocumentEditor& memo = *m_window.memo();
    UndoRecord& record = m_ring.open(kind);
    const int selStart = memo.SelStart();
    const int selLength = memo.SelLength();
    if (selLength != 0) {
        endTypingRun();
        record.secondPos = selStart;
        record.secondText = memo.SelText();
        if (!keepsSelection(kind))
            memo.ClearSelection();
    }
    // Read after the deletion, so for a deleting kind the caret stands where the selection began,
    // and mainPos is a position in the text without it.
    const int caret = memo.SelStart();
    switch (kind) {
    case EditKind::Wrap: {
        record.mainPos = caret;
        record.mainText = first;
        // Where the closing text goes once the opening text stands before the selection; a
        // selection of the whole text plus its final line end counts two less.
        int closing = selStart + selLength + static_cast<int>(first.size());
        if (selLength == memo.TextLength() + 2)
            closing -= 2;
        // For example, a selection at 10 of length 5 with the opening text "<b>" gives 18: the
        // five selected bytes now run from 13 to 18.
        record.secondPos = closing;
        record.secondText = second;
        break;
    }
    case EditKind::Return:
        record.mainPos = caret;
        // The mainText of a Return run is a count of line breaks written as decimal text, starting
        // at one.
        record.mainText = "1";
        break;
    case EditKind::JoinLines:
        // A CR LF before the caret is recorded as two bytes at caret - 2 ("2"); anything else as
        // one byte at caret - 1 ("1").
        if (caret >= 2 && memo.TextRange(caret - 2, caret) == "\r\n") {
            record.mainPos = caret - 2;
            record.mainText = "2";
        } else {
            record.mainPos = caret - 1;
            record.mainText = "1";
        }
        break;
    case EditKind::DragMove:
    case EditKind::DragCopy:
        record.mainPos = caret;
        // secondPos becomes the drop position, while secondText keeps the dragged text from the
        // selection step, since drags keep their selection.
        record.secondPos = m_window.mouseCaretPosition();
        break;
    default:
        record.mainPos = caret;
        record.mainText = first;
        break;
    }
    return record;
}

// ---------------------------------------------------------------------------------------------
// Undo and Redo

namespace {

// While Undo or Redo edits the text: change tracking off, the window busy, repainting suspended.
// Everything is put back on every path out.
class BusyWindow {
public:
    // Saves tracking and idle before switching them off, so the destructor puts back the window's
    // own values; the destructor undoes the steps in reverse order.
    explicit BusyWindow(TMDIChild& window)
        : m_window(window), m_tracking(window.tracking()), m_idle(window.idle()) {
        m_window.setTracking(false);
        m_window.setIdle(false);
        m_window.memo()->BeginUpdate();
    }
    ~BusyWindow() {
        m_window.memo()->EndUpdate();
        m_window.setIdle(m_idle);
        m_window.setTracking(m_tracking);
    }
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;

private:
    TMDIChild& m_window;
    bool m_tracking;
    bool m_idle;
};

int length(std::string_view text) {
    return static_cast<int>(text.size());
}

// The line breaks of a Return run: M holds their number.
std::string lineBreaks(const std::string& count) {
    std::string breaks;
    // atoi gives 0 for a non-number, and a negative count is clamped to 0, so both give no breaks;
    // "3" gives six bytes.
    for (int i = std::max(0, std::atoi(count.c_str())); i > 0; --i)
        breaks += "\r\n";
    return breaks;
}

// What Backspace removed at the start of a line.
std::string_view joinedLineEnd(const std::string& m) {
    // "2" stands for CR LF; any other mainText puts back a single space.
    return m == "2" ? std::string_view("\r\n") : std::string_view(" ");
}

} // namespace

void History::Undo() {
    const UndoRecord* record = m_ring.stepBack();
    if (!record)
        return;
    {
        // The braces end BusyWindow before finish, so repainting, idle state and tracking are
        // restored before the caret is scrolled and the commands updated.
        BusyWindow busy(m_window);
        takeBack(*record);
    }
    finish();
}

void History::Redo() {
    const UndoRecord* record = m_ring.stepForward();
    if (!record)
        return;
    {
        BusyWindow busy(m_window);
        applyAgain(*record);
    }
    finish();
}

void History::finish() {
    m_window.memo()->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
    // Ends the typing run so that a keystroke after Undo or Redo does not add to the record just
    // replayed.
    endTypingRun();
    m_window.host().updateCommandStates();
    m_window.host().showCaretPosition();
}

void History::takeBack(const UndoRecord& r) {
    const int m = length(r.mainText);
    switch (r.kind) {
    case EditKind::Insert:
    case EditKind::Return: {
        // For a Return run, mainText "3" means six bytes are removed at mainPos.
        const int inserted = r.kind == EditKind::Return ? length(lineBreaks(r.mainText)) : m;
        if (r.secondText.empty()) {
            remove(r.mainPos, inserted);
        } else {
            replace(r.mainPos, inserted, r.secondText);
            select(r.secondPos, length(r.secondText));
        }
        break;
    }
    case EditKind::Wrap: {
        const int closingAt = r.secondPos;
        // The closing text goes first: it lies after the opening text, so removing it leaves
        // mainPos valid. The other order would shift it m bytes left. With mainPos 10, m 3 and
        // secondPos 18, the selection becomes 10 to 15.
        remove(closingAt, length(r.secondText));
        remove(r.mainPos, m);
        select(r.mainPos, closingAt - r.mainPos - m);
        break;
    }
    case EditKind::ClosingOnly:
        break;
    case EditKind::Backspace:
        // The removed bytes ran from mainPos - m up to mainPos; mainPos 20 with "abc" puts them
        // back at 17.
        putBack(r.mainPos - m, r.mainText);
        break;
    case EditKind::JoinLines:
        if (r.secondText.empty()) {
            putBack(r.mainPos, joinedLineEnd(r.mainText));
        } else {
            putBack(r.secondPos, r.secondText);
            select(r.secondPos, length(r.secondText));
        }
        break;
    case EditKind::DeleteRun:
        putBack(r.mainPos, r.mainText);
        // Undo restores mainPos's text before secondPos's, and Redo removes them in the opposite
        // order.
        if (!r.secondText.empty())
            putBack(r.secondPos, r.secondText);
        select(r.mainPos, 0);
        break;
    case EditKind::Block:
        putBack(r.secondPos, r.secondText);
        // An empty mainText selects the restored text; otherwise only the caret is placed at
        // secondPos.
        select(r.secondPos, r.mainText.empty() ? length(r.secondText) : 0);
        break;
    case EditKind::DragMove:
        moveText(r.mainPos, length(r.secondText), r.secondPos);
        break;
    case EditKind::DragCopy:
        remove(r.mainPos, length(r.secondText));
        break;
    case EditKind::Replace:
        replace(r.mainPos, m, r.secondText);
        select(r.mainPos, length(r.secondText));
        break;
    case EditKind::WholeDocument:
        loadWhole(r.mainText);
        break;
    }
}

void History::applyAgain(const UndoRecord& r) {
    const int m = length(r.mainText);
    switch (r.kind) {
    case EditKind::Insert:
    case EditKind::Return: {
        const std::string text = r.kind == EditKind::Return ? lineBreaks(r.mainText) : r.mainText;
        // The replaced selection goes first, since mainPos was taken after it was deleted and so
        // is a position in the text without it.
        if (!r.secondText.empty())
            remove(r.secondPos, length(r.secondText));
        putBack(r.mainPos, text);
        break;
    }
    case EditKind::Wrap: {
        const int closingAt = r.secondPos;
        // secondPos is the closing position with the opening text in place, so before that it is
        // secondPos - m. With mainPos 10, m 3 and secondPos 18, the closing text goes in at 15 and
        // the opening text at 10, and 13 to 18 is selected.
        putBack(closingAt - m, r.secondText);
        putBack(r.mainPos, r.mainText);
        select(r.mainPos + m, closingAt - r.mainPos - m);
        break;
    }
    case EditKind::ClosingOnly:
        break;
    case EditKind::Backspace:
        remove(r.mainPos - m, m);
        break;
    case EditKind::JoinLines:
        if (!r.secondText.empty())
            remove(r.secondPos, length(r.secondText));
        else
            remove(r.mainPos, length(joinedLineEnd(r.mainText)));
        break;
    case EditKind::DeleteRun:
        if (!r.secondText.empty())
            remove(r.secondPos, length(r.secondText));
        remove(r.mainPos, m);
        break;
    case EditKind::Block:
        remove(r.secondPos, length(r.secondText));
        break;
    case EditKind::DragMove:
        moveText(r.secondPos, length(r.secondText), r.mainPos);
        break;
    case EditKind::DragCopy:
        putBack(r.mainPos, r.secondText);
        select(r.mainPos, length(r.secondText));
        break;
    case EditKind::Replace:
        replace(r.secondPos, length(r.secondText), r.mainText);
        break;
    case EditKind::WholeDocument:
        loadWhole(r.secondText);
        break;
    }
}

void History::remove(int pos, int length) {
    DocumentEditor& memo = *m_window.memo();
    memo.SetSelStart(pos);
    memo.SetSelLength(length);
    memo.ClearSelection();
    // An empty range at the deletion point: only the boundary where the two sides now meet is
    // recoloured.
    m_window.colouring().RepairRange(memo.SelStart(), memo.SelStart());
}

// Inserts text at pos coloured by a scan from the state there, repairs the boundary after it
// and leaves the caret after it.
void History::putBack(int pos, std::string_view text) {
    replace(pos, 0, text);
}

void History::replace(int pos, int length, std::string_view text) {
    DocumentEditor& memo = *m_window.memo();
    Colouring colouring = m_window.colouring();
    memo.SetSelStart(pos);
    memo.SetSelLength(length);
    memo.ClearSelection();
    const int at = memo.SelStart();
    memo.SetTypingAttributes(colouring.scheme().formatOf(colouring.stateBefore(at)));
    colouring.InsertScanned(text);
    colouring.RepairRange(at, at + static_cast<int>(text.size()));
    // Where Undo or Redo calls no select afterwards, the caret stays here, after the inserted
    // text.
    memo.SetSelStart(at + static_cast<int>(text.size()));
}

// Moves [from, from + length) to `to` (a position in the text without it), repairs the colours
// of everything between the two places and selects the text where it went.
void History::moveText(int from, int length, int to) {
    DocumentEditor& memo = *m_window.memo();
    memo.SetSelStart(from);
    memo.SetSelLength(length);
    // The selection length the editor reports, not length, sizes the repair and the final
    // selection.
    const int moved = memo.SelLength();
    const std::string text = memo.SelText();
    memo.ClearSelection();
    memo.SetSelStart(to);
    const int at = memo.SelStart();
    memo.ReplaceSelection(text);
    // The place the text left, in the text as it is now.
    const int left = at <= from ? from + moved : from;
    // Moving 5 bytes from 20 to 8 leaves the old place at 25, so 8 to 25 is repaired; moving them
    // to 30 instead leaves it at 20, so 20 to 35 is repaired.
    m_window.colouring().RepairRange(std::min(at, left), std::max(at + moved, left));
    select(at, moved);
}

void History::select(int pos, int length) {
    DocumentEditor& memo = *m_window.memo();
    memo.SetSelStart(pos);
    memo.SetSelLength(length);
}

// A whole-document transform taken back or applied again: the text replaced as a whole and
// coloured from the start, the editor disabled meanwhile.
void History::loadWhole(const std::string& text) {
    DocumentEditor& memo = *m_window.memo();
    WaitCursor wait;
    // The editor is disabled for the whole load and enabled again afterwards; the wait cursor
    // lasts to the end of the method.
    memo.setEnabled(false);
    LoadColoured(memo, text, m_window.host().colourScheme(), m_window.host().caretContext());
    memo.setEnabled(true);
}
