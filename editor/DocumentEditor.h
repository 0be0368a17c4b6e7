#pragma once
// Memo1: the edit control of a document window, a QScintilla editor holding exactly the
// program's Windows-1252 bytes with CR LF line ends, so its positions are the program's
// positions (a line end counts as two). Per-character colour and bold/italic are Scintilla
// styles handed out by a small palette. Scintilla's own undo collection is off: undo is the
// program's ring.

#include "editor/CharFormat.h"

#include <Qsci/qsciscintilla.h>
#include <QString>
#include <string>
#include <string_view>

class DocumentEditor : public QsciScintilla {
    Q_OBJECT
public:
    explicit DocumentEditor(QWidget* parent = nullptr);
    ~DocumentEditor() override;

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
    CharFormat FormatAt(int pos) const;
    void SetFormat(int start, int length, const CharFormat& format);

    // Lines: the line list holds lines without their line ends.
    int LineOf(int pos) const;
    int LineStart(int line) const;
    int LineLength(int pos) const; // length of the line holding pos, without its line end
    std::string LineText(int line) const;
    int LineCount() const;
    int TextEnd() const; // start of the last line + its length

    // First occurrence of text in [start, start + length), case-insensitive, or -1.
    int FindText(std::string_view text, int start, int length) const;

    int FirstVisibleLine() const;
    void ScrollToLine(int line); // also puts the caret at the line start

    std::string ReadWindow(int pos, int offset) const;

    // Rich text in the RTF subset written by ColourScan; false when the reader refuses it.
    bool StreamInSelection(std::string_view rtf);
    bool LoadAll(std::string_view rtf);
    // The same with text already carrying its formats.
    void InsertStyled(const StyledText& styled); // replaces the selection; caret after it
    void LoadStyled(const StyledText& styled);

    // Writes the text atomically (temporary file renamed over the target).
    bool SaveAsPlainText(const QString& path) const;

    bool Modified() const;
    void SetModified(bool modified);

    void BeginUpdate();
    void EndUpdate();

    void setEditorFont(const QString& family, int pointSize);
    void setBackgroundColour(Colour colour);
    // Margin mode: word wrap on, vertical scroll bar only, text between the two margins.
    void setMarginMode(bool on, int leftMargin, int rightMargin);

signals:
    void selectionPresenceChanged(bool hasSelection);
};
