#include "app/RulerRules.h"

#include <algorithm>

int clampMarker(int left, int markerWidth, int clientWidth) {
    const int last = clientWidth - markerWidth - 20;
    if (left > last)
        left = last;
    return std::max(left, 0);
}

MarkerPlacement placeMarker(int storedMargin, int markerWidth, int clientWidth) {
    // The stored value is the marker's centre; placing from the left edge instead would move
    // the margin by half a marker on every start.
    const int left = clampMarker(storedMargin - markerWidth / 2, markerWidth, clientWidth);
    return {left, left + markerWidth / 2};
}

int dragLeftMarker(int wantedLeft, int rightMarkerLeft) {
    return std::min(wantedLeft, rightMarkerLeft - kMarkerGap);
}

int dragRightMarker(int wantedLeft, int leftMarkerLeft) {
    return std::max(wantedLeft, leftMarkerLeft + kMarkerGap);
}
