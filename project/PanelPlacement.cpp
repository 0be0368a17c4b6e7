/*
 * Pulls one coordinate back so 4 pixels stay visible: -350 with size 300 becomes -296.
 */
#include "project/PanelPlacement.h"

namespace project {

int placeOnAxis(int position, int size, int screenSize) {
    constexpr int kVisible = 4;
    if (position + size < kVisible)
        return kVisible - size;
    if (position > screenSize - kVisible)
        return screenSize - kVisible;
    return position;
}

} // namespace project
