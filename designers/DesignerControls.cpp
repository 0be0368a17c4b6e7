/*
 * Builds two controls shared by the designer dialogs. The first is a captioned group of radio
 * buttons registered under ids 0 upward. The second is a NumberBox whose limits and checking rule
 * follow a "%" check box.
 */
#include "designers/DesignerControls.h"

#include "designers/TableRecords.h"
#include "dialogs/NumberBox.h"
#include "platform/Codec.h"
#include "platform/Texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace designers {

QGroupBox* radioGroup(int title, std::initializer_list<int> items, QButtonGroup*& group,
                      QWidget* parent) {
    auto* box = new QGroupBox(tx(title), parent);
    auto* layout = new QVBoxLayout(box);
    group = new QButtonGroup(box);
    int index = 0;
    for (int item : items) {
        auto* button = new QRadioButton(tx(item), box);
        group->addButton(button, index++);
        layout->addWidget(button);
    }
    // The first item has id 0, so items must hold at least one entry for this lookup to find a
    // button.
    group->button(0)->setChecked(true);
    return box;
}

NumberBox* percentSizeBox(QCheckBox* percent, int maximum, int maxLength, QWidget* parent) {
    auto* number = new NumberBox(0, maximum, maxLength, parent);
    // The rule reads the check box each time it runs, so text is always checked against the
    // current "%" state.
    number->setRule(
        [percent](const std::string& text) { return sizeRule(text, percent->isChecked()); });
    number->setText("");
    QObject::connect(percent, &QCheckBox::toggled, number, [number](bool on) {
        // The kept text is worked out by percentCheckedRule from the current text. It is put back
        // only after the new maximum and length are set.
        const QString kept =
            codec::documentToQt(percentCheckedRule(codec::documentFromQt(number->text())));
        number->setMaximum(on ? 100 : 9999);
        number->setMaxLength(on ? 3 : 4);
        number->setText(kept);
    });
    return number;
}

} // namespace designers
