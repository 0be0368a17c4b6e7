#pragma once
// The font a dialog edits: faces, size, colour and phrase elements, written as a FONT element
// around the selection (or as a BASEFONT tag), and the look of the dialog's sample text.

#include "editor/CharFormat.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

constexpr int kPhraseElementCount = 24;

// The phrase elements in the order their tags are written.
enum class PhraseElement {
    B,
    Strong,
    U,
    Em,
    I,
    Blink,
    Strike,
    Sub,
    Sup,
    Big,
    Small,
    Pre,
    Var,
    TT,
    Samp,
    Kbd,
    Code,
    Address,
    BlockQuote,
    Cite,
    Listing,
    Xmp,
    PlainText,
    Dfn,
};

struct PhraseElementInfo {
    const char* tag; // upper-case name, as written
    int caption;     // text number of its check box
};

// Indexed by PhraseElement.
const std::array<PhraseElementInfo, kPhraseElementCount>& phraseElements();

struct FontFields {
    std::vector<std::string> faces; // in the order they are written
    std::string size = "3";         // "1" to "7"; "3" is the browser's own and is not written
    Colour colour = 0;              // black (or kNoColour) writes no colour
    std::array<bool, kPhraseElementCount> elements{};
    bool baseFont = false; // a BASEFONT tag: faces, size and colour only

    bool has(PhraseElement element) const { return elements[static_cast<int>(element)]; }
    void set(PhraseElement element, bool on = true) { elements[static_cast<int>(element)] = on; }
};

struct FontMarkup {
    std::string opening;
    std::string closing;
    bool empty() const { return opening.empty() && closing.empty(); }
};

// <FONT FACE="Arial","Helvetica" SIZE=4 COLOR="#FF0000"><B><I> and </I></B></FONT>. FONT is
// written only when it has an attribute; the phrase elements follow it and close in reverse
// order, PLAINTEXT without an end tag. In base-font mode: <BASEFONT ...> and no closing text.
// A size that is not one of "1" to "7" and double quotes inside a face are left out, as they
// would make the tag unreadable.
FontMarkup buildFont(const FontFields& fields);

// How the dialog's sample text looks.
struct SampleLook {
    std::string face;
    int points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool blink = false;
    int shift = 0; // -1 lowered, 1 raised
    bool rightAligned = false;
};

// HTML font sizes 1 to 7 in points: 6, 8, 10, 12, 14, 18, 24; anything else is size 3.
int htmlSizePoints(std::string_view size);

// The sample in the face and size given, changed by each ticked element in table order (a later
// element's face or size wins over an earlier one's).
SampleLook sampleLook(std::string_view face, std::string_view size,
                      const std::array<bool, kPhraseElementCount>& elements);

} // namespace dialogs
