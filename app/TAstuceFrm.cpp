/*
 * Builds the tip of the day dialog: a white sunken panel with a question-mark picture, a bold
 * heading, the tip text and its position line, beside a column of OK, Next and Previous buttons
 * and above the show-at-start box. The tips are parsed from the file once, in the constructor. The
 * constructor, Next and Previous each end in showTip, which brings m_number into range and
 * refreshes both labels. Tip numbers are 1-based: tip n is m_tips[n - 1].
 */
#include "app/TAstuceFrm.h"

#include "app/TipsOfTheDay.h"
#include "platform/Codec.h"
#include "platform/DataFile.h"
#include "platform/Texts.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCaption = 10002;
constexpr int kHeading = 10000;
constexpr int kShowAtStart = 10001;
constexpr int kNext = 10003;
constexpr int kPrevious = 10004;
constexpr int kOk = 2001;

} // namespace

TAstuceFrm::TAstuceFrm(const QString& tipsPath, int tipsNum, bool showAtStart, QWidget* parent)
    : QDialog(parent), m_number(tipsNum) {
    setWindowTitle(tx(kCaption));

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    frame->setAutoFillBackground(true);
    // The panel fills its own background, so its palette sets a white window with black text
    // whatever the dialog's style.
    QPalette white = frame->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(white);

    auto* picture = new QLabel(frame);
    picture->setPixmap(
        QPixmap(":/named/QMARK.png").scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* heading = new QLabel(tx(kHeading), frame);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);

    // A tip is shown as written: markup in it is text to read, not formatting.
    m_text = new QLabel(frame);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setMinimumSize(320, 110);
    m_position = new QLabel(frame);
    m_position->setAlignment(Qt::AlignRight | Qt::AlignBottom);

    auto* inside = new QGridLayout(frame);
    inside->addWidget(picture, 0, 0, Qt::AlignTop);
    inside->addWidget(heading, 0, 1);
    inside->addWidget(m_text, 1, 1);
    inside->addWidget(m_position, 2, 1);
    inside->setColumnStretch(1, 1);
    inside->setRowStretch(1, 1);

    m_ok = new QPushButton(tx(kOk), this);
    m_ok->setDefault(true);
    m_next = new QPushButton(tx(kNext), this);
    m_previous = new QPushButton(tx(kPrevious), this);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_next);
    buttons->addWidget(m_previous);
    buttons->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(frame, 1);
    top->addLayout(buttons);
    m_startup = new QCheckBox(tx(kShowAtStart), this);
    m_startup->setChecked(showAtStart);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(m_startup);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_next, &QPushButton::clicked, this, &TAstuceFrm::next);
    connect(m_previous, &QPushButton::clicked, this, &TAstuceFrm::previous);

    // An unreadable file is reported and leaves m_tips empty; the dialog still opens, with a blank
    // tip.
    if (const auto bytes = readDataFile(tipsPath))
        m_tips = tips::parseTips(*bytes);
    else
        reportUnreadableFile(tipsPath);
    // With no tips there is nothing to step through.
    m_next->setEnabled(!m_tips.empty());
    m_previous->setEnabled(!m_tips.empty());
    showTip();
}

void TAstuceFrm::next() {
    // Next and Previous both leave the arithmetic to stepTipNumber, passing the tip count and a
    // direction, and then redraw.
    m_number = tips::stepTipNumber(m_number, tipCount(), +1);
    showTip();
}

void TAstuceFrm::previous() {
    m_number = tips::stepTipNumber(m_number, tipCount(), -1);
    showTip();
}

// The number stored for the next opening is the tip after the one now shown, stepped the same way
// as Next, so closing on the last tip hands back a wrapped number.
int TAstuceFrm::numberAfterClose() const {
    return tips::stepTipNumber(m_number, tipCount(), +1);
}

bool TAstuceFrm::showAtStart() const {
    return m_startup->isChecked();
}

QString TAstuceFrm::tipText() const {
    return m_text->text();
}

QString TAstuceFrm::positionText() const {
    return m_position->text();
}

void TAstuceFrm::showTip() {
    // wrapTipNumber runs first so that the index below is in range; with no tips only the position
    // line is set and the text stays empty.
    m_number = tips::wrapTipNumber(m_number, tipCount());
    m_position->setText(QString::fromStdString(tips::positionLine(m_number, tipCount())));
    m_text->setText(m_tips.empty() ? QString()
                                   : codec::toQt(m_tips[static_cast<size_t>(m_number - 1)]));
}
