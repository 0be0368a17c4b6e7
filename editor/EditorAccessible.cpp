/*
 * Exposes the document editor to Qt's accessibility framework as editable, multi-line, selectable
 * text, answering queries about text, selection, caret, character geometry and text units. All
 * offsets are the editor's byte positions, so a CR LF line end counts as two and a UTF-8 sequence
 * as its bytes; text is converted through the editor's encoding only when it is returned. Word and
 * line units are found by asking Scintilla about the neighbourhood of the offset, not by scanning
 * the text. A factory, installed once through installEditorAccessibleFactory, builds the interface
 * for DocumentEditor widgets only.
 */
#include "editor/EditorAccessible.h"

#include "editor/DocumentEditor.h"
#include "platform/Codec.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace {

class EditorAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit EditorAccessible(DocumentEditor* editor)
        : QAccessibleWidget(editor, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // The value is the whole text converted at once, so on a large document each query copies the
    // entire text.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return editor()->toQt(editor()->Text());
        return QAccessibleWidget::text(kind);
    }

    // Only a single selection exists, at index 0; an empty selection reports 0, 0.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || editor()->SelLength() == 0)
            return;
        *start = editor()->SelStart();
        *end = *start + editor()->SelLength();
    }
    int selectionCount() const override { return editor()->SelLength() > 0 ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    // Removing the selection collapses it at the caret.
    void removeSelection(int index) override {
        if (index == 0)
            editor()->SetSelStart(cursorPosition());
    }
    // The index is ignored. When end is before start, the negative length selects backwards: start
    // 10 and end 4 put the caret at 10 and select 4 to 10.
    void setSelection(int, int start, int end) override {
        editor()->SetSelStart(start);
        editor()->SetSelLength(end - start);
    }
    // Reads the caret itself, which is the moving end of the selection and not necessarily
    // SelStart.
    int cursorPosition() const override {
        return static_cast<int>(editor()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    }
    void setCursorPosition(int position) override { editor()->SetSelStart(position); }

    QString text(int start, int end) const override {
        return editor()->toQt(editor()->TextRange(start, end));
    }
    int characterCount() const override { return editor()->TextLength(); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        if (!unitAt(offset, boundary, start, end))
            return {};
        return text(*start, *end);
    }
    // Finds the unit holding offset, then the unit holding the byte just before that unit's start;
    // a unit starting at 0 has nothing before it and reports -1, -1.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        int s = 0, e = 0;
        if (!unitAt(offset, boundary, &s, &e) || s == 0 || !unitAt(s - 1, boundary, start, end))
            return fail(start, end);
        return text(*start, *end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        int s = 0, e = 0;
        if (!unitAt(offset, boundary, &s, &e) || e >= characterCount() ||
            !unitAt(e, boundary, start, end))
            return fail(start, end);
        return text(*start, *end);
    }

    // The width is the distance to the next position's x, with a minimum of 1 pixel; the height is
    // that of the offset's line, and the rectangle is in global coordinates.
    QRect characterRect(int offset) const override {
        const DocumentEditor* e = editor();
        const auto pos = static_cast<unsigned long>(std::clamp(offset, 0, characterCount()));
        const int x = static_cast<int>(
            e->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, long(pos)));
        const int y = static_cast<int>(
            e->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, long(pos)));
        const int next = static_cast<int>(
            e->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, long(pos + 1)));
        const int height = static_cast<int>(
            e->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, e->LineOf(offset)));
        const QPoint topLeft = e->viewport()->mapToGlobal(QPoint(x, y));
        return QRect(topLeft, QSize(std::max(1, next - x), height));
    }
    // A negative local x is treated as 0; Scintilla returns -1 when the point is not close to any
    // character.
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = editor()->viewport()->mapFromGlobal(point);
        return static_cast<int>(editor()->SendScintilla(
            QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE,
            static_cast<unsigned long>(std::max(0, local.x())), long(local.y())));
    }
    // Scintilla takes the end as the secondary position and the start as the primary one, so the
    // start is preferred when the range does not fit.
    void scrollToSubstring(int start, int end) override {
        editor()->SendScintilla(QsciScintillaBase::SCI_SCROLLRANGE, static_cast<unsigned long>(end),
                                long(start));
    }
    // No text attributes are reported: an empty range at offset.
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    DocumentEditor* editor() const { return static_cast<DocumentEditor*>(widget()); }

    // -1 for both ends is how the text interface reports that no unit exists.
    static QString fail(int* start, int* end) {
        *start = *end = -1;
        return {};
    }

    // The range of the text unit holding offset, found from the neighbourhood of offset only.
    bool unitAt(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const {
        const DocumentEditor* e = editor();
        const int count = characterCount();
        // Offset equal to the length is accepted only for lines, so a caret at the very end still
        // gets the last line.
        if (offset < 0 || offset > count ||
            (offset == count && boundary != QAccessible::LineBoundary)) {
            fail(start, end);
            return false;
        }
        switch (boundary) {
        case QAccessible::CharBoundary:
            *start = offset;
            *end = offset + 1;
            return true;
        case QAccessible::WordBoundary:
            *start = static_cast<int>(e->SendScintilla(QsciScintillaBase::SCI_WORDSTARTPOSITION,
                                                       static_cast<unsigned long>(offset), 1L));
            *end = static_cast<int>(e->SendScintilla(QsciScintillaBase::SCI_WORDENDPOSITION,
                                                     static_cast<unsigned long>(offset), 1L));
            // Word characters only are counted, so on a space or punctuation the start and end
            // coincide, and the unit becomes that single byte.
            if (*end == *start)
                *end = std::min(count, offset + 1);
            return true;
        case QAccessible::NoBoundary:
            *start = 0;
            *end = count;
            return true;
        default: { // sentences, paragraphs and lines are the document's lines with their ends
            const int line = e->LineOf(offset);
            *start = e->LineStart(line);
            const int next = e->LineStart(line + 1);
            *end = next < 0 ? count : next;
            return true;
        }
        }
    }
};

} // namespace

QAccessibleInterface* editorAccessibleFactory(const QString& className, QObject* object) {
    // Qt asks with the widget's class name; the cast confirms the object really is a
    // DocumentEditor.
    if (className != QLatin1String("DocumentEditor"))
        return nullptr;
    if (auto* editor = qobject_cast<DocumentEditor*>(object))
        return new EditorAccessible(editor);
    return nullptr;
}

void installEditorAccessibleFactory() {
    // The static local runs the installation once, however often this is called, and its
    // initialisation is thread-safe under C++11 rules.
    static const bool installed = [] {
        QAccessible::installFactory(editorAccessibleFactory);
        return true;
    }();
    (void)installed;
}
