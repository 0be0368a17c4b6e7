/*
 * Tests the font dialog's markup and preview. buildFont turns FontFields into an opening and a
 * closing text: a FONT or BASEFONT tag built from faces, size and colour, then the ticked phrase
 * elements in table order, closed in reverse. sampleLook works out the preview's face, point size,
 * style and shift by applying the ticked elements, in that same order, to a starting face and
 * size.
 */
#include "dialogs/FontMarkup.h"

#include "dialogs/ColourHex.h"

#include <gtest/gtest.h>

using namespace dialogs;

namespace {

// Builds fields with only the given elements ticked.
FontFields withElements(std::initializer_list<PhraseElement> elements) {
    FontFields fields;
    for (PhraseElement element : elements)
        fields.set(element);
    return fields;
}

} // namespace

TEST(FontMarkup, BuildsOpeningAndClosingTexts) {
    FontFields example = withElements({PhraseElement::B, PhraseElement::I});
    example.faces = {"Arial", "Helvetica"};
    example.size = "4";
    example.colour = rgb(255, 0, 0);

    FontFields elementsOnly = withElements({PhraseElement::Sub, PhraseElement::Strong});
    FontFields plainText = withElements({PhraseElement::U, PhraseElement::PlainText});
    plainText.size = "1";
    FontFields quotes;
    quotes.faces = {"My \"Face\"", "", "Times"};
    FontFields badSizes;
    badSizes.size = "";
    FontFields noColour;
    noColour.colour = kNoColour;

    // Each face is quoted, the faces are joined by commas, empty faces are skipped and inner
    // quotes are written as &quot;. FONT closes after the elements, and PLAINTEXT gets no end tag.
    struct Case {
        const char* name;
        FontFields fields;
        const char* opening;
        const char* closing;
    } cases[] = {
        {"example", example, R"(<FONT FACE="Arial","Helvetica" SIZE=4 COLOR="#FF0000"><B><I>)",
         "</I></B></FONT>"},
        {"nothing ticked is an empty wrap", FontFields{}, "", ""},
        {"elements without FONT, in table order", elementsOnly, "<STRONG><SUB>", "</SUB></STRONG>"},
        {"PLAINTEXT has no end tag", plainText, "<FONT SIZE=1><U><PLAINTEXT>", "</U></FONT>"},
        {"quotes in a face", quotes, R"(<FONT FACE="My &quot;Face&quot;","Times">)", "</FONT>"},
        {"an empty size writes nothing", badSizes, "", ""},
        {"no colour writes nothing", noColour, "", ""},
    };
    for (const Case& c : cases) {
        const FontMarkup markup = buildFont(c.fields);
        EXPECT_EQ(markup.opening, c.opening) << c.name;
        EXPECT_EQ(markup.closing, c.closing) << c.name;
    }
}

// With baseFont the elements are ignored and BASEFONT has no closing. With no face, size or
// colour, the whole markup is empty.
TEST(FontMarkup, BaseFontIsOneTagWithoutElements) {
    FontFields fields = withElements({PhraseElement::B});
    fields.baseFont = true;
    EXPECT_TRUE(buildFont(fields).empty());
    fields.size = "5";
    EXPECT_EQ(buildFont(fields).opening, "<BASEFONT SIZE=5>");
    EXPECT_EQ(buildFont(fields).closing, "");
    fields.faces = {"Verdana"};
    fields.colour = rgb(0, 0, 255);
    EXPECT_EQ(buildFont(fields).opening, R"(<BASEFONT FACE="Verdana" SIZE=5 COLOR="#0000FF">)");
}

// All twenty-four elements, in table order, which fixes both the opening sequence and the reversed
// closing one; the closing has twenty-three end tags because PLAINTEXT has none.
TEST(FontMarkup, EveryElementIsWrittenAndClosedInReverse) {
    FontFields all;
    all.elements.fill(true);
    EXPECT_EQ(buildFont(all).opening,
              "<B><STRONG><U><EM><I><BLINK><STRIKE><SUB><SUP><BIG><SMALL><PRE><VAR><TT><SAMP>"
              "<KBD><CODE><ADDRESS><BLOCKQUOTE><CITE><LISTING><XMP><PLAINTEXT><DFN>");
    EXPECT_EQ(buildFont(all).closing,
              "</DFN></XMP></LISTING></CITE></BLOCKQUOTE></ADDRESS></CODE></KBD></SAMP></TT>"
              "</VAR></PRE></SMALL></BIG></SUP></SUB></STRIKE></BLINK></I></EM></U></STRONG></B>");
}

TEST(FontMarkup, SampleFollowsSizeAndElementsInTableOrder) {
    std::array<bool, kPhraseElementCount> none{};
    struct Case {
        const char* size;
        int points;
    } sizes[] = {{"1", 6}, {"3", 10}, {"4", 12}, {"7", 24}, {"", 10}, {"9", 10}};
    // Sizes map to points (1 to 6, 3 to 10, 4 to 12, 7 to 24), and an empty or out-of-range size
    // falls back to 10.
    for (const Case& c : sizes)
        EXPECT_EQ(sampleLook("Arial", c.size, none).points, c.points) << c.size;

    std::array<bool, kPhraseElementCount> ticked{};
    ticked[static_cast<int>(PhraseElement::Big)] = true;
    ticked[static_cast<int>(PhraseElement::TT)] = true; // later: its face and size win
    ticked[static_cast<int>(PhraseElement::Cite)] = true;
    ticked[static_cast<int>(PhraseElement::BlockQuote)] = true;
    // Size 7 starts at 24 points. TT, which comes after BIG in the table, then sets its own face
    // and 8 points over BIG's result. CITE adds italic and BLOCKQUOTE right alignment, while bold
    // stays off.
    SampleLook look = sampleLook("Arial", "7", ticked);
    EXPECT_EQ(look.face, "Courrier New");
    EXPECT_EQ(look.points, 8);
    EXPECT_TRUE(look.italic);
    EXPECT_TRUE(look.rightAligned);
    EXPECT_FALSE(look.bold);

    std::array<bool, kPhraseElementCount> small{};
    small[static_cast<int>(PhraseElement::Small)] = true;
    // SMALL takes 4 points off, so size 1's 6 points become 2.
    EXPECT_EQ(sampleLook("Arial", "1", small).points, 2);
    small[static_cast<int>(PhraseElement::Sub)] = true;
    look = sampleLook("Arial", "6", small);
    EXPECT_EQ(look.points, 2); // SUB's 6 points, then SMALL's 4 fewer
    // SUB also sets a downward shift of -1 and keeps the given face.
    EXPECT_EQ(look.shift, -1);
    EXPECT_EQ(look.face, "Arial");
}
