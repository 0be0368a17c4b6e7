#pragma once
// TMDIChild: one document window. Holds its edit control memo(), the document's undo state and
// its tab index, and routes keys and mouse events to colouring, undo recording and the main
// window.
//
// Key handling (the window sees every key of memo() before the editor does):
// - Insert toggles the host's insert mode; in overwrite mode a typed character replaces the
//   character after the caret (never a line end).
// - Ctrl+Shift+J acts as Return; Shift+Insert, Shift+Delete and Ctrl+Insert run the host's
//   Paste, Cut and Copy; F1 asks the host for help on the tag; Shift+F3 toggles the case of the
//   selection; Ctrl+Tab and Ctrl+F6 activate the next document.
// - Ctrl+Backspace selects from the previous word start to the end of the selection (or the
//   caret), Ctrl+Delete from the selection start to the next word start after the selection;
//   both then delete that block. Backspace on a selection becomes Delete with blockDelete() set.
// - Every key ends with the host's showCaretPosition and updateCommandStates.
//
// Call points for undo recording and live colouring: the TypingObserver (the window's own
// TypingRules unless replaced) gets, with tracking cleared,
// - editKey before Backspace, Tab, Return and Delete (block deletes included) act,
// - characterTyped before a printable character is inserted (after the overwrite selection),
// - backspaced after a Backspace without selection, blockDeleted after every Delete,
// - textDragged after a drag of selected text inside the editor (tracking on only), with the
//   position where the dragged text started before the drag.

#include "editor/Colouring.h"
#include "editor/DocumentEditor.h"
#include "editor/History.h"
#include "editor/TypingObserver.h"
#include "editor/TypingRules.h"
#include "platform/DocumentEncoding.h"

#include <QWidget>
#include <string>

class DocumentHost;
class QInputMethodEvent;
class QKeyEvent;

class TMDIChild : public QWidget {
    Q_OBJECT
public:
    explicit TMDIChild(DocumentHost& host, QWidget* parent = nullptr);
    ~TMDIChild() override;

    // The document's edit control (Memo1), owned by this window.
    DocumentEditor* memo() const { return m_memo; }

    // The full path, or a bare file name while never saved.
    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    int tabIndex() const { return m_tabIndex; }
    void setTabIndex(int index) { m_tabIndex = index; }

    // How the document's file ends its lines, kept from reading to writing; memo() always holds
    // CR LF. New pages use CR LF.
    LineEndStyle lineEnds() const { return m_lineEnds; }
    void setLineEnds(LineEndStyle style) { m_lineEnds = style; }
    // The encoding its file was read in (the editor runs in it), and whether a byte-order mark
    // is written back on save.
    const EncodingDecision& encoding() const { return m_encoding; }
    void setEncoding(const EncodingDecision& encoding);

    // Idle: false while an insertion command or a load runs; change events then leave the
    // command states alone.
    bool idle() const { return m_idle; }
    void setIdle(bool idle) { m_idle = idle; }
    // Tracking: the editor's own change events may record undo and repair colours.
    bool tracking() const { return m_tracking; }
    void setTracking(bool tracking) { m_tracking = tracking; }

    // The character window around the caret, refreshed by the key handlers.
    const std::string& caretWindow() const { return m_caretWindow; }
    // Reads the window of the caret with offset -5 into caretWindow().
    void refreshCaretWindow();

    // The selection was non-empty at the last selection change.
    bool hasSelection() const { return m_hasSelection; }
    // True while the key handling turns a Backspace on a selection into a Delete.
    bool blockDelete() const { return m_blockDelete; }
    // Caret position and keyboard modifiers of the last mouse press in the editor; the Ctrl bit
    // selects copy instead of move for a drag inside the editor.
    int mouseCaretPosition() const { return m_mouseCaret; }
    Qt::KeyboardModifiers mouseShiftState() const { return m_mouseShift; }

    TypingObserver* typingObserver() const { return m_observer; }
    void setTypingObserver(TypingObserver* observer) { m_observer = observer; }

    DocumentHost& host() const { return m_host; }

    // The document's undo history.
    History& history() { return m_history; }
    // The colouring primitives on this document's editor, with the main window's scheme and
    // caret context.
    Colouring colouring();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class TrackingPause;

    bool isWindowKey(const QKeyEvent* event) const;
    bool keyDown(QKeyEvent* event); // false when nobody used the key
    bool runCommandKey(int key, Qt::KeyboardModifiers modifiers);
    void selectWordLeft();
    void selectWordRight();
    void editingKey(QKeyEvent* event, EditKey key);
    void deleteKey();
    void typedCharacter(QKeyEvent* event);
    void typeText(const QString& text);
    bool inputMethodCommit(QInputMethodEvent* event);
    bool selectCharacterAfterCaret();
    bool fileDragEvent(QEvent* event);

    void onSelectionPresence(bool hasSelection);
    void onContentChanged();
    void onTextDragged(int sourcePosition, bool copy);

    DocumentHost& m_host;
    DocumentEditor* m_memo = nullptr;
    TypingRules m_rules;
    TypingObserver* m_observer = &m_rules;
    int m_tabIndex = -1;
    LineEndStyle m_lineEnds = LineEndStyle::CrLf;
    EncodingDecision m_encoding;
    bool m_idle = true;
    bool m_tracking = true;
    bool m_hasSelection = false;
    bool m_blockDelete = false;
    int m_mouseCaret = 0;
    Qt::KeyboardModifiers m_mouseShift;
    int m_pressSelStart = 0; // the selection at the last mouse press: what a drag moves
    int m_pressSelLength = 0;
    std::string m_caretWindow;
    History m_history{*this};
};
