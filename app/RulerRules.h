#pragma once
// Geometry of the margin ruler's two markers. Margins are stored as marker centres (pixels).

struct MarkerPlacement {
    int left;   // marker's left edge
    int margin; // the margin it stands for: left + width / 2
};

// Places a marker centred on a stored margin, its left edge clamped into
// [0, clientWidth - width - 20].
MarkerPlacement placeMarker(int storedMargin, int markerWidth, int clientWidth);

// While dragging: the left marker stays at least 38 pixels left of the right one, and the right
// marker at least 38 pixels right of the left one.
constexpr int kMarkerGap = 38;
int dragLeftMarker(int wantedLeft, int rightMarkerLeft);
int dragRightMarker(int wantedLeft, int leftMarkerLeft);

// On release a marker is clamped into [0, clientWidth - width - 20].
int clampMarker(int left, int markerWidth, int clientWidth);
