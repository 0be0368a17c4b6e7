/*
 * Adds its own context menu and key handling to QPlainTextEdit. The constructor builds the menu's
 * four actions once, and contextMenu re-enables them from the selection, the undo state and the
 * clipboard each time the menu opens. insertAround and pasteText change the text and then call
 * forgetUndo, so no earlier edit can be undone after either.
 */
#include "designers/CellContentEditor.h"

#include "platform/Texts.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

namespace {

constexpr int kUndoRedo = 7725;
constexpr int kCut = 7616;
constexpr int kCopy = 7617;
constexpr int kPaste = 7618;

} // namespace

CellContentEditor::CellContentEditor(QWidget* parent) : QPlainTextEdit(parent) {
    m_menu = new QMenu(this);
    // The one item undoes while there is something to undo and otherwise redoes, so using it twice
    // brings back what the first use undid.
    m_undo = m_menu->addAction(tx(kUndoRedo), this, [this] {
        if (document()->isUndoAvailable())
            undo();
        else
            redo();
    });
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_menu->addSeparator();
    m_cut = m_menu->addAction(tx(kCut), this, &QPlainTextEdit::cut);
    m_cut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    m_copy = m_menu->addAction(tx(kCopy), this, &QPlainTextEdit::copy);
    m_copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    m_paste = m_menu->addAction(tx(kPaste), this, &CellContentEditor::pasteText);
    m_paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
}

void CellContentEditor::forgetUndo() {
    // Turning undo off clears the document's undo stack; turning it on again lets later edits be
    // undone.
    setUndoRedoEnabled(false);
    setUndoRedoEnabled(true);
}

void CellContentEditor::insertAround(const QString& opening, const QString& closing) {
    QTextCursor cursor = textCursor();
    // selectedText marks line breaks with U+2029; they are turned into '\n' so they go back in as
    // line breaks.
    const QString selected = cursor.selectedText().replace(QChar::ParagraphSeparator, '\n');
    cursor.insertText(opening + selected);
    // The position just after the opening and the selected text, which is where closing begins.
    const int between = cursor.position();
    cursor.insertText(closing);
    // insertAround("<b>", "</b>") with nothing selected leaves the caret between the tags. With a
    // selection, the caret stays after the closing tag.
    if (selected.isEmpty())
        cursor.setPosition(between);
    setTextCursor(cursor);
    forgetUndo();
}

void CellContentEditor::pasteText() {
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    textCursor().insertText(text);
    forgetUndo();
}

QMenu* CellContentEditor::contextMenu() {
    const bool selection = textCursor().hasSelection();
    // Enabled when either undo or redo is possible, matching what the item's action does.
    m_undo->setEnabled(document()->isUndoAvailable() || document()->isRedoAvailable());
    m_cut->setEnabled(selection);
    m_copy->setEnabled(selection);
    m_paste->setEnabled(!QApplication::clipboard()->text().isEmpty());
    return m_menu;
}

void CellContentEditor::contextMenuEvent(QContextMenuEvent* event) {
    contextMenu()->exec(event->globalPos());
}

void CellContentEditor::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is masked out so keypad keys compare like their main-keyboard counterparts.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Tab && mods == Qt::NoModifier) {
        // Tab puts in 16 spaces instead of moving the focus or typing a tab character.
        textCursor().insertText(QString(16, ' '));
        return;
    }
    if (event->key() == Qt::Key_Insert && mods == Qt::ShiftModifier) {
        pasteText();
        return;
    }
    if (event->key() == Qt::Key_Insert && mods == Qt::ControlModifier) {
        copy();
        return;
    }
    if (mods == Qt::ControlModifier &&
        (event->key() == Qt::Key_I || event->key() == Qt::Key_J || event->key() == Qt::Key_M))
        return; // their control characters are not text
    // Ctrl+V and the platform's other paste keys also go through pasteText, so a pasted text
    // empties the undo memory as the menu's Paste does.
    if (event->matches(QKeySequence::Paste)) {
        pasteText();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
