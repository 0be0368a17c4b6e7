#pragma once
// Live colouring as a plan: after an edit, which characters get which class so that the text
// is coloured as a full scan colours it. The plan is worked out from the text and its classes
// alone, read through ClassedText; the editor only applies it.

#include "editor/ColourScheme.h"

#include <string>
#include <vector>

// A text with the class each character has now, as live colouring reads it.
class ClassedText {
public:
    virtual ~ClassedText() = default;
    virtual int length() const = 0;
    virtual char charAt(int pos) const = 0; // NUL outside the text
    virtual std::string range(int start, int end) const = 0;
    virtual TextClass classAt(int pos) const = 0;
};

struct ClassRun {
    int start;
    int length;
    TextClass kind;

    bool operator==(const ClassRun& other) const {
        return start == other.start && length == other.length && kind == other.kind;
    }
};

struct ColourPlan {
    // The classes of the stretch the edit can change, in runs, in order: characters that
    // already have their class are among them, so an applier may skip those.
    std::vector<ClassRun> runs;
};

// The scanner's state just before pos, read from the classes of the characters before it
// (which must be as a full scan gives them). pos must not split a "<!--" or "-->".
TextClass stateBefore(const ClassedText& text, int pos);

// The plan after an edit that replaced the text of [start, end) (end: the end of the new text)
// and left the classes outside it as they were: the text is scanned from the state before the
// edit until the scan agrees again with the classes of the unchanged text after it, so the work
// follows what the edit really changed.
ColourPlan planRepair(const ClassedText& text, int start, int end);
