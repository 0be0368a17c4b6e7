#include "preview/PictureReader.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMovie>
#include <cstring>

namespace {

// Pictures taller than this are decoded in horizontal bands, so that a long load reports
// its progress and can be stopped between bands.
constexpr int BandHeight = 512;

bool goOn(const PictureReader::Progress& progress, int percent) {
    return !progress || progress(percent);
}

PictureResult stopped() {
    PictureResult result;
    result.status = PictureResult::Status::Stopped;
    return result;
}

// Decodes band by band where the format can clip while it reads; returns a null image on
// failure. A format that cannot clip is decoded in one go.
QImage decode(const QString& path, const QSize& size, const PictureReader::Progress& progress,
              bool& wasStopped) {
    QImageReader probe(path);
    const bool banded = probe.supportsOption(QImageIOHandler::ClipRect) &&
                        size.height() > BandHeight && size.width() > 0;
    if (!banded) {
        QImage image = probe.read();
        return image;
    }
    // Bands bypass the reader's own allocation limit, so the whole picture is checked here.
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (QImageReader::allocationLimit() > 0 &&
        bytes > qint64(QImageReader::allocationLimit()) * 1024 * 1024)
        return {};
    QImage image;
    for (int top = 0; top < size.height(); top += BandHeight) {
        QImageReader reader(path);
        const QRect band(0, top, size.width(), qMin(BandHeight, size.height() - top));
        reader.setClipRect(band);
        const QImage part = reader.read();
        if (part.isNull())
            return {};
        if (image.isNull()) {
            image = QImage(size, part.format());
            if (image.isNull())
                return {};
        }
        for (int y = 0; y < part.height(); ++y)
            std::memcpy(image.scanLine(top + y), part.constScanLine(y),
                        static_cast<size_t>(qMin(part.bytesPerLine(), image.bytesPerLine())));
        const int percent = 10 + static_cast<int>(85LL * (top + band.height()) / size.height());
        if (!goOn(progress, qMin(percent, 95))) {
            wasStopped = true;
            return {};
        }
    }
    return image;
}

} // namespace

PictureResult PictureReader::read(const QString& path, const Progress& progress) {
    PictureResult result;
    if (!goOn(progress, 0))
        return stopped();
    if (!QFileInfo(path).isFile())
        return result;
    QImageReader header(path);
    if (!header.canRead())
        return result;
    const QSize size = header.size();
    if (!goOn(progress, 10))
        return stopped();
    bool wasStopped = false;
    QImage image = decode(path, size, progress, wasStopped);
    if (wasStopped)
        return stopped();
    if (image.isNull())
        return result;
    if (!goOn(progress, 100))
        return stopped();
    result.status = PictureResult::Status::Loaded;
    result.width = image.width();
    result.height = image.height();
    result.image = std::move(image);
    return result;
}

QMovie* PictureReader::openAnimation(const QString& path, QObject* parent) {
    auto* movie = new QMovie(path, QByteArray(), parent);
    if (!movie->isValid() || movie->frameCount() < 2) {
        delete movie;
        return nullptr;
    }
    movie->setCacheMode(QMovie::CacheAll);
    return movie;
}
