#pragma once
// Waiting on the event loop for something that happens in the background.

#include <QDeadlineTimer>
#include <QTest>

// Runs the event loop until the condition holds or the time is up; returns the condition.
template <typename Condition> bool waitUntil(Condition condition, int timeoutMs = 15000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition() && !deadline.hasExpired())
        QTest::qWait(5);
    return condition();
}
