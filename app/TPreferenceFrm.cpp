/*
 * Builds the three-page preferences dialog and moves values between an AppSettings copy and its
 * widgets. The constructor builds the General, Environment and Appearance pages and then calls
 * prepare, which loads m_settings into the widgets. settings() reads them back over a copy through
 * applyTo, so fields without a widget pass through unchanged. The General page runs a synchronous
 * browser search over one mounted file system, pumping events so that Stop, OK and Cancel still
 * answer; accept and reject put off closing until the walk has unwound. Colour buttons keep their
 * last accepted colour in m_accepted so a clashing choice can be undone, and appearance edits
 * redraw PreferenceSample.
 */
#include "app/TPreferenceFrm.h"

#include "app/BrowserSearch.h"
#include "dialogs/ColourButton.h"
#include "platform/Codec.h"
#include "platform/DialogButtons.h"
#include "platform/FontFamilies.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kCaption = 549;
constexpr int kGeneralPage = 544;
constexpr int kEnvironmentPage = 545;
constexpr int kAppearancePage = 546;
constexpr int kPathsHeading = 538;
constexpr int kSearchGroup = 540;
constexpr int kBrowser1 = 547;
constexpr int kBrowser2 = 548;
constexpr int kSearchOnDisk = 541;
constexpr int kSearch = 2023;
constexpr int kSearchHint = 542;
constexpr int kStop = 2022;
constexpr int kStopHint = 543;
constexpr int kBrowse = 2021;
constexpr int kResultsHint = 7775;
constexpr int kFileOptions = 555;
constexpr int kEditorOptions = 554;
constexpr int kBarOptions = 553;
constexpr int kExternalOptions = 539;
constexpr int kInternalOptions = 939;
constexpr int kWebViewer = 940;
constexpr int kOwnViewer = 941;
constexpr int kFontGroup = 565;
constexpr int kFontType = 569;
constexpr int kFontSize = 570;
constexpr int kColourOptions = 244;
constexpr int kBackgroundColour = 568;
constexpr int kTextColour = 567;
constexpr int kMarkupColour = 7729;
constexpr int kCommentColour = 7741;
constexpr int kBold = 7730;
constexpr int kItalic = 7731;
constexpr int kPreview = 232;
constexpr int kSampleText = 7732;
constexpr int kNoBrowserChosen = 57;
constexpr int kNotDistinct = 104;
constexpr int kNothingFound = 550;
constexpr int kFoundCount = 551;
constexpr int kChoices = 552;

// Longest path a browser field holds; stored, chosen and found paths are all cut to it with
// left().
constexpr int kPathLength = 256;
constexpr int kInputInterval = 8; // entries searched between two looks at pending input
// The glass cycles through places 0 to 3 of moveGlass's table.
constexpr int kGlassPlaces = 4;
constexpr int kGlassStepMs = 150; // how long the searching glass stays in one place
// Size used when no entry of kFontSizes is selected, as when the stored size is not one of them.
constexpr int kDefaultFontSize = 9;
const int kFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 20};

// The program names each browser family is searched under.
const QStringList kFamily1 = {QStringLiteral("firefox-esr"), QStringLiteral("firefox")};
const QStringList kFamily2 = {QStringLiteral("chromium"), QStringLiteral("chromium-browser")};

// Kernel and device file systems hold no programs worth searching.
bool isPseudoFileSystem(const QByteArray& type) {
    static const QList<QByteArray> kPseudo = {
        "proc",   "sysfs",   "devtmpfs",    "devpts",   "cgroup",  "cgroup2",   "securityfs",
        "pstore", "debugfs", "tracefs",     "configfs", "fusectl", "mqueue",    "hugetlbfs",
        "bpf",    "autofs",  "binfmt_misc", "efivarfs", "nsfs",    "rpc_pipefs"};
    // The type is matched exactly, so a pseudo file system missing from this list is searched like
    // any other.
    return kPseudo.contains(type);
}

// The mounted real file systems, the one holding lastFolder first.
QStringList searchRoots(const QString& lastFolder) {
    QStringList roots;
    // An empty lastFolder gives no first entry; otherwise the root of its volume leads, so it
    // becomes the combo's default.
    const QString first = lastFolder.isEmpty() ? QString() : QStorageInfo(lastFolder).rootPath();
    if (!first.isEmpty())
        roots.append(first);
    // Volumes that are invalid, not ready, pseudo or already listed (such as the one holding
    // lastFolder) are skipped.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !isPseudoFileSystem(volume.fileSystemType()) &&
            !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    // If nothing qualifies, the file system root is offered, so the combo is never empty.
    if (roots.isEmpty())
        roots.append(QDir::rootPath());
    return roots;
}

} // namespace

// The sample: "<H1>" in the tag style, the sample text in the text colour and "</H1>", side by
// side with 2 and 4 pixels between them, centred as a group on the background colour.
class PreferenceSample : public QWidget {
public:
    explicit PreferenceSample(QWidget* parent) : QWidget(parent) { setMinimumSize(260, 56); }
    void setScheme(const ColourScheme& scheme) {
        m_scheme = scheme;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), qtColour(m_scheme.backgroundColour));
        const QString pieces[] = {QStringLiteral("<H1>"), tx(kSampleText), QStringLiteral("</H1>")};
        const TextClass classes[] = {TextClass::Tag, TextClass::Text, TextClass::Tag};
        const int gaps[] = {0, 2, 4};
        QFont fonts[3];
        int widths[3];
        int total = 0;
        // First pass: each piece gets its own font from the scheme's family and size plus its
        // class's bold and italic, and its width is added to the total along with the gap before
        // it.
        for (int i = 0; i < 3; ++i) {
            const CharFormat format = m_scheme.formatOf(classes[i]);
            fonts[i] = QFont(codec::toQt(m_scheme.fontName), m_scheme.fontSize);
            fonts[i].setBold(format.bold);
            fonts[i].setItalic(format.italic);
            widths[i] = QFontMetrics(fonts[i]).horizontalAdvance(pieces[i]);
            total += widths[i] + gaps[i];
        }
        // Example: widths 30, 80 and 36 give a total of 30 + 0 + 80 + 2 + 36 + 4 = 152, so in a
        // 260-pixel widget drawing starts at x = (260 - 152) / 2 = 54. A total wider than the
        // widget makes x negative and clips both ends.
        int x = (width() - total) / 2;
        for (int i = 0; i < 3; ++i) {
            x += gaps[i];
            const QFontMetrics metrics(fonts[i]);
            painter.setFont(fonts[i]);
            painter.setPen(qtColour(m_scheme.formatOf(classes[i]).colour));
            // Each piece is centred vertically by its own font's height and drawn on its baseline,
            // so pieces of different heights all sit in the middle.
            const int top = (height() - metrics.height()) / 2;
            painter.drawText(x, top + metrics.ascent(), pieces[i]);
            x += widths[i];
        }
    }

private:
    ColourScheme m_scheme;
};

TPreferenceFrm::TPreferenceFrm(const AppSettings& settings, Host host, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_host(std::move(host)) {
    setWindowTitle(tx(kCaption));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->addTab(buildGeneralPage(), tx(kGeneralPage));
    m_pages->addTab(buildEnvironmentPage(), tx(kEnvironmentPage));
    m_pages->addTab(buildAppearancePage(), tx(kAppearancePage));
    layout->addWidget(m_pages);
    layout->addWidget(dialogButtons(*this, 129));
    // prepare must come last: it reads and sets widgets made by all three page builders.
    prepare();
}

QWidget* TPreferenceFrm::buildGeneralPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tx(kPathsHeading), page));
    auto* group = new QGroupBox(tx(kSearchGroup), page);
    auto* grid = new QGridLayout(group);
    // Each browser row is an icon, a radio and a path field spanning three columns; the new
    // pointers are written back through the reference parameters.
    const auto browserRow = [&](int row, int caption, const char* picture, QRadioButton*& radio,
                                QLineEdit*& field) {
        auto* mark = new QLabel(group);
        mark->setPixmap(QIcon(QString::fromLatin1(picture)).pixmap(24, 24));
        radio = new QRadioButton(tx(caption), group);
        field = new QLineEdit(group);
        field->setMaxLength(kPathLength);
        grid->addWidget(mark, row, 0);
        grid->addWidget(radio, row, 1);
        grid->addWidget(field, row, 2, 1, 3);
    };
    browserRow(0, kBrowser1, ":/named/BMP_NETSCAPE.svg", m_radio1, m_path1);
    browserRow(1, kBrowser2, ":/named/BMP_EXPLORER.svg", m_radio2, m_path2);
    // The radios are exclusive, yet none is chosen until the user picks one.
    auto* radios = new QButtonGroup(group);
    // Ids 1 and 2 match the numbers chosenBrowser returns and browserNumber stores.
    radios->addButton(m_radio1, 1);
    radios->addButton(m_radio2, 2);

    grid->addWidget(new QLabel(tx(kSearchOnDisk), group), 2, 1);
    m_drives = new QComboBox(group);
    // The list of roots is built once, when the page is made.
    m_drives->addItems(searchRoots(m_settings.lastFolder));
    grid->addWidget(m_drives, 2, 2);
    m_searchButton = new QPushButton(tx(kSearch), group);
    m_searchButton->setToolTip(tx(kSearchHint));
    m_stopButton = new QPushButton(tx(kStop), group);
    m_stopButton->setToolTip(tx(kStopHint));
    m_browseButton = new QPushButton(tx(kBrowse), group);
    grid->addWidget(m_searchButton, 3, 2);
    grid->addWidget(m_stopButton, 3, 3);
    grid->addWidget(m_browseButton, 3, 4);
    m_glass = new QLabel(group);
    m_glass->setPixmap(QIcon(QStringLiteral(":/toolbar/find.svg")).pixmap(16, 16));
    // The glass sits centred under the Search button; moveGlass nudges it by changing its margins.
    grid->addWidget(m_glass, 4, 2, Qt::AlignHCenter);
    m_results = new QListWidget(group);
    m_results->setToolTip(tx(kResultsHint));
    grid->addWidget(m_results, 5, 1, 1, 4);
    m_resultLine = new QLabel(group);
    grid->addWidget(m_resultLine, 6, 1, 1, 4);
    layout->addWidget(group);
    layout->addStretch();

    connect(m_searchButton, &QPushButton::clicked, this, &TPreferenceFrm::search);
    connect(m_stopButton, &QPushButton::clicked, this, &TPreferenceFrm::stopSearch);
    connect(m_browseButton, &QPushButton::clicked, this, &TPreferenceFrm::browse);
    // A double-clicked result is copied into a path field by takeResult.
    connect(m_results, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { takeResult(item->text()); });
    return page;
}

QCheckBox* TPreferenceFrm::addCheck(QWidget* parent, int captionId, bool checked) {
    auto* box = new QCheckBox(tx(captionId), parent);
    box->setChecked(checked);
    // The parent must already have a layout; the group lambda in buildEnvironmentPage gives each
    // box a QVBoxLayout before any check is added.
    parent->layout()->addWidget(box);
    // Check boxes are found again by their caption id, which prepare and applyTo use as the key
    // through check().
    m_checks.insert(captionId, box);
    return box;
}

QCheckBox* TPreferenceFrm::check(int captionId) const {
    return m_checks.value(captionId);
}

QWidget* TPreferenceFrm::buildEnvironmentPage() {
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    // Makes a group box with an empty vertical layout and places it at the given grid cell;
    // addCheck then appends to that layout.
    const auto group = [&](int caption, int row, int column) {
        auto* box = new QGroupBox(tx(caption), page);
        new QVBoxLayout(box);
        layout->addWidget(box, row, column);
        return box;
    };
    const AppSettings& s = m_settings;
    QGroupBox* files = group(kFileOptions, 0, 0);
    addCheck(files, 563, s.backup);
    addCheck(files, 564, s.checkSaved);
    addCheck(files, 7772, s.noRelative);
    QGroupBox* editor = group(kEditorOptions, 1, 0);
    addCheck(editor, 562, s.showAbout);
    addCheck(editor, 7755, s.showTips);
    QGroupBox* bars = group(kBarOptions, 2, 0);
    addCheck(bars, 558, s.marginMode);
    addCheck(bars, 557, s.statusBar);
    addCheck(bars, 556, s.toolBar);
    addCheck(bars, 7753, s.internalViewer);
    QGroupBox* external = group(kExternalOptions, 0, 1);
    addCheck(external, 836, s.useExplorer);
    addCheck(external, 7754, s.maximizeBrowser);
    QGroupBox* internal = group(kInternalOptions, 1, 1);
    m_webViewer = new QRadioButton(tx(kWebViewer), internal);
    m_ownViewer = new QRadioButton(tx(kOwnViewer), internal);
    internal->layout()->addWidget(m_webViewer);
    internal->layout()->addWidget(m_ownViewer);
    QCheckBox* images = addCheck(internal, 861, s.viewImages);
    // The image check is usable only while the own viewer is chosen; prepare sets its first state,
    // and this connection keeps it in step afterwards.
    connect(m_ownViewer, &QRadioButton::toggled, images, &QCheckBox::setEnabled);
    return page;
}

ColourButton* TPreferenceFrm::addColourButton(QWidget* parent, Colour colour) {
    auto* button = new ColourButton(parent);
    button->setColour(colour);
    // The starting colour is the first accepted one, which colourChanged restores when a choice
    // clashes.
    m_accepted.insert(button, colour);
    connect(button, &ColourButton::colourChanged, this,
            [this, button](Colour chosen) { colourChanged(button, chosen); });
    return button;
}

QWidget* TPreferenceFrm::buildAppearancePage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* fontGroup = new QGroupBox(tx(kFontGroup), page);
    auto* fontGrid = new QGridLayout(fontGroup);
    m_fonts = new QComboBox(fontGroup);
    m_fonts->addItems(installedFamilies());
    m_sizes = new QComboBox(fontGroup);
    for (int size : kFontSizes)
        m_sizes->addItem(QString::number(size));
    fontGrid->addWidget(new QLabel(tx(kFontType), fontGroup), 0, 0);
    fontGrid->addWidget(m_fonts, 0, 1);
    fontGrid->addWidget(new QLabel(tx(kFontSize), fontGroup), 1, 0);
    fontGrid->addWidget(m_sizes, 1, 1);
    layout->addWidget(fontGroup);

    const ColourScheme& scheme = m_settings.scheme;
    auto* colours = new QGroupBox(tx(kColourOptions), page);
    auto* grid = new QGridLayout(colours);
    // Each bold and italic box marks the appearance as changed and redraws the sample on every
    // toggle.
    const auto styleBox = [&](int caption, bool on) {
        auto* box = new QCheckBox(tx(caption), colours);
        box->setChecked(on);
        connect(box, &QCheckBox::toggled, this, &TPreferenceFrm::appearanceEdited);
        return box;
    };
    m_background = addColourButton(colours, scheme.backgroundColour);
    m_text = addColourButton(colours, scheme.textColour);
    m_markup = addColourButton(colours, scheme.markupColour);
    m_comment = addColourButton(colours, scheme.commentColour);
    // The stored style bytes are read bit by bit, kBoldBit and kItalicBit each driving one box;
    // applyTo packs them back the same way.
    m_markupBold = styleBox(kBold, (scheme.markupStyle & kBoldBit) != 0);
    m_markupItalic = styleBox(kItalic, (scheme.markupStyle & kItalicBit) != 0);
    m_commentBold = styleBox(kBold, (scheme.commentStyle & kBoldBit) != 0);
    m_commentItalic = styleBox(kItalic, (scheme.commentStyle & kItalicBit) != 0);
    const std::pair<int, ColourButton*> rows[] = {{kBackgroundColour, m_background},
                                                  {kTextColour, m_text},
                                                  {kMarkupColour, m_markup},
                                                  {kCommentColour, m_comment}};
    int row = 0;
    for (const auto& [caption, button] : rows) {
        grid->addWidget(new QLabel(tx(caption), colours), row, 0);
        grid->addWidget(button, row++, 1);
    }
    // The style boxes sit on rows 2 and 3, beside the markup and comment colours, because the loop
    // above puts background, text, markup and comment on rows 0 to 3.
    grid->addWidget(m_markupBold, 2, 2);
    grid->addWidget(m_markupItalic, 2, 3);
    grid->addWidget(m_commentBold, 3, 2);
    grid->addWidget(m_commentItalic, 3, 3);
    layout->addWidget(colours);

    auto* preview = new QGroupBox(tx(kPreview), page);
    m_sample = new PreferenceSample(preview);
    (new QVBoxLayout(preview))->addWidget(m_sample);
    layout->addWidget(preview);

    // Font and size changes count as appearance edits; the colour buttons report through
    // colourChanged instead.
    connect(m_fonts, &QComboBox::currentIndexChanged, this, &TPreferenceFrm::appearanceEdited);
    connect(m_sizes, &QComboBox::currentIndexChanged, this, &TPreferenceFrm::appearanceEdited);
    return page;
}

void TPreferenceFrm::prepare() {
    m_pages->setCurrentIndex(0);
    // The search area is reset as well: the results and their count line stay hidden until a
    // search is run.
    m_results->clear();
    m_results->hide();
    m_resultLine->hide();
    m_stopButton->setEnabled(false);
    m_path1->setText(m_settings.browserPath.left(kPathLength));
    m_path2->setText(m_settings.browserPath2.left(kPathLength));
    // An exact, case-sensitive match; a font that is not installed gives index -1 and leaves the
    // combo with no selection.
    m_fonts->setCurrentIndex(m_fonts->findText(codec::toQt(m_settings.scheme.fontName),
                                               Qt::MatchExactly | Qt::MatchCaseSensitive));
    // A stored font that is not installed still shows its name, greyed, instead of a blank box.
    m_fonts->setPlaceholderText(codec::toQt(m_settings.scheme.fontName));
    // A stored size outside kFontSizes likewise selects nothing, and applyTo then writes
    // kDefaultFontSize: a stored 13 comes back as 9.
    m_sizes->setCurrentIndex(
        m_sizes->findText(QString::number(m_settings.scheme.fontSize), Qt::MatchExactly));
    m_webViewer->setEnabled(m_host.embeddedBrowserAvailable);
    // Without the embedded browser the web viewer cannot be chosen, so the own viewer is forced
    // on, in m_settings as well as in the radios.
    if (!m_host.embeddedBrowserAvailable)
        m_settings.typeViewer = true;
    (m_settings.typeViewer ? m_ownViewer : m_webViewer)->setChecked(true);
    check(861)->setEnabled(m_settings.typeViewer);
    // Any other browserNumber, such as 0, leaves both radios unchecked.
    if (m_settings.browserNumber == 1 || m_settings.browserNumber == 2)
        browserRadio(m_settings.browserNumber)->setChecked(true);
    refreshSample();
    // Setting the font and size combos above emits currentIndexChanged, which calls
    // appearanceEdited; clearing the flag last keeps the loading of settings from counting as an
    // edit.
    m_appearanceChanged = false;
}

AppSettings TPreferenceFrm::settings() const {
    // Starts from m_settings, so fields the dialog has no widget for keep their stored values.
    AppSettings s = m_settings;
    applyTo(s);
    return s;
}

void TPreferenceFrm::applyTo(AppSettings& s) const {
    s.browserPath = m_path1->text();
    s.browserPath2 = m_path2->text();
    // 0 when neither radio is checked.
    s.browserNumber = chosenBrowser();
    s.backup = check(563)->isChecked();
    s.checkSaved = check(564)->isChecked();
    s.noRelative = check(7772)->isChecked();
    s.showAbout = check(562)->isChecked();
    s.showTips = check(7755)->isChecked();
    s.marginMode = check(558)->isChecked();
    s.statusBar = check(557)->isChecked();
    s.toolBar = check(556)->isChecked();
    s.internalViewer = check(7753)->isChecked();
    s.useExplorer = check(836)->isChecked();
    s.maximizeBrowser = check(7754)->isChecked();
    s.typeViewer = m_ownViewer->isChecked();
    s.viewImages = check(861)->isChecked();
    ColourScheme& scheme = s.scheme;
    // A stored font that is not installed selects nothing; it is kept rather than emptied.
    if (m_fonts->currentIndex() >= 0)
        scheme.fontName = codec::fromQt(m_fonts->currentText());
    scheme.fontSize =
        m_sizes->currentIndex() >= 0 ? m_sizes->currentText().toInt() : kDefaultFontSize;
    scheme.backgroundColour = m_background->colour();
    scheme.textColour = m_text->colour();
    scheme.markupColour = m_markup->colour();
    scheme.commentColour = m_comment->colour();
    // Example: bold checked and italic unchecked gives kBoldBit alone; both unchecked give 0.
    const auto style = [](const QCheckBox* bold, const QCheckBox* italic) {
        return static_cast<std::uint8_t>((bold->isChecked() ? kBoldBit : 0) |
                                         (italic->isChecked() ? kItalicBit : 0));
    };
    scheme.markupStyle = style(m_markupBold, m_markupItalic);
    scheme.commentStyle = style(m_commentBold, m_commentItalic);
}

void TPreferenceFrm::colourChanged(ColourButton* button, Colour colour) {
    // The background is exempt from the distinctness rule: any colour is taken, and only the
    // sample is redrawn.
    if (button == m_background) {
        m_accepted[button] = colour;
        refreshSample();
        return;
    }
    // Text, markup and comment colours must differ pairwise. A clash puts the button back to its
    // last accepted colour and shows a warning, leaving m_accepted unchanged.
    for (ColourButton* other : {m_text, m_markup, m_comment}) {
        if (other != button && other->colour() == colour) {
            button->setColour(m_accepted.value(button));
            msg::show(tx(kNotDistinct), msg::Icon::Warning);
            return;
        }
    }
    m_accepted[button] = colour;
    appearanceEdited();
}

void TPreferenceFrm::appearanceEdited() {
    m_appearanceChanged = true;
    refreshSample();
}

void TPreferenceFrm::refreshSample() {
    // The sample is drawn from the widgets' current state by way of settings(), not from
    // m_settings.
    m_sample->setScheme(settings().scheme);
}

int TPreferenceFrm::chosenBrowser() const {
    return m_radio1->isChecked() ? 1 : m_radio2->isChecked() ? 2 : 0;
}

void TPreferenceFrm::search() {
    m_results->clear();
    m_resultLine->hide();
    // A fresh search clears the stop flag left by any earlier Stop.
    m_stop = false;
    m_browseButton->setEnabled(false);
    m_searchButton->setEnabled(false);
    const int browser = chosenBrowser();
    // With no browser chosen there are no names to look for: the buttons disabled above are given
    // back and only a warning is shown.
    if (browser == 0) {
        msg::show(tx(kNoBrowserChosen), msg::Icon::Warning);
        m_searchButton->setEnabled(true);
        m_browseButton->setEnabled(true);
        return;
    }
    m_results->show();
    m_stopButton->setEnabled(true);
    // m_searching tells accept and reject that a walk is on the stack and that closing must wait.
    m_searching = true;
    BrowserSearch walk;
    walk.names = browser == 1 ? kFamily1 : kFamily2;
    // The walk reads m_stop through this callback; stopSearch sets it from inside processEvents
    // below.
    walk.stopped = [this] { return m_stop; };
    // Input runs every few entries: often enough for Stop, OK and Cancel to answer at once. The
    // glass moves on the clock, not on the entries: each move lays out and repaints part of the
    // dialog, which would cost far more than the walk itself on a fast disk.
    QElapsedTimer sinceGlassMoved;
    sinceGlassMoved.start();
    int glassPlace = 0;
    // Example: steps 8, 16, 24 and so on pump events; whenever 150 ms have passed by one of them,
    // the glass moves on, cycling through places 1, 2, 3 and 0.
    walk.stepped = [&](int step) {
        if (step % kInputInterval != 0)
            return;
        if (sinceGlassMoved.elapsed() >= kGlassStepMs) {
            glassPlace = (glassPlace + 1) % kGlassPlaces;
            moveGlass(glassPlace);
            sinceGlassMoved.restart();
        }
        QApplication::processEvents();
    };
    // The walk runs here, synchronously, on the root chosen in the combo, and its results fill the
    // list in one go.
    walk.list = m_host.listFolder;
    m_results->addItems(walk.run(m_drives->currentText()));
    m_searching = false;
    m_searchButton->setEnabled(true);
    m_browseButton->setEnabled(true);
    m_stopButton->setEnabled(false);
    // The glass returns to its rest place whether the walk finished or was stopped.
    moveGlass(0);
    const int count = m_results->count();
    // Example: three results give the found-count text, a space, 3, a space and the choices text.
    m_resultLine->setText(count == 0 ? tx(kNothingFound)
                                     : tx(kFoundCount) + QLatin1Char(' ') + QString::number(count) +
                                           QLatin1Char(' ') + tx(kChoices));
    m_resultLine->show();
    // OK or Cancel pressed during the search close the dialog only now that it has unwound.
    if (m_closeAfterSearch)
        done(m_closeResult);
}

void TPreferenceFrm::stopSearch() {
    // Only raises the flag and gives the buttons back; the walk itself returns inside search once
    // it reads the flag.
    m_stop = true;
    m_searchButton->setEnabled(true);
    m_browseButton->setEnabled(true);
    moveGlass(0);
}

// The magnifying glass takes one of four places around the Search button as the walk goes on;
// place 0 is its place at rest.
void TPreferenceFrm::moveGlass(int place) {
    // Offsets become contents margins: a positive x gives a left margin, a negative x a right
    // margin and a negative y a top margin. Example: place 1, {12, -4}, gives margins 12, 4, 0, 0,
    // while place 0 clears them all.
    static const QPoint kPlaces[kGlassPlaces] = {{0, 0}, {12, -4}, {0, -8}, {-12, -4}};
    const QPoint at = kPlaces[place];
    m_glass->setContentsMargins(std::max(0, at.x()), std::max(0, -at.y()), std::max(0, -at.x()), 0);
}

void TPreferenceFrm::browse() {
    const int browser = chosenBrowser();
    if (browser == 0) {
        msg::show(tx(kNoBrowserChosen), msg::Icon::Warning);
        return;
    }
    // Without a chooser supplied by the host, Browse does nothing beyond the browser check.
    if (!m_host.chooseProgram)
        return;
    QLineEdit* field = pathField(browser);
    // The chooser opens in the folder of the current path, or at the selected search root when the
    // field is empty.
    const QString start =
        field->text().isEmpty() ? m_drives->currentText() : QFileInfo(field->text()).path();
    const QString chosen = m_host.chooseProgram(start);
    // An empty result leaves the field unchanged.
    if (!chosen.isEmpty())
        field->setText(chosen.left(kPathLength));
}

void TPreferenceFrm::takeResult(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // The file name decides the field when it belongs to a family; otherwise the chosen browser's
    // field is used, or field 2 when no radio is checked. Example: /usr/bin/chromium goes to field
    // 2 even while browser 1 is chosen.
    int browser = chosenBrowser() == 1 ? 1 : 2;
    if (kFamily1.contains(name))
        browser = 1;
    else if (kFamily2.contains(name))
        browser = 2;
    pathField(browser)->setText(path.left(kPathLength));
}

void TPreferenceFrm::accept() {
    // While a walk is running, the close is only recorded; search calls done with it once the walk
    // has returned.
    if (m_searching) {
        stopSearch();
        m_closeAfterSearch = true;
        m_closeResult = Accepted;
        return;
    }
    QDialog::accept();
}

void TPreferenceFrm::reject() {
    // Same deferral as accept, recording Rejected.
    if (m_searching) {
        stopSearch();
        m_closeAfterSearch = true;
        m_closeResult = Rejected;
        return;
    }
    QDialog::reject();
}
