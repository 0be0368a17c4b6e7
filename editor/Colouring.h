#pragma once
// The colouring primitives of a document's editor: insert coloured text, repaint a run after the
// caret, re-render a stretch, and choose the colour of the next typed character. Each works on
// the caret of one editor with the scheme and caret context of the main window.

#include "editor/ColourScan.h"
#include "editor/ColourScheme.h"

#include <string>
#include <string_view>

class DocumentEditor;

class Colouring {
public:
    Colouring(DocumentEditor& memo, const ColourScheme& scheme, TextClass& caretContext);

    // Replaces the selection (or inserts at the caret) by text, coloured by a scan that starts
    // in the class of the typing colour. A tag or comment left open by the text extends over
    // what follows. Returns false when the editor refused the coloured text.
    bool InsertColoured(std::string_view text);
    // The same, except that a tag or comment left open by the text is not extended over what
    // follows: for callers that repair the boundary after the text themselves.
    bool InsertScanned(std::string_view text);
    // Re-renders the selection, or without one the stretch from the caret to the nearest comment
    // boundary after it.
    void RecolourRange();
    // Gives the run that starts at the caret the class kind, up to where that class ends, unless
    // its first character already has it.
    void PaintRun(TextClass kind);
    // Sets the typing colour at the caret from the characters around it.
    void ChooseTypingColour();
    // Decides the context at the caret as if extra stood just before it, and paints that run.
    void RepaintAfterCaret(std::string_view extra);

    // Gives the characters from start the classes a full scan gives them, after an edit that
    // replaced the text of [start, end) and left the colours outside it as they were: scans from
    // the state before start until the scan agrees again with the colours of the unchanged text
    // after end, so the cost follows what the edit really changed.
    void RepairRange(int start, int end);
    // The scanner's state just before pos, read from the colours of the characters before it
    // (which must be as a scan gives them). pos must not split a "<!--" or "-->".
    TextClass stateBefore(int pos) const;

    const ColourScheme& scheme() const { return m_scheme; }

    // The class of the character at pos, read back from its colour and style.
    TextClass classAt(int pos) const;
    TextClass typingClass() const;

    // Text around a position, for the neighbourhood tests of the repair rules.
    bool textBefore(int pos, std::string_view s) const;
    bool textAt(int pos, std::string_view s) const;

private:
    bool streamScanned(std::string_view text, TextClass& end);
    void colourRange(int start, int end, TextClass kind);
    int find(std::string_view s, int from) const;
    void restoreView(int caret, int selLength, int firstLine);

    DocumentEditor& m_memo;
    const ColourScheme& m_scheme;
    TextClass& m_caretContext;
};

// Whole-document colouring: the text scanned from the text state into the editor, replacing
// everything. Returns false when the editor refused the coloured text.
bool LoadColoured(DocumentEditor& memo, std::string_view text, const ColourScheme& scheme,
                  TextClass& caretContext, const ScanProgress& progress = {});
