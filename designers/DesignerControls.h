#pragma once
// Controls the table designer and its property dialogs build the same way.

#include <QString>
#include <initializer_list>

class NumberBox;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QWidget;

namespace designers {

// A group of radio buttons captioned by text ids, numbered from 0, the first one checked.
QGroupBox* radioGroup(int title, std::initializer_list<int> items, QButtonGroup*& group,
                      QWidget* parent);

// A size box that follows its "%" check box: up to 100 in three digits while it is checked, up
// to 9999 in four otherwise, keeping what still fits when the box is toggled.
NumberBox* percentSizeBox(QCheckBox* percent, int maximum, int maxLength, QWidget* parent);

} // namespace designers
