/*
 * Turns a font dialog's fields into the start and end markup written around the selection, and
 * works out how the dialog's sample text looks. attributes() builds the FACE, SIZE and COLOR text
 * that both the FONT and the BASEFONT forms share. buildFont then appends phrase-element tags
 * taken from the phraseElements table, which is indexed by PhraseElement. sampleLook starts from
 * htmlSizePoints and applies each ticked element in enum order.
 */
#include "dialogs/FontMarkup.h"

#include "dialogs/ColourHex.h"
#include "markup/QuotedValue.h"

#include <algorithm>
#include <iterator>

namespace dialogs {

namespace {

// Size 3 is never written, and htmlSizePoints falls back to it for any size it cannot read.
constexpr std::string_view kDefaultSize = "3";
constexpr char kFixedFace[] = "FixedSys";
constexpr char kCourierFace[] = "Courrier New";

// Exactly one digit from 1 to 7: "4" passes, while "04" and "8" do not.
bool isHtmlSize(std::string_view size) {
    return size.size() == 1 && size[0] >= '1' && size[0] <= '7';
}

std::string attributes(const FontFields& fields) {
    std::string text;
    std::string faces;
    // Empty faces are skipped, and commas go only between written faces, so no doubled comma
    // appears.
    for (const std::string& face : fields.faces) {
        if (face.empty())
            continue;
        faces += faces.empty() ? "" : ",";
        faces += markup::quotedValue(face);
    }
    if (!faces.empty())
        text += " FACE=" + faces;
    // The single digit goes unquoted, e.g. "5" gives " SIZE=5"; "3" and invalid sizes are left
    // out.
    if (isHtmlSize(fields.size) && fields.size != kDefaultSize)
        text += " SIZE=" + fields.size;
    // Both 0 (black) and kNoColour leave COLOR out.
    if (fields.colour != 0 && fields.colour != kNoColour)
        text += " COLOR=\"" + ColourToHex(fields.colour) + "\"";
    return text;
}

} // namespace

const std::array<PhraseElementInfo, kPhraseElementCount>& phraseElements() {
    // Rows must follow PhraseElement order, since buildFont and sampleLook index by that enum; the
    // number is the text number of the check box caption.
    static const std::array<PhraseElementInfo, kPhraseElementCount> table = {{
        {"B", 326},       {"STRONG", 336}, {"U", 339},         {"EM", 331},         {"I", 332},
        {"BLINK", 328},   {"STRIKE", 335}, {"SUB", 337},       {"SUP", 338},        {"BIG", 327},
        {"SMALL", 334},   {"PRE", 333},    {"VAR", 348},       {"TT", 347},         {"SAMP", 346},
        {"KBD", 343},     {"CODE", 340},   {"ADDRESS", 341},   {"BLOCKQUOTE", 329}, {"CITE", 330},
        {"LISTING", 344}, {"XMP", 349},    {"PLAINTEXT", 345}, {"DFN", 342},
    }};
    return table;
}

FontMarkup buildFont(const FontFields& fields) {
    FontMarkup markup;
    const std::string attrs = attributes(fields);
    // BASEFONT has no end tag and takes no phrase elements, so only the attributes count and
    // closing stays empty.
    if (fields.baseFont) {
        if (!attrs.empty())
            markup.opening = "<BASEFONT" + attrs + ">";
        return markup;
    }
    if (!attrs.empty()) {
        markup.opening = "<FONT" + attrs + ">";
        markup.closing = "</FONT>";
    }
    for (int i = 0; i < kPhraseElementCount; ++i) {
        if (!fields.elements[i])
            continue;
        const std::string tag = phraseElements()[i].tag;
        markup.opening += "<" + tag + ">";
        if (static_cast<PhraseElement>(i) != PhraseElement::PlainText)
            markup.closing.insert(0, "</" + tag + ">");
    }
    return markup;
}

int htmlSizePoints(std::string_view size) {
    static constexpr int points[] = {6, 8, 10, 12, 14, 18, 24};
    // The digit minus '1' indexes the table: "5" gives points[4] = 14, and "x" reads as '3',
    // giving 10.
    return points[(isHtmlSize(size) ? size[0] : kDefaultSize[0]) - '1'];
}

SampleLook sampleLook(std::string_view face, std::string_view size,
                      const std::array<bool, kPhraseElementCount>& elements) {
    SampleLook look;
    look.face = std::string(face);
    look.points = htmlSizePoints(size);
    // A points value of 0 changes only the face and keeps the size reached so far.
    const auto fixedFace = [&look](const char* name, int points) {
        look.face = name;
        if (points > 0)
            look.points = points;
    };
    // Elements go in enum order. With size "3" (10 points), Big then Small gives 14 and then 10,
    // and Sub's fixed 6 becomes 10 when Big is also ticked.
    for (int i = 0; i < kPhraseElementCount; ++i) {
        if (!elements[i])
            continue;
        switch (static_cast<PhraseElement>(i)) {
        case PhraseElement::B:
        case PhraseElement::Strong:
            look.bold = true;
            break;
        case PhraseElement::U:
            look.underline = true;
            break;
        case PhraseElement::Em:
        case PhraseElement::I:
        case PhraseElement::Var:
        case PhraseElement::Address:
        case PhraseElement::Cite:
        case PhraseElement::Dfn:
            look.italic = true;
            break;
        case PhraseElement::Blink:
            look.blink = true;
            break;
        case PhraseElement::Strike:
            look.strikeOut = true;
            break;
        case PhraseElement::Sub:
            look.points = 6;
            look.shift = -1;
            break;
        case PhraseElement::Sup:
            look.points = 6;
            look.shift = 1;
            break;
        case PhraseElement::Big:
            look.points += 4;
            break;
        case PhraseElement::Small:
            look.points = std::max(1, look.points - 4);
            break;
        case PhraseElement::Pre:
        case PhraseElement::Kbd:
            fixedFace(kFixedFace, 0);
            break;
        case PhraseElement::TT:
        case PhraseElement::Samp:
        case PhraseElement::Code:
        case PhraseElement::Xmp:
        case PhraseElement::PlainText:
            fixedFace(kCourierFace, 8);
            break;
        case PhraseElement::Listing:
            fixedFace(kCourierFace, 6);
            break;
        case PhraseElement::BlockQuote:
            look.rightAligned = true;
            break;
        }
    }
    return look;
}

} // namespace dialogs
