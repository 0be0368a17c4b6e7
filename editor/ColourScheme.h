#pragma once
// Editor font, colours and styles; the class of a character is read back from its format.

#include "editor/CharFormat.h"

#include <string>

enum class TextClass : std::uint8_t { Text = 0, Tag = 1, Comment = 2 };

// Style byte: bit 0 bold, bit 1 italic.
constexpr std::uint8_t kBoldBit = 1;
constexpr std::uint8_t kItalicBit = 2;

struct ColourScheme {
    std::string fontName = "Arial";
    int fontSize = 9; // points
    Colour textColour = rgb(0, 0, 0);
    Colour backgroundColour = rgb(255, 255, 255);
    Colour markupColour = rgb(0, 0, 128);
    std::uint8_t markupStyle = kBoldBit;
    Colour commentColour = rgb(255, 0, 0);
    std::uint8_t commentStyle = 0;

    CharFormat formatOf(TextClass c) const {
        switch (c) {
        case TextClass::Tag:
            return styled(markupColour, markupStyle);
        case TextClass::Comment:
            return styled(commentColour, commentStyle);
        case TextClass::Text:
            break;
        }
        return CharFormat{textColour, false, false};
    }

    bool is(const CharFormat& f, TextClass c) const { return f == formatOf(c); }

    // Comment is tested first, then tag, then text; a format matching none counts as text.
    TextClass classOf(const CharFormat& f) const {
        if (is(f, TextClass::Comment))
            return TextClass::Comment;
        if (is(f, TextClass::Tag))
            return TextClass::Tag;
        return TextClass::Text;
    }

private:
    static CharFormat styled(Colour colour, std::uint8_t style) {
        return CharFormat{colour, (style & kBoldBit) != 0, (style & kItalicBit) != 0};
    }
};
