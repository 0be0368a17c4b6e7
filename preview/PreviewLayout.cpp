/*
 * Plain arithmetic for the preview pane: it turns a resolution index into a width capped by the
 * panel and centred in it, and keeps a dragged height within its limits.
 */
#include "preview/PreviewLayout.h"

#include <algorithm>

namespace preview {

namespace {
constexpr int Widths[] = {640, 800, 1024};
}

int validResolution(int resolution) {
    return resolution >= 0 && resolution < ResolutionCount ? resolution : FullWidthResolution;
}

int rendererWidth(int resolution, int panelWidth) {
    const int panel = std::max(0, panelWidth);
    const int wanted = validResolution(resolution);
    if (wanted == FullWidthResolution)
        return panel;
    // Resolution 1 on a 700-pixel panel gives min(800, 700) = 700.
    return std::min(Widths[wanted], panel);
}

int rendererLeft(int panelWidth, int rendererWidth) {
    // A 640-wide page on a 900-pixel panel starts at (900 - 640) / 2 = 130.
    return std::max(0, (panelWidth - rendererWidth) / 2);
}

bool resolutionAvailable(int resolution, int screenWidth) {
    switch (resolution) {
    case 1:
        return screenWidth != 640;
    case 2:
        return screenWidth != 640 && screenWidth != 800;
    default:
        return true;
    }
}

int clampPaneHeight(int currentHeight, int offset, PaneLimits limits) {
    // A 300-pixel pane dragged by -50 wants 350, and an upper limit of 320 turns that into 320.
    const long wanted = static_cast<long>(currentHeight) - offset;
    if (wanted > limits.upper)
        return std::max(limits.upper, limits.lower);
    if (wanted < limits.lower)
        return limits.lower;
    return static_cast<int>(wanted);
}

} // namespace preview
