#pragma once
// Private to the editor's own sources: the scope that groups the edits of one operation.

#include "editor/DocumentEditor.h"

// Groups the edits of one outermost operation: when it ends, the selection presence is checked
// and contentChanged is sent once if the text changed.
class DocumentEditor::ChangeScope {
public:
    explicit ChangeScope(DocumentEditor& editor) : m_editor(editor) {
        if (m_editor.m_changeDepth++ == 0)
            m_editor.m_changeCountAtStart = m_editor.m_changeCount;
    }
    ~ChangeScope() {
        if (--m_editor.m_changeDepth == 0)
            m_editor.endChange();
    }
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;

private:
    DocumentEditor& m_editor;
};
