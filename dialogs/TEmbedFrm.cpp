/*
 * Builds one of three pages (embedded module, background sound or video extensions) in a single
 * tab, with a source combo box and a browse button on every page. Only the widgets of the chosen
 * page exist, so each reader and writer of fields checks m_page first and returns defaults when
 * called off its page. Browsing goes through Host::browse with a file manager mode picked from the
 * page, and OK asks Host::sourceExists about the source. On the first two pages OK builds the tag
 * from the fields and keeps it in m_resultTag. The video page only closes, and the caller reads
 * its values with video() afterwards.
 */
#include "dialogs/TEmbedFrm.h"

#include "dialogs/NumberBox.h"
#include "platform/Codec.h"
#include "platform/ComboHistory.h"
#include "platform/DialogButtons.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using dialogs::EmbedAlign;

namespace {

// Text numbers of the message shown when OK finds the source empty, and of the question asked when
// the source names no existing file.
constexpr int kNoSource = 32;
constexpr int kMissingSource = 75;
// File manager modes: the filters of sounds and modules, of background sounds, of videos.
constexpr int kEmbedMode = 6;
constexpr int kBgSoundMode = 7;
constexpr int kVideoMode = 8;

// A 16 by 16 pixel icon set beside the heading on the background sound and video pages.
QLabel* explorerMark(QWidget* parent) {
    auto* mark = new QLabel(parent);
    mark->setPixmap(QIcon(QStringLiteral(":/named/BMP_EXPLORER.svg")).pixmap(16, 16));
    return mark;
}

// Word-wrapped label, so a long heading breaks over several lines.
QLabel* wrapped(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

TEmbedFrm::TEmbedFrm(Page page, Host host, QWidget* parent)
    : QDialog(parent), m_page(page), m_host(std::move(host)) {
    auto* layout = new QVBoxLayout(this);
    auto* pages = new QTabWidget(this);
    // Only the chosen page is made: the others would never be shown.
    switch (page) {
    case Page::Embed:
        setWindowTitle(tx(306));
        pages->addTab(buildEmbedPage(), tx(227));
        break;
    case Page::BgSound:
        setWindowTitle(tx(295));
        pages->addTab(buildBgSoundPage(), tx(227));
        break;
    case Page::Video:
        setWindowTitle(tx(399));
        pages->addTab(buildVideoPage(), tx(227));
        break;
    }
    layout->addWidget(pages);
    layout->addWidget(dialogButtons(*this, m_page == Page::Embed     ? 26
                                           : m_page == Page::BgSound ? 19
                                                                     : 322));
}

// Source row shared by every page: an editable combo box of at most 256 characters, whose list
// AddToHistory fills, and a button that runs browse(). Each page calls this once, so m_source is
// set whatever the page.
QWidget* TEmbedFrm::buildSourceRow(QWidget* page) {
    auto* row = new QWidget(page);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_source = new QComboBox(row);
    m_source->setEditable(true);
    m_source->lineEdit()->setMaxLength(256);
    m_source->setMinimumWidth(260);
    auto* browseButton = new QToolButton(row);
    browseButton->setIcon(QIcon(QStringLiteral(":/named/BMP_OUVRIR.svg")));
    connect(browseButton, &QToolButton::clicked, this, &TEmbedFrm::browse);
    layout->addWidget(new QLabel(tx(291), row));
    layout->addWidget(m_source, 1);
    layout->addWidget(browseButton);
    return row;
}

QWidget* TEmbedFrm::buildLoopRow(QWidget* page) {
    auto* row = new QWidget(page);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Loop count box from -1 to 9999, four digits wide. loopRule, set here as its focus rule, is
    // applied again when the fields are read.
    m_loop = new NumberBox(-1, 9999, 4, row);
    m_loop->setFocusRule(dialogs::loopRule);
    layout->addWidget(new QLabel(tx(236), row));
    layout->addWidget(m_loop);
    layout->addWidget(new QLabel(tx(237), row));
    layout->addStretch();
    return row;
}

QWidget* TEmbedFrm::buildEmbedPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(wrapped(tx(296), page));
    layout->addWidget(buildSourceRow(page));

    auto* properties = new QGroupBox(tx(242), page);
    auto* grid = new QGridLayout(properties);
    // The border starts empty, width at 145, height at 60 and volume at 60. The three size boxes
    // take nonNegativeRule and the volume box takes volumeRule.
    m_border = new NumberBox(0, 100, 3, properties);
    m_width = new NumberBox(0, 9999, 4, properties);
    m_height = new NumberBox(0, 100, 4, properties);
    m_volume = new NumberBox(0, 100, 3, properties);
    for (NumberBox* number : {m_border, m_width, m_height})
        number->setRule(dialogs::nonNegativeRule);
    m_volume->setRule(dialogs::volumeRule);
    m_border->setText("");
    m_width->setValue(145);
    m_height->setValue(60);
    m_volume->setValue(60);
    // Caption and box pairs, laid out one per grid row in this order, with captions in column 0
    // and boxes in column 1.
    const std::pair<int, NumberBox*> boxes[] = {
        {303, m_border}, {304, m_width}, {305, m_height}, {301, m_volume}};
    int row = 0;
    for (const auto& [label, number] : boxes) {
        grid->addWidget(new QLabel(tx(label), properties), row, 0);
        grid->addWidget(number, row++, 1);
    }
    layout->addWidget(properties);

    auto* alignment = new QGroupBox(tx(7703), page);
    auto* alignRow = new QHBoxLayout(alignment);
    for (int i = 0; i < 3; ++i) {
        // Three alignment buttons with consecutive caption numbers. Index 0 starts checked, and
        // embedFields reads it as Bottom.
        m_align[i] = new QRadioButton(tx(407 + i), alignment);
        alignRow->addWidget(m_align[i]);
    }
    m_align[0]->setChecked(true);
    layout->addWidget(alignment);

    m_repeat = new QCheckBox(tx(298), page);
    m_autoStart = new QCheckBox(tx(299), page);
    m_hidden = new QCheckBox(tx(7709), page);
    m_smallConsole = new QCheckBox(tx(300), page);
    for (QCheckBox* box : {m_repeat, m_autoStart, m_hidden, m_smallConsole})
        layout->addWidget(box);
    // The reduced control panel is a thin bar.
    connect(m_smallConsole, &QCheckBox::toggled, this,
            [this](bool on) { m_height->setText(on ? "16" : "60"); });
    layout->addStretch();
    return page;
}

QWidget* TEmbedFrm::buildBgSoundPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* heading = new QHBoxLayout;
    heading->addWidget(wrapped(tx(290), page), 1);
    heading->addWidget(explorerMark(page));
    layout->addLayout(heading);
    layout->addWidget(buildSourceRow(page));
    layout->addWidget(buildLoopRow(page));
    // The loop count starts at 1 on this page. The video page keeps the value the box was made
    // with.
    m_loop->setValue(1);
    layout->addStretch();
    return page;
}

QWidget* TEmbedFrm::buildVideoPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* heading = new QHBoxLayout;
    heading->addWidget(wrapped(tx(370), page), 1);
    heading->addWidget(explorerMark(page));
    layout->addLayout(heading);
    layout->addWidget(buildSourceRow(page));
    layout->addWidget(buildLoopRow(page));
    // The controls check box and the two start event buttons exist only on this page. Index 0
    // starts checked.
    m_controls = new QCheckBox(tx(395), page);
    layout->addWidget(m_controls);
    auto* start = new QGroupBox(tx(396), page);
    auto* startLayout = new QVBoxLayout(start);
    for (int i = 0; i < 2; ++i) {
        m_startEvent[i] = new QRadioButton(tx(397 + i), start);
        startLayout->addWidget(m_startEvent[i]);
    }
    m_startEvent[0]->setChecked(true);
    layout->addWidget(start);
    layout->addStretch();
    return page;
}

// Indexes m_align by the enum's value, while embedFields reads index 1 as Middle, index 2 as Top
// and anything else as Bottom, so the enum's order must keep matching those indices. Off the Embed
// page the array holds only nulls.
QRadioButton* TEmbedFrm::alignButton(EmbedAlign align) const {
    return m_align[static_cast<int>(align)];
}

dialogs::EmbedFields TEmbedFrm::embedFields() const {
    dialogs::EmbedFields f;
    // Off the Embed page the border, size, volume and alignment widgets were never made, so a
    // default struct comes back instead of a read through null pointers.
    if (m_page != Page::Embed)
        return f;
    f.source = codec::documentFromQt(m_source->currentText());
    f.border = codec::documentFromQt(m_border->text());
    f.width = codec::documentFromQt(m_width->text());
    f.height = codec::documentFromQt(m_height->text());
    f.volume = codec::documentFromQt(m_volume->text());
    // Index 0 is the fallback: when neither the second nor the third button is checked, the
    // alignment is Bottom.
    f.align = m_align[1]->isChecked()   ? EmbedAlign::Middle
              : m_align[2]->isChecked() ? EmbedAlign::Top
                                        : EmbedAlign::Bottom;
    f.repeat = m_repeat->isChecked();
    f.autoStart = m_autoStart->isChecked();
    f.hidden = m_hidden->isChecked();
    f.smallConsole = m_smallConsole->isChecked();
    return f;
}

dialogs::BgSoundFields TEmbedFrm::bgSoundFields() const {
    dialogs::BgSoundFields f;
    // Off its page a default struct comes back. On the Embed page m_loop was never created.
    if (m_page != Page::BgSound)
        return f;
    f.source = codec::documentFromQt(m_source->currentText());
    // The loop box is judged when the focus leaves it; OK by the Enter key does not leave it.
    f.loop = dialogs::loopRule(codec::documentFromQt(m_loop->text()));
    return f;
}

void TEmbedFrm::setVideo(const dialogs::VideoExtensions& video) {
    // Only the video page has the controls box and the start event buttons.
    if (m_page != Page::Video)
        return;
    m_source->setCurrentText(codec::documentToQt(video.source));
    m_loop->setText(codec::documentToQt(video.loop));
    m_controls->setChecked(video.controls);
    // A start event of 1 checks the second button. 0 and every other value check the first.
    m_startEvent[video.startEvent == 1 ? 1 : 0]->setChecked(true);
}

dialogs::VideoExtensions TEmbedFrm::video() const {
    dialogs::VideoExtensions v;
    if (m_page != Page::Video)
        return v;
    v.source = codec::documentFromQt(m_source->currentText());
    // loopRule is applied here as on the background sound page, in case the box still has the
    // focus.
    v.loop = dialogs::loopRule(codec::documentFromQt(m_loop->text()));
    v.controls = m_controls->isChecked();
    v.startEvent = m_startEvent[1]->isChecked() ? 1 : 0;
    return v;
}

// Asks the host for a file in the mode that matches the page (6, 7 or 8). With no browse callback,
// nothing happens.
void TEmbedFrm::browse() {
    if (!m_host.browse)
        return;
    const int mode = m_page == Page::Embed     ? kEmbedMode
                     : m_page == Page::BgSound ? kBgSoundMode
                                               : kVideoMode;
    const QString reference = m_host.browse(mode);
    if (reference.isNull())
        return; // the file manager was closed without a file
    m_source->setCurrentText(reference);
    // After the file manager the dialog is brought back to the front and made active, then the
    // chosen reference goes into the source history.
    raise();
    activateWindow();
    AddToHistory(*m_source);
}

void TEmbedFrm::accept() {
    const QString source = m_source->currentText();
    // A source counts as existing only when it is non-empty, a sourceExists callback is set and
    // that callback says yes. Without a callback, every source counts as missing.
    const bool exists = !source.isEmpty() && m_host.sourceExists && m_host.sourceExists(source);
    // Any answer other than No lets OK go on.
    const auto goOnWithoutFile = [] {
        return msg::show(tx(kMissingSource), msg::Icon::Question, msg::Buttons::YesNo) !=
               msg::Answer::No;
    };
    // The video page skips the empty-source message, so an empty source goes straight to the
    // question. It builds no tag and adds no history entry.
    if (m_page == Page::Video) {
        if (exists || goOnWithoutFile())
            QDialog::accept();
        return;
    }
    if (source.isEmpty()) {
        msg::show(tx(kNoSource), msg::Icon::Information);
        m_source->setFocus();
        return;
    }
    if (!exists && !goOnWithoutFile())
        return;
    // The tag is built only after both checks pass, so a refused OK leaves m_resultTag as it was.
    m_resultTag = m_page == Page::Embed ? dialogs::buildEmbed(embedFields())
                                        : dialogs::buildBgSound(bgSoundFields());
    AddToHistory(*m_source);
    QDialog::accept();
}

// Runs the base handler first, then puts the focus in the source box, which every page has.
void TEmbedFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_source->setFocus();
}
