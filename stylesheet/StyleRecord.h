#pragma once
// RBalise: the style of one tag as the style sheet editor collects it, and the lists of tags,
// units and keywords its values index. Every field starts out not set; a record that is not set
// anywhere writes nothing.

#include "dialogs/ColourHex.h"

#include <array>
#include <string>

namespace stylesheet {

constexpr int kNotChosen = -1;  // a list with no choice
constexpr int kSideNotSet = -2; // float and clear
constexpr int kNoUnit = -1;

// The sides of margins, padding and borders, in the order they are written.
enum Side { Top, Bottom, Left, Right };

// A length typed as text (at most four characters), with an index into kUnits.
struct TextLength {
    bool set = false;
    std::string text;
    int unit = kNoUnit;
};

// A length read as a decimal integer, with an index into kUnits.
struct NumberLength {
    bool set = false;
    int value = 0;
    int unit = kNoUnit;
};

struct OptionalNumber {
    bool set = false;
    int value = 0;
};

struct BorderSide {
    bool set = false;
    int value = 0;
    bool percent = false;
};

struct RBalise {
    std::string tagName;
    std::string className;

    std::string fontFamily;
    int fontStyle = kNotChosen;
    int fontWeight = kNotChosen;
    int fontVariant = kNotChosen;
    int fontSizeKeyword = kNotChosen;
    TextLength fontSize;

    std::string backgroundImage;
    int backgroundRepeat = kNotChosen;
    int backgroundAttachment = kNotChosen;
    OptionalNumber positionX;
    OptionalNumber positionY;
    Colour backgroundColour = dialogs::kNoColour;
    Colour colour = dialogs::kNoColour;

    std::array<TextLength, 4> margin;
    std::array<TextLength, 4> padding;
    NumberLength height;
    NumberLength width;
    int floatSide = kSideNotSet;
    int clearSide = kSideNotSet;

    std::array<BorderSide, 4> border;
    std::array<NumberLength, 4> borderWidth;
    int borderStyle = kNotChosen;
    Colour borderColour = dialogs::kNoColour;

    int textDecoration = kNotChosen;
    int textTransform = kNotChosen;
    int verticalAlign = kNotChosen;
    int textAlign = kNotChosen;
    TextLength textIndent;
    TextLength letterSpacing;
    TextLength lineHeight;

    int display = kNotChosen;
    int whiteSpace = kNotChosen;
    int listStyleType = kNotChosen;
    std::string listStyleImage;
    int listStylePosition = kNotChosen;

    std::string clip;
    int position = kNotChosen;
    int visibility = kNotChosen;
    int overflow = kNotChosen;
    NumberLength top;
    NumberLength left;
    OptionalNumber zIndex;

    int cursor = kNotChosen;
};

// A record with nothing set for the tag of this name.
RBalise recordFor(const std::string& tagName);

constexpr int kTagCount = 84;

// The tags the editor offers, in the order of its list.
extern const std::array<const char*, kTagCount> kTags;

// The records the editor works on: the inline (SPAN) record, one per tag in list order, and a
// last one that belongs to no tag. Their order is the order the rules are written in.
struct StyleRecords {
    RBalise inlineRecord;
    std::array<RBalise, kTagCount + 1> tags;

    StyleRecords() { reset(); }
    // Every record back to not set; the tag records keep their tag names.
    void reset();
};

// The unit texts, index 0 to 8.
extern const std::array<const char*, 9> kUnits;

// The unit text of an index, empty when no unit (or an unknown one) is chosen.
std::string unitText(int unit);

// The keywords of each list, in list order.
namespace keywords {
extern const std::array<const char*, 3> fontStyle;
extern const std::array<const char*, 12> fontWeight;
extern const std::array<const char*, 2> fontVariant;
extern const std::array<const char*, 9> fontSize;
extern const std::array<const char*, 4> backgroundRepeat;
extern const std::array<const char*, 2> backgroundAttachment;
extern const std::array<const char*, 4> side; // float and clear
extern const std::array<const char*, 9> borderStyle;
extern const std::array<const char*, 5> textDecoration;
extern const std::array<const char*, 4> textTransform;
extern const std::array<const char*, 8> verticalAlign;
extern const std::array<const char*, 4> textAlign;
extern const std::array<const char*, 4> display;
extern const std::array<const char*, 2> whiteSpace;
extern const std::array<const char*, 9> listStyleType;
extern const std::array<const char*, 2> listStylePosition;
extern const std::array<const char*, 3> position;
extern const std::array<const char*, 3> visibility;
extern const std::array<const char*, 3> overflow;
extern const std::array<const char*, 15> cursor;
} // namespace keywords

} // namespace stylesheet
