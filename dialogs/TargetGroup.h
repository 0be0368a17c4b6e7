#pragma once
// The "Predefined targets" group of the link and header dialogs: five choices that fill a frame
// target box with nothing, _blank, _self, _parent or _top.

#include <QGroupBox>
#include <array>

class QLineEdit;
class QRadioButton;

class TargetGroup : public QGroupBox {
    Q_OBJECT
public:
    // Choosing an item writes its target into targetBox.
    TargetGroup(QLineEdit& targetBox, QWidget* parent);

    static constexpr int kCount = 5;
    QRadioButton* item(int index) const { return m_items[static_cast<std::size_t>(index)]; }
    // Selects the first item ("None") without touching the target box.
    void reset();

private:
    std::array<QRadioButton*, kCount> m_items{};
};
