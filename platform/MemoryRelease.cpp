/*
 * Trims the glibc heap now or at the next turn of the event loop; with other C libraries
 * releaseFreedMemory does nothing.
 */
#include "platform/MemoryRelease.h"

#include <QCoreApplication>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void releaseFreedMemorySoon() {
    static bool pending = false;
    // Without an application there is no event loop to run the timer.
    if (pending || !QCoreApplication::instance())
        return;
    pending = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        pending = false;
        releaseFreedMemory();
    });
}
