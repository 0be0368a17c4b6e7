/*
 * Builds the font dialog, or the base font dialog in BaseFont mode. The general page chooses an
 * ordered list of faces, a colour and a size from 1 to 7, and the elements page (font mode only)
 * ticks phrase elements. Every change to the face, size, colour or elements calls refreshSample,
 * which asks sampleLook how the sample label should look, and a timer makes that sample blink when
 * the look says so. OK turns fields() into opening and closing tags, keeps both, and passes them
 * to the inserter only when there is something to write.
 */
#include "dialogs/TFontFrm.h"

#include "dialogs/ColourButton.h"
#include "dialogs/ColourHex.h"
#include "platform/Codec.h"
#include "platform/DialogButtons.h"
#include "platform/FontFamilies.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using dialogs::PhraseElement;

namespace {

constexpr int kFontCaption = 350;
constexpr int kBaseFontCaption = 352;
constexpr int kFontHeading = 318;
constexpr int kBaseFontHeading = 351;
constexpr int kGeneralPage = 227;
constexpr int kFontOptions = 323;
constexpr int kAvailableFonts = 321;
constexpr int kSelectedFonts = 325;
constexpr int kAdd = 2017;
constexpr int kErase = 2011;
constexpr int kColourOptions = 244;
constexpr int kTextColour = 248;
constexpr int kSize = 319;
constexpr int kPreview = 232;
constexpr int kElementsPage = 7710;
constexpr int kFontAttributes = 324;

// Half a second per look, so a full blink cycle lasts one second.
constexpr int kBlinkInterval = 500; // milliseconds between the two looks of a blinking sample
constexpr int kSampleHeight = 56;   // room for the sample at its largest size
constexpr int kElementRows = 8;     // check boxes per column on the elements page
const char* const kSampleFallbackFace = "Times New Roman";
const Colour kSampleBackground = rgb(255, 255, 255);

} // namespace

// The installed families are read once here and serve both the face combo box and the isInstalled
// check.
TFontFrm::TFontFrm(Mode mode, Inserter insert, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_insert(std::move(insert)), m_families(installedFamilies()),
      m_blinkTimer(new QTimer(this)) {
    const bool baseFont = m_mode == Mode::BaseFont;
    setWindowTitle(tx(baseFont ? kBaseFontCaption : kFontCaption));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tx(baseFont ? kBaseFontHeading : kFontHeading), this);
    heading->setWordWrap(true);
    layout->addWidget(heading);

    m_pages = new QTabWidget(this);
    m_pages->addTab(buildGeneralPage(), tx(kGeneralPage));
    // The base font has no phrase elements: that page does not exist for it.
    if (!baseFont)
        m_pages->addTab(buildElementsPage(), tx(kElementsPage));
    layout->addWidget(m_pages);

    auto* buttons = dialogButtons(*this, m_mode == Mode::BaseFont ? 93 : 79);
    layout->addWidget(buttons);

    m_blinkTimer->setInterval(kBlinkInterval);
    connect(m_blinkTimer, &QTimer::timeout, this, &TFontFrm::blink);
    // Runs after every page exists, so the button states and the first sample come from the
    // finished widgets.
    updateFaceButtons();
    refreshSample();
}

QWidget* TFontFrm::buildGeneralPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(buildFaceOptions(page));
    layout->addWidget(buildColourAndSize(page));

    auto* previewBox = new QGroupBox(tx(kPreview), page);
    m_sample = new QLabel(tx("font.sample"), previewBox);
    m_sample->setMinimumHeight(kSampleHeight);
    m_sample->setAutoFillBackground(true);
    (new QVBoxLayout(previewBox))->addWidget(m_sample);
    layout->addWidget(previewBox);
    return page;
}

QWidget* TFontFrm::buildFaceOptions(QWidget* parent) {
    auto* box = new QGroupBox(tx(kFontOptions), parent);
    auto* grid = new QGridLayout(box);

    // With NoInsert, typing a face never adds it to the combo's list. The index of -1 and the
    // empty text start the dialog with no face chosen.
    m_faceBox = new QComboBox(box);
    m_faceBox->setEditable(true);
    m_faceBox->setInsertPolicy(QComboBox::NoInsert);
    m_faceBox->addItems(m_families);
    m_faceBox->setCurrentIndex(-1);
    m_faceBox->setEditText(QString());
    m_faceBox->setMinimumWidth(220);
    m_add = new QPushButton(tx(kAdd), box);
    grid->addWidget(new QLabel(tx(kAvailableFonts), box), 0, 0);
    auto* faceRow = new QHBoxLayout;
    faceRow->addWidget(m_faceBox, 1);
    faceRow->addWidget(browserMark(box));
    grid->addLayout(faceRow, 0, 1);
    grid->addWidget(m_add, 0, 2);

    m_faceList = new QListWidget(box);
    m_faceList->setMaximumHeight(90);
    m_erase = new QPushButton(tx(kErase), box);
    m_up = new QToolButton(box);
    m_up->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    m_down = new QToolButton(box);
    m_down->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    grid->addWidget(new QLabel(tx(kSelectedFonts), box), 1, 0, Qt::AlignTop);
    grid->addWidget(m_faceList, 1, 1);
    auto* listButtons = new QVBoxLayout;
    listButtons->addWidget(m_erase);
    auto* arrows = new QHBoxLayout;
    arrows->addWidget(m_up);
    arrows->addWidget(m_down);
    arrows->addStretch();
    listButtons->addLayout(arrows);
    listButtons->addStretch();
    grid->addLayout(listButtons, 1, 2);

    // The sample follows whichever changed last: a face typed in the combo box or the row picked
    // in the list. When no row is selected the face is empty, and refreshSample falls back to
    // kSampleFallbackFace.
    connect(m_faceBox, &QComboBox::editTextChanged, this, [this](const QString& text) {
        m_sampleFace = text;
        updateFaceButtons();
        refreshSample();
    });
    connect(m_faceList, &QListWidget::currentRowChanged, this, [this](int row) {
        m_sampleFace = row >= 0 ? m_faceList->item(row)->text() : QString();
        updateFaceButtons();
        refreshSample();
    });
    connect(m_add, &QPushButton::clicked, this, [this] { addFace(); });
    connect(m_erase, &QPushButton::clicked, this, &TFontFrm::eraseFace);
    connect(m_up, &QToolButton::clicked, this, [this] { moveFace(-1); });
    connect(m_down, &QToolButton::clicked, this, [this] { moveFace(1); });
    return box;
}

QWidget* TFontFrm::buildColourAndSize(QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* colourBox = new QGroupBox(tx(kColourOptions), row);
    auto* colourRow = new QHBoxLayout(colourBox);
    m_colour = new ColourButton(colourBox);
    m_colour->setColour(0); // black: no colour is written
    colourRow->addWidget(new QLabel(tx(kTextColour), colourBox));
    colourRow->addWidget(m_colour);
    colourRow->addWidget(browserMark(colourBox));
    colourRow->addStretch();
    layout->addWidget(colourBox);

    auto* sizeBox = new QGroupBox(row);
    auto* sizeRow = new QHBoxLayout(sizeBox);
    // Single-character box accepting only digits 1 to 7, starting at 3, and wide enough for "77"
    // plus 12 pixels.
    m_size = new QLineEdit(QStringLiteral("3"), sizeBox);
    m_size->setMaxLength(1);
    m_size->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-7]")), m_size));
    m_size->setFixedWidth(m_size->fontMetrics().horizontalAdvance(QStringLiteral("77")) + 12);
    // One horizontal row of the sizes 1 to 7, sized to fit exactly without scroll bars. Row 2 is
    // "3", which matches the box's starting text.
    m_sizeList = new QListWidget(sizeBox);
    m_sizeList->setFlow(QListView::LeftToRight);
    m_sizeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sizeList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int size = 1; size <= 7; ++size)
        m_sizeList->addItem(QString::number(size));
    m_sizeList->setFixedHeight(m_sizeList->sizeHintForRow(0) + 2 * m_sizeList->frameWidth() + 2);
    m_sizeList->setFixedWidth(7 * m_sizeList->sizeHintForColumn(0) + 2 * m_sizeList->frameWidth() +
                              6);
    m_sizeList->setCurrentRow(2);
    sizeRow->addWidget(new QLabel(tx(kSize), sizeBox));
    sizeRow->addWidget(m_size);
    sizeRow->addWidget(m_sizeList);
    sizeRow->addStretch();
    layout->addWidget(sizeBox, 1);

    connect(m_colour, &ColourButton::colourChanged, this, &TFontFrm::refreshSample);
    // Picking a size in the list writes it into the box. A row of -1 (no selection) leaves the box
    // unchanged.
    connect(m_sizeList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            m_size->setText(m_sizeList->item(row)->text());
    });
    // Typing a size selects the matching list item, e.g. "5" selects row 4. Text with no exact
    // match, such as an empty box, clears the selection. The blocker keeps that selection change
    // from writing back into the box.
    connect(m_size, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QList<QListWidgetItem*> matches = m_sizeList->findItems(text, Qt::MatchExactly);
        const QSignalBlocker quiet(m_sizeList);
        m_sizeList->setCurrentRow(matches.isEmpty() ? -1 : m_sizeList->row(matches.first()));
        refreshSample();
    });
    return row;
}

QWidget* TFontFrm::buildElementsPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tx(kFontAttributes), page));
    auto* grid = new QGridLayout;
    const auto& table = dialogs::phraseElements();
    for (int i = 0; i < dialogs::kPhraseElementCount; ++i) {
        auto* box = new QCheckBox(tx(table[i].caption), page);
        m_elements[i] = box;
        // Elements fill the grid column by column, kElementRows per column: element 9 goes to row
        // 1 of column 1.
        grid->addWidget(box, i % kElementRows, i / kElementRows);
        connect(box, &QCheckBox::toggled, this, &TFontFrm::refreshSample);
    }
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

// What only one browser understands carries its mark; the base font is such a tag.
QLabel* TFontFrm::browserMark(QWidget* parent) const {
    auto* mark = new QLabel(parent);
    mark->setPixmap(QIcon(QStringLiteral(":/named/BMP_EXPLORER.svg")).pixmap(16, 16));
    mark->setVisible(m_mode == Mode::BaseFont);
    return mark;
}

dialogs::FontFields TFontFrm::fields() const {
    dialogs::FontFields fields;
    for (int i = 0; i < m_faceList->count(); ++i)
        fields.faces.push_back(codec::documentFromQt(m_faceList->item(i)->text()));
    fields.size = codec::documentFromQt(m_size->text());
    fields.colour = m_colour->colour();
    fields.baseFont = m_mode == Mode::BaseFont;
    // In BaseFont mode the elements page was never built and m_elements holds nulls, so every
    // element reads as unchecked.
    for (int i = 0; i < dialogs::kPhraseElementCount; ++i)
        fields.elements[i] = m_elements[i] && m_elements[i]->isChecked();
    return fields;
}

// Case-insensitive, so "arial" counts as installed when "Arial" is.
bool TFontFrm::isInstalled(const QString& face) const {
    return m_families.contains(face, Qt::CaseInsensitive);
}

bool TFontFrm::addFace() {
    // Returns true only when a face was added. Blank text, a face already listed, or a question
    // answered with anything other than Yes all return false.
    const QString face = m_faceBox->currentText().trimmed();
    if (face.isEmpty())
        return false;
    // Letter case does not make another face: a face already listed is only selected. This is
    // checked first, so the user is not asked about a face that would not be added anyway.
    for (int i = 0; i < m_faceList->count(); ++i) {
        if (m_faceList->item(i)->text().compare(face, Qt::CaseInsensitive) == 0) {
            m_faceList->setCurrentRow(i);
            return false;
        }
    }
    if (!isInstalled(face)) {
        const QString question = tx("font.faceMissingBefore") + face + tx("font.faceMissingAfter");
        if (msg::show(question, msg::Icon::Question, msg::Buttons::YesNo) != msg::Answer::Yes)
            return false;
    }
    // Selecting the new row fires currentRowChanged, which makes the new face the sample face and
    // updates the buttons.
    m_faceList->addItem(face);
    m_faceList->setCurrentRow(m_faceList->count() - 1);
    return true;
}

void TFontFrm::eraseFace() {
    const int row = m_faceList->currentRow();
    if (row < 0)
        return;
    // takeItem hands the item over, and delete frees it. The same row is then selected, or the
    // last one when the erased row was last: erasing row 2 of 3 selects row 1.
    delete m_faceList->takeItem(row);
    if (m_faceList->count() > 0)
        m_faceList->setCurrentRow(std::min(row, m_faceList->count() - 1));
    updateFaceButtons();
}

void TFontFrm::moveFace(int step) {
    const int row = m_faceList->currentRow();
    const int target = row + step;
    // Moves stay inside the list: row 0 with step -1 gives target -1, and nothing happens.
    if (row < 0 || target < 0 || target >= m_faceList->count())
        return;
    // The same item object is taken out and reinserted, then reselected, so its text is unchanged.
    QListWidgetItem* item = m_faceList->takeItem(row);
    m_faceList->insertItem(target, item);
    m_faceList->setCurrentRow(target);
}

void TFontFrm::updateFaceButtons() {
    const int row = m_faceList->currentRow();
    // Add needs non-blank text, Erase needs a selection, Up needs a row above the selection, and
    // Down needs a row below it.
    m_add->setEnabled(!m_faceBox->currentText().trimmed().isEmpty());
    m_erase->setEnabled(row >= 0);
    m_up->setEnabled(row > 0);
    m_down->setEnabled(row >= 0 && row < m_faceList->count() - 1);
}

void TFontFrm::refreshSample() {
    if (!m_sample || !m_size || !m_colour)
        return; // still being built
    // With no elements page, the null boxes read as unchecked.
    std::array<bool, dialogs::kPhraseElementCount> elements{};
    for (int i = 0; i < dialogs::kPhraseElementCount; ++i)
        elements[i] = m_elements[i] && m_elements[i]->isChecked();
    const QString face = m_sampleFace.isEmpty() ? QString(kSampleFallbackFace) : m_sampleFace;
    const dialogs::SampleLook look = dialogs::sampleLook(
        codec::documentFromQt(face), codec::documentFromQt(m_size->text()), elements);

    QFont font(codec::documentToQt(look.face));
    font.setPointSize(look.points);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    font.setUnderline(look.underline);
    font.setStrikeOut(look.strikeOut);
    m_sample->setFont(font);
    // A negative shift from the look puts the sample at the bottom, a positive one at the top, and
    // zero centres it.
    Qt::Alignment vertical = Qt::AlignVCenter;
    if (look.shift < 0)
        vertical = Qt::AlignBottom;
    else if (look.shift > 0)
        vertical = Qt::AlignTop;
    m_sample->setAlignment((look.rightAligned ? Qt::AlignRight : Qt::AlignHCenter) | vertical);

    // The timer starts only when it is not already running, so repaints during blinking keep the
    // current phase. When blinking ends, the timer stops and the text is made visible again.
    if (look.blink && !m_blinkTimer->isActive()) {
        m_blinkHidden = false;
        m_blinkTimer->start();
    } else if (!look.blink) {
        m_blinkTimer->stop();
        m_blinkHidden = false;
    }
    // kNoColour is shown as black. In the hidden phase the text takes the background colour, so it
    // disappears against the white sample.
    const Colour colour = m_colour->colour() == dialogs::kNoColour ? 0 : m_colour->colour();
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::Window, qtColour(kSampleBackground));
    palette.setColor(QPalette::WindowText, qtColour(m_blinkHidden ? kSampleBackground : colour));
    m_sample->setPalette(palette);
}

void TFontFrm::blink() {
    // Each tick flips the phase and repaints the sample.
    m_blinkHidden = !m_blinkHidden;
    refreshSample();
}

bool TFontFrm::blinking() const {
    return m_blinkTimer->isActive();
}

void TFontFrm::accept() {
    // Both tags are stored even when empty. The inserter runs only when the markup has something
    // to write.
    const dialogs::FontMarkup markup = dialogs::buildFont(fields());
    m_resultTag = markup.opening;
    m_resultClosingTag = markup.closing;
    // Nothing to write leaves the document, its undo steps and Repeat Last Command alone.
    if (m_insert && !markup.empty())
        m_insert(markup.opening, markup.closing);
    QDialog::accept();
}

void TFontFrm::done(int result) {
    // Every way of closing, whether OK, Cancel or done, stops the timer, so no blink tick runs
    // after the dialog has closed.
    m_blinkTimer->stop();
    QDialog::done(result);
}
