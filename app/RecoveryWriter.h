#pragma once
// One worker thread that runs jobs in the order they were posted, so that writing recovery
// copies never waits on the typing path and a deletion posted after a write happens after it.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class RecoveryWriter {
public:
    using Job = std::function<void()>;

    RecoveryWriter();
    // Runs the jobs still queued, then stops the thread.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    void post(Job job);
    // Returns once every job posted before the call has run.
    void waitUntilIdle();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};
