/*
 * Builds the image dialog: an upper half of source, text and size boxes over a preview whose
 * canvas draws the picture at the layout designers::layoutPreview computes from the current
 * fields. Editing a source box reads the picture again, and editing a size or spacing box lays it
 * out again; readPicture reuses the last decoded file while its path and modification time stay
 * the same. fields() and setFields() carry the whole form to and from ImageFields, including the
 * run-wide video extensions and, when an events editor is given, the three handlers. The
 * constructor fills the form from a readable prefill tag or else erases it, and accept checks the
 * sources, builds the tag and may hand it to the host before closing.
 */
#include "designers/TImgSrcFrm.h"

#include "dialogs/NumberBox.h"
#include "dialogs/TEmbedFrm.h"
#include "platform/Codec.h"
#include "platform/ComboHistory.h"
#include "platform/DialogButtons.h"
#include "platform/MessageSeam.h"
#include "platform/ModalSeam.h"
#include "platform/Texts.h"
#include "platform/UiGuards.h"
#include "preview/PictureReader.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using designers::ImageAlign;
using designers::ImageFields;
using scripting::Event;

namespace {

constexpr int kSourceLength = 256;
constexpr int kPictureMode = 5;
constexpr int kNoSource = 40;
constexpr int kMissingSource = 75;
constexpr int kAlignCaptions[] = {407, 408, 409, 410, 411, 412, 413, 414, 415};

} // namespace

// A function-local static, made from designers::defaultVideo on the first call and shared by every
// image dialog after that; setFields and editVideo overwrite it and EraseAll resets it.
dialogs::VideoExtensions& ImageVideoExtensions() {
    static dialogs::VideoExtensions video = designers::defaultVideo();
    return video;
}

// The preview's picture at the size the tag gives it, on the navy rectangle its border shows.
class ImageCanvas : public QWidget {
public:
    explicit ImageCanvas(QWidget* parent) : QWidget(parent) {}
    void show(const QImage& picture, const designers::PreviewLayout& layout) {
        m_picture = picture;
        m_layout = layout;
        // The widget gets the frame's left and top offset again on the right and bottom, so the
        // margin is even on both sides; a frame at x=10 with width 100 makes the canvas 120 wide.
        // Each side is at least 1 pixel.
        resize(std::max(1, layout.frame.x + layout.frame.width + layout.frame.x),
               std::max(1, layout.frame.y + layout.frame.height + layout.frame.y));
        update();
    }
    const designers::PreviewLayout& layout() const { return m_layout; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // With no picture only white is painted, so an erased preview shows neither the navy
        // border area nor an image.
        if (m_picture.isNull())
            return;
        const designers::Box& frame = m_layout.frame;
        const designers::Box& picture = m_layout.picture;
        // The frame is filled navy first and the picture drawn over it, so whatever part of the
        // frame the picture leaves uncovered shows as the border.
        painter.fillRect(frame.x, frame.y, frame.width, frame.height, QColor(0, 0, 128));
        painter.drawImage(QRect(picture.x, picture.y, picture.width, picture.height), m_picture);
    }

private:
    QImage m_picture;
    designers::PreviewLayout m_layout;
};

TImgSrcFrm::TImgSrcFrm(Use use, Host host, QWidget* parent)
    : QDialog(parent), m_use(std::move(use)), m_host(std::move(host)) {
    setWindowTitle(tx("image.caption"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildUpperHalf());
    layout->addWidget(buildPreview(), 1);
    // The number is chosen from the use when the callback runs, so a form image and a plain image
    // get different values.
    auto* buttons = dialogButtons(*this, [this] { return m_use.formImage ? 52 : 84; });
    m_script = buttons->addButton(tx(2000), QDialogButtonBox::ActionRole);
    // The click handler calls m_host.events without checking it, so the button must stay disabled
    // whenever the host gives no events editor.
    m_script->setEnabled(m_host.events != nullptr);
    connect(m_script, &QPushButton::clicked, this, [this] {
        m_host.events->editHandlers({Event::Load, Event::Abort, Event::Error});
    });
    layout->addWidget(buttons);

    // screen() can be null, and then the default size stays. On a 1920 by 1040 available area the
    // dialog becomes 1248 by 780; the minimum size set next still applies.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        resize(area.width() * 65 / 100, area.height() * 75 / 100);
    }
    setMinimumSize(544, 354);

    // Both branches run adaptToFormImage. prefill dereferences the result of readImage without a
    // check, so it may only be reached after this test has shown that the tag parses.
    if (!m_use.prefillTag.empty() && designers::readImage(m_use.prefillTag))
        prefill(m_use.prefillTag);
    else
        EraseAll();
}

QWidget* TImgSrcFrm::buildUpperHalf() {
    m_upper = new QWidget(this);
    auto* grid = new QGridLayout(m_upper);
    m_description = new QLabel(tx(404), m_upper);
    m_description->setWordWrap(true);
    grid->addWidget(m_description, 0, 0, 1, 4);

    // Builds one source row: an editable combo box capped at kSourceLength characters, plus a
    // browse button. The button is disabled when the host has no browse function, because
    // browseSource and browseLowSource call it without checking.
    const auto sourceRow = [this, grid](int row, int caption, void (TImgSrcFrm::*browse)()) {
        auto* box = new QComboBox(m_upper);
        box->setEditable(true);
        box->lineEdit()->setMaxLength(kSourceLength);
        auto* button = new QToolButton(m_upper);
        button->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        button->setEnabled(bool(m_host.browse));
        connect(button, &QToolButton::clicked, this, browse);
        grid->addWidget(new QLabel(tx(caption), m_upper), row, 0);
        grid->addWidget(box, row, 1, 1, 2);
        grid->addWidget(button, row, 3);
        return box;
    };
    m_source = sourceRow(1, 400, &TImgSrcFrm::browseSource);
    m_lowSource = sourceRow(2, 401, &TImgSrcFrm::browseLowSource);
    // Every edit of the text reloads the preview; readPicture's cache stops an unchanged file from
    // being decoded again on each keystroke.
    connect(m_source, &QComboBox::editTextChanged, this, [this] { loadMain(); });
    connect(m_lowSource, &QComboBox::editTextChanged, this, [this] { loadLow(); });

    const auto lineRow = [this, grid](int row, int caption) {
        auto* box = new QLineEdit(m_upper);
        box->setMaxLength(kSourceLength);
        grid->addWidget(new QLabel(tx(caption), m_upper), row, 0);
        grid->addWidget(box, row, 1, 1, 3);
        return box;
    };
    m_alt = lineRow(3, 402);
    m_name = lineRow(4, 7713);

    auto* properties = new QGroupBox(tx(403), m_upper);
    auto* boxes = new QGridLayout(properties);
    m_border = new NumberBox(0, 999, 3, properties);
    m_width = new NumberBox(0, 9999, 4, properties);
    m_height = new NumberBox(0, 9999, 4, properties);
    m_border->setRule(designers::borderBoxText);
    // sizeBoxText gets the width of the picture as it is laid out now. m_canvas is checked because
    // these rules can run before buildPreview, which comes after this method in the constructor,
    // has created the canvas.
    m_width->setRule([this](const std::string& text) {
        return designers::sizeBoxText(text, m_canvas ? m_canvas->layout().picture.width : 0);
    });
    m_height->setRule([this](const std::string& text) {
        return designers::sizeBoxText(text, m_canvas ? m_canvas->layout().picture.height : 0);
    });
    // The two spacing boxes are plain line edits that accept whole numbers from 0 to 9999.
    const auto spacing = [properties] {
        auto* box = new QLineEdit(properties);
        box->setMaxLength(4);
        box->setValidator(new QIntValidator(0, 9999, box));
        return box;
    };
    m_vspace = spacing();
    m_hspace = spacing();
    const std::pair<int, QWidget*> rows[] = {
        {303, m_border}, {304, m_width}, {305, m_height}, {240, m_vspace}, {241, m_hspace}};
    int row = 0;
    for (const auto& [caption, box] : rows) {
        // Three boxes go in each grid row: index/3 is the row and (index%3)*2 is the label's
        // column. For example vspace, index 3, goes in row 1 with its label in column 0 and its
        // box in column 1.
        boxes->addWidget(new QLabel(tx(caption), properties), row / 3, (row % 3) * 2);
        boxes->addWidget(box, row / 3, (row % 3) * 2 + 1);
        ++row;
    }
    // Each change lays the preview out again, unless setSizeBoxes is in the middle of writing both
    // sizes.
    for (NumberBox* box : {m_border, m_width, m_height})
        connect(box, &QSpinBox::textChanged, this, [this] { relayout(); });
    for (QLineEdit* box : {m_vspace, m_hspace})
        connect(box, &QLineEdit::textChanged, this, [this] { relayout(); });
    grid->addWidget(properties, 5, 0, 1, 4);
    m_ismap = new QCheckBox(tx(405), m_upper);
    grid->addWidget(m_ismap, 6, 0, 1, 4);
    return m_upper;
}

QWidget* TImgSrcFrm::buildPreview() {
    auto* preview = new QWidget(this);
    auto* layout = new QGridLayout(preview);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* bar = new QWidget(preview);
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::Highlight);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(4, 1, 1, 1);
    auto* title = new QLabel(tx(232), bar);
    title->setForegroundRole(QPalette::HighlightedText);
    m_hideUpper = new QToolButton(bar);
    m_hideUpper->setIcon(QIcon(":/named/BMP_MAXIMIZE.svg"));
    m_hideUpper->setIconSize(QSize(12, 12));
    connect(m_hideUpper, &QToolButton::clicked, this, &TImgSrcFrm::toggleUpperHalf);
    barRow->addWidget(title, 1);
    barRow->addWidget(m_hideUpper);
    layout->addWidget(bar, 0, 0, 1, 2);

    layout->addWidget(buildPreviewButtons(preview), 1, 0, Qt::AlignTop);
    m_scroll = new QScrollArea(preview);
    m_canvas = new ImageCanvas(m_scroll);
    m_scroll->setWidget(m_canvas);
    m_scroll->setBackgroundRole(QPalette::Base);
    layout->addWidget(m_scroll, 1, 1);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(1, 1);

    auto* strip = new QHBoxLayout;
    m_mainImage = new QRadioButton(tx(7705), preview);
    m_lowImage = new QRadioButton(tx(7706), preview);
    m_mainImage->setChecked(true);
    m_lowImage->setEnabled(false); // until a low source is read
    // A click during a load is ignored: the load sets the button of the picture it shows.
    connect(m_mainImage, &QRadioButton::clicked, this, [this] {
        if (!m_loading)
            loadMain();
    });
    connect(m_lowImage, &QRadioButton::clicked, this, [this] {
        if (!m_loading)
            loadLow();
    });
    strip->addWidget(m_mainImage);
    strip->addWidget(m_lowImage);
    strip->addStretch(1);
    layout->addLayout(strip, 2, 0, 1, 2);
    return preview;
}

QWidget* TImgSrcFrm::buildPreviewButtons(QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    m_alignButton = new QToolButton(column);
    m_alignButton->setToolTip(tx(7504));
    m_alignButton->setText(tx(7504));
    m_alignButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(m_alignButton);
    m_alignGroup = new QActionGroup(menu);
    // Each action's data is its index, 0 to 8. alignAction looks actions up by position and
    // alignment() casts that data back, so both rely on the ImageAlign values following this
    // order. A separator follows the third entry.
    for (int i = 0; i < 9; ++i) {
        QAction* action = menu->addAction(tx(kAlignCaptions[i]));
        action->setCheckable(true);
        action->setData(i);
        m_alignGroup->addAction(action);
        if (i == 2)
            menu->addSeparator();
    }
    m_alignButton->setMenu(menu);
    m_video = new QPushButton(tx(399), column);
    m_erase = new QPushButton(tx(7503), column);
    connect(m_video, &QPushButton::clicked, this, &TImgSrcFrm::editVideo);
    connect(m_erase, &QPushButton::clicked, this, &TImgSrcFrm::EraseAll);
    layout->addWidget(m_alignButton);
    layout->addWidget(m_video);
    layout->addWidget(m_erase);
    return column;
}

QAction* TImgSrcFrm::alignAction(ImageAlign align) const {
    return m_alignGroup->actions().at(static_cast<int>(align));
}

ImageAlign TImgSrcFrm::alignment() const {
    const QAction* checked = m_alignGroup->checkedAction();
    // When no entry is checked, the alignment counts as Bottom.
    return checked ? static_cast<ImageAlign>(checked->data().toInt()) : ImageAlign::Bottom;
}

void TImgSrcFrm::setAlignment(ImageAlign align) {
    alignAction(align)->setChecked(true);
}

// Only form images change anything here. EraseAll and prefill both call it, and calling it again
// gives the same layout, because Erase All is taken out before it is put back above the video
// button.
void TImgSrcFrm::adaptToFormImage() {
    if (!m_use.formImage)
        return;
    setWindowTitle(tx(416));
    m_description->setText(tx(417));
    // Erase All takes the place of the video button, which a form image has no use for.
    auto* column = static_cast<QVBoxLayout*>(m_video->parentWidget()->layout());
    column->removeWidget(m_erase);
    column->insertWidget(column->indexOf(m_video), m_erase);
    m_video->hide();
    m_ismap->hide();
    // With the map no longer offered, fields() reports no ISMAP whatever state the hidden box is
    // in.
    m_mapOffered = false;
}

void TImgSrcFrm::hideMapAndScript() {
    m_ismap->hide();
    m_mapOffered = false;
    m_script->setEnabled(false);
}

ImageFields TImgSrcFrm::fields() const {
    ImageFields fields;
    fields.source = codec::documentFromQt(m_source->currentText());
    fields.lowSource = codec::documentFromQt(m_lowSource->currentText());
    fields.alt = codec::documentFromQt(m_alt->text());
    fields.name = codec::documentFromQt(m_name->text());
    fields.border = m_border->text().toStdString();
    fields.width = m_width->text().toStdString();
    fields.height = m_height->text().toStdString();
    fields.vspace = m_vspace->text().toStdString();
    fields.hspace = m_hspace->text().toStdString();
    fields.align = alignment();
    // The checkbox counts only while the map is part of this use.
    fields.ismap = m_mapOffered && m_ismap->isChecked();
    fields.video = ImageVideoExtensions();
    if (m_host.events) {
        const scripting::EventHandlers& handlers = m_host.events->handlers();
        fields.onLoad = handlers.handler(Event::Load);
        fields.onAbort = handlers.handler(Event::Abort);
        fields.onError = handlers.handler(Event::Error);
    }
    return fields;
}

// Width and height are set after the two sources. Setting a source fires its edit signal, which
// loads the picture and writes its size into the size boxes; setting the sizes afterwards leaves
// the stored values in the boxes.
void TImgSrcFrm::setFields(const ImageFields& fields) {
    m_border->setText(QString::fromStdString(fields.border));
    m_vspace->setText(QString::fromStdString(fields.vspace));
    m_hspace->setText(QString::fromStdString(fields.hspace));
    m_source->setEditText(codec::documentToQt(fields.source));
    m_lowSource->setEditText(codec::documentToQt(fields.lowSource));
    ImageVideoExtensions() = fields.video;
    m_width->setText(QString::fromStdString(fields.width));
    m_height->setText(QString::fromStdString(fields.height));
    m_name->setText(codec::documentToQt(fields.name));
    m_alt->setText(codec::documentToQt(fields.alt));
    setAlignment(fields.align);
    m_ismap->setChecked(fields.ismap);
    if (m_host.events) {
        m_host.events->setHandler(Event::Load, fields.onLoad);
        m_host.events->setHandler(Event::Abort, fields.onAbort);
        m_host.events->setHandler(Event::Error, fields.onError);
    }
}

void TImgSrcFrm::prefill(const std::string& tag) {
    adaptToFormImage();
    // The current alignment is handed to readImage together with the tag, and the form is then
    // filled from its result.
    setFields(*designers::readImage(tag, alignment()));
}

// Resets the video extensions, the border, the alignment, the preview and the size boxes. The
// final loadLow settles which picture shows and which radio button is checked.
void TImgSrcFrm::EraseAll() {
    adaptToFormImage();
    ImageVideoExtensions() = designers::defaultVideo();
    m_border->setText("0");
    setAlignment(ImageAlign::Bottom);
    m_picture = QImage();
    m_canvas->show(QImage(), {});
    setSizeBoxes(0, 0);
    m_mainImage->setChecked(true);
    loadLow();
}

QString TImgSrcFrm::pathOf(const QString& source) const {
    // A relative source is resolved against the host's base folder; QDir::filePath returns an
    // absolute path unchanged.
    return QDir(m_host.baseFolder).filePath(source);
}

bool TImgSrcFrm::exists(const QString& source) const {
    // An empty source never exists, and only a regular file counts.
    return !source.isEmpty() && QFileInfo(pathOf(source)).isFile();
}

// Reads the picture a source names; a file that cannot be read says so and leaves the preview
// empty.
bool TImgSrcFrm::readPicture(const QString& source) {
    const QString path = pathOf(source);
    const QDateTime modified = QFileInfo(path).lastModified();
    // A hit needs the same path and the same modification time, so a file that changes on disk is
    // decoded again.
    if (!m_decoded.image.isNull() && m_decoded.path == path && m_decoded.modified == modified) {
        m_picture = m_decoded.image;
        return true;
    }
    WaitCursor wait;
    // While this flag is set, clicks on the radio buttons are ignored.
    m_loading = true;
    const PictureResult result = PictureReader::read(path);
    m_loading = false;
    if (!result.loaded()) {
        m_picture = QImage();
        m_canvas->show(QImage(), {});
        const QString kind = QFileInfo(source).suffix().toLower();
        // The file's lower-case suffix goes in place of %s in the message.
        msg::show(tx("image.readFailedFormat").replace("%s", kind), msg::Icon::Information);
        return false;
    }
    m_picture = result.image;
    // The cache is updated only after a successful read, so a failed read keeps the last good
    // picture cached.
    m_decoded = {path, modified, result.image};
    return true;
}

void TImgSrcFrm::loadMain() {
    const QString source = m_source->currentText();
    // A missing main source empties the preview and leaves the size boxes as they were.
    if (!exists(source)) {
        m_picture = QImage();
        m_canvas->show(QImage(), {});
        return;
    }
    if (!readPicture(source))
        return;
    // The layout comes first, and then the size it shows is written into the width and height
    // boxes, replacing what they held.
    relayout();
    const designers::Box& shown = m_canvas->layout().picture;
    setSizeBoxes(shown.width, shown.height);
    m_mainImage->setChecked(true);
}

void TImgSrcFrm::loadLow() {
    const QString low = m_lowSource->currentText();
    if (!exists(low)) {
        // Without a readable low source the main picture is shown and the low button is disabled.
        loadMain();
        m_mainImage->setChecked(true);
        m_lowImage->setEnabled(false);
        return;
    }
    if (!readPicture(low))
        return;
    // A low picture puts its own pixel size into the boxes before it is laid out.
    setSizeBoxes(m_picture.width(), m_picture.height());
    relayout();
    m_lowImage->setEnabled(true);
    m_lowImage->setChecked(true);
}

void TImgSrcFrm::setSizeBoxes(int width, int height) {
    // The guard keeps each setText from running relayout with one size new and the other old; a
    // single relayout follows once both are written.
    m_settingSize = true;
    m_width->setText(QString::number(width));
    m_height->setText(QString::number(height));
    m_settingSize = false;
    relayout();
}

void TImgSrcFrm::relayout() {
    // Skips layout while sizes are being written, and during construction before the canvas
    // exists.
    if (m_settingSize || !m_canvas)
        return;
    m_canvas->show(m_picture,
                   designers::layoutPreview(m_picture.width(), m_picture.height(), fields()));
}

void TImgSrcFrm::toggleUpperHalf() {
    // isVisibleTo(this) tests the half's own state, so the toggle also works while the dialog
    // itself is hidden.
    const bool hiding = m_upper->isVisibleTo(this);
    m_upper->setVisible(!hiding);
    m_hideUpper->setIcon(hiding ? QIcon(":/named/BMP_RESTORE.svg")
                                : QIcon(":/named/BMP_MAXIMIZE.svg"));
}

void TImgSrcFrm::browseSource() {
    const QString reference = m_host.browse(kPictureMode);
    if (reference.isEmpty())
        return;
    raise();
    // Without a low source the picture's own size is taken.
    if (m_lowSource->currentText().isEmpty()) {
        // The boxes are blanked under the guard so that no layout runs with empty sizes; the load
        // the new source text triggers then writes the picture's size.
        m_settingSize = true;
        m_width->setText("");
        m_height->setText("");
        m_settingSize = false;
    }
    // Setting the text fires editTextChanged, which runs loadMain for the new reference.
    m_source->setEditText(reference);
    AddToHistory(*m_source);
}

void TImgSrcFrm::browseLowSource() {
    const QString reference = m_host.browse(kPictureMode);
    if (reference.isEmpty())
        return;
    raise();
    m_lowSource->setEditText(reference);
    AddToHistory(*m_lowSource);
}

void TImgSrcFrm::editVideo() {
    TEmbedFrm::Host host;
    host.browse = m_host.browse;
    // The video dialog checks its sources against this dialog's base folder.
    host.sourceExists = [this](const QString& source) { return exists(source); };
    TEmbedFrm dialog(TEmbedFrm::Page::Video, host, this);
    dialogs::VideoExtensions& video = ImageVideoExtensions();
    dialog.setVideo(video);
    if (modal::run(dialog) != modal::Ok)
        return;
    video = dialog.video();
    const std::string& loop = video.loop;
    // The loop value is kept only if it is non-empty and made up of digits and minus signs alone;
    // "-1" stays, while "" or "abc" becomes "1".
    const bool number = !loop.empty() && loop.find_first_not_of("-0123456789") == std::string::npos;
    if (!number)
        video.loop = "1";
}

void TImgSrcFrm::accept() {
    const QString source = m_source->currentText();
    // An empty main source keeps the dialog open, shows the message and puts the focus back on the
    // box.
    if (source.isEmpty()) {
        msg::show(tx(kNoSource), msg::Icon::Information);
        m_source->setFocus();
        return;
    }
    // An existing file passes without a question; a missing one goes ahead only if the user
    // answers Yes.
    const auto goOnWithout = [this](const QString& file) {
        return exists(file) || msg::show(tx(kMissingSource), msg::Icon::Question,
                                         msg::Buttons::YesNo) == msg::Answer::Yes;
    };
    if (!goOnWithout(source))
        return;
    if (!m_lowSource->currentText().isEmpty() && !goOnWithout(m_lowSource->currentText()))
        return;
    const std::string tag = designers::buildImage(fields(), m_use.formImage, m_use.prefillTag);
    // When the host's write returns false, the dialog stays open and ResultTag keeps its previous
    // value.
    if (m_use.insertResult && m_host.write && !m_host.write(tag))
        return;
    // The tag and both source histories are recorded only on a successful close.
    m_resultTag = tag;
    AddToHistory(*m_source);
    AddToHistory(*m_lowSource);
    QDialog::accept();
}
