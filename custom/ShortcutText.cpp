/*
 * Converts between a button shortcut's text and its parts. ParseShortcutText reads stored text
 * back into a KeyShortcut, and shortcutTextForKey builds the text from a key press. Both accept
 * only a digit or upper-case letter behind at least one modifier.
 */
#include "custom/ShortcutText.h"

namespace {

bool isKeyCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
}

bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix)
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace

std::optional<KeyShortcut> ParseShortcutText(std::string_view text) {
    KeyShortcut shortcut;
    // The loop takes CTRL+ and SHIFT+ in either order, each at most once. "SHIFT+CTRL+K" parses
    // like "CTRL+SHIFT+K", while "CTRL+CTRL+K" stops with "CTRL+K" left over and is refused.
    for (bool progress = true; progress;) {
        progress = false;
        if (!shortcut.ctrl && takePrefix(text, "CTRL+"))
            progress = shortcut.ctrl = true;
        if (!shortcut.shift && takePrefix(text, "SHIFT+"))
            progress = shortcut.shift = true;
    }
    if (!(shortcut.ctrl || shortcut.shift) || text.size() != 1 || !isKeyCharacter(text[0]))
        return std::nullopt;
    shortcut.key = text[0];
    return shortcut;
}

std::string shortcutTextForKey(bool ctrl, bool shift, char key) {
    if (key >= 'a' && key <= 'z')
        key = static_cast<char>(key - 'a' + 'A');
    if (!(ctrl || shift) || !isKeyCharacter(key))
        return {};
    // Ctrl is put in front afterwards, so Ctrl+Shift+5 always gives "CTRL+SHIFT+5".
    std::string text = shift ? "SHIFT+" : "";
    if (ctrl)
        text = "CTRL+" + text;
    return text + key;
}
