#pragma once
// Geometry of the preview pane at the bottom of the main window: how wide the rendered page is
// for each resolution, where it stands, and how far the pane may be dragged.

namespace preview {

// Resolutions of the preview: 0 = 640, 1 = 800, 2 = 1024 pixels, 3 = the whole panel.
constexpr int ResolutionCount = 4;
constexpr int FullWidthResolution = 3;

// A stored resolution outside 0..3 means the whole panel.
int validResolution(int resolution);

// The page's width: the resolution's width, never more than the panel's.
int rendererWidth(int resolution, int panelWidth);
// A narrow page is centred in the panel.
int rendererLeft(int panelWidth, int rendererWidth);

// Whether a resolution can be chosen on a screen of this width: 800 is not offered on a
// 640-pixel screen, 1024 neither on a 640- nor on an 800-pixel one.
bool resolutionAvailable(int resolution, int screenWidth);

struct PaneLimits {
    int lower = 0; // the bar and the status bar
    int upper = 0; // everything but the tool bars and the tab strip
};

// The height a pane of currentHeight takes when the grip is dragged by offset pixels (upwards is
// negative and enlarges the pane), kept within the limits. A lower limit above the upper one
// wins, so the bar and the status bar always stay whole.
int clampPaneHeight(int currentHeight, int offset, PaneLimits limits);

} // namespace preview
