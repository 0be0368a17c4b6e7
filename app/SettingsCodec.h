#pragma once
// Text encodings of the stored settings (integers, yes/no flags, colours) and the placement of the
// main window from its stored geometry. Every decoder accepts any text and falls back on a default.

#include "editor/CharFormat.h"

#include <string>
#include <string_view>

namespace settingscodec {

// Decimal text, optionally signed; text of more than two characters starting with "0x" or "0X"
// is hexadecimal. Text that is not a number, or does not fit an int, gives fallback.
int decodeInt(std::string_view text, int fallback);
std::string encodeInt(int value);

// Any integer other than 0 is yes; text that is not a number gives fallback.
bool decodeYesNo(std::string_view text, bool fallback);
std::string encodeYesNo(bool value); // "1" or "0"

// A 7-character text is a prefix character ("#" or "$") followed by six hexadecimal digits red,
// green, blue; a text of another length starts with the six digits. Text that is not
// hexadecimal gives black.
Colour decodeColour(std::string_view text);
std::string encodeColour(Colour colour); // "#RRGGBB", upper case

struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool maximised = false;

    friend bool operator==(const WindowRect& a, const WindowRect& b) {
        return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height &&
               a.maximised == b.maximised;
    }
};

// Fits a stored window geometry to a screen of the given size: a width or height below 100
// becomes that of a first start (640 x 400), none exceeds the screen, and the window is then
// moved so that at least 4 pixels of it stay on the screen. The maximised flag is passed
// through; the rectangle is then the restored geometry.
WindowRect placeWindow(const WindowRect& stored, int screenWidth, int screenHeight);

} // namespace settingscodec
