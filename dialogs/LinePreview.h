#pragma once
// The page preview of the link dialogs: a read-only view of a page's lines in which a click picks
// the line that a new destination will wrap (a second click on it drops the choice). It keeps
// the page's own bytes and line ends, so that a changed page can be written back exactly.

#include "dialogs/LinkMarkup.h"

#include <QPlainTextEdit>
#include <vector>

class LinePreview : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LinePreview(QWidget* parent);

    void setPage(std::string_view text);
    void setMessage(const QString& text); // a line of text instead of a page
    void clearPage();
    const std::vector<dialogs::TextLine>& lines() const { return m_lines; }
    std::string pageText() const { return dialogs::JoinTextLines(m_lines); }
    // Replaces the text of a line of the page (its line end stays).
    void replaceLine(int line, std::string_view text);

    // The chosen line, or -1.
    int chosenLine() const { return m_chosen; }
    // A click on a line: chooses it, or drops the choice when it was the chosen one.
    void clickLine(int line);

    bool pageModified() const { return m_modified; }
    void setPageModified(bool modified) { m_modified = modified; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void showChoice();

    std::vector<dialogs::TextLine> m_lines;
    int m_chosen = -1;
    bool m_modified = false;
};
