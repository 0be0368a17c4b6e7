/*
 * Picks a custom button's picture from resources; icon 0 loads BMP_CUSTOM1.svg.
 */
#include "custom/CustomPictures.h"

#include "custom/CustomButton.h"

QIcon customButtonPicture(int icon) {
    if (icon < kIconKey || icon > kIconTagPair)
        return {};
    return QIcon(QStringLiteral(":/named/BMP_CUSTOM%1.svg").arg(icon + 1));
}
