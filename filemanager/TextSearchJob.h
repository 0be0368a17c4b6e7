#pragma once
// Reads the document files of a folder for a search text in short slices, so the window keeps
// answering while a large folder is searched.

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>

class TextSearchJob : public QObject {
    Q_OBJECT
public:
    // Whether a file (name, last-write time) is worth reading: it passes the other rules.
    using Candidate = std::function<bool(const QString& fileName, const QDateTime& modified)>;

    explicit TextSearchJob(QObject* parent = nullptr);

    // Starts over on a folder; an empty text stops the job.
    void start(const QString& folder, const QString& text, const Candidate& candidate);
    void stop();
    bool isRunning() const { return m_timer.isActive(); }
    // Runs the remaining slices at once (the benchmark and the tests use it).
    void finish();

signals:
    // Files found to hold the text since the last report.
    void found(const QSet<QString>& paths);
    void finished();

private:
    void runSlice();

    QTimer m_timer;
    QStringList m_pending;
    int m_next = 0;
    std::string m_text;
    std::string m_textUtf8; // the text in UTF-8 when that differs: pages in UTF-8 hold it so
};
