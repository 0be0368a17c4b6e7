#pragma once
// The three pictures a custom button can show: a hand pressing a key, a steaming cup, and a page
// bearing HTML (the tag-pair kind).

#include <QIcon>

// The picture of an icon number; a null icon for a number other than 0, 1 or 2.
QIcon customButtonPicture(int icon);
