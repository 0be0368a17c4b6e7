/*
 * Builds the settings page for each wizard, chosen by makeJsWizardPage. Each page lays out its
 * widgets in its constructor. When fill is called, it copies their values into its own part of
 * WizardInput, converting Qt text to document bytes. BannerPage also runs a preview timer that
 * stop halts, and ExplanationPage checks its link in confirm. The host callbacks for browsing,
 * link tags and link checks may be empty, and every use checks them first. PairEditor keeps the
 * item list for the URL list and rotating images pages, and SizeFields the picture size for the
 * two image list pages.
 */
#include "dialogs/JsWizardPages.h"

#include "dialogs/ColourButton.h"
#include "dialogs/ColourHex.h"
#include "dialogs/NumberBox.h"
#include "platform/Codec.h"
#include "platform/ComboHistory.h"
#include "platform/FontFamilies.h"
#include "platform/MessageSeam.h"
#include "platform/Texts.h"
#include "preview/PictureReader.h"
#include "scripting/BannerStrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace scripting;

namespace {

// fontBox preselects this font and adds it at the top of its list when no installed family
// matches.
constexpr const char* kDefaultFont = "Times New Roman";

// Every text a page hands to WizardInput passes through this conversion. codec::documentToQt turns
// stored bytes back into text for display.
std::string bytes(const QString& text) {
    return codec::documentFromQt(text);
}

// The number the box's text holds, or fallback when it holds none.
int typedNumber(const NumberBox* box, int fallback) {
    // Reads the typed text rather than the spin value, so a number outside the range still comes
    // through. "  250 " gives 250, while "" or "abc" give fallback.
    bool ok = false;
    const int value = box->text().trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// The box's number, or fallback when it holds none; kept within the box's range.
int numberIn(const NumberBox* box, int fallback) {
    // In a box of 1..100, 500 gives 100. An empty box gives fallback, which is clamped too.
    return std::clamp(typedNumber(box, fallback), box->minimum(), box->maximum());
}

// The third argument is the digit count of maximum, for example 4 for 9999.
NumberBox* numberBox(int minimum, int maximum, int value, const char* name, QWidget* parent) {
    auto* box =
        new NumberBox(minimum, maximum, static_cast<int>(QString::number(maximum).size()), parent);
    box->setValue(value);
    box->setObjectName(name);
    return box;
}

QLabel* description(int id, QWidget* parent) {
    auto* label = new QLabel(tx(id), parent);
    label->setWordWrap(true);
    return label;
}

// NoInsert keeps Enter from adding the typed text as an entry. Entries come only from the
// AddToHistory calls in PairEditor::addItem and ExplanationPage::confirm.
QComboBox* historyBox(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setObjectName(name);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QComboBox* fontBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName("font");
    box->addItems(installedFamilies());
    // MatchFixedString ignores letter case, so a family listed as "times new roman" is still
    // found.
    const int index = box->findText(kDefaultFont, Qt::MatchFixedString);
    if (index >= 0) {
        box->setCurrentIndex(index);
    } else {
        box->insertItem(0, kDefaultFont);
        box->setCurrentIndex(0);
    }
    return box;
}

QPushButton* button(int id, const char* name, QWidget* parent) {
    auto* b = new QPushButton(tx(id), parent);
    b->setObjectName(name);
    // A focused auto-default button in a dialog becomes the default button that Enter presses;
    // turning this off keeps Enter in a field from clicking it.
    b->setAutoDefault(false);
    return b;
}

// A combo box with a browse button that puts the chosen file's reference into it.
QWidget* browseRow(QComboBox* box, const JsWizardHost& host, bool picture,
                   std::function<void(const JsWizardHost::Chosen&)> chosen = {}) {
    // The box moves into a new row widget under its old parent, next to a button named after the
    // box plus "Browse".
    auto* row = new QWidget(box->parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    box->setParent(row);
    layout->addWidget(box, 1);
    auto* browse = new QToolButton(row);
    browse->setText("...");
    browse->setObjectName(box->objectName() + "Browse");
    layout->addWidget(browse);
    // host is captured by copy, so the button does not depend on the reference passed in. A
    // cancelled choice (empty reference) leaves the box alone. Otherwise the box gets the
    // reference first, then chosen sees the file, and the box's window is raised and activated
    // again.
    QObject::connect(browse, &QToolButton::clicked, row, [box, host, picture, chosen] {
        if (!host.browse)
            return;
        const JsWizardHost::Chosen file = host.browse(picture);
        if (file.reference.isEmpty())
            return;
        box->setEditText(file.reference);
        if (chosen)
            chosen(file);
        box->window()->raise();
        box->window()->activateWindow();
    });
    return row;
}

// "WxH" as two numbers; nothing when the text is not of that form.
bool readDimensions(const QString& text, int& width, int& height) {
    // Splits only at a lowercase x: "640x480" gives 640 and 480, while "640X480" or "1x2x3" give
    // false. With two parts, both outputs are written even when one fails, so callers read them
    // only on true.
    const QStringList parts = text.split('x');
    bool okW = false;
    bool okH = false;
    if (parts.size() == 2) {
        width = parts[0].toInt(&okW);
        height = parts[1].toInt(&okH);
    }
    return okW && okH;
}

// A picture stretched to a size; an empty box for a file that cannot be decoded.
class PicturePreview : public QLabel {
public:
    explicit PicturePreview(QWidget* parent) : QLabel(parent) {
        setObjectName("picture");
        setFrameShape(QFrame::Box);
        setMinimumSize(160, 120);
        setAlignment(Qt::AlignCenter);
    }
    // The decoded size, or nothing when the file cannot be decoded.
    bool show(const QString& path, int width, int height, QSize* size = nullptr) {
        // An empty path skips the reader and is treated like a file that cannot be decoded.
        const PictureResult picture = path.isEmpty() ? PictureResult{} : PictureReader::read(path);
        if (!picture.loaded()) {
            clear();
            return false;
        }
        // size receives the picture's own dimensions, before any stretching.
        if (size)
            *size = QSize(picture.width, picture.height);
        // A width or height of 0 or less takes the picture's own. The result is capped at 400x300
        // without keeping proportions, so a 1024x768 picture with width 0 and height 200 shows at
        // 400x200.
        const int w = width > 0 ? width : picture.width;
        const int h = height > 0 ? height : picture.height;
        setPixmap(QPixmap::fromImage(picture.image.scaled(qMin(w, 400), qMin(h, 300))));
        return true;
    }
};

// ---- Banner ----

class BannerStripView : public QWidget {
public:
    explicit BannerStripView(QWidget* parent) : QWidget(parent) {
        setObjectName("strip");
        // One line of text plus 8 pixels.
        setFixedHeight(fontMetrics().height() + 8);
    }
    BannerStrip strip;
    // Width of the drawn box. BannerPage::restart sets it from StripPixels; it is 320 until then.
    int pixels = 320;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The box is centred: a 500-pixel-wide view with pixels 320 gives left 90.
        const int left = (width() - pixels) / 2;
        const QRect box(left, 0, pixels, height());
        painter.fillRect(box, Qt::white);
        painter.setPen(Qt::black);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        // The clip keeps moving text 2 pixels inside the border.
        painter.setClipRect(box.adjusted(2, 0, -2, 0));
        // The text starts 4 pixels in and moves left as strip.offset grows. The rectangle's right
        // edge is pushed far out so long text is cut only by the clip.
        painter.drawText(box.adjusted(4 - strip.offset, 0, 100000, 0),
                         Qt::AlignVCenter | Qt::AlignLeft, codec::documentToQt(strip.text));
    }
};

class BannerPage : public JsWizardPage {
public:
    explicit BannerPage(QWidget* parent) : JsWizardPage(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(description(748, this));
        layout->addWidget(new QLabel(tx(749), this));
        m_text = new QLineEdit(tx(751), this);
        m_text->setObjectName("text");
        m_text->setMaxLength(256);
        layout->addWidget(m_text);

        auto* row = new QHBoxLayout;
        auto* display = new QGroupBox(tx(752), this);
        auto* displayLayout = new QVBoxLayout(display);
        m_textBox = new QRadioButton(tx(753), display);
        m_statusBar = new QRadioButton(tx(754), display);
        m_statusBar->setObjectName("statusBar");
        m_textBox->setChecked(true);
        displayLayout->addWidget(m_textBox);
        displayLayout->addWidget(m_statusBar);
        row->addWidget(display);

        auto* behaviour = new QGroupBox(tx(245), this);
        auto* behaviourLayout = new QVBoxLayout(behaviour);
        const int captions[3] = {250, 860, 862};
        // Choosing a behaviour also sets its delay: 100 for the first and third, 10 for the
        // second.
        const int delays[3] = {100, 10, 100};
        for (int i = 0; i < 3; ++i) {
            m_behaviour[i] = new QRadioButton(tx(captions[i]), behaviour);
            m_behaviour[i]->setObjectName(QString("behaviour%1").arg(i));
            behaviourLayout->addWidget(m_behaviour[i]);
            // delays is captured by copy, so each lambda keeps the array after the constructor
            // returns. restart then shows the new behaviour from its beginning.
            connect(m_behaviour[i], &QRadioButton::clicked, this, [this, i, delays] {
                m_delay->setValue(delays[i]);
                restart();
            });
        }
        m_behaviour[0]->setChecked(true);
        row->addWidget(behaviour);

        auto* properties = new QGroupBox(tx(242), this);
        auto* grid = new QGridLayout(properties);
        // Width is 1..100 with default 40, and delay is 1..2000 with default 100. restart and fill
        // read the typed text rather than the clamped spin value.
        m_width = numberBox(1, 100, 40, "width", properties);
        m_delay = numberBox(1, 2000, 100, "delay", properties);
        grid->addWidget(new QLabel(tx(755), properties), 0, 0);
        grid->addWidget(m_width, 0, 1);
        grid->addWidget(new QLabel(tx(756), properties), 1, 0);
        grid->addWidget(m_delay, 1, 1);
        row->addWidget(properties);
        layout->addLayout(row);

        auto* preview = new QGroupBox(tx(232), this);
        m_strip = new BannerStripView(preview);
        (new QVBoxLayout(preview))->addWidget(m_strip);
        layout->addWidget(preview);

        m_timer = new QTimer(this);
        m_timer->setObjectName("stripTimer");
        connect(m_timer, &QTimer::timeout, this, [this] { tick(); });
        // Text and width changes rebuild the strip from its start. A delay change only resets the
        // timer interval, so the running animation carries on.
        connect(m_text, &QLineEdit::textChanged, this, [this] { restart(); });
        connect(m_width, &QSpinBox::textChanged, this, [this] { restart(); });
        connect(m_delay, &QSpinBox::textChanged, this,
                [this] { m_timer->setInterval(StripInterval(typedNumber(m_delay, 0))); });
        // restart runs before start, so the first tick already has a strip built from the current
        // fields.
        restart();
        m_timer->start();
    }

    void fill(WizardInput& input) const override {
        BannerFields& f = input.banner;
        f.text = bytes(m_text->text());
        f.statusBar = m_statusBar->isChecked();
        f.behaviour = behaviour();
        // width() turns an empty or sub-1 width into 72, and the min caps larger ones at 100:
        // typed 250 gives 100, typed 0 gives 72. The delay goes through StripInterval, with 0 when
        // nothing is typed, and is capped at 2000.
        f.width = std::min(width(), m_width->maximum());
        f.delay = std::min(StripInterval(typedNumber(m_delay, 0)), m_delay->maximum());
    }
    // restart only sets the interval, so once stopped the timer does not run again.
    void stop() override { m_timer->stop(); }

private:
    // A width below 1 is taken as 72, the strip's widest.
    int width() const {
        const int typed = typedNumber(m_width, 0);
        return typed < 1 ? 72 : typed;
    }
    BannerBehaviour behaviour() const {
        // The first button, or no checked button, gives Scroll.
        if (m_behaviour[1]->isChecked())
            return BannerBehaviour::DragLetters;
        return m_behaviour[2]->isChecked() ? BannerBehaviour::Typewriter : BannerBehaviour::Scroll;
    }
    // Builds a fresh strip for the current text and behaviour. setMinimumWidth makes the layout
    // give the view at least the strip's width.
    void restart() {
        m_strip->strip = StartStrip(bytes(m_text->text()), behaviour());
        m_strip->pixels = StripPixels(typedNumber(m_width, 0));
        m_strip->setMinimumWidth(m_strip->pixels);
        m_timer->setInterval(StripInterval(typedNumber(m_delay, 0)));
        m_strip->update();
    }
    // TickStrip advances the existing strip in place, using the text and behaviour as they are
    // now.
    void tick() {
        TickStrip(m_strip->strip, bytes(m_text->text()), behaviour());
        m_strip->update();
    }

    QLineEdit* m_text;
    QRadioButton* m_textBox;
    QRadioButton* m_statusBar;
    QRadioButton* m_behaviour[3] = {};
    NumberBox* m_width;
    NumberBox* m_delay;
    BannerStripView* m_strip;
    QTimer* m_timer;
};

// ---- Time or date ----

class TimeDatePage : public JsWizardPage {
public:
    explicit TimeDatePage(QWidget* parent) : JsWizardPage(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(description(758, this));
        auto* kind = new QHBoxLayout;
        m_time = new QRadioButton(tx(759), this);
        m_date = new QRadioButton(tx(760), this);
        m_date->setObjectName("date");
        m_time->setChecked(true);
        kind->addWidget(m_time);
        kind->addWidget(m_date);
        layout->addLayout(kind);
        auto* grid = new QGridLayout;
        m_style = new QComboBox(this);
        m_style->setObjectName("style");
        m_sample = new QLabel(this);
        m_sample->setObjectName("sample");
        m_sample->setFrameShape(QFrame::Panel);
        grid->addWidget(new QLabel(tx(764), this), 0, 0);
        grid->addWidget(m_style, 0, 1);
        grid->addWidget(new QLabel(tx(763), this), 1, 0);
        grid->addWidget(m_sample, 1, 1);
        layout->addLayout(grid);
        layout->addStretch();
        // Only m_time is watched. The two buttons are exclusive, so checking either one toggles it
        // too.
        connect(m_time, &QRadioButton::toggled, this, [this] { fillStyles(); });
        connect(m_style, &QComboBox::currentIndexChanged, this, [this] { showSample(); });
        fillStyles();
    }

    void fill(WizardInput& input) const override {
        // An empty style box has index -1, stored as 0. The style's text is stored with its index.
        input.timeDate = {m_date->isChecked(), std::max(0, m_style->currentIndex()),
                          bytes(m_style->currentText())};
    }

private:
    void fillStyles() {
        m_style->clear();
        if (m_date->isChecked()) {
            for (int id = 765; id <= 769; ++id)
                m_style->addItem(tx(id));
        } else {
            for (int id = 770; id <= 773; ++id)
                m_style->addItem(tx(id));
        }
        // Date offers five styles and time four. The explicit setCurrentIndex(0) and showSample
        // make the sample match the new list, whatever signals the rebuild sent.
        m_style->setCurrentIndex(0);
        showSample();
    }
    void showSample() {
        // The sample key counts from 1: date style index 2 reads "jswizard.dateSample3".
        const int n = std::max(0, m_style->currentIndex()) + 1;
        m_sample->setText(tx((m_date->isChecked() ? "jswizard.dateSample" : "jswizard.timeSample") +
                             std::to_string(n)));
    }

    QRadioButton* m_time;
    QRadioButton* m_date;
    QComboBox* m_style;
    QLabel* m_sample;
};

// ---- Lists of pairs (URL list, rotating images) ----

// Two fields with history, &Add, &Modify, &Erase and &Copy over a list of pairs.
class PairEditor : public QObject {
public:
    // The owning page supplies selected and refresh. refresh is called without a check, so it must
    // be set before any button can be clicked.
    PairEditor(QComboBox* first, QComboBox* second, QObject* parent)
        : QObject(parent), m_first(first), m_second(second) {}

    // Each item stores the first field as target and the second as text, as fields and copyItem
    // show.
    std::vector<LinkItem> items;
    std::function<int()> selected; // the selected item, or -1
    std::function<void()> refresh; // shows the items again

    QWidget* buttons(QWidget* parent) {
        auto* row = new QWidget(parent);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* add = button(2017, "add", row);
        auto* modify = button(2020, "modify", row);
        auto* erase = button(2011, "erase", row);
        auto* copy = button(2019, "copy", row);
        for (QPushButton* b : {add, modify, erase, copy})
            layout->addWidget(b);
        connect(add, &QPushButton::clicked, this, [this] { addItem(); });
        connect(modify, &QPushButton::clicked, this, [this] { modifyItem(); });
        connect(erase, &QPushButton::clicked, this, [this] { eraseItem(); });
        connect(copy, &QPushButton::clicked, this, [this] { copyItem(); });
        return row;
    }

private:
    // Both fields must hold text; otherwise an information message appears and nothing changes.
    bool fieldsFilled() const {
        if (!m_first->currentText().isEmpty() && !m_second->currentText().isEmpty())
            return true;
        msg::show(tx(73), msg::Icon::Information);
        return false;
    }
    int selectedOrWarn() const {
        // An unset selected counts as no selection, and a row past the end of the list is refused
        // too.
        const int index = selected ? selected() : -1;
        if (index < 0 || index >= static_cast<int>(items.size())) {
            msg::show(tx(72), msg::Icon::Information);
            return -1;
        }
        return index;
    }
    LinkItem fields() const {
        return {bytes(m_first->currentText()), bytes(m_second->currentText())};
    }
    void addItem() {
        if (!fieldsFilled())
            return;
        // Both entries go into their histories before the fields are emptied.
        AddToHistory(*m_first);
        AddToHistory(*m_second);
        items.push_back(fields());
        m_first->setEditText({});
        m_second->setEditText({});
        refresh();
    }
    void modifyItem() {
        // The fields are checked before the selection, so empty fields warn first.
        if (!fieldsFilled())
            return;
        const int index = selectedOrWarn();
        if (index < 0)
            return;
        items[static_cast<std::size_t>(index)] = fields();
        refresh();
    }
    void eraseItem() {
        const int index = selectedOrWarn();
        if (index < 0)
            return;
        items.erase(items.begin() + index);
        refresh();
    }
    void copyItem() {
        const int index = selectedOrWarn();
        if (index < 0)
            return;
        // Copy fills the fields from the selected item, ready for Add or Modify, and leaves the
        // list unchanged.
        m_first->setEditText(codec::documentToQt(items[static_cast<std::size_t>(index)].target));
        m_second->setEditText(codec::documentToQt(items[static_cast<std::size_t>(index)].text));
    }

    QComboBox* m_first;
    QComboBox* m_second;
};

class UrlListPage : public JsWizardPage {
public:
    UrlListPage(const JsWizardHost& host, QWidget* parent) : JsWizardPage(parent) {
        auto* layout = new QVBoxLayout(this);
        auto* grid = new QGridLayout;
        m_url = historyBox("url", this);
        m_text = historyBox("menuText", this);
        grid->addWidget(new QLabel(tx(791), this), 0, 0);
        grid->addWidget(browseRow(m_url, host, false), 0, 1);
        grid->addWidget(new QLabel(tx(792), this), 1, 0);
        grid->addWidget(m_text, 1, 1);
        layout->addLayout(grid);
        m_pairs = new PairEditor(m_url, m_text, this);
        layout->addWidget(m_pairs->buttons(this));

        auto* presentation = new QGridLayout;
        m_menu = new QRadioButton(tx(810), this);
        m_list = new QRadioButton(tx(811), this);
        m_list->setObjectName("listBox");
        m_menu->setChecked(true);
        m_title = new QLineEdit(tx("jswizard.menuTitleDefault"), this);
        m_title->setObjectName("title");
        // Range 2..8, default 3. fill falls back to 3 when the box is empty.
        m_shown = numberBox(2, 8, 3, "shown", this);
        presentation->addWidget(m_menu, 0, 0);
        presentation->addWidget(new QLabel(tx(793), this), 0, 1);
        presentation->addWidget(m_title, 0, 2);
        presentation->addWidget(m_list, 1, 0);
        presentation->addWidget(new QLabel(tx(809), this), 1, 1);
        presentation->addWidget(m_shown, 1, 2);
        layout->addLayout(presentation);

        m_menuPreview = new QComboBox(this);
        m_menuPreview->setObjectName("menuPreview");
        m_listPreview = new QListWidget(this);
        m_listPreview->setObjectName("listPreview");
        layout->addWidget(m_menuPreview);
        layout->addWidget(m_listPreview);
        auto* target = new QHBoxLayout;
        m_target = new QLineEdit(this);
        m_target->setObjectName("target");
        target->addWidget(new QLabel(tx(220), this));
        target->addWidget(m_target);
        layout->addLayout(target);

        // The selection comes from whichever preview is showing, so it matches the rows the user
        // sees.
        m_pairs->selected = [this] {
            return m_list->isChecked() ? m_listPreview->currentRow()
                                       : m_menuPreview->currentIndex();
        };
        m_pairs->refresh = [this] { showItems(); };
        connect(m_list, &QRadioButton::toggled, this, [this] { showItems(); });
        showItems();
    }

    void fill(WizardInput& input) const override {
        UrlListFields& f = input.urlList;
        f.items = m_pairs->items;
        f.listBox = m_list->isChecked();
        f.title = bytes(m_title->text());
        f.shown = numberIn(m_shown, 3);
        f.target = bytes(m_target->text());
        f.alert = bytes(tx(7722));
    }

private:
    // Both previews are refilled with each item's text only, and only the one for the chosen
    // presentation is shown.
    void showItems() {
        const bool list = m_list->isChecked();
        m_menuPreview->clear();
        m_listPreview->clear();
        for (const LinkItem& item : m_pairs->items) {
            (list ? static_cast<void>(m_listPreview->addItem(codec::documentToQt(item.text)))
                  : m_menuPreview->addItem(codec::documentToQt(item.text)));
        }
        m_menuPreview->setVisible(!list);
        m_listPreview->setVisible(list);
    }

    QComboBox* m_url;
    QComboBox* m_text;
    PairEditor* m_pairs;
    QRadioButton* m_menu;
    QRadioButton* m_list;
    QLineEdit* m_title;
    NumberBox* m_shown;
    QComboBox* m_menuPreview;
    QListWidget* m_listPreview;
    QLineEdit* m_target;
};

// ---- Text gradation ----

class GradationPage : public JsWizardPage {
public:
    explicit GradationPage(QWidget* parent) : JsWizardPage(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(description(827, this));
        layout->addWidget(new QLabel(tx(749), this));
        m_text = new QLineEdit(tx(751), this);
        m_text->setObjectName("text");
        layout->addWidget(m_text);
        auto* row = new QHBoxLayout;
        auto* colours = new QGroupBox(tx(825), this);
        auto* colourLayout = new QVBoxLayout(colours);
        for (int i = 0; i < 3; ++i) {
            m_colour[i] = new QRadioButton(tx(822 + i), colours);
            m_colour[i]->setObjectName(QString("colour%1").arg(i));
            colourLayout->addWidget(m_colour[i]);
        }
        m_colour[0]->setChecked(true);
        row->addWidget(colours);
        auto* font = new QGroupBox(tx(814), this);
        auto* grid = new QGridLayout(font);
        m_font = fontBox(font);
        // Size 1..7, default 3. fill falls back to 3 when the box is empty.
        m_size = numberBox(1, 7, 3, "size", font);
        grid->addWidget(new QLabel(tx(569), font), 0, 0);
        grid->addWidget(m_font, 0, 1);
        grid->addWidget(new QLabel(tx(570), font), 1, 0);
        grid->addWidget(m_size, 1, 1);
        row->addWidget(font);
        layout->addLayout(row);
        layout->addStretch();
    }

    void fill(WizardInput& input) const override {
        TextGradationFields& f = input.gradation;
        f.text = bytes(m_text->text());
        // Index 1 gives Green and 2 gives Blue. The first button, or no checked button, gives Red.
        f.colour = m_colour[1]->isChecked()   ? Gradation::Green
                   : m_colour[2]->isChecked() ? Gradation::Blue
                                              : Gradation::Red;
        f.font = bytes(m_font->currentText());
        f.size = numberIn(m_size, 3);
    }

private:
    QLineEdit* m_text;
    QRadioButton* m_colour[3] = {};
    QComboBox* m_font;
    NumberBox* m_size;
};

// W and H of a picture preview: 0 takes the picture's own size, a negative value the default.
class SizeFields {
public:
    SizeFields(QWidget* parent, QGridLayout* grid, int row) {
        // The range -9999..9999 allows 0 and negative values to be typed. Defaults are 320 by 240.
        m_width = numberBox(-9999, 9999, 320, "w", parent);
        m_height = numberBox(-9999, 9999, 240, "h", parent);
        grid->addWidget(new QLabel(tx(834), parent), row, 0);
        grid->addWidget(m_width, row, 1);
        grid->addWidget(new QLabel(tx(835), parent), row, 2);
        grid->addWidget(m_height, row, 3);
    }
    NumberBox* width() const { return m_width; }
    NumberBox* height() const { return m_height; }
    // A negative or empty field gives the fallback, and 0 is kept: width -5 gives 320, width 0
    // gives 0.
    int w() const { return fixed(m_width, 320); }
    int h() const { return fixed(m_height, 240); }
    void set(int w, int h) {
        m_width->setValue(w);
        m_height->setValue(h);
    }
    // Shows the picture at W x H and writes its own size into a field that asks for it.
    void show(PicturePreview* preview, const QString& path) {
        QSize own;
        // The preview gets w() and h(), so 0 shows the picture at its own size, and that size is
        // then written into a field holding 0. Width 0 with an 800x600 picture shows 400 wide and
        // sets the width to 800. An empty field falls back to 320 or 240 and is not overwritten.
        if (!preview->show(path, w(), h(), &own))
            return;
        if (numberIn(m_width, 320) == 0)
            m_width->setValue(own.width());
        if (numberIn(m_height, 240) == 0)
            m_height->setValue(own.height());
    }

private:
    static int fixed(const NumberBox* box, int fallback) {
        const int value = numberIn(box, fallback);
        return value < 0 ? fallback : value;
    }
    NumberBox* m_width;
    NumberBox* m_height;
};

// ---- Select images ----

class SelectImagesPage : public JsWizardPage {
public:
    SelectImagesPage(const JsWizardHost& host, QWidget* parent)
        : JsWizardPage(parent), m_host(host) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(description(828, this));
        auto* grid = new QGridLayout;
        m_text = new QLineEdit(this);
        m_text->setObjectName("text");
        auto* add = button(2017, "add", this);
        // Add stays disabled until the text box holds something, through the textChanged
        // connection below.
        add->setEnabled(false);
        grid->addWidget(m_text, 0, 0, 1, 3);
        grid->addWidget(add, 0, 3);
        // m_size puts its labels and boxes on row 1 of the grid.
        m_size = std::make_unique<SizeFields>(this, grid, 1);
        layout->addLayout(grid);
        m_asList = new QCheckBox(tx(482), this);
        m_asList->setObjectName("asList");
        layout->addWidget(m_asList);
        auto* row = new QHBoxLayout;
        m_dropDown = new QComboBox(this);
        m_dropDown->setObjectName("dropDown");
        m_list = new QListWidget(this);
        m_list->setObjectName("list");
        auto* side = new QVBoxLayout;
        m_up = new QToolButton(this);
        m_up->setArrowType(Qt::UpArrow);
        m_up->setObjectName("up");
        m_down = new QToolButton(this);
        m_down->setArrowType(Qt::DownArrow);
        m_down->setObjectName("down");
        m_edit = button(2018, "edit", this);
        auto* erase = button(2011, "erase", this);
        for (QWidget* w : std::initializer_list<QWidget*>{m_up, m_down, m_edit, erase})
            side->addWidget(w);
        side->addStretch();
        row->addWidget(m_dropDown, 1, Qt::AlignTop);
        row->addWidget(m_list, 1);
        row->addLayout(side);
        m_preview = new PicturePreview(this);
        row->addWidget(m_preview, 1);
        layout->addLayout(row);

        connect(m_text, &QLineEdit::textChanged, add,
                [add](const QString& text) { add->setEnabled(!text.isEmpty()); });
        connect(add, &QPushButton::clicked, this, [this] { addItem(); });
        connect(erase, &QPushButton::clicked, this, [this] { eraseItem(); });
        connect(m_up, &QToolButton::clicked, this, [this] { move(-1); });
        connect(m_down, &QToolButton::clicked, this, [this] { move(1); });
        // Edit opens the current list row for inline editing. The itemChanged handler below checks
        // the row and copies the edited text into m_items.
        connect(m_edit, &QPushButton::clicked, this, [this] {
            if (QListWidgetItem* item = m_list->currentItem())
                m_list->editItem(item);
        });
        connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
            const int row = m_list->row(item);
            if (row >= 0 && row < static_cast<int>(m_items.size()))
                m_items[static_cast<std::size_t>(row)].text = bytes(item->text());
        });
        // Switching presentation rebuilds both widgets and keeps the list's current row as the
        // selection.
        connect(m_asList, &QCheckBox::toggled, this, [this] { showItems(m_list->currentRow()); });
        connect(m_list, &QListWidget::currentRowChanged, this, [this] { showPicture(); });
        connect(m_dropDown, &QComboBox::currentIndexChanged, this, [this] { showPicture(); });
        // The picture is redrawn when editing of a size box finishes, not on every keystroke.
        for (NumberBox* box : {m_size->width(), m_size->height()})
            connect(box, &QSpinBox::editingFinished, this, [this] { showPicture(); });
        // The page starts with nothing selected and an empty preview.
        showItems(-1);
    }

    void fill(WizardInput& input) const override {
        SelectImagesFields& f = input.selectImages;
        f.items = m_items;
        f.asList = m_asList->isChecked();
        f.width = m_size->w();
        f.height = m_size->h();
    }

private:
    void addItem() {
        if (!m_host.browse)
            return;
        const JsWizardHost::Chosen file = m_host.browse(true);
        // The window is raised again even when the choice is cancelled.
        window()->raise();
        if (file.reference.isEmpty())
            return;
        int w = 0;
        int h = 0;
        // Only the first picture sets the size fields, from the host's "WxH" text. Later pictures
        // leave them alone.
        if (m_items.empty() && readDimensions(file.dimensions, w, h))
            m_size->set(w, h);
        // m_items and m_paths run in parallel: entry i of each belongs to the same picture, and
        // every add, erase and move changes both.
        m_items.push_back({bytes(file.reference), bytes(m_text->text())});
        m_paths.push_back(file.path);
        m_text->clear();
        showItems(static_cast<int>(m_items.size()) - 1);
    }
    int current() const {
        return m_asList->isChecked() ? m_list->currentRow() : m_dropDown->currentIndex();
    }
    void eraseItem() {
        const int index = current();
        if (index < 0)
            return;
        m_items.erase(m_items.begin() + index);
        m_paths.erase(m_paths.begin() + index);
        // The selection stays at the same index or moves to the new last item. Erasing index 2 of
        // 3 selects 1, and erasing the only item selects -1.
        showItems(std::min(index, static_cast<int>(m_items.size()) - 1));
    }
    void move(int by) {
        // Moves use the list's row, since the up and down buttons show only in list mode. A move
        // past either end does nothing.
        const int from = m_list->currentRow();
        const int to = from + by;
        if (from < 0 || to < 0 || to >= static_cast<int>(m_items.size()))
            return;
        std::swap(m_items[static_cast<std::size_t>(from)], m_items[static_cast<std::size_t>(to)]);
        m_paths.swapItemsAt(from, to);
        showItems(to);
    }
    void showItems(int selected) {
        const bool list = m_asList->isChecked();
        // Signals stay blocked while both widgets are rebuilt. This stops the clearing, adding and
        // selecting from calling showPicture or the itemChanged handler partway through.
        // showPicture runs once at the end.
        const QSignalBlocker blockList(m_list);
        const QSignalBlocker blockDrop(m_dropDown);
        m_list->clear();
        m_dropDown->clear();
        // Both widgets always get every item, so switching presentation needs only a redraw.
        for (const LinkItem& item : m_items) {
            auto* row = new QListWidgetItem(codec::documentToQt(item.text), m_list);
            row->setFlags(row->flags() | Qt::ItemIsEditable);
            m_dropDown->addItem(codec::documentToQt(item.text));
        }
        m_list->setCurrentRow(selected);
        m_dropDown->setCurrentIndex(selected);
        m_list->setVisible(list);
        m_up->setVisible(list);
        m_down->setVisible(list);
        m_edit->setVisible(list);
        m_dropDown->setVisible(!list);
        showPicture();
    }
    void showPicture() {
        const int index = current();
        // An index outside m_paths, such as -1, passes an empty path, which clears the preview.
        m_size->show(m_preview, index >= 0 && index < m_paths.size() ? m_paths[index] : QString());
    }

    JsWizardHost m_host;
    std::vector<LinkItem> m_items;
    QStringList m_paths;
    QLineEdit* m_text;
    std::unique_ptr<SizeFields> m_size;
    QCheckBox* m_asList;
    QComboBox* m_dropDown;
    QListWidget* m_list;
    QToolButton* m_up;
    QToolButton* m_down;
    QPushButton* m_edit;
    PicturePreview* m_preview;
};

// ---- Alternative link images ----

class AlternativeImagesPage : public JsWizardPage {
public:
    AlternativeImagesPage(const JsWizardHost& host, QWidget* parent)
        : JsWizardPage(parent), m_host(host) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(description(7714, this));
        auto* grid = new QGridLayout;
        // The out and over pictures each have a browse button. chosen stores the picked file's
        // path in m_outPath or m_overPath for the preview.
        m_out = historyBox("outImage", this);
        m_over = historyBox("overImage", this);
        for (QComboBox* box : {m_out, m_over})
            box->setMinimumWidth(240);
        auto* outLabel = new QLabel(tx(7717), this);
        auto* overLabel = new QLabel(tx(7718), this);
        outLabel->setBuddy(m_out);
        overLabel->setBuddy(m_over);
        grid->addWidget(outLabel, 0, 0);
        grid->addWidget(browseRow(m_out, host, true,
                                  [this](const JsWizardHost::Chosen& c) { chosen(c, m_outPath); }),
                        0, 1);
        grid->addWidget(overLabel, 1, 0);
        grid->addWidget(browseRow(m_over, host, true,
                                  [this](const JsWizardHost::Chosen& c) { chosen(c, m_overPath); }),
                        1, 1);
        auto* link = new QPushButton(tx(7719), this);
        link->setObjectName("link");
        link->setAutoDefault(false);
        auto* menu = new QMenu(link);
        // The two menu entries ask the host for a link tag, with internal false and true.
        menu->addAction(tx(432), this, [this] { askLink(false); });
        menu->addAction(tx(433), this, [this] { askLink(true); });
        link->setMenu(menu);
        m_tag = new QLabel(this);
        m_tag->setObjectName("linkTag");
        grid->addWidget(link, 2, 0);
        grid->addWidget(m_tag, 2, 1);
        m_target = new QComboBox(this);
        m_target->setEditable(true);
        m_target->setObjectName("target");
        // Editable, with an empty first entry for no target.
        m_target->addItems({"", "_blank", "_self", "_parent", "_top"});
        grid->addWidget(new QLabel(tx(220), this), 3, 0);
        grid->addWidget(m_target, 3, 1);
        layout->addLayout(grid);
        m_preview = new PicturePreview(this);
        // The page watches the preview's events so it can swap pictures when the mouse enters and
        // leaves.
        m_preview->installEventFilter(this);
        layout->addWidget(m_preview);
    }

    void fill(WizardInput& input) const override {
        AlternativeImagesFields& f = input.alternativeImages;
        f.outImage = bytes(m_out->currentText());
        f.overImage = bytes(m_over->currentText());
        f.linkTag = m_linkTag;
        f.target = bytes(m_target->currentText());
        // m_size stays 0 by 0 until an out picture is chosen.
        f.width = m_size.width();
        f.height = m_size.height();
    }

    void setLinkTag(const std::string& tag) {
        m_linkTag = tag;
        m_tag->setText(codec::documentToQt(tag));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Entering the preview shows the over picture, and leaving shows the out picture, both at
        // m_size. With m_size at 0 by 0, each shows at its own size, capped at 400x300.
        if (watched == m_preview && event->type() == QEvent::Enter)
            m_preview->show(m_overPath, m_size.width(), m_size.height());
        else if (watched == m_preview && event->type() == QEvent::Leave)
            m_preview->show(m_outPath, m_size.width(), m_size.height());
        return JsWizardPage::eventFilter(watched, event);
    }

private:
    void chosen(const JsWizardHost::Chosen& file, QString& path) {
        path = file.path;
        // The reference parameter's address tells which picture was chosen. Only the out picture
        // sets m_size, from the decoded file or, when decoding fails, from the host's dimensions.
        // Its preview at 0 by 0 shows its own size.
        if (&path == &m_outPath) {
            QSize own;
            int w = 0;
            int h = 0;
            if (m_preview->show(m_outPath, 0, 0, &own))
                m_size = own;
            else if (readDimensions(file.dimensions, w, h))
                m_size = QSize(w, h);
        }
    }
    void askLink(bool internal) {
        if (!m_host.linkTag)
            return;
        // An empty tag from the host leaves the earlier tag in place.
        const std::string tag = m_host.linkTag(internal);
        if (!tag.empty())
            setLinkTag(tag);
    }

    JsWizardHost m_host;
    QComboBox* m_out;
    QComboBox* m_over;
    QLabel* m_tag;
    QComboBox* m_target;
    PicturePreview* m_preview;
    QString m_outPath;
    QString m_overPath;
    QSize m_size{0, 0};
    std::string m_linkTag;
};

// ---- Explanation window ----

class ExplanationPage : public JsWizardPage {
public:
    ExplanationPage(const JsWizardHost& host, QWidget* parent)
        : JsWizardPage(parent), m_host(host) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(description(7735, this));
        auto* frame = new QGroupBox(tx(7736), this);
        m_message = new QPlainTextEdit(frame);
        m_message->setObjectName("message");
        (new QVBoxLayout(frame))->addWidget(m_message);
        layout->addWidget(frame);
        auto* grid = new QGridLayout;
        m_link = historyBox("link", this);
        m_image = historyBox("backgroundImage", this);
        m_font = fontBox(this);
        m_size = numberBox(1, 7, 3, "size", this);
        m_text = new ColourButton(this);
        m_text->setObjectName("textColour");
        m_text->setColour(rgb(0, 0, 0));
        m_background = new ColourButton(this);
        m_background->setObjectName("backgroundColour");
        m_background->setColour(rgb(0xFA, 0xF7, 0xC0));
        grid->addWidget(new QLabel(tx(7739), this), 0, 0);
        grid->addWidget(browseRow(m_link, host, false), 0, 1, 1, 3);
        grid->addWidget(new QLabel(tx(569), this), 1, 0);
        grid->addWidget(m_font, 1, 1);
        grid->addWidget(new QLabel(tx(570), this), 1, 2);
        grid->addWidget(m_size, 1, 3);
        grid->addWidget(new QLabel(tx(248), this), 2, 0);
        grid->addWidget(m_text, 2, 1);
        grid->addWidget(new QLabel(tx(249), this), 2, 2);
        grid->addWidget(m_background, 2, 3);
        grid->addWidget(new QLabel(tx(359), this), 3, 0);
        grid->addWidget(browseRow(m_image, host, true), 3, 1, 1, 3);
        layout->addLayout(grid);
        // Font, size and colour changes restyle the message box so that it previews the window's
        // look.
        connect(m_font, &QComboBox::currentTextChanged, this, [this] { showStyle(); });
        connect(m_size, &QSpinBox::textChanged, this, [this] { showStyle(); });
        connect(m_text, &ColourButton::colourChanged, this, [this] { showStyle(); });
        connect(m_background, &ColourButton::colourChanged, this, [this] { showStyle(); });
        showStyle();
    }

    void fill(WizardInput& input) const override {
        ExplanationFields& f = input.explanation;
        // QPlainTextEdit separates lines with \n, and they are stored as CR LF.
        f.message = bytes(m_message->toPlainText().replace('\n', "\r\n"));
        f.link = bytes(m_link->currentText());
        f.font = bytes(m_font->currentText());
        f.size = numberIn(m_size, 3);
        f.textColour = dialogs::ColourToHex(m_text->colour());
        f.backgroundColour = dialogs::ColourToHex(m_background->colour());
        f.backgroundImage = bytes(m_image->currentText());
        f.linkText = bytes(tx(819));
    }
    bool confirm() const override {
        // Both entries go into their histories whether or not the page is then accepted.
        AddToHistory(*m_link);
        AddToHistory(*m_image);
        // The page is accepted when there is no linkExists callback, the link is empty or the host
        // finds the link. Otherwise a Yes/No question decides, and Yes accepts.
        if (!m_host.linkExists || m_link->currentText().isEmpty() ||
            m_host.linkExists(m_link->currentText()))
            return true;
        return msg::show(tx(75), msg::Icon::Question, msg::Buttons::YesNo) == msg::Answer::Yes;
    }

private:
    // Formats a colour as rgb(r,g,b) for the style sheet.
    static QString css(Colour c) {
        return QString("rgb(%1,%2,%3)").arg(redOf(c)).arg(greenOf(c)).arg(blueOf(c));
    }
    void showStyle() {
        QFont font(m_font->currentText());
        // Point size is size*15/10+6 in integer arithmetic: 1 gives 7, 3 gives 10, 7 gives 16.
        font.setPointSize(numberIn(m_size, 3) * 15 / 10 + 6);
        m_message->setFont(font);
        m_message->setStyleSheet(QString("QPlainTextEdit { color: %1; background: %2; }")
                                     .arg(css(m_text->colour()), css(m_background->colour())));
    }

    JsWizardHost m_host;
    QPlainTextEdit* m_message;
    QComboBox* m_link;
    QComboBox* m_image;
    QComboBox* m_font;
    NumberBox* m_size;
    ColourButton* m_text;
    ColourButton* m_background;
};

// ---- News box ----

class NewsBoxPage : public JsWizardPage {
public:
    explicit NewsBoxPage(QWidget* parent) : JsWizardPage(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(description(7759, this));
        m_messages = new QPlainTextEdit(this);
        m_messages->setObjectName("messages");
        layout->addWidget(m_messages);
        auto* row = new QHBoxLayout;
        // Columns and rows are 1..9999, with defaults 40 and 8. Only the columns resize the
        // message box.
        m_columns = numberBox(1, 9999, 40, "columns", this);
        m_rows = numberBox(1, 9999, 8, "rows", this);
        row->addWidget(new QLabel(tx(459), this));
        row->addWidget(m_columns);
        row->addWidget(new QLabel(tx(460), this));
        row->addWidget(m_rows);
        layout->addLayout(row);
        connect(m_columns, &QSpinBox::textChanged, this, [this] { sizeBox(); });
        sizeBox();
    }

    void fill(WizardInput& input) const override {
        input.newsBox = {bytes(m_messages->toPlainText().replace('\n', "\r\n")),
                         numberIn(m_columns, 40), numberIn(m_rows, 8)};
    }

private:
    // 8 pixels per column plus 7, capped at 455: 40 columns give 327, and 56 or more give 455.
    void sizeBox() { m_messages->setFixedWidth(std::min(numberIn(m_columns, 40) * 8 + 7, 455)); }

    QPlainTextEdit* m_messages;
    NumberBox* m_columns;
    NumberBox* m_rows;
};

// ---- Rotating images ----

class RotatingImagesPage : public JsWizardPage {
public:
    RotatingImagesPage(const JsWizardHost& host, QWidget* parent) : JsWizardPage(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(description(7763, this));
        auto* grid = new QGridLayout;
        m_image = historyBox("image", this);
        m_url = historyBox("url", this);
        grid->addWidget(new QLabel(tx(7773), this), 0, 0);
        // pictureChosen records which file the chosen reference names, for the preview.
        grid->addWidget(browseRow(m_image, host, true,
                                  [this](const JsWizardHost::Chosen& c) { pictureChosen(c); }),
                        0, 1, 1, 3);
        grid->addWidget(new QLabel(tx(791), this), 1, 0);
        grid->addWidget(browseRow(m_url, host, false), 1, 1, 1, 3);
        m_size = std::make_unique<SizeFields>(this, grid, 2);
        m_delay = numberBox(1, 9999, 10, "delay", this);
        grid->addWidget(new QLabel(tx(235), this), 3, 0);
        grid->addWidget(m_delay, 3, 1);
        layout->addLayout(grid);
        // The picture field comes first, so each item's target is the picture reference and its
        // text is the URL.
        m_pairs = new PairEditor(m_image, m_url, this);
        layout->addWidget(m_pairs->buttons(this));
        auto* row = new QHBoxLayout;
        m_list = new QListWidget(this);
        m_list->setObjectName("list");
        m_preview = new PicturePreview(this);
        row->addWidget(m_list, 1);
        row->addWidget(m_preview, 1);
        layout->addLayout(row);
        m_pairs->selected = [this] { return m_list->currentRow(); };
        m_pairs->refresh = [this] { showItems(); };
        // The preview looks up the file by the row's picture reference. A reference typed by hand
        // was never recorded, so value returns an empty string and the preview is cleared.
        connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
            const auto& items = m_pairs->items;
            m_size->show(m_preview, row >= 0 && row < static_cast<int>(items.size())
                                        ? m_paths.value(codec::documentToQt(
                                              items[static_cast<std::size_t>(row)].target))
                                        : QString());
        });
    }

    void fill(WizardInput& input) const override {
        RotatingImagesFields& f = input.rotatingImages;
        f.items = m_pairs->items;
        f.width = m_size->w();
        f.height = m_size->h();
        f.delay = numberIn(m_delay, 10);
    }

private:
    void pictureChosen(const JsWizardHost::Chosen& file) {
        // Choosing the same reference again replaces its earlier path. The size fields take the
        // host's WxH only while the list is still empty.
        m_paths.insert(file.reference, file.path);
        int w = 0;
        int h = 0;
        if (m_pairs->items.empty() && readDimensions(file.dimensions, w, h))
            m_size->set(w, h);
    }
    void showItems() {
        m_list->clear();
        // Each row shows the picture reference and the URL with an arrow between them.
        for (const LinkItem& item : m_pairs->items)
            m_list->addItem(codec::documentToQt(item.target) + "  ->  " +
                            codec::documentToQt(item.text));
    }

    QComboBox* m_image;
    QComboBox* m_url;
    std::unique_ptr<SizeFields> m_size;
    NumberBox* m_delay;
    PairEditor* m_pairs;
    QListWidget* m_list;
    PicturePreview* m_preview;
    QMap<QString, QString> m_paths; // reference -> file, for the preview
};

// ---- Screen flash ----

class ScreenFlashPage : public JsWizardPage {
public:
    explicit ScreenFlashPage(QWidget* parent) : JsWizardPage(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(description(866, this));
        auto* colours = new QGroupBox(tx(244), this);
        auto* grid = new QGridLayout(colours);
        m_start = new ColourButton(colours);
        m_start->setObjectName("startColour");
        m_start->setColour(rgb(0, 0, 0));
        m_end = new ColourButton(colours);
        m_end->setObjectName("endColour");
        m_end->setColour(rgb(255, 255, 255));
        grid->addWidget(new QLabel(tx(863), colours), 0, 0);
        grid->addWidget(m_start, 0, 1);
        grid->addWidget(new QLabel(tx(864), colours), 1, 0);
        grid->addWidget(m_end, 1, 1);
        layout->addWidget(colours);
        auto* row = new QHBoxLayout;
        m_gradations = numberBox(0, 1000, 64, "gradations", this);
        row->addWidget(new QLabel(tx(867), this));
        row->addWidget(m_gradations);
        layout->addLayout(row);
        layout->addStretch();
    }

    void fill(WizardInput& input) const override {
        ScreenFlashFields& f = input.screenFlash;
        f.start = m_start->colour();
        f.end = m_end->colour();
        // 0 can be typed, but fill stores at least 1: typed 0 and an empty box both give 1.
        f.gradations = std::max(1, numberIn(m_gradations, 1));
    }

private:
    ColourButton* m_start;
    ColourButton* m_end;
    NumberBox* m_gradations;
};

} // namespace

// Pages that browse, fetch link tags or check links get host; the others take only parent. A value
// outside the enumerators falls back to a banner page.
JsWizardPage* makeJsWizardPage(Wizard wizard, const JsWizardHost& host, QWidget* parent) {
    switch (wizard) {
    case Wizard::Banner:
        return new BannerPage(parent);
    case Wizard::TimeDate:
        return new TimeDatePage(parent);
    case Wizard::UrlList:
        return new UrlListPage(host, parent);
    case Wizard::TextGradation:
        return new GradationPage(parent);
    case Wizard::SelectImages:
        return new SelectImagesPage(host, parent);
    case Wizard::AlternativeImages:
        return new AlternativeImagesPage(host, parent);
    case Wizard::ExplanationWindow:
        return new ExplanationPage(host, parent);
    case Wizard::NewsBox:
        return new NewsBoxPage(parent);
    case Wizard::RotatingImages:
        return new RotatingImagesPage(host, parent);
    case Wizard::ScreenFlash:
        return new ScreenFlashPage(parent);
    }
    return new BannerPage(parent);
}
