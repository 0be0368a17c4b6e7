#pragma once
// Memo1: the edit control of a document window, a QScintilla editor holding exactly the
// document's bytes (Windows-1252, or UTF-8 in the editor's UTF-8 mode) with CR LF line ends, so its
// positions are the program's positions (a line end counts as two). Per-character colour and
// bold/italic are Scintilla styles handed out by a small palette. Scintilla's own undo collection
// is off: undo is the program's ring.
//
// Every text change marks the editor modified, loads included: whoever loads a file clears
// the flag afterwards. The key bindings of Scintilla's own editing commands (clipboard, undo,
// line operations, overtype) are removed: those edits belong to the program's commands, which
// record them for undo. Text dragged in from other programs is refused for the same reason.
//
// Scintilla only reports changes before they happen (its insert and delete notifications make
// QScintilla's accessibility support slow on large texts), so QScintilla's textChanged,
// modificationChanged and isModified do not work here: use contentChanged and Modified().

#include "editor/CharFormat.h"
#include "editor/LineEnds.h"
#include "editor/StylePalette.h"
#include "platform/TextEncoding.h"

#include <QIODevice>
#include <QString>
#include <Qsci/qsciscintilla.h>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class DocumentEditor : public QsciScintilla {
    Q_OBJECT
public:
    static constexpr int kTextLimit = 2048000000;

    explicit DocumentEditor(QWidget* parent = nullptr);
    ~DocumentEditor() override;

    // The encoding of the bytes the editor holds; characters typed, pasted or copied cross into
    // and out of Qt in it. Positions stay byte positions either way.
    TextEncoding encoding() const { return m_encoding; }
    void setEncoding(TextEncoding encoding);
    QString toQt(std::string_view bytes) const;
    std::string fromQt(const QString& text) const;

    // Whole text.
    std::string Text() const;
    int TextLength() const;
    char CharAt(int pos) const; // NUL outside the text
    std::string TextRange(int start, int end) const;
    void SetPlainText(std::string_view text); // every character gets the typing attributes

    // Selection.
    int SelStart() const;
    void SetSelStart(int pos); // collapses the selection at pos
    int SelLength() const;
    void SetSelLength(int length); // negative selects backwards from the caret
    std::string SelText() const;
    void ReplaceSelection(std::string_view text); // takes the typing attributes; caret after it
    void ClearSelection();

    // Formats: the selection's (or the character's before the caret); setting them with an
    // empty selection sets what the next typed or replaced text gets.
    CharFormat TypingAttributes() const;
    void SetTypingAttributes(const CharFormat& format);
    CharFormat FormatAt(int pos) const; // outside the text: the last typing attributes set
    void SetFormat(int start, int length, const CharFormat& format);

    // Lines: the line list holds lines without their line ends.
    int LineOf(int pos) const;
    int LineStart(int line) const; // -1 for a line that does not exist
    int LineLength(int pos) const; // length of the line holding pos, without its line end
    std::string LineText(int line) const;
    int LineCount() const;
    int TextEnd() const; // start of the last line + its length
    // The positions of the character before and after pos: a CR LF pair and a UTF-8 sequence
    // each count as one character.
    int PositionBefore(int pos) const;
    int PositionAfter(int pos) const;
    // Characters from the start of pos's line to pos.
    int CharacterColumn(int pos) const;

    // First occurrence of text in [start, start + length), case-insensitive, or -1. A negative
    // length searches to the end of the text.
    int FindText(std::string_view text, int start, int length) const;

    // Scroll position in document lines (a wrapped line counts once). setFirstVisibleLine
    // hides QScintilla's version, which counts wrapped display lines.
    int FirstVisibleLine() const;
    void setFirstVisibleLine(int line); // leaves the caret where it is
    void ScrollToLine(int line);        // also puts the caret at the line start

    std::string ReadWindow(int pos, int offset) const;

    // Rich text in the RTF subset written by ColourScan; false when the reader refuses it (or
    // the text would pass the text limit). StreamInSelection changes nothing when it refuses.
    bool StreamInSelection(std::string_view rtf);
    bool LoadAll(std::string_view rtf);
    // LoadAll of RTF that produce hands, piece by piece, to the sink it is given (ColourScan's
    // streamed form): every piece is read and taken into the editor before the next one is
    // written, so neither the whole RTF nor the whole text exist outside the editor.
    // expectedLength, the length of the text when known, sizes the editor's buffers once.
    // Whole-text loads leave the caret at the start, with word wrap off meanwhile. When the RTF
    // is refused, the old text stays if nothing had been taken in yet; otherwise the editor is
    // left empty.
    using RtfProducer = std::function<void(const std::function<void(std::string_view)>& sink)>;
    bool LoadAll(const RtfProducer& produce, std::size_t expectedLength = 0);
    // The same with text already carrying its formats; false beyond the text limit.
    bool InsertStyled(const StyledText& styled); // replaces the selection; caret after it
    bool LoadStyled(const StyledText& styled);   // caret at the start

    // Writes the text atomically (temporary file renamed over the target), its line ends in the
    // given style, after the head (a byte-order mark) when one is given. On failure, error (when
    // given) receives the file system's reason.
    bool SaveAsPlainText(const QString& path, LineEndStyle lineEnds = LineEndStyle::CrLf,
                         QString* error = nullptr, std::string_view head = {}) const;
    // Writes the text to an open device; false when not all of it was written.
    bool WriteText(QIODevice& out) const;

    bool Modified() const;
    void SetModified(bool modified);

    // Nestable; repainting resumes when the last EndUpdate balances the first BeginUpdate.
    void BeginUpdate();
    void EndUpdate();

    void setEditorFont(const QString& family, int pointSize);
    void setBackgroundColour(Colour colour);
    // Margin mode: word wrap on, vertical scroll bar only, text between the two margins.
    void setMarginMode(bool on, int leftMargin, int rightMargin);
    bool marginMode() const { return m_marginMode; }
    int leftMargin() const { return m_leftMargin; }

    // Clipboard: text goes through the document's encoding; pasted text takes the typing attributes
    // and gets CR LF line ends.
    void cut() override;
    void paste() override;

    // The editor's own behaviour for a key, as if the key had reached it directly: the
    // document window calls it after its own handling. A typed character, Tab and Return are
    // inserted with the typing attributes; text beyond the text limit is refused.
    void performKey(QKeyEvent* event);
    // Inserts bytes as typed characters, exactly as performKey inserts a key's text.
    void typeBytes(std::string_view bytes);
    // Whether the editor would insert the event's text as typed characters.
    static bool typesCharacter(const QKeyEvent* event);

    // Moves (or copies) the selected text to pos, keeping its formats, and selects it there;
    // false when nothing moved (no selection, or pos inside it). A drop of text dragged inside
    // the editor comes here.
    bool DropSelectionAt(int pos, bool copy);

    // Caret position at the last mouse press and the keyboard modifiers held then.
    int mouseCaretPosition() const { return m_mouseCaret; }
    Qt::KeyboardModifiers mouseModifiers() const { return m_mouseModifiers; }

signals:
    void selectionPresenceChanged(bool hasSelection);
    // The text changed by the user or the program; sent once after each outermost operation.
    void contentChanged();
    // After every mouse press in the text area (margin clicks included).
    void mousePressed();
    // Selected text was dragged inside the editor and dropped: the dropped text is selected.
    // sourcePosition is the caret position of the mouse press; copy when Ctrl was held then.
    void textDraggedInside(int sourcePosition, bool copy);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;
    QMimeData* toMimeData(const QByteArray& text, bool rectangular) const override;

private:
    class ChangeScope;
    friend class ChangeScope;
    class StyledLoad;
    friend class StyledLoad;

    long sci(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    long sciText(unsigned int message, unsigned long wParam, const char* text) const;

    void configureControl();
    void removeEditingKeyBindings();
    void applyStyle(int style, const CharFormat& format);
    void applyDefaultStyle();
    int styleOf(const CharFormat& format);
    void releaseUnusedStyles();
    void replaceRange(int start, int end, std::string_view text, int style);
    bool fitsTextLimit(std::size_t inserted) const;
    void insertTyped(std::string_view text);
    void setSelection(int anchor, int caret);
    void applyScrollBarPolicy();
    void applyTextMargins();
    void selectLineAt(const QPoint& point);
    bool inLineSelectionArea(int x) const;
    const QCursor& marginCursor() const;

    void onModified(int position, int type, const char* text, int length, int, int, int, int, int,
                    int);
    void onUpdateUi(int updated);
    void checkSelectionPresence();
    void endChange();

    TextEncoding m_encoding = TextEncoding::Windows1252;
    StylePalette m_palette;
    std::array<bool, 256> m_pinned{};
    CharFormat m_typing;
    int m_typingPosition = -1; // caret where the typing attributes were set; -1: none pending
    bool m_modified = false;
    unsigned m_changeCount = 0;
    unsigned m_changeCountAtStart = 0;
    int m_changeDepth = 0;
    int m_updateDepth = 0;
    bool m_hasSelection = false;
    int m_lastCaret = 0;

    QString m_fontFamily = QStringLiteral("Arial");
    int m_fontSize = 9;
    Colour m_background = rgb(255, 255, 255);
    bool m_marginMode = false;
    int m_leftMargin = 0;
    int m_rightMargin = 0;
    bool m_marginCursorShown = false;
    bool m_dragGuard = false; // text read-only while a drag of the selection may run

    int m_mouseCaret = 0;
    Qt::KeyboardModifiers m_mouseModifiers;
};
