/*
 * Builds the object dialog as two tabs: attributes and parameters. The attributes tab holds a
 * properties group of text boxes with an alignment list, and a layout group of number and spacing
 * boxes, a tab-index box and two check boxes. The parameters tab holds a ParamListEditor.
 * setFields copies an ObjectFields into the widgets and fields() reads them back, converting each
 * string between the document encoding and Qt through codec. The constructor ends by loading
 * default ObjectFields, so a new dialog shows the same state as an empty object. accept keeps the
 * dialog open only while the class-id box is empty.
 */
#include "dialogs/TActiveFrm.h"

#include "dialogs/NumberBox.h"
#include "dialogs/ParamListEditor.h"
#include "platform/Codec.h"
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
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Typing limits: 256 characters for the property boxes and 4 digits for the layout boxes, matching
// the 9999 ceiling of the number boxes.
constexpr int kTextLength = 256;
constexpr int kNumberLength = 4;
// Combo item i takes text id 407 + i, so the combo index is stored directly as ObjectFields::align
// in both directions.
constexpr int kFirstAlignmentText = 407;
// Text id of the message shown when OK is pressed with no class id.
constexpr int kNoClassId = 114;

QLineEdit* textBox(QWidget* parent, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setMaxLength(maxLength);
    return box;
}

// Overloaded with text(const QLineEdit*) below: one converts page text into Qt text, the other
// reads a box back into page text.
QString text(const std::string& value) {
    return codec::documentToQt(value);
}

// A box keeps its length limit for typing, but a longer value read from the page is shown
// whole rather than cut, so that re-editing does not lose its end.
void fill(QLineEdit* box, const std::string& value, int limit) {
    const QString shown = text(value);
    // For example, a 300-character codebase read from the page raises this box's limit to 300,
    // while an empty value keeps 256.
    box->setMaxLength(std::max(limit, static_cast<int>(shown.size())));
    box->setText(shown);
}

std::string text(const QLineEdit* box) {
    return codec::documentFromQt(box->text());
}

} // namespace

TActiveFrm::TActiveFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tx(912));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->addTab(buildAttributesPage(), tx(837));
    auto* paramPage = new QWidget(m_pages);
    auto* paramLayout = new QVBoxLayout(paramPage);
    auto* paramIntro = new QLabel(tx(838), paramPage);
    paramIntro->setWordWrap(true);
    paramLayout->addWidget(paramIntro);
    m_params = new ParamListEditor(paramPage);
    paramLayout->addWidget(m_params);
    m_pages->addTab(paramPage, tx(423));
    layout->addWidget(m_pages);
    layout->addWidget(dialogButtons(*this, 372));
    // Connected after both tabs exist; setFields repeats the same rule because setChecked emits
    // toggled only when the state changes.
    connect(m_noTab, &QCheckBox::toggled, this,
            [this](bool noTab) { m_tabIndex->setEnabled(!noTab); });
    // Starts every box from the defaults, which also sets the enabled state of the tab-index box
    // and shows the first tab.
    setFields(dialogs::ObjectFields());
}

QWidget* TActiveFrm::buildAttributesPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* intro = new QHBoxLayout;
    auto* heading = new QLabel(tx(911), page);
    heading->setWordWrap(true);
    intro->addWidget(heading, 1);
    auto* mark = new QLabel(page); // what only one browser understands
    mark->setPixmap(QIcon(QStringLiteral(":/named/BMP_EXPLORER.svg")).pixmap(16, 16));
    intro->addWidget(mark);
    layout->addLayout(intro);
    layout->addWidget(buildProperties(page));
    layout->addWidget(buildLayout(page));
    layout->addStretch();
    return page;
}

QWidget* TActiveFrm::buildProperties(QWidget* page) {
    auto* box = new QGroupBox(tx(242), page);
    auto* grid = new QGridLayout(box);
    m_codeBase = textBox(box, kTextLength);
    m_mediaType = textBox(box, kTextLength);
    m_classId = textBox(box, kTextLength);
    m_standby = textBox(box, kTextLength);
    m_name = textBox(box, kTextLength);
    m_codeType = textBox(box, kTextLength);
    m_data = textBox(box, kTextLength);
    m_align = new QComboBox(box);
    for (int i = 0; i < dialogs::kAlignmentCount; ++i)
        m_align->addItem(tx(kFirstAlignmentText + i));
    // Each text id is paired with its widget, and the loop gives each pair its own row, with the
    // caption in column 0 and the widget in column 1.
    const std::pair<int, QWidget*> rows[] = {
        {419, m_codeBase}, {908, m_mediaType}, {909, m_classId}, {910, m_standby},
        {7713, m_name},    {913, m_codeType},  {914, m_data},    {7742, m_align}};
    int row = 0;
    for (const auto& [caption, field] : rows) {
        grid->addWidget(new QLabel(tx(caption), box), row, 0);
        grid->addWidget(field, row++, 1);
    }
    return box;
}

QWidget* TActiveFrm::buildLayout(QWidget* page) {
    auto* box = new QGroupBox(page);
    auto* grid = new QGridLayout(box);
    // Width, height and border go in NumberBox boxes bounded 0 to 9999. The two spacing boxes and
    // the tab-index box get only a length limit and no number rule.
    m_width = new NumberBox(0, 9999, kNumberLength, box);
    m_height = new NumberBox(0, 9999, kNumberLength, box);
    m_border = new NumberBox(0, 9999, kNumberLength, box);
    m_vspace = textBox(box, kNumberLength);
    m_hspace = textBox(box, kNumberLength);
    m_tabIndex = textBox(box, kNumberLength);
    m_noTab = new QCheckBox(tx(916), box);
    m_declare = new QCheckBox(tx(917), box);
    grid->addWidget(new QLabel(tx(238), box), 0, 0);
    grid->addWidget(m_width, 0, 1);
    grid->addWidget(new QLabel(tx(239), box), 1, 0);
    grid->addWidget(m_height, 1, 1);
    grid->addWidget(new QLabel(tx(303), box), 2, 0);
    grid->addWidget(m_border, 2, 1);
    grid->addWidget(new QLabel(tx(240), box), 0, 2);
    grid->addWidget(m_vspace, 0, 3);
    grid->addWidget(new QLabel(tx(241), box), 1, 2);
    grid->addWidget(m_hspace, 1, 3);
    grid->addWidget(new QLabel(tx(915), box), 2, 2);
    grid->addWidget(m_tabIndex, 2, 3);
    // Each check box spans two columns of row 3, under the left and right pairs of fields.
    grid->addWidget(m_noTab, 3, 0, 1, 2);
    grid->addWidget(m_declare, 3, 2, 1, 2);
    return box;
}

void TActiveFrm::setFields(const dialogs::ObjectFields& fields) {
    fill(m_codeBase, fields.codeBase, kTextLength);
    fill(m_mediaType, fields.mediaType, kTextLength);
    fill(m_classId, fields.classId, kTextLength);
    fill(m_standby, fields.standby, kTextLength);
    fill(m_name, fields.name, kTextLength);
    fill(m_codeType, fields.codeType, kTextLength);
    fill(m_data, fields.data, kTextLength);
    m_align->setCurrentIndex(fields.align);
    // The same widening as fill, applied to the number boxes through their own setMaxLength and
    // setText.
    m_width->setMaxLength(std::max(kNumberLength, static_cast<int>(fields.width.size())));
    m_width->setText(text(fields.width));
    m_height->setMaxLength(std::max(kNumberLength, static_cast<int>(fields.height.size())));
    m_height->setText(text(fields.height));
    m_border->setMaxLength(std::max(kNumberLength, static_cast<int>(fields.border.size())));
    m_border->setText(text(fields.border));
    fill(m_vspace, fields.vspace, kNumberLength);
    fill(m_hspace, fields.hspace, kNumberLength);
    fill(m_tabIndex, fields.tabIndex, kNumberLength);
    m_noTab->setChecked(fields.noTab);
    m_declare->setChecked(fields.declare);
    // Set directly because the toggled connection does not fire when the check state is already
    // fields.noTab.
    m_tabIndex->setEnabled(!fields.noTab);
    m_params->setParams(fields.params);
    // Every load opens on the attributes tab, whichever tab was shown before.
    m_pages->setCurrentIndex(0);
}

dialogs::ObjectFields TActiveFrm::fields() const {
    dialogs::ObjectFields fields;
    fields.codeBase = text(m_codeBase);
    fields.mediaType = text(m_mediaType);
    fields.classId = text(m_classId);
    fields.standby = text(m_standby);
    fields.name = text(m_name);
    fields.codeType = text(m_codeType);
    fields.data = text(m_data);
    fields.align = m_align->currentIndex();
    // The number boxes are read through codec directly, since the text(const QLineEdit*) overload
    // takes a QLineEdit.
    fields.width = codec::documentFromQt(m_width->text());
    fields.height = codec::documentFromQt(m_height->text());
    fields.border = codec::documentFromQt(m_border->text());
    fields.vspace = text(m_vspace);
    fields.hspace = text(m_hspace);
    fields.tabIndex = text(m_tabIndex);
    fields.noTab = m_noTab->isChecked();
    fields.declare = m_declare->isChecked();
    fields.params = m_params->params();
    return fields;
}

void TActiveFrm::accept() {
    // The test is only for emptiness, so a class id of spaces passes. On an empty box the message
    // is shown and the dialog stays open without calling QDialog::accept.
    if (m_classId->text().isEmpty()) {
        msg::show(tx(kNoClassId), msg::Icon::Information);
        return;
    }
    QDialog::accept();
}
