#pragma once
// The cell dialog's small markup editor: Tab types 16 blanks, Shift+Insert pastes, Ctrl+Insert
// copies, and the control characters of Ctrl+I, Ctrl+J and Ctrl+M are never typed. Markup put
// in by the dialog's menus, and pasted text, empty its undo memory.

#include <QPlainTextEdit>

class QMenu;

class CellContentEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CellContentEditor(QWidget* parent = nullptr);

    // Puts opening and closing around the selection, or at the caret with the caret left
    // between them.
    void insertAround(const QString& opening, const QString& closing);
    // The clipboard's text in place of the selection.
    void pasteText();
    // The context menu with its items enabled for the editor's state.
    QMenu* contextMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void forgetUndo();

    QMenu* m_menu = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_cut = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
};
