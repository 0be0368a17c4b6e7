/*
 * Builds one of two property dialogs over a copy of the table's properties: in Extensions mode a
 * colours page and a page with the wallpaper, alignment, frame and rules groups; in Title mode a
 * single title page. Only the widgets of the chosen mode are created and the others stay null, so
 * setProperties, properties and accept check the mode before touching any of them. setProperties
 * keeps the whole record and loads the shown fields, and properties starts from that copy and
 * overwrites only the fields the mode edits. Either Host callback may be empty.
 */
#include "designers/TTieFrm.h"

#include "designers/DesignerControls.h"
#include "dialogs/ColourButton.h"
#include "platform/Codec.h"
#include "platform/ComboHistory.h"
#include "platform/DialogButtons.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"

#include <QButtonGroup>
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

constexpr int kMissingSource = 75;
constexpr int kWallpaperLength = 512;

// Checks the group's button with that id; if the group has no button with that id, its current
// check is left unchanged.
void check(QButtonGroup* group, int id) {
    if (QAbstractButton* button = group->button(id))
        button->setChecked(true);
}

} // namespace

TTieFrm::TTieFrm(Mode mode, Host host, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_host(std::move(host)) {
    setWindowTitle(tx(mode == Mode::Extensions ? 702 : 698));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    // Extensions mode gets two tabs, Title mode only the title tab, which decides which member
    // widgets exist.
    if (mode == Mode::Extensions) {
        m_pages->addTab(buildGeneralPage(), tx(680));
        m_pages->addTab(buildOtherPage(), tx(622));
    } else {
        m_pages->addTab(buildTitlePage(), tx(697));
    }
    layout->addWidget(m_pages);
    layout->addWidget(dialogButtons(*this, m_mode == Mode::Title ? 109 : 110));
}

QWidget* TTieFrm::buildGeneralPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tx(699), page));
    auto* colours = new QGroupBox(tx(244), page);
    auto* grid = new QGridLayout(colours);
    m_background = new ColourButton(colours);
    m_border = new ColourButton(colours);
    grid->addWidget(new QLabel(tx(620), colours), 0, 0);
    grid->addWidget(m_background, 0, 1);
    grid->addWidget(new QLabel(tx(621), colours), 1, 0);
    grid->addWidget(m_border, 1, 1);
    layout->addWidget(colours);
    layout->addStretch(1);
    return page;
}

QWidget* TTieFrm::buildOtherPage() {
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(tx(701), page), 0, 0, 1, 3);
    m_wallpaper = new QComboBox(page);
    m_wallpaper->setEditable(true);
    m_wallpaper->lineEdit()->setMaxLength(kWallpaperLength);
    auto* browse = new QToolButton(page);
    browse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    // Without a browseWallpaper callback the button stays disabled, so the lambda below never
    // calls an empty function.
    browse->setEnabled(bool(m_host.browseWallpaper));
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString reference = m_host.browseWallpaper();
        // A null reference means nothing was chosen, and the box keeps its text.
        if (reference.isNull())
            return;
        m_wallpaper->setEditText(reference);
        AddToHistory(*m_wallpaper);
    });
    auto* wallpaperRow = new QHBoxLayout;
    wallpaperRow->addWidget(new QLabel(tx(703), page));
    wallpaperRow->addWidget(m_wallpaper, 1);
    wallpaperRow->addWidget(browse);
    layout->addLayout(wallpaperRow, 1, 0, 1, 3);
    layout->addWidget(radioGroup(704, {707, 708, 709}, m_valign, page), 2, 0);
    layout->addWidget(radioGroup(705, {710, 711, 712, 713, 714, 715, 716, 717, 718}, m_frame, page),
                      2, 1);
    layout->addWidget(radioGroup(706, {719, 720, 721, 722, 723}, m_rules, page), 2, 2);
    return page;
}

QWidget* TTieFrm::buildTitlePage() {
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(tx(686), page), 0, 0, 1, 2);
    layout->addWidget(new QLabel(tx(687), page), 1, 0);
    m_title = new QLineEdit(page);
    layout->addWidget(m_title, 1, 1);
    m_standard = new QRadioButton(tx(688), page);
    m_extended = new QRadioButton(tx(689), page);
    m_standard->setChecked(true);
    layout->addWidget(m_standard, 2, 0);
    layout->addWidget(m_extended, 2, 1);
    layout->addWidget(radioGroup(672, {692, 693}, m_vertical, page), 3, 0);
    m_horizontalBox = radioGroup(671, {694, 695, 696}, m_horizontal, page);
    layout->addWidget(m_horizontalBox, 3, 1);
    // Hidden at first because the standard button starts checked; the toggled connection then
    // shows the horizontal choices exactly while the extended button is checked, including when
    // setProperties checks it.
    m_horizontalBox->setVisible(false);
    connect(m_extended, &QRadioButton::toggled, m_horizontalBox, &QWidget::setVisible);
    return page;
}

void TTieFrm::setProperties(const TableProperties& table) {
    // Kept whole so that properties() returns the fields this mode does not edit unchanged.
    m_table = table;
    if (m_mode == Mode::Extensions) {
        m_background->setColour(table.background);
        m_border->setColour(table.borderColour);
        m_wallpaper->setEditText(codec::documentToQt(table.wallpaper));
        check(m_valign, table.valign);
        check(m_frame, table.frame);
        check(m_rules, table.rules);
        return;
    }
    m_title->setText(codec::documentToQt(table.title));
    (table.titleExtended ? m_extended : m_standard)->setChecked(true);
    // The vertical group serves two fields: titleVertical for an extended title and titlePlacement
    // for a standard one; a standard title sets the horizontal group to id 0.
    check(m_vertical, table.titleExtended ? table.titleVertical : table.titlePlacement);
    check(m_horizontal, table.titleExtended ? table.titleHorizontal : 0);
}

TableProperties TTieFrm::properties() const {
    TableProperties table = m_table;
    if (m_mode == Mode::Extensions) {
        table.background = m_background->colour();
        table.borderColour = m_border->colour();
        table.wallpaper = codec::documentFromQt(m_wallpaper->currentText());
        // checkedId gives -1 when no button of a group is checked, and that -1 is stored as it is.
        table.valign = m_valign->checkedId();
        table.frame = m_frame->checkedId();
        table.rules = m_rules->checkedId();
        return table;
    }
    table.title = codec::documentFromQt(m_title->text());
    table.titleExtended = m_extended->isChecked();
    // Only the fields of the chosen title kind are read from the groups; the other kind's fields
    // keep the values given to setProperties.
    if (table.titleExtended) {
        table.titleHorizontal = m_horizontal->checkedId();
        table.titleVertical = m_vertical->checkedId();
    } else {
        table.titlePlacement = m_vertical->checkedId();
    }
    return table;
}

void TTieFrm::accept() {
    if (m_mode == Mode::Extensions) {
        const QString wallpaper = m_wallpaper->currentText();
        // Asks only when the wallpaper is non-empty, the host can check files and reports it
        // missing; any answer but Yes keeps the dialog open. Title mode, an empty box or a missing
        // callback accept at once.
        if (!wallpaper.isEmpty() && m_host.wallpaperExists && !m_host.wallpaperExists(wallpaper) &&
            msg::show(tx(kMissingSource), msg::Icon::Question, msg::Buttons::YesNo) !=
                msg::Answer::Yes)
            return;
    }
    QDialog::accept();
}
