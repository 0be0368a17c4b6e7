/*
 * Works out the banner wizard's preview strip one timer tick at a time. StartStrip sets a strip up
 * for the chosen behaviour and TickStrip advances it in place. StripInterval and StripPixels turn
 * the wizard's values into the timer interval and the strip width.
 */
#include "scripting/BannerStrip.h"

#include <algorithm>

namespace scripting {

std::string ScrollStripText(std::string_view text) {
    std::string strip(text);
    // "Hi" gives 80 / 12 = 6 doublings, with lengths 5, 11, 23, 47, 95 and 191; a text of 71
    // characters or more is not doubled.
    const std::size_t doublings = 80 / (text.size() + 10);
    for (std::size_t i = 0; i < doublings; ++i)
        strip = strip + " " + strip;
    return strip;
}

BannerStrip StartStrip(std::string_view text, BannerBehaviour behaviour) {
    BannerStrip strip;
    if (behaviour == BannerBehaviour::Scroll)
        strip.text = ScrollStripText(text);
    return strip;
}

void TickStrip(BannerStrip& strip, std::string_view text, BannerBehaviour behaviour) {
    if (behaviour == BannerBehaviour::Scroll) {
        strip.offset += kStripStep;
        if (strip.offset >= kStripStep * static_cast<int>(strip.text.size()))
            strip.offset = 0;
        return;
    }
    // For a text of 3 characters, shown runs 1, 2, 3, 0, 1, ...
    strip.shown = strip.shown >= text.size() ? 0 : strip.shown + 1;
    strip.text = std::string(text.substr(0, strip.shown));
}

int StripInterval(int delay) {
    return delay < 1 ? 100 : delay;
}

int StripPixels(int width) {
    return std::min((width < 1 ? 72 : width) * kStripStep, 576);
}

} // namespace scripting
