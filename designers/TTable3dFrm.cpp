/*
 * Builds the 3D table dialog and keeps its preview in step with its controls. The constructor
 * nests the text box inside a table frame, which sits inside a shadow frame. It sets the family,
 * size and three colours to their defaults and connects every change of those controls to
 * showPreview, which restyles the three widgets. After OK, fields() reads the same controls into a
 * Table3dFields for the caller.
 */
#include "designers/TTable3dFrm.h"

#include "dialogs/ColourButton.h"
#include "platform/Codec.h"
#include "platform/DialogButtons.h"
#include "platform/FontFamilies.h"
#include "platform/Texts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace designers;

namespace {

constexpr int kCaption = 816;
constexpr int kIntro = 817;
constexpr int kSizeLabel = 319;
constexpr int kTextColourLabel = 248;
// Inner margin of the table frame, so the table colour shows around the text.
constexpr int kMargin = 12;
// Right and bottom margins of the shadow frame only, so the shadow colour shows as a 16-pixel band
// below and to the right of the table.
constexpr int kShadow = 16;

// Stylesheets need a Qt string, so the colour goes through the hex form ColourToHex gives and is
// then converted from document text.
QString cssColour(Colour c) {
    return codec::documentToQt(dialogs::ColourToHex(c));
}

} // namespace

TTable3dFrm::TTable3dFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tx(kCaption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tx(kIntro), this));

    m_shadowFrame = new QFrame(this);
    auto* shadowLayout = new QVBoxLayout(m_shadowFrame);
    shadowLayout->setContentsMargins(0, 0, kShadow, kShadow);
    m_tableFrame = new QFrame(m_shadowFrame);
    auto* tableLayout = new QVBoxLayout(m_tableFrame);
    tableLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_text = new QPlainTextEdit(m_tableFrame);
    m_text->setFrameShape(QFrame::NoFrame);
    tableLayout->addWidget(m_text);
    shadowLayout->addWidget(m_tableFrame);
    layout->addWidget(m_shadowFrame, 1);

    auto* form = new QFormLayout;
    m_family = new QComboBox(this);
    m_family->addItems(installedFamilies());
    // Times New Roman is the default only when it is installed; otherwise the combo box keeps its
    // first family.
    const int times = m_family->findText("Times New Roman");
    if (times >= 0)
        m_family->setCurrentIndex(times);
    m_size = new QComboBox(this);
    m_size->setEditable(true);
    m_size->addItems({"1", "2", "3", "4", "5", "6", "7"});
    // Index 2 is "3", so the first preview uses 10 points.
    m_size->setCurrentIndex(2);
    m_textColour = new ColourButton(this);
    // Each colour button starts from a default-constructed Table3dFields, so the dialog opens with
    // the same colours fields() would give untouched.
    m_textColour->setColour(Table3dFields().text);
    m_tableColour = new ColourButton(this);
    m_tableColour->setColour(Table3dFields().table);
    m_shadowColour = new ColourButton(this);
    m_shadowColour->setColour(Table3dFields().shadow);
    form->addRow(tx("table3d.family"), m_family);
    form->addRow(tx(kSizeLabel), m_size);
    form->addRow(tx(kTextColourLabel), m_textColour);
    form->addRow(tx("table3d.tableColour"), m_tableColour);
    form->addRow(tx("table3d.shadowColour"), m_shadowColour);
    layout->addLayout(form);
    layout->addWidget(dialogButtons(*this, 175));

    connect(m_family, &QComboBox::currentTextChanged, this, [this] { showPreview(); });
    connect(m_size, &QComboBox::currentTextChanged, this, [this] { showPreview(); });
    for (ColourButton* button : {m_textColour, m_tableColour, m_shadowColour})
        connect(button, &ColourButton::colourChanged, this, [this] { showPreview(); });
    // Once typing in the size box ends, the text is rewritten in the form table3dSize gives, so
    // the box shows what fields() will return.
    connect(m_size->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        m_size->setEditText(
            codec::documentToQt(table3dSize(codec::documentFromQt(m_size->currentText()))));
    });
    // Run once by hand because setting the defaults above happened before the connections existed.
    showPreview();
}

void TTable3dFrm::showPreview() {
    static const int points[] = {6, 8, 10, 12, 14, 16, 18};
    // The first character of the size as table3dSize puts it, taken as a digit counted from '1',
    // indexes points: "3" gives index 2 and 10 points, "7" gives index 6 and 18 points.
    const int size = table3dSize(codec::documentFromQt(m_size->currentText()))[0] - '1';
    QFont font(m_family->currentText());
    font.setPointSize(points[size]);
    m_text->setFont(font);
    m_text->setStyleSheet(
        QString("QPlainTextEdit { color: %1; background: %2; }")
            .arg(cssColour(m_textColour->colour()), cssColour(m_tableColour->colour())));
    // The table frame and the text box both take the table colour, so the margin and the text area
    // look like one surface.
    m_tableFrame->setStyleSheet(
        QString("QFrame { background: %1; }").arg(cssColour(m_tableColour->colour())));
    m_shadowFrame->setStyleSheet(
        QString("QFrame { background: %1; }").arg(cssColour(m_shadowColour->colour())));
}

Table3dFields TTable3dFrm::fields() const {
    Table3dFields fields;
    const QString text = m_text->toPlainText();
    // An empty box gives no lines at all; splitting an empty string would give one empty line.
    if (!text.isEmpty())
        for (const QString& line : text.split('\n'))
            fields.lines.push_back(codec::documentFromQt(line));
    fields.family = codec::documentFromQt(m_family->currentText());
    fields.size = table3dSize(codec::documentFromQt(m_size->currentText()));
    fields.text = m_textColour->colour();
    fields.table = m_tableColour->colour();
    fields.shadow = m_shadowColour->colour();
    return fields;
}
