/*
 * Builds the header elements dialog, with one tab each for a Base, Meta, Link and Isindex element;
 * fields reads all four back together into a HeaderElements. The browse buttons and the OK check
 * go through the Host callbacks, and each does nothing when its callback is unset. On the Meta
 * tab, a row of predefined forms drives chooseForm, which fills the info and content boxes from
 * metaPreset and shows or hides the delay, browse and name rows. fields reads the checked form
 * back through form() and reads the name box only when that row is shown.
 */
#include "dialogs/THeaderFrm.h"

#include "dialogs/TargetGroup.h"
#include "platform/Codec.h"
#include "platform/ComboHistory.h"
#include "platform/DialogButtons.h"
#include "platform/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using dialogs::MetaForm;

namespace {

// Character limit shared by the text boxes and the history boxes.
constexpr int kFieldLength = 256;
constexpr int kMaxDelay = 9999;
constexpr int kDefaultDelay = 20;
// Captions for the predefined meta forms, indexed by MetaForm value; the count must match m_forms.
constexpr std::array<const char*, 5> kFormNames = {
    "header.predefinedNone", "header.predefinedRefresh", "header.predefinedExtCache",
    "header.predefinedReplyTo", "header.predefinedExpires"};

QLineEdit* textBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setMaxLength(kFieldLength);
    return box;
}

// Editable box whose list is filled only by AddToHistory, since NoInsert stops Enter from adding
// entries.
QComboBox* historyBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setMaxLength(kFieldLength);
    box->setMinimumWidth(300);
    return box;
}

QToolButton* browseButton(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(":/named/BMP_OUVRIR.svg"));
    return button;
}

QLabel* explanation(int id, QWidget* parent) {
    auto* label = new QLabel(tx(id), parent);
    label->setWordWrap(true);
    return label;
}

// Both overloads convert the box's current text into the document's encoding.
std::string text(const QLineEdit* box) {
    return codec::documentFromQt(box->text());
}

std::string text(const QComboBox* box) {
    return codec::documentFromQt(box->currentText());
}

} // namespace

THeaderFrm::THeaderFrm(Host host, QWidget* parent) : QDialog(parent), m_host(std::move(host)) {
    setWindowTitle(tx(524));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->addTab(buildBase(), tx(520));
    m_pages->addTab(buildMeta(), tx(521));
    m_pages->addTab(buildLink(), tx(522));
    m_pages->addTab(buildIsindex(), tx(523));
    layout->addWidget(m_pages);
    // The help topic follows the open tab. qBound maps a current index of -1, returned when there
    // is no current tab, to the first entry.
    layout->addWidget(dialogButtons(*this, [this] {
        // Base, Meta, Link and Isindex, in page order.
        static constexpr int kTopics[] = {13, 14, 16, 15};
        return kTopics[qBound(0, m_pages->currentIndex(), 3)];
    }));
    // Fills the info and content boxes and sets which Meta rows show before the dialog is first
    // seen.
    chooseForm(MetaForm::Free);
}

QWidget* THeaderFrm::buildBase() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->addWidget(explanation(501, page), 0, 0, 1, 3);
    grid->addWidget(new QLabel(tx(502), page), 1, 0);
    m_url = historyBox(page);
    grid->addWidget(m_url, 1, 1);
    m_urlBrowse = browseButton(page);
    grid->addWidget(m_urlBrowse, 1, 2);
    grid->addWidget(new QLabel(tx(503), page), 2, 0);
    m_target = textBox(page);
    grid->addWidget(m_target, 2, 1);
    m_targets = new TargetGroup(*m_target, page);
    grid->addWidget(m_targets, 3, 0, 1, 3);
    grid->setRowStretch(4, 1);
    // A chosen file replaces the URL and joins the box's history; with no browse callback, the
    // button does nothing.
    connect(m_urlBrowse, &QToolButton::clicked, this, [this] {
        if (!m_host.browse)
            return;
        m_url->setEditText(m_host.browse(Browse::BaseUrl));
        AddToHistory(*m_url);
    });
    return page;
}

QWidget* THeaderFrm::buildMeta() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->addWidget(explanation(504, page), 0, 0, 1, 3);
    grid->addWidget(new QLabel(tx(505), page), 1, 0);
    m_metaInfo = textBox(page);
    grid->addWidget(m_metaInfo, 1, 1);
    grid->addWidget(new QLabel(tx(506), page), 2, 0);
    m_content = textBox(page);
    grid->addWidget(m_content, 2, 1);
    m_contentBrowse = browseButton(page);
    grid->addWidget(m_contentBrowse, 2, 2);
    m_nameLabel = new QLabel(tx(507), page);
    grid->addWidget(m_nameLabel, 3, 0);
    m_name = textBox(page);
    grid->addWidget(m_name, 3, 1);
    m_delayLabel = new QLabel(tx(508), page);
    grid->addWidget(m_delayLabel, 4, 0);
    m_delay = new QSpinBox(page);
    m_delay->setRange(1, kMaxDelay); // a refresh after no delay at all is not offered
    m_delay->setValue(kDefaultDelay);
    // Changed with its arrows only: a read-only spin box would refuse the arrows too, so only
    // its text is made read-only.
    m_delay->findChild<QLineEdit*>()->setReadOnly(true);
    grid->addWidget(m_delay, 4, 1, Qt::AlignLeft);

    auto* group = new QGroupBox(tx(509), page);
    auto* items = new QGridLayout(group);
    // Row-first layout, three per row, so index 4 goes to row 1, column 1. Each button captures
    // its own form, so a click applies that form's preset.
    for (std::size_t index = 0; index < m_forms.size(); ++index) {
        auto* item = new QRadioButton(tx(kFormNames[index]), group);
        m_forms[index] = item;
        items->addWidget(item, static_cast<int>(index / 3), static_cast<int>(index % 3));
        const auto form = static_cast<MetaForm>(index);
        connect(item, &QRadioButton::clicked, this, [this, form] { chooseForm(form); });
    }
    // setChecked emits toggled but not clicked, so the preset is left to the constructor's
    // chooseForm call.
    m_forms[0]->setChecked(true);
    grid->addWidget(group, 5, 0, 1, 3);
    grid->setRowStretch(6, 1);
    // The content box is a plain line edit, so the refresh target gets no history.
    connect(m_contentBrowse, &QToolButton::clicked, this, [this] {
        if (m_host.browse)
            m_content->setText(m_host.browse(Browse::RefreshTarget));
    });
    return page;
}

QWidget* THeaderFrm::buildLink() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->addWidget(explanation(513, page), 0, 0, 1, 3);
    grid->addWidget(new QLabel(tx(514), page), 1, 0);
    m_link = historyBox(page);
    grid->addWidget(m_link, 1, 1);
    m_linkBrowse = browseButton(page);
    grid->addWidget(m_linkBrowse, 1, 2);
    m_relationLabel = new QLabel(tx(515), page);
    grid->addWidget(m_relationLabel, 2, 0);
    m_relation = textBox(page);
    grid->addWidget(m_relation, 2, 1);
    m_reverseLabel = new QLabel(tx(516), page);
    grid->addWidget(m_reverseLabel, 3, 0);
    m_reverse = textBox(page);
    grid->addWidget(m_reverse, 3, 1);
    m_styleSheet = new QCheckBox(tx(966), page);
    grid->addWidget(m_styleSheet, 4, 0, 1, 3);
    grid->setRowStretch(5, 1);
    // A linked style sheet has its own relation, so the two relation boxes go away.
    connect(m_styleSheet, &QCheckBox::toggled, this, [this](bool styleSheet) {
        for (QWidget* widget :
             {static_cast<QWidget*>(m_relationLabel), static_cast<QWidget*>(m_relation),
              static_cast<QWidget*>(m_reverseLabel), static_cast<QWidget*>(m_reverse)})
            widget->setHidden(styleSheet);
    });
    connect(m_linkBrowse, &QToolButton::clicked, this, [this] {
        if (!m_host.browse)
            return;
        // The browse kind follows the style sheet box as it stands at click time.
        m_link->setEditText(
            m_host.browse(m_styleSheet->isChecked() ? Browse::StyleSheet : Browse::Link));
        AddToHistory(*m_link);
    });
    return page;
}

QWidget* THeaderFrm::buildIsindex() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->addWidget(explanation(517, page), 0, 0, 1, 2);
    grid->addWidget(new QLabel(tx(518), page), 1, 0);
    m_action = textBox(page);
    grid->addWidget(m_action, 1, 1);
    grid->addWidget(new QLabel(tx(519), page), 2, 0);
    m_prompt = textBox(page);
    grid->addWidget(m_prompt, 2, 1);
    grid->setRowStretch(3, 1);
    return page;
}

// A predefined form fills the meta information and content, and shows the boxes it uses: the
// delay and the browse button for a refresh, the name as "Instructions:" for a cache extension.
void THeaderFrm::chooseForm(MetaForm form) {
    // Presets overwrite whatever the user had typed in the info and content boxes.
    const dialogs::MetaPreset preset = dialogs::metaPreset(form);
    m_metaInfo->setText(codec::documentToQt(preset.metaInfo));
    m_content->setText(codec::documentToQt(preset.content));
    const bool refresh = form == MetaForm::Refresh;
    m_delayLabel->setHidden(!refresh);
    m_delay->setHidden(!refresh);
    m_contentBrowse->setHidden(!refresh);
    // Free and ExtCache share the name row; only its caption differs.
    const bool named = form == MetaForm::Free || form == MetaForm::ExtCache;
    m_nameLabel->setText(tx(form == MetaForm::ExtCache ? 525 : 507));
    m_nameLabel->setHidden(!named);
    m_name->setHidden(!named);
}

MetaForm THeaderFrm::form() const {
    // The checked button's index is the MetaForm value; with no button checked, Free is returned.
    for (std::size_t index = 0; index < m_forms.size(); ++index)
        if (m_forms[index]->isChecked())
            return static_cast<MetaForm>(index);
    return MetaForm::Free;
}

void THeaderFrm::showPage(Page page) {
    // The Page value is used as the tab index, so the enum must keep the order in which the
    // constructor adds the tabs.
    m_pages->setCurrentIndex(static_cast<int>(page));
    switch (page) {
    case Page::Base:
        m_url->setFocus();
        break;
    case Page::Meta:
        m_metaInfo->setFocus();
        break;
    case Page::Link:
        m_link->setFocus();
        break;
    case Page::Isindex:
        m_action->setFocus();
        break;
    }
}

dialogs::HeaderElements THeaderFrm::fields() const {
    dialogs::HeaderElements f;
    f.url = text(m_url);
    f.target = text(m_target);
    f.metaInfo = text(m_metaInfo);
    f.content = text(m_content);
    const MetaForm chosen = form();
    // The name box is hidden, and not part of the element, for the other forms.
    if (chosen == MetaForm::Free || chosen == MetaForm::ExtCache)
        f.name = text(m_name);
    // The delay, relation and reverse relation are read even while hidden; form and styleSheet
    // travel with them in the same struct.
    f.delay = m_delay->value();
    f.form = chosen;
    f.link = text(m_link);
    f.relation = text(m_relation);
    f.reverseRelation = text(m_reverse);
    f.styleSheet = m_styleSheet->isChecked();
    f.action = text(m_action);
    f.prompt = text(m_prompt);
    return f;
}

void THeaderFrm::accept() {
    // fields() is built only when a check is set. A false answer keeps the dialog open with its
    // fields as they are; with no check, OK always closes.
    if (m_host.acceptable && !m_host.acceptable(fields()))
        return;
    QDialog::accept();
}
