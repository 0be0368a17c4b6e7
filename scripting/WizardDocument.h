#pragma once
// What the JavaScript wizards need of the document they write into: its text, the caret and the
// selection, and insertion of one piece of markup at a time, each either opening a new undo
// step or joining the current one.

#include <string>
#include <string_view>

namespace scripting {

enum class PieceKind {
    Insert,  // at the caret, which then stands after the opening text
    Wrap,    // around the selection, which stays selected
    Replace, // in place of the selection, the caret after it
};

class WizardDocument {
public:
    virtual std::string text() const = 0;
    virtual int selStart() const = 0;
    virtual int selLength() const = 0;
    virtual void select(int start, int length) = 0;
    virtual void insert(std::string_view opening, std::string_view closing, PieceKind kind,
                        bool newStep) = 0;
    // The BODY tag has no ">" to end it, so its handlers cannot be added.
    virtual void reportUnterminatedBody() = 0;

protected:
    ~WizardDocument() = default;
};

} // namespace scripting
