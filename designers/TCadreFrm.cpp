/*
 * A dialog that edits the properties of a frame, a floating frame or a frameset, chosen by Use at
 * construction. The constructor builds only the pages that use needs, and setProperties,
 * properties and accept branch on m_use in the same way before touching widgets. setProperties
 * keeps its whole input in m_frame, and properties starts from that copy, so fields the current
 * use does not show pass through unchanged. accept applies the boxes' focus rules before
 * validating, so properties read afterwards sees the corrected text.
 */
#include "designers/TCadreFrm.h"

#include "designers/FrameBoxRules.h"
#include "dialogs/ColourButton.h"
#include "dialogs/NumberBox.h"
#include "dialogs/WholeNumber.h"
#include "markup/IdentifierText.h"
#include "platform/Codec.h"
#include "platform/ComboHistory.h"
#include "platform/DialogButtons.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace designers;

namespace {

constexpr int kNameAndSourceNeeded = 38;
constexpr int kMissingSource = 75;
constexpr int kNameLength = 256;
constexpr int kSourceLength = 512;
constexpr int kMargin = 32767;
constexpr int kPixels = 9999;

NumberBox* numberBox(int maximum, QWidget* parent) {
    return new NumberBox(0, maximum, 5, parent);
}

QString number(int value) {
    return QString::number(value);
}

// The box's number, or fallback when it holds none.
int boxNumber(const NumberBox* box, int fallback) {
    // Text that readWholeNumber cannot read, such as an empty box, gives fallback.
    const std::optional<int> value = dialogs::readWholeNumber(codec::fromQt(box->text()));
    return value ? *value : fallback;
}

// The box's number when it is not negative, else fallback.
int keptNumber(const NumberBox* box, int fallback) {
    // Unlike boxNumber, the text first goes through nonNegativeOr with the fallback, and std::stoi
    // reads the number at the start of what it returns.
    return std::stoi(nonNegativeOr(codec::fromQt(box->text()), fallback));
}

// A value of 0 or less shows an empty box, which boxNumber with fallback 0 reads back as 0, so an
// unset size survives a round trip.
QString sizeText(int value) {
    return value > 0 ? number(value) : QString();
}

// A width or height box: 1 to 100 with its "%" box ticked, 1 to 9999 without.
void sizeRule(NumberBox* box, const QCheckBox* percent) {
    // The limit is chosen at each call, so ticking or clearing the box changes it at once. With a
    // null percent box (the Frame dialog) it is always 9999.
    box->setRule([percent](const std::string& text) {
        return rangeOrEmpty(text, percent && percent->isChecked() ? 100 : kPixels);
    });
}

} // namespace

TCadreFrm::TCadreFrm(Use use, Host host, QWidget* parent)
    : QDialog(parent), m_use(use), m_host(std::move(host)) {
    setWindowTitle(tx(use == Use::Frame ? 371 : use == Use::FloatingFrame ? 374 : 603));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    if (use == Use::Frameset) {
        m_pages->addTab(buildFramesetPage(), tx(227));
    } else {
        m_pages->addTab(buildGeneralPage(), tx(386));
        m_pages->addTab(buildOtherPage(), tx(622));
    }
    layout->addWidget(m_pages);
    layout->addWidget(dialogButtons(*this, use == Use::Frame           ? 23
                                           : use == Use::FloatingFrame ? 20
                                                                       : 24));
}

QWidget* TCadreFrm::buildGeneralPage() {
    const bool floating = m_use == Use::FloatingFrame;
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(tx(floating ? 372 : 369), page), 0, 0, 1, 3);
    m_name = new QLineEdit(page);
    m_name->setMaxLength(kNameLength);
    grid->addWidget(new QLabel(tx(377), page), 1, 0);
    grid->addWidget(m_name, 1, 1, 1, 2);
    m_source = new QComboBox(page);
    m_source->setEditable(true);
    m_source->lineEdit()->setMaxLength(kSourceLength);
    auto* browse = new QToolButton(page);
    browse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    // Without a browse callback the button stays disabled, so the lambda only runs when
    // m_host.browse is set.
    browse->setEnabled(bool(m_host.browse));
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString reference = m_host.browse();
        // A null reference leaves the source as it was, while an empty but non-null one would
        // still replace it.
        if (reference.isNull())
            return;
        m_source->setEditText(reference);
        AddToHistory(*m_source);
    });
    grid->addWidget(new QLabel(tx(376), page), 2, 0);
    grid->addWidget(m_source, 2, 1);
    grid->addWidget(browse, 2, 2);
    grid->setColumnStretch(1, 1);

    auto* margins = new QGroupBox(tx(379), page);
    auto* marginGrid = new QGridLayout(margins);
    m_marginTop = numberBox(kMargin, margins);
    m_marginLeft = numberBox(kMargin, margins);
    // These fallbacks, 16 and 10, are the ones properties passes to keptNumber for the same boxes.
    m_marginTop->setFocusRule([](const std::string& t) { return nonNegativeOr(t, 16); });
    m_marginLeft->setFocusRule([](const std::string& t) { return nonNegativeOr(t, 10); });
    marginGrid->addWidget(new QLabel(tx(858), margins), 0, 0);
    marginGrid->addWidget(m_marginTop, 0, 1);
    marginGrid->addWidget(new QLabel(tx(859), margins), 1, 0);
    marginGrid->addWidget(m_marginLeft, 1, 1);
    grid->addWidget(margins, 3, 0, 1, 2);

    auto* scrolling = new QGroupBox(tx(378), page);
    auto* scrollingLayout = new QVBoxLayout(scrolling);
    m_scrolling = new QButtonGroup(scrolling);
    for (int id : {380, 381, 382}) {
        auto* button = new QRadioButton(tx(id), scrolling);
        // Button ids 0 to 2 are the FrameScrolling values that setProperties checks and properties
        // reads back.
        m_scrolling->addButton(button, id - 380);
        scrollingLayout->addWidget(button);
    }
    grid->addWidget(scrolling, 3, 2);
    m_noResize = new QCheckBox(tx(385), page);
    // The box is created for a frame and a floating frame alike but shown only for a frame.
    // properties reads it only for Frame, so a floating frame keeps the value from m_frame.
    m_noResize->setVisible(!floating);
    grid->addWidget(m_noResize, 4, 0, 1, 3);
    grid->setRowStretch(5, 1);
    return page;
}

QWidget* TCadreFrm::buildOtherPage() {
    const bool floating = m_use == Use::FloatingFrame;
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(tx(floating ? 373 : 804), page), 0, 0, 1, 2);
    auto* sizes = new QGroupBox(tx(floating ? 388 : 938), page);
    auto* sizeGrid = new QGridLayout(sizes);
    m_width = numberBox(kPixels, sizes);
    m_height = numberBox(kPixels, sizes);
    m_widthPercent = new QCheckBox("%", sizes);
    m_heightPercent = new QCheckBox("%", sizes);
    m_widthPercent->setVisible(floating);
    m_heightPercent->setVisible(floating);
    sizeRule(m_width, floating ? m_widthPercent : nullptr);
    sizeRule(m_height, floating ? m_heightPercent : nullptr);
    // Reapplies the focus rule so that the box text is checked against the new limit as soon as
    // the tick changes.
    connect(m_widthPercent, &QCheckBox::toggled, this, [this] { m_width->applyFocusRule(); });
    connect(m_heightPercent, &QCheckBox::toggled, this, [this] { m_height->applyFocusRule(); });
    // The limit is 100 only for a floating frame with its box ticked; the Frame dialog, whose
    // percent boxes are hidden, always uses 9999.
    m_width->setFocusRule([this](const std::string& t) {
        return rangeOrEmpty(
            t, m_use == Use::FloatingFrame && m_widthPercent->isChecked() ? 100 : kPixels);
    });
    m_height->setFocusRule([this](const std::string& t) {
        return rangeOrEmpty(
            t, m_use == Use::FloatingFrame && m_heightPercent->isChecked() ? 100 : kPixels);
    });
    sizeGrid->addWidget(new QLabel(tx(384), sizes), 0, 0);
    sizeGrid->addWidget(m_width, 0, 1);
    sizeGrid->addWidget(m_widthPercent, 0, 2);
    sizeGrid->addWidget(new QLabel(tx(383), sizes), 1, 0);
    sizeGrid->addWidget(m_height, 1, 1);
    sizeGrid->addWidget(m_heightPercent, 1, 2);
    if (floating) {
        // Created only for a floating frame; setProperties and properties reach these boxes only
        // on that path.
        m_verticalSpace = numberBox(kPixels, sizes);
        m_horizontalSpace = numberBox(kPixels, sizes);
        for (NumberBox* box : {m_verticalSpace, m_horizontalSpace})
            box->setRule([](const std::string& t) { return rangeOrEmpty(t, kPixels); });
        sizeGrid->addWidget(new QLabel(tx(240), sizes), 2, 0);
        sizeGrid->addWidget(m_verticalSpace, 2, 1);
        sizeGrid->addWidget(new QLabel(tx(241), sizes), 3, 0);
        sizeGrid->addWidget(m_horizontalSpace, 3, 1);
    }
    grid->addWidget(sizes, 1, 0);
    if (floating) {
        auto* alignment = new QGroupBox(tx(389), page);
        auto* alignmentLayout = new QVBoxLayout(alignment);
        m_alignment = new QButtonGroup(alignment);
        for (int id = 390; id <= 394; ++id) {
            auto* button = new QRadioButton(tx(id), alignment);
            // Ids 0 to 4 are cast to FrameAlignment, and no ticked button reads back as
            // FrameAlignment::None.
            m_alignment->addButton(button, id - 390);
            alignmentLayout->addWidget(button);
        }
        grid->addWidget(alignment, 1, 1, 2, 1);
    }
    m_frameBorder = new QCheckBox(tx(387), page);
    grid->addWidget(m_frameBorder, 2, 0);
    // Only Frame and Frameset create m_colour, which is why setProperties and properties check it
    // before use.
    if (!floating)
        grid->addWidget(colourGroup(page), 3, 0);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* TCadreFrm::buildFramesetPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(tx(603), page), 0, 0, 1, 2);
    m_spacing = numberBox(kMargin, page);
    m_spacing->setRule(frameSpacingRule);
    m_border = numberBox(kMargin, page);
    // The fallback 8 matches keptNumber(m_border, 8) in properties.
    m_border->setFocusRule([](const std::string& t) { return nonNegativeOr(t, 8); });
    grid->addWidget(new QLabel(tx(601), page), 1, 0);
    grid->addWidget(m_spacing, 1, 1);
    // The frameset's BORDER: the width of the borders between its frames.
    grid->addWidget(new QLabel(tx("frames.borderWidth"), page), 2, 0);
    grid->addWidget(m_border, 2, 1);
    m_frameBorder = new QCheckBox(tx(602), page);
    grid->addWidget(m_frameBorder, 3, 0, 1, 2);
    grid->addWidget(colourGroup(page), 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    return page;
}

QWidget* TCadreFrm::colourGroup(QWidget* parent) {
    auto* colours = new QGroupBox(tx(244), parent);
    auto* layout = new QHBoxLayout(colours);
    m_colour = new ColourButton(colours);
    layout->addWidget(new QLabel(tx(803), colours));
    layout->addWidget(m_colour, 1);
    return colours;
}

void TCadreFrm::setProperties(const FrameProperties& frame) {
    m_frame = frame;
    m_frameBorder->setChecked(frame.frameBorder);
    if (m_colour)
        m_colour->setColour(frame.borderColour);
    // A frameset's page has none of the widgets below, hence the early return.
    if (m_use == Use::Frameset) {
        m_spacing->setText(number(frame.frameSpacing));
        m_border->setText(number(frame.framesetBorder));
        return;
    }
    m_name->setText(codec::documentToQt(frame.name));
    m_source->setEditText(codec::documentToQt(frame.source));
    m_marginTop->setText(number(frame.marginHeight));
    m_marginLeft->setText(number(frame.marginWidth));
    m_noResize->setChecked(frame.noResize);
    if (QAbstractButton* button = m_scrolling->button(static_cast<int>(frame.scrolling)))
        button->setChecked(true);
    // The Frame dialog fills only the fixed sizes; width, height, spaces and alignment belong to
    // the floating frame.
    if (m_use == Use::Frame) {
        m_width->setText(sizeText(frame.fixedWidth));
        m_height->setText(sizeText(frame.fixedHeight));
        return;
    }
    m_widthPercent->setChecked(frame.widthInPercent);
    m_heightPercent->setChecked(frame.heightInPercent);
    m_width->setText(sizeText(frame.width));
    m_height->setText(sizeText(frame.height));
    m_verticalSpace->setText(sizeText(frame.verticalSpace));
    m_horizontalSpace->setText(sizeText(frame.horizontalSpace));
    if (QAbstractButton* button = m_alignment->button(static_cast<int>(frame.alignment)))
        button->setChecked(true);
}

FrameProperties TCadreFrm::properties() const {
    FrameProperties frame = m_frame;
    frame.frameBorder = m_frameBorder->isChecked();
    if (m_colour)
        frame.borderColour = m_colour->colour();
    if (m_use == Use::Frameset) {
        frame.frameSpacing = boxNumber(m_spacing, 2);
        // Spacing falls back to 2 when it cannot be read, and the border to 8 through keptNumber.
        frame.framesetBorder = keptNumber(m_border, 8);
        return frame;
    }
    // Uses the same conversion that accept checks, so the stored name is the identifier rather
    // than the typed text.
    frame.name = markup::MakeIdentifier(codec::documentFromQt(m_name->text()));
    frame.source = codec::documentFromQt(m_source->currentText());
    frame.marginHeight = keptNumber(m_marginTop, 16);
    frame.marginWidth = keptNumber(m_marginLeft, 10);
    // checkedId is -1 when no button is ticked, which max turns into the first scrolling value.
    frame.scrolling = static_cast<FrameScrolling>(std::max(0, m_scrolling->checkedId()));
    if (m_use == Use::Frame) {
        frame.noResize = m_noResize->isChecked();
        frame.fixedWidth = boxNumber(m_width, 0);
        frame.fixedHeight = boxNumber(m_height, 0);
        return frame;
    }
    // A floating frame's noResize comes unchanged from m_frame.
    frame.width = boxNumber(m_width, 0);
    frame.height = boxNumber(m_height, 0);
    frame.widthInPercent = m_widthPercent->isChecked();
    frame.heightInPercent = m_heightPercent->isChecked();
    frame.verticalSpace = boxNumber(m_verticalSpace, 0);
    frame.horizontalSpace = boxNumber(m_horizontalSpace, 0);
    const int alignment = m_alignment->checkedId();
    frame.alignment = alignment < 0 ? FrameAlignment::None : static_cast<FrameAlignment>(alignment);
    return frame;
}

void TCadreFrm::accept() {
    if (m_use != Use::Frameset) {
        // Applying the focus rules before the checks puts each box's corrected text in place,
        // which properties then reads.
        for (NumberBox* box : {m_marginTop, m_marginLeft, m_width, m_height})
            box->applyFocusRule();
        const QString source = m_source->currentText();
        // The name must still be non-empty after MakeIdentifier, the same conversion properties
        // applies; the dialog stays open when either check fails.
        if (source.isEmpty() ||
            markup::MakeIdentifier(codec::documentFromQt(m_name->text())).empty()) {
            msg::show(tx(kNameAndSourceNeeded), msg::Icon::Information);
            return;
        }
        // The existence check runs only when the host supplies one, and a missing source closes
        // the dialog only on a Yes answer.
        if (m_host.sourceExists && !m_host.sourceExists(source) &&
            msg::show(tx(kMissingSource), msg::Icon::Question, msg::Buttons::YesNo) !=
                msg::Answer::Yes)
            return;
        // The source enters the history only once every check has passed.
        AddToHistory(*m_source);
    } else {
        // A frameset has no required fields, so only its two boxes are corrected.
        m_spacing->applyFocusRule();
        m_border->applyFocusRule();
    }
    QDialog::accept();
}
