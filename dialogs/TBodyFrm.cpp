/*
 * Edits the fields of a page's body tag: a background image box, five colour buttons, margins and
 * two options, and a pair of radio buttons choosing between the two BodyColours sets. setFields
 * pushes a BodyFields into the widgets and the load and unload handlers into Host::events, and
 * fields() reads them all back. Each change of the image or of a colour calls refreshPreview,
 * which rebuilds the preview page from fields(). OK goes through Host::acceptable, which can keep
 * the dialog open.
 */
#include "dialogs/TBodyFrm.h"

#include "dialogs/ColourButton.h"
#include "platform/Codec.h"
#include "platform/ComboHistory.h"
#include "platform/DialogButtons.h"
#include "platform/Texts.h"
#include "preview/HtmlView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using dialogs::BodyColours;
using dialogs::BodyFields;
using scripting::Event;

namespace {

constexpr int kImageLength = 256;
constexpr int kMaxMargin = 9999;

// The range keeps margins between 0 and kMaxMargin; setValue clamps anything outside it, so 12000
// shows as 9999.
QSpinBox* marginBox(QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(0, kMaxMargin);
    return box;
}

} // namespace

TBodyFrm::TBodyFrm(Host host, QWidget* parent) : QDialog(parent), m_host(std::move(host)) {
    setWindowTitle(tx(368));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tx(355), this), 0, 0, 1, 2);
    layout->addWidget(buildBackground(), 1, 0, 1, 2);
    layout->addWidget(buildColours(), 2, 0);
    layout->addWidget(buildExtensions(), 2, 1);
    auto* previewBox = new QGroupBox(tx(232), this);
    m_preview = new HtmlView(previewBox);
    m_preview->setMinimumSize(260, 110);
    (new QVBoxLayout(previewBox))->addWidget(m_preview);
    layout->addWidget(previewBox, 3, 0, 1, 2);
    layout->addWidget(buildButtons(), 4, 0, 1, 2);
    setFields(dialogs::defaultBody(BodyColours::Navigator));
}

QWidget* TBodyFrm::buildBackground() {
    auto* box = new QGroupBox(tx(356), this);
    auto* row = new QHBoxLayout(box);
    row->addWidget(new QLabel(tx(359), box));
    m_image = new QComboBox(box);
    m_image->setEditable(true);
    m_image->lineEdit()->setMaxLength(kImageLength);
    // This signal can fire while the colour buttons are still null; refreshPreview returns early
    // until m_preview exists, and that guard keeps fields() from touching them.
    connect(m_image, &QComboBox::currentTextChanged, this, &TBodyFrm::refreshPreview);
    row->addWidget(m_image, 1);
    auto* browseButton = new QToolButton(box);
    browseButton->setIcon(QIcon(":/named/BMP_OUVRIR.svg"));
    connect(browseButton, &QToolButton::clicked, this, &TBodyFrm::browse);
    row->addWidget(browseButton);
    return box;
}

QWidget* TBodyFrm::buildColours() {
    auto* box = new QGroupBox(tx(244), this);
    auto* grid = new QGridLayout(box);
    int row = 0;
    // Each pair holds a caption text and the address of the member to fill, so one loop creates
    // the five buttons in row order and stores each one in its field.
    for (auto [caption, button] :
         {std::pair{360, &m_background}, std::pair{361, &m_text}, std::pair{362, &m_link},
          std::pair{363, &m_activeLink}, std::pair{364, &m_visitedLink}}) {
        *button = new ColourButton(box);
        connect(*button, &ColourButton::colourChanged, this, &TBodyFrm::refreshPreview);
        grid->addWidget(new QLabel(tx(caption), box), row, 0);
        grid->addWidget(*button, row++, 1);
    }
    return box;
}

QWidget* TBodyFrm::buildExtensions() {
    auto* box = new QGroupBox(tx(358), this);
    auto* grid = new QGridLayout(box);
    m_leftMargin = marginBox(box);
    m_topMargin = marginBox(box);
    m_fixed = new QCheckBox(tx(367), box);
    m_scrollBar = new QCheckBox(tx(7969), box);
    grid->addWidget(new QLabel(tx(365), box), 0, 0);
    grid->addWidget(m_leftMargin, 0, 1);
    grid->addWidget(new QLabel(tx(366), box), 1, 0);
    grid->addWidget(m_topMargin, 1, 1);
    grid->addWidget(m_fixed, 2, 0, 1, 2);
    grid->addWidget(m_scrollBar, 3, 0, 1, 2);
    m_navigator = new QRadioButton(box);
    m_navigator->setIcon(QIcon(":/named/BMP_NETSCAPE.svg"));
    m_navigator->setChecked(true);
    m_explorer = new QRadioButton(box);
    m_explorer->setIcon(QIcon(":/named/BMP_EXPLORER.svg"));
    grid->addWidget(m_navigator, 4, 0);
    grid->addWidget(m_explorer, 4, 1);
    // toggled fires on both check and uncheck, so this one connection handles a switch in either
    // direction; the Navigator button needs no handler of its own.
    connect(m_explorer, &QRadioButton::toggled, this, [this](bool explorer) {
        coloursFor(explorer ? BodyColours::Explorer : BodyColours::Navigator);
    });
    return box;
}

QWidget* TBodyFrm::buildButtons() {
    auto* buttons = dialogButtons(*this, 87);
    m_erase = buttons->addButton(tx(2011), QDialogButtonBox::ResetRole);
    m_script = buttons->addButton(tx(2000), QDialogButtonBox::ActionRole);
    connect(m_erase, &QPushButton::clicked, this, [this] {
        // Erase returns to the defaults of the colour set now chosen, so the radio buttons keep
        // their meaning after the reset.
        BodyFields defaults = dialogs::defaultBody(
            m_explorer->isChecked() ? BodyColours::Explorer : BodyColours::Navigator);
        const BodyFields current = fields();
        defaults.onLoad = current.onLoad; // the handlers belong to the Script button
        defaults.onUnload = current.onUnload;
        setFields(defaults);
    });
    connect(m_script, &QPushButton::clicked, this, &TBodyFrm::editHandlers);
    return buttons;
}

void TBodyFrm::setFields(const BodyFields& fields) {
    m_image->setEditText(codec::documentToQt(fields.image));
    m_background->setColour(fields.background);
    m_text->setColour(fields.text);
    m_link->setColour(fields.link);
    m_activeLink->setColour(fields.activeLink);
    m_visitedLink->setColour(fields.visitedLink);
    // toInt gives 0 for text that is not a number and max clamps negatives to 0, so "abc" and "-5"
    // both become 0; the spin box caps large values at 9999.
    m_leftMargin->setValue(std::max(0, codec::documentToQt(fields.leftMargin).toInt()));
    m_topMargin->setValue(std::max(0, codec::documentToQt(fields.topMargin).toInt()));
    m_fixed->setChecked(fields.fixedBackground);
    m_scrollBar->setChecked(fields.scrollBar);
    // Without a handler editor the handlers are neither shown nor read back, so onLoad and
    // onUnload stay empty in fields().
    if (m_host.events) {
        m_host.events->setHandler(Event::Load, fields.onLoad);
        m_host.events->setHandler(Event::Unload, fields.onUnload);
    }
    refreshPreview();
}

BodyFields TBodyFrm::fields() const {
    BodyFields fields;
    fields.image = codec::documentFromQt(m_image->currentText());
    fields.background = m_background->colour();
    fields.text = m_text->colour();
    fields.link = m_link->colour();
    fields.activeLink = m_activeLink->colour();
    fields.visitedLink = m_visitedLink->colour();
    fields.leftMargin = std::to_string(m_leftMargin->value());
    fields.topMargin = std::to_string(m_topMargin->value());
    fields.fixedBackground = m_fixed->isChecked();
    fields.scrollBar = m_scrollBar->isChecked();
    if (m_host.events) {
        fields.onLoad = m_host.events->handlers().handler(Event::Load);
        fields.onUnload = m_host.events->handlers().handler(Event::Unload);
    }
    return fields;
}

void TBodyFrm::accept() {
    if (m_host.acceptable && !m_host.acceptable(fields()))
        return; // the user keeps editing
    QDialog::accept();
}

void TBodyFrm::browse() {
    // A missing callback acts like a cancelled browse: the reference is empty and the box is left
    // as it is.
    const QString reference = m_host.browseImage ? m_host.browseImage() : QString();
    if (reference.isEmpty())
        return;
    m_image->setEditText(reference);
    AddToHistory(*m_image);
    refreshPreview();
}

void TBodyFrm::coloursFor(BodyColours set) {
    BodyFields current = fields();
    // Only the background and link buttons take the switched values; the text, active and visited
    // link colours stay as the user set them.
    dialogs::switchBodyColours(current, set);
    m_background->setColour(current.background);
    m_link->setColour(current.link);
    refreshPreview();
}

void TBodyFrm::editHandlers() {
    if (!m_host.events)
        return;
    m_host.events->editHandlers({Event::Load, Event::Unload});
}

void TBodyFrm::refreshPreview() {
    if (!m_preview)
        return;
    const std::string page = dialogs::bodyPreviewPage(
        fields(), codec::documentFromQt(tx(818)), codec::documentFromQt(tx(819)),
        codec::documentFromQt(tx(820)), codec::documentFromQt(tx(821)));
    // The base folder is given as the page's URL so that a relative background image reference
    // resolves as it would beside the document.
    m_preview->setPage(codec::documentToQt(page), QUrl::fromLocalFile(m_host.baseFolder));
}
