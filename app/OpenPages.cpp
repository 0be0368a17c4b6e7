/*
 * Keeps a page that is open in a document window in step with text written for it. windowShowing
 * finds the window by canonical path. writeIntoWindow uses differenceOf to find the one span where
 * the old and new text differ, replaces only that span, and uses movedPosition to carry the
 * selection across the edit.
 */
#include "app/OpenPages.h"

#include "editor/Childwin.h"
#include "editor/DocumentEditor.h"
#include "markup/InsertMarkup.h"

#include <QFileInfo>
#include <algorithm>
#include <string>

namespace {

// The part of old that text changes: old[start, oldEnd) becomes text[start, newEnd). When the
// old part stands whole inside the new one (a wrap), shift is where it stands there.
struct Difference {
    std::size_t start = 0;
    std::size_t oldEnd = 0;
    std::size_t newEnd = 0;
    std::optional<std::size_t> shift;
};

Difference differenceOf(std::string_view old, std::string_view text) {
    const std::size_t shorter = std::min(old.size(), text.size());
    std::size_t start = 0;
    while (start < shorter && old[start] == text[start])
        ++start;
    // The suffix count is bounded by what the prefix leaves, so the two never overlap in the
    // shorter text; for old "abc" and text "aXbc", start is 1 and same is 2, so old[1,1) becomes
    // text[1,2).
    std::size_t same = 0;
    while (same < shorter - start && old[old.size() - 1 - same] == text[text.size() - 1 - same])
        ++same;
    Difference d{start, old.size() - same, text.size() - same, std::nullopt};
    // An empty old part is always found at 0, so a pure insertion gets shift 0; wrapping "x" as
    // "<b>x</b>" finds it at 3.
    const std::size_t found =
        text.substr(d.start, d.newEnd - d.start).find(old.substr(d.start, d.oldEnd - d.start));
    if (found != std::string_view::npos)
        d.shift = found;
    return d;
}

// A position of the old text in the new one: text that stays keeps its place.
int movedPosition(int position, const Difference& d) {
    const auto p = static_cast<std::size_t>(position);
    if (p < d.start)
        return position;
    // Behind the change a position moves by the growth, newEnd minus oldEnd.
    if (p > d.oldEnd)
        return static_cast<int>(p + d.newEnd - d.oldEnd);
    // Inside a wrap a position follows the old text: in the "<b>x</b>" example positions 0 and 1
    // become 3 and 4.
    if (d.shift)
        return static_cast<int>(p + *d.shift);
    // Otherwise a position inside the changed part goes no further than the new part's end.
    return static_cast<int>(std::min(p, d.newEnd));
}

} // namespace

TMDIChild* windowShowing(const QList<TMDIChild*>& windows, const QString& path) {
    const QString file = QFileInfo(path).canonicalFilePath();
    // The canonical path is empty for a file that does not exist, and then no window matches.
    if (file.isEmpty())
        return nullptr;
    for (TMDIChild* window : windows)
        if (window->caption().contains('/') &&
            QFileInfo(window->caption()).canonicalFilePath() == file)
            return window;
    return nullptr;
}

void writeIntoWindow(TMDIChild& window, std::string_view text) {
    DocumentEditor& memo = *window.memo();
    const std::string old = memo.Text();
    const Difference d = differenceOf(old, text);
    // Identical texts leave the window, its undo history and its selection untouched.
    if (d.start == d.oldEnd && d.start == d.newEnd)
        return;
    // Both ends are moved before the edit, while the editor still holds the old text and
    // selection.
    const int anchor = movedPosition(memo.SelStart(), d);
    const int end = movedPosition(memo.SelStart() + memo.SelLength(), d);
    memo.SetSelStart(static_cast<int>(d.start));
    memo.SetSelLength(static_cast<int>(d.oldEnd - d.start));
    // Replace is used only when some old text goes; a pure addition is an insert.
    const EditKind kind = d.oldEnd > d.start ? EditKind::Replace : EditKind::Insert;
    InsertMarkup(window, text.substr(d.start, d.newEnd - d.start), "", kind, false, true, nullptr);
    memo.SetSelStart(anchor);
    memo.SetSelLength(end - anchor);
}

std::optional<std::string> openPageText(const QList<TMDIChild*>& windows, const QString& path) {
    if (TMDIChild* window = windowShowing(windows, path))
        return window->memo()->Text();
    return std::nullopt;
}

bool writeOpenPage(const QList<TMDIChild*>& windows, const QString& path, std::string_view text) {
    TMDIChild* window = windowShowing(windows, path);
    if (window)
        writeIntoWindow(*window, text);
    return window != nullptr;
}
