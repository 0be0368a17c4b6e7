/*
 * Defines the tag, unit and keyword tables that the int fields of RBalise index, and the reset
 * that brings the records back to not set. Each table follows the order of the editor's list, so
 * an index chosen there is a position here, and the style writer prints list[index] for any index
 * in range. reset rebuilds every tag record from kTags through recordFor, so the tags keep their
 * names while all their values return to the defaults of RBalise.
 */
#include "stylesheet/StyleRecord.h"

namespace stylesheet {

// A name's position is both its row in the editor's tag list and the index of its record in
// StyleRecords::tags. The array type rejects more than kTagCount names.
const std::array<const char*, kTagCount> kTags = {
    "ALL",        "ADDRESS",   "A",        "APPLET", "B",        "BASEFONT", "BIG",     "BLINK",
    "BLOCKQUOTE", "BODY",      "BUTTON",   "BR",     "CAPTION",  "CENTER",   "CITE",    "CODE",
    "COL",        "COLGROUP",  "DD",       "DFN",    "DIR",      "DIV",      "DL",      "DT",
    "EM",         "EMBED",     "FONT",     "FORM",   "FRAME",    "FRAMESET", "H1",      "H2",
    "H3",         "H4",        "H5",       "H6",     "HEAD",     "HR",       "I",       "IFRAME",
    "IMG",        "INPUT",     "KBD",      "LABEL",  "LAYER",    "LI",       "LISTING", "MAP",
    "MARQUEE",    "MENU",      "MULTICOL", "NOBR",   "NOFRAMES", "OL",       "OBJECT",  "P",
    "PARAM",      "PLAINTEXT", "PRE",      "S",      "SAMP",     "SCRIPT",   "SELECT",  "SMALL",
    "SPACER",     "SPAN",      "STRIKE",   "STRONG", "SUB",      "SUP",      "TABLE",   "TBODY",
    "TD",         "TEXTAREA",  "TFOOT",    "TH",     "THEAD",    "TR",       "TT",      "U",
    "UL",         "VAR",       "WBR",      "XMP"};

// Every other field keeps its default member initializer: not set, kNotChosen, kSideNotSet,
// kNoUnit or kNoColour.
RBalise recordFor(const std::string& tagName) {
    RBalise record;
    record.tagName = tagName;
    return record;
}

void StyleRecords::reset() {
    inlineRecord = RBalise{};
    for (int i = 0; i < kTagCount; ++i)
        tags[i] = recordFor(kTags[i]);
    // The extra record has no tag name, and the rule writer passes over a record without one.
    tags[kTagCount] = RBalise{};
}

// kNoUnit (-1) lies outside these nine indexes, so unitText returns an empty string for it.
const std::array<const char*, 9> kUnits = {"pt", "pc", "in", "cm", "mm", "px", "em", "ex", "%"};

// For example, unit 5 gives "px", so a NumberLength of 12 is written "12px". An index of -1 or 9
// gives "" and the number stands alone.
std::string unitText(int unit) {
    return unit >= 0 && unit < static_cast<int>(kUnits.size()) ? kUnits[unit] : "";
}

namespace keywords {
// The size of each array is the bound Line::keyword checks an index against. kNotChosen (-1), or
// any index past the end, writes no declaration.
const std::array<const char*, 3> fontStyle = {"normal", "italic", "oblique"};
// "bold", "bolder" and "lighter" take indexes 0 to 2, and the numeric weights take 3 to 11; index
// 6, for example, writes "400".
const std::array<const char*, 12> fontWeight = {"bold", "bolder", "lighter", "100", "200", "300",
                                                "400",  "500",    "600",     "700", "800", "900"};
const std::array<const char*, 2> fontVariant = {"normal", "small-caps"};
const std::array<const char*, 9> fontSize = {"larger", "smaller", "xx-small", "x-small", "small",
                                             "medium", "large",   "x-large",  "xx-large"};
// Browsers ignore "no repeat"; the value they know is written.
const std::array<const char*, 4> backgroundRepeat = {"repeat", "repeat-x", "repeat-y", "no-repeat"};
const std::array<const char*, 2> backgroundAttachment = {"scroll", "fixed"};
// Shared by float and clear. Index 0 writes "none", while kSideNotSet (-2) fails the range check
// and writes nothing.
const std::array<const char*, 4> side = {"none", "left", "right", "both"};
const std::array<const char*, 9> borderStyle = {"none",   "solid", "double", "inset", "outset",
                                                "groove", "ridge", "dotted", "dashed"};
const std::array<const char*, 5> textDecoration = {"none", "underline", "overline", "line-through",
                                                   "blink"};
const std::array<const char*, 4> textTransform = {"none", "capitalize", "uppercase", "lowercase"};
const std::array<const char*, 8> verticalAlign = {"baseline", "sub",    "super",  "top",
                                                  "text-top", "middle", "bottom", "text-bottom"};
const std::array<const char*, 4> textAlign = {"left", "right", "center", "justify"};
const std::array<const char*, 4> display = {"block", "inline", "list-item", "none"};
const std::array<const char*, 2> whiteSpace = {"normal", "pre"};
const std::array<const char*, 9> listStyleType = {"disc",        "circle",      "square",
                                                  "decimal",     "lower-roman", "upper-roman",
                                                  "lower-alpha", "upper-alpha", "none"};
const std::array<const char*, 2> listStylePosition = {"inside", "outside"};
const std::array<const char*, 3> position = {"absolute", "relative", "static"};
const std::array<const char*, 3> visibility = {"visible", "hidden", "inherit"};
const std::array<const char*, 3> overflow = {"none", "clip", "scroll"};
// Fifteen cursor keywords; index 14 is the last one Line::keyword accepts.
const std::array<const char*, 15> cursor = {"crosshair", "default",   "hand",      "move",
                                            "e-resize",  "ne-resize", "nw-resize", "n-resize",
                                            "se-resize", "sw-resize", "s-resize",  "w-resize",
                                            "text",      "wait",      "help"};
} // namespace keywords

} // namespace stylesheet
