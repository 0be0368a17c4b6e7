/*
 * Wraps QScintilla so that every change to the text passes through the program's own code, counted
 * and reported, rather than through Scintilla's commands, undo, clipboard or drag handling.
 * Positions everywhere are byte offsets in the document's encoding, and codec converts to and from
 * QString at the edges. Edits run inside a ChangeScope. The before-insert and before-delete
 * notifications raise m_changeCount and the modified flag, and endChange emits contentChanged when
 * that count differs from m_changeCountAtStart. BeginUpdate and EndUpdate nest to hold back
 * repainting and caret scrolling during batches.
 */
#include "editor/DocumentEditor.h"

#include "editor/DocumentEditorChangeScope.h"
#include "editor/EditorAccessible.h"
#include "editor/LineEnds.h"
#include "editor/TextModel.h"
#include "platform/Codec.h"
#include "platform/FileWrite.h"

#include <QAccessible>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <algorithm>
#include <array>
#include <initializer_list>

using Sci = QsciScintillaBase;

namespace {

// The editor's lines seen through the pure line interface, for the character window.
class EditorLines : public LineSource {
public:
    // Holds a reference, so an instance must not outlive the editor; ReadWindow only ever builds a
    // temporary one.
    explicit EditorLines(const DocumentEditor& editor) : m_editor(editor) {}
    int lineOf(int pos) const override { return m_editor.LineOf(pos); }
    int lineStart(int line) const override { return m_editor.LineStart(line); }
    // LineStart gives -1 for a line out of range, which yields length 0 here; LineLength wants a
    // position in the line, not a line number, so the start is passed.
    int lineLength(int line) const override {
        const int start = m_editor.LineStart(line);
        return start < 0 ? 0 : m_editor.LineLength(start);
    }
    char charAt(int pos) const override { return m_editor.CharAt(pos); }

private:
    const DocumentEditor& m_editor;
};

// Scintilla commands whose key bindings are removed: they edit the text behind the program's
// undo ring (clipboard, line operations, case changes, overtype, Scintilla's own undo), or make
// rectangular selections that the program's positions cannot describe.
constexpr std::array kUnboundCommands = {QsciCommand::LineDownRectExtend,
                                         QsciCommand::LineUpRectExtend,
                                         QsciCommand::CharLeftRectExtend,
                                         QsciCommand::CharRightRectExtend,
                                         QsciCommand::HomeRectExtend,
                                         QsciCommand::VCHomeRectExtend,
                                         QsciCommand::LineEndRectExtend,
                                         QsciCommand::PageUpRectExtend,
                                         QsciCommand::PageDownRectExtend,
                                         QsciCommand::DeleteBackNotLine,
                                         QsciCommand::DeleteWordLeft,
                                         QsciCommand::DeleteWordRight,
                                         QsciCommand::DeleteWordRightEnd,
                                         QsciCommand::DeleteLineLeft,
                                         QsciCommand::DeleteLineRight,
                                         QsciCommand::LineDelete,
                                         QsciCommand::LineCut,
                                         QsciCommand::LineCopy,
                                         QsciCommand::LineTranspose,
                                         QsciCommand::LineDuplicate,
                                         QsciCommand::MoveSelectedLinesUp,
                                         QsciCommand::MoveSelectedLinesDown,
                                         QsciCommand::SelectionDuplicate,
                                         QsciCommand::SelectionLowerCase,
                                         QsciCommand::SelectionUpperCase,
                                         QsciCommand::SelectionCut,
                                         QsciCommand::SelectionCopy,
                                         QsciCommand::Paste,
                                         QsciCommand::EditToggleOvertype,
                                         QsciCommand::Formfeed,
                                         QsciCommand::Backtab,
                                         QsciCommand::Undo,
                                         QsciCommand::Redo,
                                         QsciCommand::ReverseLines};

// True only for non-empty text whose every UTF-16 unit is at least 0x20 and not DEL, so control
// characters such as backspace (0x08) or a tab (0x09) from a key event fall through to Scintilla's
// key handling.
bool isTypedText(const QString& text) {
    if (text.isEmpty())
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() != 0x7F; });
}

// Keys that type text: no Ctrl, Meta or Alt alone (Ctrl+Alt is AltGr on some keyboards).
bool typesText(Qt::KeyboardModifiers modifiers) {
    // Meta counts with Ctrl. Neither held (plain or Shift) gives true, and Ctrl with Alt gives
    // true. Ctrl+C gives ctrl true and alt false, so false.
    const bool ctrl = modifiers & (Qt::ControlModifier | Qt::MetaModifier);
    const bool alt = modifiers & Qt::AltModifier;
    return ctrl == alt;
}

// An arrow pointing up and to the right, the cursor of the line selection area.
QCursor drawnMarginCursor() {
    // A 16 by 16 transparent pixmap; the hotspot (14, 1) is the polygon's first point, the arrow's
    // tip.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPolygonF arrow({QPointF(14, 1), QPointF(3, 6), QPointF(7, 8), QPointF(3, 14),
                           QPointF(6, 15), QPointF(9, 9), QPointF(12, 12)});
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow);
    painter.end();
    return QCursor(pixmap, 14, 1);
}

} // namespace

// The handlers are connected last, after the control is configured, its bindings removed and its
// default style applied.
DocumentEditor::DocumentEditor(QWidget* parent) : QsciScintilla(parent) {
    installEditorAccessibleFactory();
    configureControl();
    removeEditingKeyBindings();
    applyDefaultStyle();
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, &DocumentEditor::onModified);
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &DocumentEditor::onUpdateUi);
}

DocumentEditor::~DocumentEditor() = default;

long DocumentEditor::sci(unsigned int message, unsigned long wParam, long lParam) const {
    return SendScintilla(message, wParam, lParam);
}

// The cast to uintptr_t picks the SendScintilla overload that takes a text pointer.
long DocumentEditor::sciText(unsigned int message, unsigned long wParam, const char* text) const {
    return SendScintilla(message, static_cast<uintptr_t>(wParam), text);
}

void DocumentEditor::setEncoding(TextEncoding encoding) {
    m_encoding = encoding;
    // Code page 0 for every encoding other than UTF-8 makes Scintilla take each byte as one
    // character.
    sci(SCI_SETCODEPAGE, encoding == TextEncoding::Utf8 ? SC_CP_UTF8 : 0);
    if (encoding != TextEncoding::Utf8)
        return;
    // A byte that is not part of a UTF-8 character shows as a replacement mark (it stays in the
    // text as it is), in place of Scintilla's hexadecimal blob.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        // Each byte from 0x80 to 0xFF is set as a one-byte string, and the representation is
        // U+FFFD in UTF-8 bytes.
        const char alone[2] = {static_cast<char>(byte), '\0'};
        SendScintilla(SCI_SETREPRESENTATION, alone, "\xEF\xBF\xBD");
    }
}

QString DocumentEditor::toQt(std::string_view bytes) const {
    return codec::toQt(bytes, m_encoding);
}

std::string DocumentEditor::fromQt(const QString& text) const {
    return codec::fromQt(text, m_encoding);
}

int DocumentEditor::PositionBefore(int pos) const {
    // In the UTF-8 code page this steps over a whole multi-byte character, so the caret never
    // lands inside one.
    return static_cast<int>(sci(SCI_POSITIONBEFORE, static_cast<unsigned long>(pos)));
}

int DocumentEditor::PositionAfter(int pos) const {
    return static_cast<int>(sci(SCI_POSITIONAFTER, static_cast<unsigned long>(pos)));
}

// Gives the column in characters. Windows-1252 has one byte per character, so the byte difference
// is used. Otherwise Scintilla counts characters from the line start: in UTF-8, a line "é" is two
// bytes, and pos = start + 2 gives column 1.
int DocumentEditor::CharacterColumn(int pos) const {
    const int start = LineStart(LineOf(pos));
    if (m_encoding == TextEncoding::Windows1252)
        return pos - start;
    return static_cast<int>(
        sci(SCI_COUNTCHARACTERS, static_cast<unsigned long>(start), static_cast<long>(pos)));
}

void DocumentEditor::configureControl() {
    setFrameStyle(QFrame::NoFrame);
    // Scintilla starts in the single-byte code page until setEncoding chooses otherwise.
    sci(SCI_SETCODEPAGE, 0);
    sci(SCI_SETEOLMODE, SC_EOL_CRLF);
    // The container lexer leaves all styling to this class, which styles inserted text itself in
    // replaceRange and DropSelectionAt.
    sci(SCI_SETLEXER, SCLEX_CONTAINER);
    // Scintilla keeps no undo history at all, and the buffer is emptied of anything already
    // collected.
    sci(SCI_SETUNDOCOLLECTION, 0);
    sci(SCI_EMPTYUNDOBUFFER);
    // Only the notifications before an insert or a delete: they mark the text modified. The
    // insert and delete notifications themselves make QScintilla's accessibility support count
    // characters from the start of the text on every keystroke.
    sci(SCI_SETMODEVENTMASK, SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE);
    // Margins 0 to 4 get width 0, so no number, symbol or fold column takes space left of the
    // text.
    for (int margin = 0; margin < 5; ++margin)
        sci(SCI_SETMARGINWIDTHN, static_cast<unsigned long>(margin), 0);
    sci(SCI_SETMULTIPLESELECTION, 0);
    // A scroll width of 1 with tracking lets the horizontal scroll range grow to the widest line
    // that has been shown.
    sci(SCI_SETSCROLLWIDTH, 1);
    sci(SCI_SETSCROLLWIDTHTRACKING, 1);
    sci(SCI_SETUSETABS, 1);
    sci(SCI_SETWRAPMODE, SC_WRAP_NONE);
    // Tracking on the viewport delivers moves with no button held, which mouseMoveEvent needs to
    // switch to the margin cursor.
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void DocumentEditor::removeEditingKeyBindings() {
    // Both the key and the alternate key of a listed command are set to 0, so no key triggers it;
    // commands not in the list keep their bindings.
    for (QsciCommand* command : standardCommands()->commands()) {
        const auto id = command->command();
        if (std::find(kUnboundCommands.begin(), kUnboundCommands.end(), id) !=
            kUnboundCommands.end()) {
            command->setKey(0);
            command->setAlternateKey(0);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Text

int DocumentEditor::TextLength() const {
    // A count of bytes, not characters, in the document's encoding.
    return static_cast<int>(sci(SCI_GETLENGTH));
}

std::string DocumentEditor::Text() const {
    return TextRange(0, TextLength());
}

// Outside [0, length) the result is '\0'. In UTF-8 the result is one byte, possibly part of a
// character.
char DocumentEditor::CharAt(int pos) const {
    if (pos < 0 || pos >= TextLength())
        return '\0';
    return static_cast<char>(sci(SCI_GETCHARAT, pos));
}

// Both ends are clamped, start into [0, length] and end into [start, length], so reversed or
// out-of-range requests shrink or come back empty; TextRange(5, 2) on ten bytes clamps end to 5
// and gives "".
std::string DocumentEditor::TextRange(int start, int end) const {
    start = std::clamp(start, 0, TextLength());
    end = std::clamp(end, start, TextLength());
    if (end == start)
        return {};
    // The range pointer points into Scintilla's buffer and stays valid only until the next change,
    // so the bytes are copied at once.
    const auto* data = reinterpret_cast<const char*>(sci(SCI_GETRANGEPOINTER, start, end - start));
    return std::string(data, static_cast<std::size_t>(end - start));
}

bool DocumentEditor::fitsTextLimit(std::size_t inserted) const {
    // Worked in long long so a huge insert cannot overflow int. The selected bytes are subtracted
    // because they are replaced: length 100, selection 10 and insert 5 give 95.
    const long long after =
        static_cast<long long>(TextLength()) - SelLength() + static_cast<long long>(inserted);
    return after <= kTextLimit;
}

// Replaces [start, end) by text given one style (none when style is negative: the caller styles
// it); the caret goes after the new text.
void DocumentEditor::replaceRange(int start, int end, std::string_view text, int style) {
    ChangeScope scope(*this);
    sci(SCI_SETTARGETSTART, start);
    sci(SCI_SETTARGETEND, end);
    // A default string_view has a null data pointer, so "" is passed for it.
    sciText(SCI_REPLACETARGET, text.size(), text.data() ? text.data() : "");
    const int length = static_cast<int>(text.size());
    if (length > 0 && style >= 0) {
        // Styling starts at the insert point with mask 0 and gives every new byte the one style.
        sci(SCI_STARTSTYLING, start, 0);
        sci(SCI_SETSTYLING, length, style);
    }
    setSelection(start + length, start + length);
    m_typingPosition = -1;
}

void DocumentEditor::SetPlainText(std::string_view text) {
    StyledText styled;
    styled.text = std::string(text);
    styled.table = {TypingAttributes()};
    styled.formats.assign(text.size(), 0);
    LoadStyled(styled);
}

// Text that would exceed the limit is refused whole, with nothing inserted. The caret is scrolled
// into view only outside a BeginUpdate batch.
void DocumentEditor::ReplaceSelection(std::string_view text) {
    if (!fitsTextLimit(text.size()))
        return;
    const int style = styleOf(TypingAttributes());
    replaceRange(SelStart(), SelStart() + SelLength(), text, style);
    if (m_updateDepth == 0)
        sci(SCI_SCROLLCARET);
}

void DocumentEditor::ClearSelection() {
    // With no selection SCI_CLEAR would delete the character after the caret, so the early return
    // keeps an empty selection from deleting anything.
    if (SelLength() == 0)
        return;
    ChangeScope scope(*this);
    sci(SCI_CLEAR);
}

// Checks the limit before ReplaceSelection does, so an empty or too long text leaves the caret
// column alone too.
void DocumentEditor::insertTyped(std::string_view text) {
    if (text.empty() || !fitsTextLimit(text.size()))
        return;
    ReplaceSelection(text);
    // Records the caret's new x, so up and down arrows keep the column from where the typing
    // ended.
    sci(SCI_CHOOSECARETX);
}

bool DocumentEditor::SaveAsPlainText(const QString& path, LineEndStyle lineEnds, QString* error,
                                     std::string_view head) const {
    // Scintilla's buffer is read in place; for CrLf it is written as it stands, without a copy,
    // while other styles go through textWithLineEnds first.
    const auto length = static_cast<std::size_t>(TextLength());
    const std::string_view text(
        length > 0 ? reinterpret_cast<const char*>(sci(SCI_GETRANGEPOINTER, 0, length)) : "",
        length);
    const QString reason =
        lineEnds == LineEndStyle::CrLf
            ? filewrite::writeWholeFile(path, text, head)
            : filewrite::writeWholeFile(path, textWithLineEnds(text, lineEnds), head);
    // An empty reason means success; error is optional and gets the reason either way.
    if (error)
        *error = reason;
    return reason.isEmpty();
}

bool DocumentEditor::WriteText(QIODevice& out) const {
    // An empty text succeeds without any write; otherwise success means every byte went out in the
    // one write call.
    const qint64 length = TextLength();
    if (length == 0)
        return true;
    const auto* data = reinterpret_cast<const char*>(sci(SCI_GETRANGEPOINTER, 0, length));
    return out.write(data, length) == length;
}

bool DocumentEditor::Modified() const {
    return m_modified;
}

void DocumentEditor::SetModified(bool modified) {
    // m_modified is set by onModified on each insert or delete and cleared only here.
    m_modified = modified;
}

void DocumentEditor::BeginUpdate() {
    // Calls nest. Only the first disables painting, and while the depth is above 0
    // ReplaceSelection, SetSelStart and SetSelLength do not scroll to the caret.
    if (m_updateDepth++ == 0)
        viewport()->setUpdatesEnabled(false);
}

void DocumentEditor::EndUpdate() {
    // An unmatched call at depth 0 is ignored. Only the outermost call turns painting back on and
    // repaints once: Begin, Begin, End leaves depth 1 with painting still off.
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return;
    viewport()->setUpdatesEnabled(true);
    viewport()->update();
}

// ---------------------------------------------------------------------------------------------
// Selection

int DocumentEditor::SelStart() const {
    return static_cast<int>(sci(SCI_GETSELECTIONSTART));
}

int DocumentEditor::SelLength() const {
    // Never negative, since Scintilla's selection start is the lower of anchor and caret.
    return static_cast<int>(sci(SCI_GETSELECTIONEND) - sci(SCI_GETSELECTIONSTART));
}

std::string DocumentEditor::SelText() const {
    return TextRange(SelStart(), SelStart() + SelLength());
}

// Sets anchor and caret without scrolling; the caller decides whether the caret must show.
void DocumentEditor::setSelection(int anchor, int caret) {
    sci(SCI_SETCURRENTPOS, caret);
    sci(SCI_SETANCHOR, anchor);
}

void DocumentEditor::SetSelStart(int pos) {
    // Collapses the selection to a clamped point.
    pos = std::clamp(pos, 0, TextLength());
    setSelection(pos, pos);
    if (m_updateDepth == 0)
        sci(SCI_SCROLLCARET);
    sci(SCI_CHOOSECARETX);
    checkSelectionPresence();
}

void DocumentEditor::SetSelLength(int length) {
    const int start = SelStart();
    // The anchor stays at SelStart and the caret goes length bytes away, clamped to the text. A
    // negative length selects backwards: start 10 and length -4 put the caret at 6, after which
    // SelStart is 6 and SelLength 4.
    const long long caret = static_cast<long long>(start) + length;
    setSelection(start, static_cast<int>(std::clamp<long long>(caret, 0, TextLength())));
    if (m_updateDepth == 0)
        sci(SCI_SCROLLCARET);
    sci(SCI_CHOOSECARETX);
    checkSelectionPresence();
}

// ---------------------------------------------------------------------------------------------
// Lines, search, scrolling

int DocumentEditor::LineOf(int pos) const {
    // A negative position is taken as 0.
    return static_cast<int>(sci(SCI_LINEFROMPOSITION, std::max(pos, 0)));
}

int DocumentEditor::LineCount() const {
    return static_cast<int>(sci(SCI_GETLINECOUNT));
}

int DocumentEditor::LineStart(int line) const {
    // -1 for a line out of range, which callers must check before using the result as a position.
    if (line < 0 || line >= LineCount())
        return -1;
    return static_cast<int>(sci(SCI_POSITIONFROMLINE, line));
}

// Takes any position in the line and excludes the line end: for a line "ab\r\n" starting at 0 the
// end position is 2, so the length is 2.
int DocumentEditor::LineLength(int pos) const {
    const int line = LineOf(pos);
    return static_cast<int>(sci(SCI_GETLINEENDPOSITION, line) - sci(SCI_POSITIONFROMLINE, line));
}

std::string DocumentEditor::LineText(int line) const {
    const int start = LineStart(line);
    if (start < 0)
        return {};
    return TextRange(start, start + LineLength(start));
}

int DocumentEditor::TextEnd() const {
    // The end of the last line's text.
    const int start = LineStart(LineCount() - 1);
    return start + LineLength(start);
}

int DocumentEditor::FindText(std::string_view text, int start, int length) const {
    const int total = TextLength();
    start = std::max(start, 0);
    if (start >= total)
        return -1;
    // A negative length means up to the end. A start at or past the end, or an empty span, gives
    // -1: start 5 with length 3 in six bytes gives span 1.
    const long long end =
        length < 0 ? total : std::min<long long>(total, static_cast<long long>(start) + length);
    const int span = static_cast<int>(end - start);
    if (span <= 0)
        return -1;
    const auto* data = reinterpret_cast<const char*>(sci(SCI_GETRANGEPOINTER, start, span));
    // The bytes are compared without regard to case, and a hit is turned back into a position in
    // the whole text.
    const int found =
        findIgnoringCase(std::string_view(data, static_cast<std::size_t>(span)), text);
    return found < 0 ? -1 : start + found;
}

int DocumentEditor::FirstVisibleLine() const {
    // Scintilla counts its first visible line in display lines, which differ from document lines
    // once word wrap is on in margin mode; the result is converted to a document line.
    return static_cast<int>(sci(SCI_DOCLINEFROMVISIBLE, sci(SCI_GETFIRSTVISIBLELINE)));
}

void DocumentEditor::setFirstVisibleLine(int line) {
    // The clamp range is valid since Scintilla always has at least one line.
    line = std::clamp(line, 0, LineCount() - 1);
    sci(SCI_SETFIRSTVISIBLELINE, sci(SCI_VISIBLEFROMDOCLINE, line));
}

// The caret goes to the line start without SCI_SCROLLCARET, then the line is made the top one,
// rather than just brought into view.
void DocumentEditor::ScrollToLine(int line) {
    line = std::clamp(line, 0, LineCount() - 1);
    const int start = LineStart(line);
    setSelection(start, start);
    sci(SCI_CHOOSECARETX);
    setFirstVisibleLine(line);
    checkSelectionPresence();
}

std::string DocumentEditor::ReadWindow(int pos, int offset) const {
    return readWindow(EditorLines(*this), pos, offset);
}

// ---------------------------------------------------------------------------------------------
// Appearance

void DocumentEditor::setEditorFont(const QString& family, int pointSize) {
    m_fontFamily = family;
    m_fontSize = pointSize;
    // Stored first, because applyDefaultStyle reads the family and size back from the members.
    applyDefaultStyle();
}

void DocumentEditor::setBackgroundColour(Colour colour) {
    m_background = colour;
    applyDefaultStyle();
}

void DocumentEditor::setMarginMode(bool on, int leftMargin, int rightMargin) {
    m_marginMode = on;
    // Negative margins are taken as 0. Margin mode wraps words and hides the horizontal bar, and
    // the scroll bar policy is applied after both because QScintilla resets it.
    m_leftMargin = std::max(0, leftMargin);
    m_rightMargin = std::max(0, rightMargin);
    sci(SCI_SETWRAPMODE, on ? SC_WRAP_WORD : SC_WRAP_NONE);
    sci(SCI_SETHSCROLLBAR, on ? 0 : 1);
    applyScrollBarPolicy();
    applyTextMargins();
    // Leaving margin mode puts the I-beam back if the margin arrow was left showing.
    if (!on && m_marginCursorShown) {
        viewport()->setCursor(Qt::IBeamCursor);
        m_marginCursorShown = false;
    }
}

// In margin mode the vertical scroll bar stays shown, also while there is nothing to scroll: a
// bar that appears once the text is wrapped narrows the text and makes Scintilla lay out and wrap
// every line again, seconds on a long page of one line. QScintilla resets the policy whenever
// the wrap mode or a scroll bar setting changes, so it is applied again after each.
void DocumentEditor::applyScrollBarPolicy() {
    setVerticalScrollBarPolicy(m_marginMode ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

// In margin mode the text runs from the left margin to the right margin; the blank space right
// of the right margin follows the editor's width.
void DocumentEditor::applyTextMargins() {
    if (m_marginMode) {
        // Scintilla's right margin is blank width measured from the viewport's right edge, while
        // m_rightMargin is measured from the left. With a viewport of 800 and a right margin of
        // 600 the blank is 200, and a viewport narrower than m_rightMargin gives 0.
        const int right = std::max(0, viewport()->width() - m_rightMargin);
        sci(SCI_SETMARGINLEFT, 0, m_leftMargin);
        sci(SCI_SETMARGINRIGHT, 0, right);
    } else {
        // Outside margin mode the text gets one pixel of space on each side.
        sci(SCI_SETMARGINLEFT, 0, 1);
        sci(SCI_SETMARGINRIGHT, 0, 1);
    }
}

void DocumentEditor::resizeEvent(QResizeEvent* event) {
    QsciScintilla::resizeEvent(event);
    // Recomputed on each resize, since the right blank depends on the viewport's width.
    applyTextMargins();
}

// ---------------------------------------------------------------------------------------------
// Keyboard and input methods

void DocumentEditor::performKey(QKeyEvent* event) {
    // Lets a key event be fed through the same handling as a real key press.
    keyPressEvent(event);
}

void DocumentEditor::typeBytes(std::string_view bytes) {
    // Inserted as if typed, in a change scope of its own.
    ChangeScope scope(*this);
    insertTyped(bytes);
}

bool DocumentEditor::typesCharacter(const QKeyEvent* event) {
    const int key = event->key();
    // These keys are left out because keyPressEvent handles them itself. The keypad modifier is
    // masked, so keypad digits count as typed text.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
        key == Qt::Key_Backtab)
        return false;
    return typesText(event->modifiers() & ~Qt::KeypadModifier) && isTypedText(event->text());
}

void DocumentEditor::keyPressEvent(QKeyEvent* event) {
    // The whole handling runs in one change scope, so edits made by Scintilla's own keys, such as
    // Backspace and Delete, are counted as well.
    ChangeScope scope(*this);
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Plain means no Ctrl, Alt or Meta, so Shift+Return also inserts CR LF.
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        insertTyped("\r\n");
    } else if (plain && key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier)) {
        insertTyped("\t");
    } else if (plain && (key == Qt::Key_Backtab || key == Qt::Key_Tab)) {
        // Shift+Tab would unindent lines behind the program's undo ring.
    } else if (typesCharacter(event)) {
        // The key's text is converted to the document's encoding before it goes in.
        insertTyped(fromQt(event->text()));
    } else {
        // Arrows, Backspace, Delete and the other bound commands go to Scintilla, which decides
        // whether to accept the event.
        QsciScintilla::keyPressEvent(event);
        return;
    }
    event->accept();
}

void DocumentEditor::inputMethodEvent(QInputMethodEvent* event) {
    // Composed characters arrive as commit strings; a pre-edit text is not put into the
    // document, so the text only ever holds what the user really typed.
    ChangeScope scope(*this);
    // isTypedText refuses an empty commit string, so an event that only changes the pre-edit
    // inserts nothing, and a commit that holds any control character is dropped whole.
    if (isTypedText(event->commitString()))
        insertTyped(fromQt(event->commitString()));
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Mouse

bool DocumentEditor::inLineSelectionArea(int x) const {
    // Only in margin mode, and only strictly left of the left margin.
    return m_marginMode && x < m_leftMargin;
}

const QCursor& DocumentEditor::marginCursor() const {
    // Built once on first use and shared by every editor: a resource image if it exists and loads,
    // with its hotspot two pixels from the right at the top, else the drawn arrow.
    static const QCursor cursor = [] {
        const QString drawn = QStringLiteral(":/cursors/CURSOR_4.png");
        if (QFile::exists(drawn)) {
            const QPixmap pixmap(drawn);
            if (!pixmap.isNull())
                return QCursor(pixmap, pixmap.width() - 2, 1);
        }
        return drawnMarginCursor();
    }();
    return cursor;
}

// A press left of the left margin selects the line at that height, without its line end.
void DocumentEditor::selectLineAt(const QPoint& point) {
    // x is fixed at the left margin so the point falls on the text at the press's height; the
    // anchor goes to the line start and the caret to the line's end.
    const int pos = static_cast<int>(sci(SCI_POSITIONFROMPOINT, m_leftMargin, point.y()));
    const int start = LineStart(LineOf(pos));
    const int length = LineLength(start);
    setSelection(start, start + length);
    sci(SCI_CHOOSECARETX);
}

void DocumentEditor::mousePressEvent(QMouseEvent* event) {
    // The middle button would paste the primary selection behind the program's undo ring.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    const QPoint at = event->position().toPoint();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // Only a left press without Shift selects the line; Shift presses there fall to the branch
    // below.
    if (event->button() == Qt::LeftButton && inLineSelectionArea(at.x()) && !shift) {
        setFocus(Qt::MouseFocusReason);
        selectLineAt(at);
        event->accept();
    } else {
        // Alt would start a rectangular selection; the program knows only one stretch of text.
        // A Shift press in the line selection area extends the selection to the left margin.
        if ((event->modifiers() & Qt::AltModifier) || inLineSelectionArea(at.x())) {
            QPointF where = event->position();
            if (inLineSelectionArea(at.x()))
                where.setX(m_leftMargin);
            // A copy of the event with Alt removed and, in the selection area, x moved to the left
            // margin; its timestamp is carried over from the original.
            QMouseEvent plain(event->type(), where, event->globalPosition(), event->button(),
                              event->buttons(), event->modifiers() & ~Qt::AltModifier);
            plain.setTimestamp(event->timestamp());
            QsciScintilla::mousePressEvent(&plain);
        } else {
            QsciScintilla::mousePressEvent(event);
        }
        // The caret after Scintilla handled the press, reported later by textDraggedInside.
        m_mouseCaret = static_cast<int>(sci(SCI_GETCURRENTPOS));
    }
    // Kept for every press; dropEvent reads Ctrl from it to choose copy over move.
    m_mouseModifiers = event->modifiers();
    checkSelectionPresence();
    emit mousePressed();
}

void DocumentEditor::mouseDoubleClickEvent(QMouseEvent* event) {
    // A left double click in the selection area selects the line again, a middle one is dropped,
    // and any other goes to Scintilla.
    const bool marginArea = inLineSelectionArea(event->position().toPoint().x());
    if (event->button() == Qt::LeftButton && marginArea)
        mousePressEvent(event); // a second click there selects the line again
    else if (event->button() != Qt::MiddleButton)
        QsciScintilla::mouseDoubleClickEvent(event);
}

void DocumentEditor::mouseMoveEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    // The arrow shows only from 6 pixels left of the margin, while a press selects a line anywhere
    // left of it: with a left margin of 40 the arrow shows at x 34 or less, and presses select at
    // x below 40.
    if (m_marginMode && event->buttons() == Qt::NoButton && x <= m_leftMargin - 6) {
        viewport()->setCursor(marginCursor());
        m_marginCursorShown = true;
        event->accept();
        return;
    }
    if (m_marginCursorShown) {
        viewport()->setCursor(Qt::IBeamCursor);
        m_marginCursorShown = false;
    }
    // Moves without the left button go straight to Scintilla, with no read-only guard.
    if (!(event->buttons() & Qt::LeftButton)) {
        QsciScintilla::mouseMoveEvent(event);
        return;
    }
    // A drag of the selection starts and ends inside this call. Dropped as a move on another
    // program, QScintilla would remove the selection behind the program's undo ring; the text
    // is read-only meanwhile, so the other program gets a copy. Drops inside the editor lift
    // the guard for their own edit.
    m_dragGuard = true;
    sci(SCI_SETREADONLY, 1);
    QsciScintilla::mouseMoveEvent(event);
    sci(SCI_SETREADONLY, 0);
    m_dragGuard = false;
}

void DocumentEditor::mouseReleaseEvent(QMouseEvent* event) {
    QsciScintilla::mouseReleaseEvent(event);
    checkSelectionPresence();
}

// ---------------------------------------------------------------------------------------------
// Drag and drop, clipboard data

bool DocumentEditor::DropSelectionAt(int pos, bool copy) {
    // Refuses an empty selection, a drop strictly inside it, and a move onto either of its ends,
    // which would change nothing; a copy onto an end duplicates the text.
    const int start = SelStart();
    const int length = SelLength();
    pos = std::clamp(pos, 0, TextLength());
    if (length == 0 || (pos > start && pos < start + length) ||
        (!copy && (pos == start || pos == start + length)))
        return false;
    ChangeScope scope(*this);
    const std::string text = SelText();
    std::string styles(static_cast<std::size_t>(length), '\0');
    // The style of each byte is read before the insert, so the copy keeps its formatting.
    for (int i = 0; i < length; ++i)
        styles[static_cast<std::size_t>(i)] = static_cast<char>(sci(SCI_GETSTYLEAT, start + i));
    sci(SCI_SETTARGETSTART, pos);
    sci(SCI_SETTARGETEND, pos);
    sciText(SCI_REPLACETARGET, text.size(), text.data());
    sci(SCI_STARTSTYLING, pos, 0);
    sciText(SCI_SETSTYLINGEX, styles.size(), styles.data());
    int dropped = pos;
    // Inserts before deleting. A drop before the selection shifts the source right by length, and
    // a drop after it moves left once the source goes: start 10, length 5, moved to 30 gives
    // dropped 25; moved to 2, the source deleted is 15 to 20 and dropped stays 2.
    if (!copy) {
        const int source = pos < start ? start + length : start;
        sci(SCI_DELETERANGE, source, length);
        if (pos > start)
            dropped -= length;
    }
    // The new selection covers the text where it landed.
    setSelection(dropped, dropped + length);
    return true;
}

// The editor's own drags are accepted even while the drag guard makes the text read-only.
void DocumentEditor::dragEnterEvent(QDragEnterEvent* event) {
    // The source is compared with the widget and its viewport; a drag from anywhere else is
    // ignored.
    if (event->source() != this && event->source() != viewport()) {
        event->ignore();
        return;
    }
    QsciScintilla::dragEnterEvent(event);
    event->acceptProposedAction();
}

void DocumentEditor::dragMoveEvent(QDragMoveEvent* event) {
    if (event->source() != this && event->source() != viewport()) {
        event->ignore();
        return;
    }
    QsciScintilla::dragMoveEvent(event);
    event->acceptProposedAction();
}

void DocumentEditor::dropEvent(QDropEvent* event) {
    // Text dragged in from elsewhere is refused: it would change the text behind the program's
    // undo ring. Files are taken by the document window before they get here.
    if (event->source() != this && event->source() != viewport()) {
        event->ignore();
        return;
    }
    // Ctrl held at the mouse press, not at the drop, makes the drop a copy.
    const bool copy = m_mouseModifiers & Qt::ControlModifier;
    const QPoint at = event->position().toPoint();
    const int pos = static_cast<int>(sci(SCI_POSITIONFROMPOINT, at.x(), at.y()));
    QDragLeaveEvent leave;
    // A leave event takes Scintilla out of its drag state, since it gets no drop of its own; the
    // drop position is read first.
    QsciScintilla::dragLeaveEvent(&leave);
    // The drag always reports a copy, so that the drag's source never removes anything itself.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Read-only is lifted only for this edit; the drop happens within mouseMoveEvent's drag, so
    // m_dragGuard is still set and read-only comes back afterwards.
    sci(SCI_SETREADONLY, 0);
    const bool dropped = DropSelectionAt(pos, copy);
    sci(SCI_SETREADONLY, m_dragGuard ? 1 : 0);
    if (dropped)
        emit textDraggedInside(m_mouseCaret, copy);
}

bool DocumentEditor::canInsertFromMimeData(const QMimeData* source) const {
    // Any text is accepted; other formats are not.
    return source->hasText();
}

QByteArray DocumentEditor::fromMimeData(const QMimeData* source, bool& rectangular) const {
    // Never rectangular, and the QString is converted to bytes in the document's encoding.
    rectangular = false;
    const std::string bytes = fromQt(source->text());
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QMimeData* DocumentEditor::toMimeData(const QByteArray& text, bool) const {
    // The new object goes to the caller; the rectangular flag is ignored and the bytes are decoded
    // from the document's encoding.
    auto* data = new QMimeData;
    data->setText(toQt(std::string_view(text.constData(), text.size())));
    return data;
}

void DocumentEditor::cut() {
    // With no selection nothing happens, and the clipboard keeps what it held.
    if (SelLength() == 0)
        return;
    copy();
    ClearSelection();
}

void DocumentEditor::paste() {
    // Empty clipboard text does nothing. Otherwise it is converted to the document's encoding,
    // passed through documentTextFromFile, and ReplaceSelection refuses it whole if it passes the
    // limit.
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty())
        ReplaceSelection(documentTextFromFile(fromQt(text)));
}

// ---------------------------------------------------------------------------------------------
// Notifications

void DocumentEditor::onModified(int position, int type, const char* text, int length, int, int, int,
                                int, int, int) {
    // Only these two kinds pass the event mask; each one raises the change count and marks the
    // text modified.
    if (!(type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)))
        return;
    ++m_changeCount;
    m_modified = true;
    // Accessibility events are built only while assistive technology is active.
    if (!QAccessible::isActive())
        return;
    if (type & SC_MOD_BEFOREINSERT) {
        QAccessibleTextInsertEvent inserted(
            this, position, toQt(std::string_view(text, static_cast<std::size_t>(length))));
        QAccessible::updateAccessibility(&inserted);
    } else {
        // The deletion has not happened yet, so the bytes about to go are still in the buffer to
        // read.
        QAccessibleTextRemoveEvent removed(this, position,
                                           toQt(TextRange(position, position + length)));
        QAccessible::updateAccessibility(&removed);
    }
}

void DocumentEditor::onUpdateUi(int updated) {
    // Only selection updates matter, and a caret event is sent only when the caret has moved since
    // the last one.
    if (!(updated & SC_UPDATE_SELECTION))
        return;
    checkSelectionPresence();
    const int caret = static_cast<int>(sci(SCI_GETCURRENTPOS));
    if (caret != m_lastCaret && QAccessible::isActive()) {
        QAccessibleTextCursorEvent moved(this, caret);
        QAccessible::updateAccessibility(&moved);
    }
    m_lastCaret = caret;
}

void DocumentEditor::checkSelectionPresence() {
    // Emits only when the selection changes between empty and not empty.
    const bool has = SelLength() > 0;
    if (has == m_hasSelection)
        return;
    m_hasSelection = has;
    emit selectionPresenceChanged(has);
}

void DocumentEditor::endChange() {
    checkSelectionPresence();
    // contentChanged is emitted only when at least one insert or delete happened after
    // m_changeCountAtStart was taken, and the selection check comes first.
    if (m_changeCount != m_changeCountAtStart)
        emit contentChanged();
}
