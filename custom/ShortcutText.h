#pragma once
// The text form of a custom button's keyboard shortcut: "CTRL+", "SHIFT+" or "CTRL+SHIFT+"
// followed by one character 0-9 or A-Z.

#include <optional>
#include <string>
#include <string_view>

struct KeyShortcut {
    char key = 0; // '0'-'9' or 'A'-'Z'
    bool ctrl = false;
    bool shift = false;
    bool operator==(const KeyShortcut& other) const {
        return key == other.key && ctrl == other.ctrl && shift == other.shift;
    }
};

// The shortcut a text names; none for anything but the form above (a text edited by hand to
// "F5" or "CTRL+F5" names no key this form can hold).
std::optional<KeyShortcut> ParseShortcutText(std::string_view text);

// The text the shortcut field shows after a key press: the held modifiers, then the key's
// upper-case character when it is a digit or a letter and a modifier is held; empty otherwise.
// key is the character of the key pressed (0 for keys without one).
std::string shortcutTextForKey(bool ctrl, bool shift, char key);
