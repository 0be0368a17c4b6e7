/*
 * Collects the settings of a scrolling banner and runs them in a preview. MarqueePreview draws a
 * sample string at a position kept in a MarqueeMotion, which dialogs::marqueeTick advances. The
 * dialog's timer calls previewTick(), which reads every field again, so an edit shows at the next
 * step. The timer runs only while the dialog is shown: showEvent() restarts the sample and starts
 * the timer, and hideEvent() and done() stop it. fields() returns the boxes' texts as typed,
 * together with the chosen options and colours.
 */
#include "dialogs/TMarqueeFrm.h"

#include "dialogs/ColourButton.h"
#include "dialogs/ColourHex.h"
#include "dialogs/NumberBox.h"
#include "platform/Codec.h"
#include "platform/DialogButtons.h"
#include "platform/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using dialogs::MarqueeBehaviour;
using dialogs::MarqueeDirection;
using dialogs::MarqueeFields;

namespace {} // namespace

// The preview box: the sample text in the text colour on the background colour. The text's
// left edge stands at offset - text width, and the scroll range is the box's width plus the
// text's, so that scrolling carries the text in from one side and out at the other.
class MarqueePreview : public QWidget {
public:
    explicit MarqueePreview(QWidget* parent) : QWidget(parent), m_sample(tx(233)) {
        setMinimumSize(300, 36);
    }
    void setColours(Colour text, Colour background) {
        // kNoColour falls back to the banner defaults, so the preview always has real colours to
        // paint.
        m_text = text == dialogs::kNoColour ? dialogs::kBannerText : text;
        m_background = background == dialogs::kNoColour ? dialogs::kBannerBackground : background;
        update();
    }
    int textWidth() const { return fontMetrics().horizontalAdvance(m_sample); }
    // Example: a box 300 wide and a sample 100 wide give a range of 400.
    int range() const { return width() + textWidth(); }
    // The offset starts at the full range. With the numbers above, the sample's left edge is then
    // at 400 - 100 = 300, the box's right edge.
    void restart() { m_motion = {range(), false}; }
    void tick(MarqueeBehaviour behaviour, MarqueeDirection direction, int step) {
        // Behaviour, direction and step come from the caller on each tick. The range and widths
        // are measured afresh, so a resized box is taken into account.
        dialogs::marqueeTick(m_motion, behaviour, direction, step, range(), textWidth(), width());
        update();
    }
    int position() const { return m_motion.offset - textWidth(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), qtColour(m_background));
        painter.setPen(qtColour(m_text));
        // The text rectangle may lie partly or wholly outside the widget; the painter clips it to
        // the widget.
        painter.drawText(QRect(position(), 0, textWidth() + 2, height()),
                         Qt::AlignVCenter | Qt::AlignLeft, m_sample);
    }

private:
    QString m_sample;
    Colour m_text = dialogs::kBannerText;
    Colour m_background = dialogs::kBannerBackground;
    dialogs::MarqueeMotion m_motion;
};

TMarqueeFrm::TMarqueeFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tx(258));
    auto* layout = new QVBoxLayout(this);
    auto* headingRow = new QHBoxLayout;
    auto* heading = new QLabel(tx(231), this);
    heading->setWordWrap(true);
    auto* mark = new QLabel(this);
    mark->setPixmap(QIcon(QStringLiteral(":/named/BMP_EXPLORER.svg")).pixmap(16, 16));
    headingRow->addWidget(heading, 1);
    headingRow->addWidget(mark);
    layout->addLayout(headingRow);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(buildOptions());
    left->addWidget(buildScrolling());
    left->addWidget(buildColours());
    left->addStretch();
    columns->addLayout(left);
    columns->addWidget(buildProperties());
    layout->addLayout(columns);

    auto* previewBox = new QGroupBox(tx(232), this);
    // The colour buttons' handlers read m_preview. It is created here, before the dialog can be
    // shown, so no colour change can reach it earlier.
    m_preview = new MarqueePreview(previewBox);
    (new QVBoxLayout(previewBox))->addWidget(m_preview);
    layout->addWidget(previewBox);
    layout->addWidget(dialogButtons(*this, 18));

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &TMarqueeFrm::previewTick);
    // The preview takes its starting colours from the buttons, so the two agree from the start.
    m_preview->setColours(m_text->colour(), m_background->colour());
    m_preview->restart();
}

QWidget* TMarqueeFrm::buildOptions() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* behaviour = new QGroupBox(tx(245), row);
    auto* behaviourLayout = new QVBoxLayout(behaviour);
    for (int i = 0; i < 3; ++i) {
        m_behaviour[i] = new QRadioButton(tx(250 + i), behaviour);
        behaviourLayout->addWidget(m_behaviour[i]);
    }
    // The first behaviour and the first direction start checked, so fields() always finds one of
    // each.
    m_behaviour[0]->setChecked(true);
    auto* direction = new QGroupBox(tx(246), row);
    auto* directionLayout = new QHBoxLayout(direction);
    for (int i = 0; i < 2; ++i) {
        m_direction[i] = new QRadioButton(tx(253 + i), direction);
        directionLayout->addWidget(m_direction[i]);
    }
    m_direction[0]->setChecked(true);
    layout->addWidget(behaviour);
    layout->addWidget(direction);
    return row;
}

QWidget* TMarqueeFrm::buildScrolling() {
    auto* box = new QGroupBox(tx(243), this);
    auto* grid = new QGridLayout(box);
    m_amount = new NumberBox(0, 9999, 4, box);
    m_delay = new NumberBox(0, 9999, 4, box);
    m_amount->setValue(6);
    m_delay->setValue(16);
    for (NumberBox* number : {m_amount, m_delay})
        number->setRule(dialogs::positiveRule);
    grid->addWidget(new QLabel(tx(234), box), 0, 0);
    grid->addWidget(m_amount, 0, 1);
    grid->addWidget(new QLabel(tx(235), box), 1, 0);
    grid->addWidget(m_delay, 1, 1);
    return box;
}

QWidget* TMarqueeFrm::buildColours() {
    auto* box = new QGroupBox(tx(244), this);
    auto* grid = new QGridLayout(box);
    m_text = new ColourButton(box);
    m_text->setColour(dialogs::kBannerText);
    m_background = new ColourButton(box);
    m_background->setColour(dialogs::kBannerBackground);
    grid->addWidget(new QLabel(tx(248), box), 0, 0);
    grid->addWidget(m_text, 0, 1);
    grid->addWidget(new QLabel(tx(249), box), 1, 0);
    grid->addWidget(m_background, 1, 1);
    for (ColourButton* button : {m_text, m_background})
        connect(button, &ColourButton::colourChanged, this,
                [this] { m_preview->setColours(m_text->colour(), m_background->colour()); });
    return box;
}

NumberBox* TMarqueeFrm::sizeBox(QCheckBox* percent) {
    // A percentage allows 0 to 100 and three digits. The toggle below switches between these
    // limits and 0 to 9999 with four digits.
    auto* number = new NumberBox(0, 100, 3, percent->parentWidget());
    // The rule reads the check box each time it judges, so it always follows the current unit.
    number->setRule([percent](const std::string& text) {
        return dialogs::bannerSizeRule(text, percent->isChecked());
    });
    // The size box starts empty, so no size is given unless the user types one.
    number->setText("");
    connect(percent, &QCheckBox::toggled, number, [number](bool on) {
        // Worked out before the maximum changes, so it sees the value the user left. An empty box
        // is excluded so it is not filled in.
        const bool above = number->value() > 100 && !number->text().isEmpty();
        number->setMaximum(on ? 100 : 9999);
        number->setMaxLength(on ? 3 : 4);
        // Example: 250 pixels and then ticking % gives 100. Unticking leaves the text as it is.
        if (on && above)
            number->setText("100");
    });
    return number;
}

QWidget* TMarqueeFrm::buildProperties() {
    auto* box = new QGroupBox(tx(242), this);
    auto* grid = new QGridLayout(box);
    m_widthPercent = new QCheckBox("%", box);
    m_heightPercent = new QCheckBox("%", box);
    m_widthPercent->setChecked(true);
    m_heightPercent->setChecked(true);
    m_width = sizeBox(m_widthPercent);
    m_height = sizeBox(m_heightPercent);
    m_vspace = new NumberBox(0, 9999, 4, box);
    m_hspace = new NumberBox(0, 9999, 4, box);
    for (NumberBox* number : {m_vspace, m_hspace}) {
        number->setButtonSymbols(QAbstractSpinBox::NoButtons);
        number->setRule(dialogs::positiveRule);
    }
    m_loop = new NumberBox(-1, 9999, 4, box);
    // The range starts at -1, and the box is then shown empty rather than holding 0.
    m_loop->setValue(0);
    m_loop->setText("");
    // The loop box is judged by loopRule when the focus leaves it, rather than by an input rule.
    m_loop->setFocusRule(dialogs::loopRule);
    m_align = new QComboBox(box);
    // fields() stores the combo index, which is the position in this list and not the text id, so
    // reordering the list changes the stored values.
    for (int id : {410, 411, 409, 407, 257})
        m_align->addItem(tx(id));

    int row = 0;
    grid->addWidget(new QLabel(tx(238), box), row, 0);
    grid->addWidget(m_width, row, 1);
    // row advances only on the last widget of a row, so the next label starts a new row.
    grid->addWidget(m_widthPercent, row++, 2);
    grid->addWidget(new QLabel(tx(239), box), row, 0);
    grid->addWidget(m_height, row, 1);
    grid->addWidget(m_heightPercent, row++, 2);
    grid->addWidget(new QLabel(tx(240), box), row, 0);
    grid->addWidget(m_vspace, row++, 1);
    grid->addWidget(new QLabel(tx(241), box), row, 0);
    grid->addWidget(m_hspace, row++, 1);
    grid->addWidget(new QLabel(tx(236), box), row, 0);
    grid->addWidget(m_loop, row, 1);
    grid->addWidget(new QLabel(tx(237), box), row++, 2);
    grid->addWidget(new QLabel(tx(7742), box), row, 0);
    grid->addWidget(m_align, row++, 1, 1, 2);
    // The spare row below takes the extra height, keeping the fields together at the top.
    grid->setRowStretch(row, 1);
    return box;
}

QRadioButton* TMarqueeFrm::behaviourButton(MarqueeBehaviour behaviour) const {
    return m_behaviour[static_cast<int>(behaviour)];
}

QRadioButton* TMarqueeFrm::directionButton(MarqueeDirection direction) const {
    return m_direction[static_cast<int>(direction)];
}

MarqueeFields TMarqueeFrm::fields() const {
    MarqueeFields f;
    for (int i = 0; i < 3; ++i)
        if (m_behaviour[i]->isChecked())
            f.behaviour = static_cast<MarqueeBehaviour>(i);
    // Only a checked second button means Right; every other state gives Left.
    f.direction = m_direction[1]->isChecked() ? MarqueeDirection::Right : MarqueeDirection::Left;
    f.align = m_align->currentIndex();
    f.amount = codec::documentFromQt(m_amount->text());
    f.delay = codec::documentFromQt(m_delay->text());
    // The loop box is judged when the focus leaves it; OK by the Enter key does not leave it.
    f.loop = dialogs::loopRule(codec::documentFromQt(m_loop->text()));
    f.width = codec::documentFromQt(m_width->text());
    f.widthPercent = m_widthPercent->isChecked();
    f.height = codec::documentFromQt(m_height->text());
    f.heightPercent = m_heightPercent->isChecked();
    f.hspace = codec::documentFromQt(m_hspace->text());
    f.vspace = codec::documentFromQt(m_vspace->text());
    f.text = m_text->colour();
    f.background = m_background->colour();
    return f;
}

void TMarqueeFrm::previewTick() {
    const MarqueeFields f = fields();
    // The interval is reset from the delay box on every tick. The first tick therefore comes after
    // the fixed 100 ms set in showEvent(), and later ticks follow the delay.
    m_timer->setInterval(dialogs::marqueeInterval(f.delay));
    m_preview->tick(f.behaviour, f.direction, dialogs::marqueeStep(f.amount));
}

int TMarqueeFrm::samplePosition() const {
    return m_preview->position();
}

void TMarqueeFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Returning the motion to its starting offset makes each showing begin the same way, whatever
    // point the sample had reached before.
    m_preview->restart();
    m_timer->start(100);
}

void TMarqueeFrm::hideEvent(QHideEvent* event) {
    // Stopped before hiding, so no tick paints a widget that is no longer shown.
    m_timer->stop();
    QDialog::hideEvent(event);
}

void TMarqueeFrm::done(int result) {
    // Stopping a timer that is already stopped does nothing, so this and hideEvent() can both run
    // without harm.
    m_timer->stop();
    QDialog::done(result);
}
