// The editor's work after a load and on very long lines, in a shown document window:
// - time to idle: the load, the first paint and the word wrap Scintilla does while idle in
//   margin mode, until its idle work is done, on the page and on the same bytes on one line.
//   The time is the wall clock's; cpu_to_idle_ms is this thread's processor time, which other
//   programs on a busy machine do not inflate. The longest stall is the longest the event loop
//   went without handling input meanwhile (longest_stall_cpu_ms: the processor time in it).
// - on a page of one long line (a minified page), in margin mode and without wrap: going to
//   the end of the text and typing there (through the window's whole key path, live colouring
//   included), each with the repaint that shows it, for lines of 1 and 5 MB: the cost must not
//   grow faster than the line.
// - the floor under both: measuring the same line as the editor's Qt drawing surface measures
//   text, a Qt text layout for each piece of about 100 characters with the x of every character
//   taken from it. Scintilla lays out (and wraps) a whole line at a time, so a keystroke on a
//   long line costs at least this; the two benchmarks above should stay close to it.

#include "bench/BenchHost.h"
#include "bench/BenchPage.h"
#include "editor/Childwin.h"
#include "editor/Colouring.h"
#include "editor/DocumentEditor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr int kLeftMargin = 22;
constexpr int kRightMargin = 2000;

std::string onOneLine(std::string page) {
    for (char& c : page)
        if (c == '\r' || c == '\n')
            c = ' ';
    return page;
}

const std::string& oneLinePage() {
    static const std::string page = onOneLine(benchPage());
    return page;
}

std::unique_ptr<TMDIChild> shownWindow(BenchHost& host, bool marginMode) {
    auto window = std::make_unique<TMDIChild>(host);
    window->resize(800, 600);
    window->memo()->setMarginMode(marginMode, kLeftMargin, kRightMargin);
    window->show();
    QCoreApplication::processEvents();
    return window;
}

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct IdleWait {
    double busyMs = 0;            // from the start until the last stretch with work in it ended
    double busyCpuMs = 0;         // the processor time of this thread meanwhile
    double longestStallMs = 0;    // the longest the event loop went without handling a timer
    double longestStallCpuMs = 0; // the processor time this thread spent in such a gap
};

// Runs the event loop until Scintilla's idle work (wrapping while idle) is done. That work is
// out of reach of the program, so it is seen from outside: done once two stretches of 50 ms in
// a row used next to no processor time (or after ten minutes, in case it never ends). The stalls
// are the gaps between the ticks of a 1 ms timer, the longest that input would have waited.
IdleWait runUntilIdle(const QElapsedTimer& since, double cpuAtStart) {
    IdleWait wait;
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    QElapsedTimer sinceTick;
    sinceTick.start();
    double cpuAtTick = threadCpuMs();
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const double gap = static_cast<double>(sinceTick.nsecsElapsed()) / 1e6;
        wait.longestStallMs = std::max(wait.longestStallMs, gap);
        sinceTick.restart();
        const double cpu = threadCpuMs();
        wait.longestStallCpuMs = std::max(wait.longestStallCpuMs, cpu - cpuAtTick);
        cpuAtTick = cpu;
    });
    heartbeat.start(1);
    constexpr int kStretchMs = 50;
    constexpr double kQuietCpuMs = 3;
    constexpr qint64 kGiveUpMs = 10 * 60 * 1000;
    wait.busyMs = static_cast<double>(since.nsecsElapsed()) / 1e6;
    wait.busyCpuMs = threadCpuMs() - cpuAtStart;
    for (int quiet = 0; quiet < 2 && since.elapsed() < kGiveUpMs;) {
        const double cpuBefore = threadCpuMs();
        QEventLoop loop;
        QTimer::singleShot(kStretchMs, &loop, &QEventLoop::quit);
        loop.exec();
        if (threadCpuMs() - cpuBefore < kQuietCpuMs) {
            ++quiet;
        } else {
            quiet = 0;
            wait.busyMs = static_cast<double>(since.nsecsElapsed()) / 1e6;
            wait.busyCpuMs = threadCpuMs() - cpuAtStart;
        }
    }
    return wait;
}

void BM_MarginModeTimeToIdle(benchmark::State& state, bool oneLine) {
    const std::string& text = oneLine ? oneLinePage() : benchPage();
    BenchHost host;
    double loadMs = 0;
    double cpuMs = 0;
    double longestStallMs = 0;
    double longestStallCpuMs = 0;
    for (auto _ : state) {
        auto window = shownWindow(host, true);
        DocumentEditor& memo = *window->memo();
        QElapsedTimer clock;
        clock.start();
        const double cpuAtStart = threadCpuMs();
        LoadColoured(memo, text, host.colourScheme(), host.caretContext());
        memo.repaint();
        loadMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        const IdleWait wait = runUntilIdle(clock, cpuAtStart);
        cpuMs += wait.busyCpuMs;
        longestStallMs = std::max(longestStallMs, wait.longestStallMs);
        longestStallCpuMs = std::max(longestStallCpuMs, wait.longestStallCpuMs);
        state.SetIterationTime(wait.busyMs / 1e3);
    }
    state.counters["load_and_paint_ms"] = loadMs / static_cast<double>(state.iterations());
    state.counters["cpu_to_idle_ms"] = cpuMs / static_cast<double>(state.iterations());
    state.counters["longest_stall_ms"] = longestStallMs;
    state.counters["longest_stall_cpu_ms"] = longestStallCpuMs;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// A window holding a one-line page of about the given length (the whole page in a smoke run),
// shown and wrapped, typing tracked as when the user types.
std::unique_ptr<TMDIChild> longLineWindow(BenchHost& host, std::size_t bytes, bool marginMode) {
    const std::string text = onOneLine(smokeRun() ? benchPage() : benchPagePrefix(bytes));
    auto window = shownWindow(host, marginMode);
    DocumentEditor& memo = *window->memo();
    window->setTracking(false);
    LoadColoured(memo, text, host.colourScheme(), host.caretContext());
    memo.repaint();
    QElapsedTimer clock;
    clock.start();
    runUntilIdle(clock, threadCpuMs());
    window->history().FreeHistory();
    window->setTracking(true);
    memo.setFocus();
    return window;
}

void showKey(DocumentEditor& memo, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&memo, static_cast<Qt::Key>(key), modifiers);
    memo.repaint();
    QCoreApplication::processEvents();
}

void BM_LongLineGoToEnd(benchmark::State& state, bool marginMode) {
    BenchHost host;
    auto window = longLineWindow(host, static_cast<std::size_t>(state.range(0)) << 20, marginMode);
    DocumentEditor& memo = *window->memo();
    for (auto _ : state) {
        state.PauseTiming();
        showKey(memo, Qt::Key_Home, Qt::ControlModifier);
        state.ResumeTiming();
        showKey(memo, Qt::Key_End, Qt::ControlModifier);
    }
    if (memo.SelStart() != memo.TextLength())
        state.SkipWithError("Ctrl+End did not reach the end of the text");
    state.counters["line_KB"] = static_cast<double>(memo.TextLength()) / 1024;
}

void BM_LongLineTypeAtEnd(benchmark::State& state, bool marginMode) {
    BenchHost host;
    auto window = longLineWindow(host, static_cast<std::size_t>(state.range(0)) << 20, marginMode);
    DocumentEditor& memo = *window->memo();
    showKey(memo, Qt::Key_End, Qt::ControlModifier);
    const int length = memo.TextLength();
    for (auto _ : state)
        showKey(memo, Qt::Key_A);
    if (memo.TextLength() != length + static_cast<int>(state.iterations()))
        state.SkipWithError("the keystrokes did not all reach the text");
    state.counters["line_KB"] = static_cast<double>(length) / 1024;
}

// The editor's default style font, as Scintilla holds it.
QFont editorFont(DocumentEditor& memo) {
    char family[256] = {};
    memo.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, QsciScintillaBase::STYLE_DEFAULT,
                       family);
    const auto size = static_cast<int>(
        memo.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, QsciScintillaBase::STYLE_DEFAULT));
    return QFont(QString::fromLatin1(family), size);
}

// The x after each character of the text, one Qt text layout per piece.
double measureInPieces(std::string_view text, const QFont& font, const QPaintDevice* device) {
    constexpr std::size_t kPiece = 100;
    double sum = 0;
    for (std::size_t start = 0; start < text.size(); start += kPiece) {
        const std::string_view piece = text.substr(start, kPiece);
        QTextLayout layout(QString::fromLatin1(piece.data(), static_cast<qsizetype>(piece.size())),
                           font, device);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        for (int i = 1; i <= static_cast<int>(piece.size()); ++i)
            sum += line.cursorToX(i);
    }
    return sum;
}

void BM_LongLineMeasureFloor(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0)) << 20;
    const std::string text = onOneLine(smokeRun() ? benchPage() : benchPagePrefix(bytes));
    BenchHost host;
    auto window = shownWindow(host, false);
    DocumentEditor& memo = *window->memo();
    const QFont font = editorFont(memo);
    for (auto _ : state)
        benchmark::DoNotOptimize(measureInPieces(text, font, memo.viewport()));
    state.counters["line_KB"] = static_cast<double>(text.size()) / 1024;
}

} // namespace

BENCHMARK_CAPTURE(BM_MarginModeTimeToIdle, page, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_MarginModeTimeToIdle, one_line, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_LongLineGoToEnd, margin, true)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(5));
BENCHMARK_CAPTURE(BM_LongLineGoToEnd, no_wrap, false)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(5));
BENCHMARK_CAPTURE(BM_LongLineTypeAtEnd, margin, true)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(20));
BENCHMARK_CAPTURE(BM_LongLineTypeAtEnd, no_wrap, false)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(20));
BENCHMARK(BM_LongLineMeasureFloor)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(iterations(5));
