/*
 * Searches a folder's document files for a text on a zero-interval timer: start collects candidate
 * paths, each runSlice reads files for about 25 ms and reports hits through found, and finished
 * follows once the list is exhausted.
 */
#include "filemanager/TextSearchJob.h"

#include "filemanager/TextSearch.h"
#include "platform/Codec.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace {
// Long enough to read many small files, short enough that typing and painting stay smooth.
constexpr int kSliceMilliseconds = 25;
} // namespace

TextSearchJob::TextSearchJob(QObject* parent) : QObject(parent) {
    // A zero interval fires whenever the event loop is idle, so slices alternate with typing and
    // painting.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &TextSearchJob::runSlice);
}

void TextSearchJob::start(const QString& folder, const QString& text, const Candidate& candidate) {
    stop();
    if (text.isEmpty())
        return;
    m_text = codec::fromQt(text);
    m_textUtf8 = codec::fromQt(text, TextEncoding::Utf8);
    // For pure ASCII text both encodings give the same bytes, so the second comparison would only
    // repeat the first.
    if (m_textUtf8 == m_text)
        m_textUtf8.clear();
    const QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        if (filemanager::isDocumentFile(codec::fromQt(file.fileName())) &&
            candidate(file.fileName(), file.lastModified()))
            m_pending.append(path);
    }
    if (m_pending.isEmpty()) {
        emit finished();
        return;
    }
    m_timer.start();
}

void TextSearchJob::stop() {
    m_timer.stop();
    m_pending.clear();
    m_next = 0;
}

void TextSearchJob::finish() {
    // The slice that exhausts the list calls stop, which stops the timer and ends this loop.
    while (m_timer.isActive())
        runSlice();
}

void TextSearchJob::runSlice() {
    QElapsedTimer clock;
    clock.start();
    QSet<QString> hits;
    while (m_next < m_pending.size() && clock.elapsed() < kSliceMilliseconds) {
        const QString& path = m_pending.at(m_next++);
        const std::string native = QFile::encodeName(path).toStdString();
        if (filemanager::textOccurs(codec::fromQt(path), native, m_text, m_textUtf8))
            hits.insert(path);
    }
    // Stopping before the signals means isRunning is already false when found and finished arrive.
    const bool done = m_next >= m_pending.size();
    if (done)
        stop();
    if (!hits.isEmpty())
        emit found(hits);
    if (done)
        emit finished();
}
