/*
 * Counts used custom button slots, scanning until the first empty title.
 */
#include "custom/CustomButton.h"

int usedSlotCount(const CustomButtons& buttons) {
    int count = 0;
    while (count < kCustomButtonCount && !buttons[static_cast<std::size_t>(count)].title.empty())
        ++count;
    return count;
}
