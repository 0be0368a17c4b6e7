/*
 * Shows the selected file on one of four stacked pages: a caption, a picture scaled to fit, an
 * HtmlView or a SoundPlayer, with a progress bar below while a picture loads. showFile releases
 * the previous media and then picks the page from preview::kindForPath. m_generation is a counter
 * that showFile, stop and the destructor raise. A picture load keeps the value it started with and
 * gives up once the counter has moved, because the load runs pending events and can be overtaken
 * by them. The dimensions text reaches listeners through dimensionsChanged only when it changes.
 */
#include "preview/FilePreviewPane.h"

#include "platform/Texts.h"
#include "preview/HtmlView.h"
#include "preview/PictureReader.h"
#include "preview/PreviewKind.h"
#include "preview/SoundPlayer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMovie>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int CannotPreview = 885;
constexpr int InvalidFormat = 899;

} // namespace

FilePreviewPane::FilePreviewPane(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    m_message = new QLabel(m_stack);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setObjectName("message");
    m_picture = new QLabel(m_stack);
    m_picture->setAlignment(Qt::AlignCenter);
    // Without this minimum, the label's size hint follows its pixmap, and the pane could not
    // shrink below the picture last shown.
    m_picture->setMinimumSize(1, 1);
    m_picture->setObjectName("picture");
    m_html = new HtmlView(m_stack);
    m_sound = new SoundPlayer(m_stack);
    for (QWidget* page : {static_cast<QWidget*>(m_message), static_cast<QWidget*>(m_picture),
                          static_cast<QWidget*>(m_html), static_cast<QWidget*>(m_sound)})
        m_stack->addWidget(page);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setObjectName("progress");
    m_progress->hide();
    column->addWidget(m_stack, 1);
    column->addWidget(m_progress);
    // Acts only while the sound page is in front, so a late report about a sound that has been
    // left does not cover the file now shown.
    connect(m_sound, &SoundPlayer::unplayable, this, [this] {
        if (m_stack->currentWidget() == m_sound)
            showMessage(tx(CannotPreview));
    });
    // Starts on the caption page with no text.
    showMessage(QString());
}

FilePreviewPane::~FilePreviewPane() {
    // A load still running further up the stack sees the pane gone through its guard.
    ++m_generation;
    m_sound->close();
}

void FilePreviewPane::showFile(const QString& path) {
    // Raised first so a picture load still running in an outer event loop stops before the new
    // file is set up.
    ++m_generation;
    releaseMedia();
    setDimensions(QString());
    // A FIFO or a device would block the reader or never end.
    const QFileInfo info(path);
    // A path that does not exist passes this test and is judged by its name alone; directories and
    // other existing non-files get the caption.
    if (path.isEmpty() || (info.exists() && !info.isFile())) {
        showMessage(tx(CannotPreview));
        return;
    }
    switch (preview::kindForPath(path.toStdString())) {
    case preview::Kind::Gif:
        showPicture(path, true);
        break;
    case preview::Kind::Picture:
        showPicture(path, false);
        break;
    case preview::Kind::Sound:
        showSound(path);
        break;
    case preview::Kind::Document:
        showDocument(path);
        break;
    case preview::Kind::None:
        showMessage(tx(CannotPreview));
        break;
    }
}

void FilePreviewPane::stop() {
    // Only a running load resets the pane to an empty caption; a picture or page already shown
    // stays, and a stopped animation keeps its last frame until the next showFile releases it.
    ++m_generation;
    m_sound->stop();
    if (m_movie)
        m_movie->stop();
    if (m_loading) {
        m_loading = false;
        m_progress->hide();
        showMessage(QString());
    }
}

QString FilePreviewPane::dimensionsText() const {
    return m_dimensions;
}

bool FilePreviewPane::isLoading() const {
    return m_loading;
}

void FilePreviewPane::showMessage(const QString& text) {
    m_message->setText(text);
    m_stack->setCurrentWidget(m_message);
}

// Pending events run from the progress report, so the user can pick another file meanwhile:
// that showFile (or stop) raises the generation, which abandons this load.
void FilePreviewPane::showPicture(const QString& path, bool animated) {
    const unsigned generation = m_generation;
    // The pane may be deleted while pending events run inside the read, so every step after it
    // checks self before touching members.
    QPointer<FilePreviewPane> self(this);
    showMessage(QString());
    m_loading = true;
    m_progress->setValue(0);
    m_progress->show();
    // The callback answers false once the pane is gone or the generation has moved, before and
    // after running events, because those events can change either.
    const PictureResult result = PictureReader::read(path, [&](int percent) {
        if (!self || generation != m_generation)
            return false;
        m_progress->setValue(percent);
        QCoreApplication::processEvents();
        return self && generation == m_generation;
    });
    // An abandoned load returns without touching the pane, which the newer call has already set
    // up.
    if (!self || generation != m_generation)
        return;
    m_loading = false;
    m_progress->hide();
    if (!result.loaded()) {
        showInvalid(path);
        return;
    }
    m_image = result.image;
    m_stack->setCurrentWidget(m_picture);
    fitPicture();
    setDimensions(QString::fromStdString(preview::dimensionsText(result.width, result.height)));
    // m_movie is set only for an animated file whose animation opens; each frame replaces m_image,
    // so a resize refits the current frame.
    if (animated && (m_movie = PictureReader::openAnimation(path, this))) {
        connect(m_movie, &QMovie::frameChanged, this, [this] {
            m_image = m_movie->currentImage();
            fitPicture();
        });
        m_movie->start();
    }
}

void FilePreviewPane::showSound(const QString& path) {
    // The sound page is put in front before opening, so the unplayable handler, which checks the
    // front page, can replace it.
    m_stack->setCurrentWidget(m_sound);
    if (!m_sound->open(path))
        showMessage(tx(CannotPreview));
}

void FilePreviewPane::showDocument(const QString& path) {
    m_html->clear(); // Back in the pane never returns to the previously selected file
    if (m_html->loadFile(path))
        m_stack->setCurrentWidget(m_html);
    else
        showMessage(tx(CannotPreview));
}

void FilePreviewPane::showInvalid(const QString& path) {
    setDimensions(QString());
    showMessage(QString::fromStdString(preview::lowerExtension(path.toStdString())) +
                tx(InvalidFormat));
}

void FilePreviewPane::setDimensions(const QString& text) {
    // Setting the same text twice, for example clearing it twice, emits nothing.
    if (text == m_dimensions)
        return;
    m_dimensions = text;
    emit dimensionsChanged(text);
}

// A picture larger than its area is scaled down with its proportions kept; a smaller one is
// shown at its own size.
void FilePreviewPane::fitPicture() {
    if (m_image.isNull()) {
        m_picture->clear();
        return;
    }
    const QSize area = m_stack->contentsRect().size();
    QImage shown = m_image;
    // Example: 800x600 in a 400x400 area becomes 400x300, while 200x100 keeps its own size.
    if (area.isValid() && (m_image.width() > area.width() || m_image.height() > area.height()))
        shown = m_image.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_picture->setPixmap(QPixmap::fromImage(shown));
}

void FilePreviewPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_stack->currentWidget() == m_picture)
        fitPicture();
}

// Leaves no image, no animation and no progress bar, but keeps whatever page is in front, which
// the caller sets next.
void FilePreviewPane::releaseMedia() {
    m_sound->close();
    if (m_movie) {
        m_movie->stop();
        m_movie->deleteLater();
        m_movie = nullptr;
    }
    m_image = QImage();
    m_picture->clear();
    m_loading = false;
    m_progress->hide();
}
