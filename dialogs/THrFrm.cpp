/*
 * Builds the horizontal rule dialog and keeps a RulePreview in step with its fields. Each property
 * widget's change signal calls refreshPreview, which rebuilds RuleFields through fields() and
 * hands them to the preview to repaint. setFields loads a RuleFields into the widgets, setting the
 * width's upper limit from the percent flag before the width itself. fields reads the widgets
 * back, turning a zero width into no width and the no-colour value into 0.
 */
#include "dialogs/THrFrm.h"

#include "dialogs/ColourButton.h"
#include "dialogs/ColourHex.h"
#include "platform/DialogButtons.h"
#include "platform/Texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

using dialogs::RuleAlign;
using dialogs::RuleFields;

// Draws the rule as a page would show it across the preview's width.
class RulePreview : public QWidget {
public:
    explicit RulePreview(QWidget* parent) : QWidget(parent) { setMinimumSize(240, 40); }
    void show(const RuleFields& fields) {
        m_fields = fields;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // A 4-pixel margin on each side: a 248-pixel-wide preview gives available 240, so a 50
        // percent rule is 120 long and, when centred, starts at 4 + 60 = 64. A pixel width wider
        // than the preview is cut to it.
        const int available = width() - 8;
        int length = available;
        if (m_fields.width)
            length = m_fields.percent ? available * *m_fields.width / 100
                                      : std::min(available, *m_fields.width);
        // A size of 1 is drawn 2 pixels thick.
        const int height = std::max(2, m_fields.size);
        int left = 4 + (available - length) / 2;
        if (m_fields.align == RuleAlign::Left)
            left = 4;
        else if (m_fields.align == RuleAlign::Right)
            left = 4 + available - length;
        const QRect rule(left, (this->height() - height) / 2, length, height);
        // Colour 0 stands for no colour: with shadow it is drawn as an outline, without shadow as
        // a solid grey bar.
        if (m_fields.shadow && m_fields.colour == 0) {
            // Engraved: dark above and to the left, light below and to the right.
            painter.setPen(Qt::gray);
            painter.drawLine(rule.topLeft(), rule.topRight());
            painter.drawLine(rule.topLeft(), rule.bottomLeft());
            painter.setPen(Qt::lightGray);
            painter.drawLine(rule.bottomLeft(), rule.bottomRight());
            painter.drawLine(rule.topRight(), rule.bottomRight());
        } else {
            const Colour c = m_fields.colour == 0 ? rgb(128, 128, 128) : m_fields.colour;
            painter.fillRect(rule, QColor(static_cast<int>(redOf(c)), static_cast<int>(greenOf(c)),
                                          static_cast<int>(blueOf(c))));
        }
    }

private:
    RuleFields m_fields;
};

THrFrm::THrFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tx(270));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tx(259), this);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(buildProperties());
    layout->addWidget(buildAlignment());
    auto* previewBox = new QGroupBox(tx(232), this);
    m_preview = new RulePreview(previewBox);
    (new QVBoxLayout(previewBox))->addWidget(m_preview);
    layout->addWidget(previewBox);

    auto* buttons = dialogButtons(*this, 78);
    layout->addWidget(buttons);
    // Loading default fields last also draws the first preview, since the preview now exists.
    setFields(RuleFields());
}

QWidget* THrFrm::buildProperties() {
    auto* box = new QGroupBox(tx(261), this);
    auto* grid = new QGridLayout(box);
    m_width = new QSpinBox(box);
    // The spin box minimum is 0 and shows as a blank; fields turns 0 into no width, and setFields
    // turns no width into 0.
    m_width->setSpecialValueText(" "); // 0: no width at all
    m_percent = new QCheckBox("%", box);
    m_size = new QSpinBox(box);
    m_size->setRange(1, 10);
    m_colour = new ColourButton(box);
    m_shadow = new QCheckBox(tx(260), box);
    grid->addWidget(new QLabel(tx(262), box), 0, 0);
    grid->addWidget(m_width, 0, 1);
    grid->addWidget(m_percent, 0, 2);
    grid->addWidget(new QLabel(tx(263), box), 1, 0);
    grid->addWidget(m_size, 1, 1);
    grid->addWidget(new QLabel(tx(264), box), 1, 2);
    grid->addWidget(new QLabel(tx(266), box), 2, 0);
    grid->addWidget(m_colour, 2, 1);
    grid->addWidget(m_shadow, 3, 0, 1, 3);
    // Resets the width's limit, then redraws.
    connect(m_percent, &QCheckBox::toggled, this, &THrFrm::percentToggled);
    connect(m_width, qOverload<int>(&QSpinBox::valueChanged), this, &THrFrm::refreshPreview);
    connect(m_size, qOverload<int>(&QSpinBox::valueChanged), this, &THrFrm::refreshPreview);
    connect(m_shadow, &QCheckBox::toggled, this, &THrFrm::refreshPreview);
    connect(m_colour, &ColourButton::colourChanged, this, &THrFrm::refreshPreview);
    return box;
}

QWidget* THrFrm::buildAlignment() {
    auto* box = new QGroupBox(tx(671), this);
    auto* row = new QHBoxLayout(box);
    m_left = new QRadioButton(tx(269), box);
    m_middle = new QRadioButton(tx(267), box);
    m_right = new QRadioButton(tx(268), box);
    // The three buttons share the group box as parent, so Qt keeps them exclusive. Each toggle
    // redraws the preview, twice per change, as one button turns off and another turns on.
    for (QRadioButton* button : {m_left, m_middle, m_right}) {
        row->addWidget(button);
        connect(button, &QRadioButton::toggled, this, &THrFrm::refreshPreview);
    }
    return box;
}

QRadioButton* THrFrm::alignButton(RuleAlign align) const {
    switch (align) {
    case RuleAlign::Left:
        return m_left;
    case RuleAlign::Middle:
        return m_middle;
    case RuleAlign::Right:
        return m_right;
    }
    // Fallback for a value outside the three enumerators.
    return m_middle;
}

void THrFrm::percentToggled(bool percent) {
    // A width above the new limit comes down to it.
    m_width->setMaximum(dialogs::maxRuleWidth(percent));
    // Redraws even when the width is unchanged, since the preview reads the percent flag.
    refreshPreview();
}

void THrFrm::setFields(const RuleFields& fields) {
    m_percent->setChecked(fields.percent);
    // setChecked emits toggled only when the state changes, so the limit is set again here. It
    // comes before the width so that a width valid under the new limit is not cut by the old one.
    m_width->setMaximum(dialogs::maxRuleWidth(fields.percent));
    m_width->setValue(fields.width.value_or(0));
    m_size->setValue(fields.size);
    m_colour->setColour(fields.colour);
    m_shadow->setChecked(fields.shadow);
    alignButton(fields.align)->setChecked(true);
    refreshPreview();
}

RuleFields THrFrm::fields() const {
    RuleFields fields;
    fields.percent = m_percent->isChecked();
    fields.width = m_width->value() > 0 ? std::optional<int>(m_width->value()) : std::nullopt;
    fields.size = m_size->value();
    // kNoColour from the button becomes 0, which the preview draws as grey or as an engraved
    // outline.
    fields.colour = m_colour->colour() == dialogs::kNoColour ? 0 : m_colour->colour();
    fields.shadow = m_shadow->isChecked();
    // With neither side button checked, the rule is centred.
    fields.align = m_left->isChecked()    ? RuleAlign::Left
                   : m_right->isChecked() ? RuleAlign::Right
                                          : RuleAlign::Middle;
    return fields;
}

void THrFrm::refreshPreview() {
    // Signals connected in buildProperties and buildAlignment can fire before the preview exists;
    // until it does, nothing is drawn.
    if (m_preview)
        m_preview->show(fields());
}
