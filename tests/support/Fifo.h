#pragma once
// A real FIFO for tests of code that must refuse one. Opening a FIFO for reading blocks until a
// writer comes; should the code under test do so, a watchdog opens the FIFO for writing after a
// few seconds and closes it again, so the reader sees the end and the test fails instead of
// hanging.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class Fifo {
public:
    explicit Fifo(const QString& path) : m_path(path), m_name(QFile::encodeName(path)) {
        m_made = ::mkfifo(m_name.constData(), 0600) == 0;
        if (m_made)
            m_watchdog = std::thread([this] { watch(); });
    }
    ~Fifo() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        if (m_watchdog.joinable())
            m_watchdog.join();
        ::unlink(m_name.constData());
    }
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    bool made() const { return m_made; }
    QString path() const { return m_path; }
    // Whether a reader blocked on the FIFO had to be released.
    bool readerWasBlocked() const { return m_released; }

private:
    void watch() {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::seconds(5), [this] { return m_done; }))
            return;
        // Keep releasing readers until the test ends; a writer can only open while one waits.
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_done; })) {
            const int fd = ::open(m_name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_released = true;
                ::close(fd);
            }
        }
    }

    QString m_path;
    QByteArray m_name;
    bool m_made = false;
    std::atomic<bool> m_released{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_watchdog;
};
