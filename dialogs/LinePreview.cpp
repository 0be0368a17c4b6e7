/*
 * A read-only, unwrapped view of a page's lines in which a left click chooses a line and a second
 * click on it drops the choice. m_lines keeps each line's own bytes and line end, while the view
 * shows the lines joined by bare newlines, so block i of the view stands for m_lines[i]. setPage,
 * replaceLine and clickLine rely on that match, and showChoice turns m_chosen into the selection
 * that shows it.
 */
#include "dialogs/LinePreview.h"

#include "platform/Codec.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QTextBlock>

LinePreview::LinePreview(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(8);
    setFont(font);
    setMinimumHeight(120);
}

void LinePreview::setPage(std::string_view text) {
    m_lines = dialogs::SplitTextLines(text);
    QString shown;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (i > 0)
            shown += '\n';
        shown += codec::documentToQt(m_lines[i].text);
    }
    setPlainText(shown);
    // A new page drops any choice, since the old line number may not exist in it.
    m_chosen = -1;
    showChoice();
}

void LinePreview::setMessage(const QString& text) {
    // Emptying m_lines makes clickLine and replaceLine ignore every line, so the message can be
    // neither chosen nor changed.
    m_lines.clear();
    setPlainText(text);
    m_chosen = -1;
}

void LinePreview::clearPage() {
    m_lines.clear();
    clear();
    m_chosen = -1;
}

void LinePreview::replaceLine(int line, std::string_view text) {
    if (line < 0 || line >= static_cast<int>(m_lines.size()))
        return;
    m_lines[static_cast<std::size_t>(line)].text = std::string(text);
    QTextCursor cursor(document()->findBlockByNumber(line));
    // The cursor starts at the block's beginning and selects to its end, so insertText replaces
    // the whole shown line and leaves the next block alone.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(codec::documentToQt(text));
    // Inserting text loses the selection, so a chosen line is selected again.
    showChoice();
}

void LinePreview::clickLine(int line) {
    if (line < 0 || line >= static_cast<int>(m_lines.size()))
        return;
    m_chosen = line == m_chosen ? -1 : line;
    showChoice();
}

void LinePreview::showChoice() {
    QTextCursor cursor = textCursor();
    if (m_chosen < 0) {
        cursor.clearSelection();
    } else {
        cursor = QTextCursor(document()->findBlockByNumber(m_chosen));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    setTextCursor(cursor);
}

void LinePreview::mousePressEvent(QMouseEvent* event) {
    // A click picks a whole line; the view's own selection by dragging would mean nothing here.
    if (event->button() != Qt::LeftButton) {
        QPlainTextEdit::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    clickLine(cursorForPosition(event->position().toPoint()).blockNumber());
    event->accept();
}

void LinePreview::mouseMoveEvent(QMouseEvent* event) {
    // Swallowing moves keeps a drag from making a selection of its own.
    event->accept();
}

void LinePreview::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click arrives here instead of in mousePressEvent, so it counts
    // as another click on the line.
    mousePressEvent(event);
}
