/*
 * Maps the ten button slots onto IniFile sections. Reading stops at the first slot without a hint,
 * while writing always covers every slot. Contents pass through comma text, and a tag pair's texts
 * are cut to one line on reading.
 */
#include "custom/CustomButtonsIni.h"

#include "custom/CommaText.h"
#include "resources/StringTable.h"

namespace {

// The section name is that string-table text followed by the slot number, 1 to 10.
std::string sectionName(int slot) {
    return StringTable::text(954) + std::to_string(slot);
}

const std::string& hintKey() {
    return StringTable::text(955);
}
const std::string& shortcutKey() {
    return StringTable::text(956);
}
const std::string& iconKey() {
    return StringTable::text(957);
}
const std::string& contentKey() {
    return StringTable::text(958);
}
const std::string& contentEndKey() {
    return StringTable::text(959);
}

// A tag pair keeps one line in each of its texts; other buttons keep every line.
std::string textOf(const std::string& commaText, int icon) {
    // With the tag-pair icon, "<B>,<I>" gives "<B>"; with another icon it gives "<B>\r\n<I>".
    std::vector<std::string> lines = fromCommaText(commaText);
    if (icon == kIconTagPair && lines.size() > 1)
        lines.resize(1);
    return joinLines(lines);
}

} // namespace

CustomButtons readCustomButtons(const IniFile& file) {
    CustomButtons buttons;
    for (int slot = 1; slot <= kCustomButtonCount; ++slot) {
        const std::string section = sectionName(slot);
        RButton& button = buttons[static_cast<std::size_t>(slot - 1)];
        button.title = file.value(section, hintKey()).value_or("");
        // Slots after this one keep their defaults even when the file has hints for them, which
        // keeps the used slots free of gaps.
        if (button.title.empty())
            break;
        button.shortcut = file.value(section, shortcutKey()).value_or("");
        // The icon is read before the contents because textOf depends on it; a missing or
        // non-numeric value reads as 0.
        button.icon = profileInteger(file.value(section, iconKey()).value_or(""));
        button.content = textOf(file.value(section, contentKey()).value_or(""), button.icon);
        button.contentEnd = textOf(file.value(section, contentEndKey()).value_or(""), button.icon);
    }
    return buttons;
}

void writeCustomButtons(IniFile& file, const CustomButtons& buttons) {
    for (int slot = 1; slot <= kCustomButtonCount; ++slot) {
        const std::string section = sectionName(slot);
        const RButton& button = buttons[static_cast<std::size_t>(slot - 1)];
        // Writing every slot clears the hints of slots freed since the last save, so a later read
        // stops in the right place; setValue keeps the sections' other keys.
        file.setValue(section, hintKey(), button.title);
        file.setValue(section, shortcutKey(), button.shortcut);
        file.setValue(section, iconKey(), std::to_string(button.icon));
        // Comma text keeps a multi-line content on one line; setValue would otherwise turn its
        // line breaks into blanks.
        file.setValue(section, contentKey(), toCommaText(button.content));
        file.setValue(section, contentEndKey(), toCommaText(button.contentEnd));
    }
}
