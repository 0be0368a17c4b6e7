#pragma once
// The banner wizard's preview strip: what it shows at each tick of its timer.

#include "scripting/WizardFields.h"

#include <string>
#include <string_view>

namespace scripting {

constexpr int kStripStep = 8; // pixels per tick, and per width unit and character

struct BannerStrip {
    std::string text;      // what the strip draws
    int offset = 0;        // scroll: pixels moved to the left
    std::size_t shown = 0; // drag letters and typewriter: characters shown
};

// A scrolling strip repeats its text: it is doubled (text, blank, text) 80 div (length + 10)
// times so that a short text fills the strip.
std::string ScrollStripText(std::string_view text);

BannerStrip StartStrip(std::string_view text, BannerBehaviour behaviour);
// Scroll moves the strip 8 pixels left and jumps back once it has moved 8 pixels per character;
// the other behaviours show one more character, and start again empty after the whole text.
void TickStrip(BannerStrip& strip, std::string_view text, BannerBehaviour behaviour);

// What the boxes' values become for the preview: a delay below 1 is 100, a width below 1 is 72;
// the strip is 8 pixels per width unit, at most 576.
int StripInterval(int delay);
int StripPixels(int width);

} // namespace scripting
