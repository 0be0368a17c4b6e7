#pragma once
// The custom buttons: up to ten commands of the user's own, each inserting a fixed opening text
// before the selection and a closing text after it.

#include <array>
#include <string>

constexpr int kCustomButtonCount = 10;

// The picture a button shows; the tag-pair picture also makes the button a begin and end tag.
enum CustomIcon { kIconKey = 0, kIconCup = 1, kIconTagPair = 2 };

// RButton: one slot. An empty title marks the slot free, and readers stop at the first free
// slot, so the used slots run from the first one without a gap.
struct RButton {
    std::string title;
    std::string shortcut;   // "CTRL+", "SHIFT+" or both, then one character 0-9 or A-Z
    std::string content;    // the opening text; the begin tag of a tag pair
    std::string contentEnd; // the closing text; the end tag of a tag pair, else empty
    int icon = kIconKey;    // as read; a number other than 0, 1, 2 leaves the picture as it is

    bool operator==(const RButton& other) const {
        return title == other.title && shortcut == other.shortcut && content == other.content &&
               contentEnd == other.contentEnd && icon == other.icon;
    }
};

using CustomButtons = std::array<RButton, kCustomButtonCount>;

// The number of used slots: those before the first free one.
int usedSlotCount(const CustomButtons& buttons);
