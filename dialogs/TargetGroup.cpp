/*
 * Builds one radio button per kTargets entry, with captions from consecutive text ids. A click on
 * a button writes its entry into the target box.
 */
#include "dialogs/TargetGroup.h"

#include "platform/Texts.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kCaption = 221;
constexpr int kFirstItem = 222;
// Entry i pairs with button i and text id kFirstItem + i. Entry 0 empties the box.
constexpr std::array<const char*, TargetGroup::kCount> kTargets = {"", "_blank", "_self", "_parent",
                                                                   "_top"};

} // namespace

TargetGroup::TargetGroup(QLineEdit& targetBox, QWidget* parent) : QGroupBox(tx(kCaption), parent) {
    auto* column = new QVBoxLayout(this);
    for (int index = 0; index < kCount; ++index) {
        auto* item = new QRadioButton(tx(kFirstItem + index), this);
        m_items[static_cast<std::size_t>(index)] = item;
        column->addWidget(item);
        // targetBox is also the connection's context object, so the connection ends when the box
        // is destroyed.
        connect(item, &QRadioButton::clicked, &targetBox, [&targetBox, index] {
            targetBox.setText(kTargets[static_cast<std::size_t>(index)]);
        });
    }
    reset();
}

void TargetGroup::reset() {
    // setChecked does not emit clicked, so the target box keeps its text.
    m_items[0]->setChecked(true);
}
