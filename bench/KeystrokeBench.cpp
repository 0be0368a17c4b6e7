// One typed character in the middle of a page, through the document window's whole key path
// (undo recording and live colouring included) and the repaint that shows it, for a large and a
// small page: typing must not cost more on a large page. The recovery variant keeps recovery
// copies of the page on, with a longest interval of one second (30 in use) so that copies are
// written while the measured typing goes on; the event loop runs after every key in both.

#include "app/RecoveryCopies.h"
#include "bench/BenchHost.h"
#include "bench/BenchPage.h"
#include "editor/Childwin.h"
#include "editor/Colouring.h"
#include "platform/DocumentEncoding.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// bytes: the length of the page's start to type into; 0 for the whole page. A UTF-8 page is the
// page in UTF-8, typed into with a character of two bytes.
void BM_KeystrokeInTheMiddle(benchmark::State& state, std::size_t bytes, bool recovery,
                             bool utf8 = false) {
    const std::string& whole = utf8 ? benchPageUtf8() : benchPage();
    const std::string page = bytes == 0 ? whole : benchPagePrefix(bytes, whole);
    BenchHost host;
    TMDIChild window(host);
    if (utf8)
        window.setEncoding(EncodingDecision{TextEncoding::Utf8, false, false});
    window.resize(800, 600);
    window.show();
    window.setTracking(false);
    LoadColoured(*window.memo(), page, host.colourScheme(), host.caretContext());
    // At the start of the line after the middle, where a user would start typing.
    const std::size_t middle = page.find('\n', page.size() / 2);
    window.memo()->SetSelStart(middle == std::string::npos ? 0 : static_cast<int>(middle + 1));
    window.history().FreeHistory();
    window.setTracking(true);
    window.memo()->setFocus();
    QTemporaryDir folder;
    RecoveryCopies copies(folder.path() + "/recovery", {}, nullptr);
    if (recovery) {
        copies.setIntervals(RecoveryCopies::kQuietMs, 1000);
        copies.track(window);
        window.memo()->SetModified(true);
    }
    QCoreApplication::processEvents();
    window.memo()->repaint();
    const std::size_t typedBytes = utf8 ? 2 : 1;
    for (auto _ : state) {
        if (utf8) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\xD0\x96"));
            QCoreApplication::sendEvent(window.memo(), &press);
        } else {
            QTest::keyClick(window.memo(), Qt::Key_A);
        }
        window.memo()->repaint();
        QCoreApplication::processEvents();
    }
    copies.flush();
    if (window.memo()->TextLength() !=
        static_cast<int>(page.size() + typedBytes * static_cast<std::size_t>(state.iterations())))
        state.SkipWithError("the keystrokes did not all reach the text");
    state.counters["page_KB"] = static_cast<double>(page.size()) / 1024;
}

} // namespace

BENCHMARK_CAPTURE(BM_KeystrokeInTheMiddle, page_20MB, std::size_t(0), false)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(minTime(2.0));
BENCHMARK_CAPTURE(BM_KeystrokeInTheMiddle, page_20MB_recovery, std::size_t(0), true)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(minTime(2.0));
BENCHMARK_CAPTURE(BM_KeystrokeInTheMiddle, page_20MB_utf8, std::size_t(0), false, true)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(minTime(2.0));
BENCHMARK_CAPTURE(BM_KeystrokeInTheMiddle, page_20KB_utf8, std::size_t(20 * 1024), false, true)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(minTime(2.0));
BENCHMARK_CAPTURE(BM_KeystrokeInTheMiddle, page_20KB, std::size_t(20 * 1024), false)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(minTime(2.0));
