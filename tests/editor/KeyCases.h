#pragma once
// The key cases of live colouring, shared by the test of the typing rules in a document window
// and the test of the repair plan alone.

#include <ostream>

// A document before the keys ("|" caret, "[...]" selection), the keys, and the text and
// classes after them: t text, T tag, c comment.
struct KeyCase {
    const char* name;
    const char* before;
    const char* keys;
    const char* after;
    const char* classes;
};

const KeyCase kKeyCases[] = {
    {"LessThanBeforeATagEnd", "a|b>c", "<", "a<b>c", "tTTTt"},
    {"LessThanWithNoLaterEnd", "a|bc d", "<", "a<bc d", "tTTTTT"},
    {"LessThanInsideACommentStaysComment", "<!-- a|b -->c", "<", "<!-- a<b -->c", "cccccccccccct"},
    {"ExclamationOpensAComment", "a<|-- x -->b", "!", "a<!-- x -->b", "tcccccccccct"},
    {"DashCompletesAnOpener", "a <!-|b c", "-", "a <!--b c", "ttccccccc"},
    {"DashCompletesACloser", "<!-- a -|> b", "-", "<!-- a --> b", "cccccccccctt"},
    {"CharacterInsideACloserRunsTheCommentOn", "<!-- a -|-> b <!-- c --> d", "x",
     "<!-- a -x-> b <!-- c --> d", "cccccccccccccccccccccccctt"},
    {"GreaterThanInsideACommentStaysComment", "<!-- a | b -->c", ">", "<!-- a > b -->c",
     "cccccccccccccct"},
    {"GreaterThanClosesACommentBeforeText", "<!-- a --| b <i>", ">", "<!-- a --> b <i>",
     "cccccccccctttTTT"},
    {"GreaterThanEndsATagAndTheTextAfterIsPlain", "<b|text<i>", ">", "<b>text<i>", "TTTttttTTT"},
    {"BackspaceOverTheOpenersLessThan", "a<|!-- x --> <b>c", "\b", "a!-- x --> <b>c",
     "tttttttttttTTTt"},
    {"BackspaceJoinsACloser", "<!-- a --x|> b", "\b", "<!-- a --> b", "cccccccccctt"},
    {"BackspaceOverACloserRunsTheCommentOn", "<!-- a -->| b", "\b", "<!-- a -- b", "ccccccccccc"},
    {"BackspaceOverATagEnd", "<a>| b <i>", "\b", "<a b <i>", "TTTTTTTT"},
    {"ReturnInsideAnOpener", "<!|-- x --> y", "\n", "<!\r\n-- x --> y", "TTTTTTTTTTTTtt"},
    {"ReturnInsideACloser", "<!-- a -|-> b", "\n", "<!-- a -\r\n-> b", "cccccccccccccc"},
    {"ReturnAfterATag", "<p>|text", "\n", "<p>\r\ntext", "TTTtttttt"},
    {"ReturnInsideATag", "<a |href>", "\n", "<a \r\nhref>", "TTTTTTTTTT"},
    {"DeleteOfATagEnd", "<a|> b <i>", "\x7f", "<a b <i>", "TTTTTTTT"},
    {"DeleteOfAnOpenerBlock", "a[<!--] b --> c", "\x7f", "a b --> c", "ttttttttt"},
    {"DeleteOfACloserBlock", "<!-- a [-->] b", "\x7f", "<!-- a  b", "ccccccccc"},
    {"TypedOverASelection", "a[xy]b>c", "<", "a<b>c", "tTTTt"},
    {"TabInsideATag", "<a|>", "\t", "<a\t>", "TTTT"},
    // An opener whose dashes a closer shares: "<!-->" closes nothing, unless it stands in a
    // comment already.
    {"SharedDashesCloseNothing", "<!--| x", ">", "<!--> x", "ccccccc"},
    {"SharedDashesInsideACommentClose", "<!-- <!-->| x", "z", "<!-- <!-->z x", "ccccccccccttt"},
    {"BackspaceNextToSharedDashes", "<!--->|> b", "\b", "<!---> b", "cccccccc"},
};

inline void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}
