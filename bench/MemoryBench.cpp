// Memory the program needs for a page: peak resident size while the page opens, above the empty
// main window, as a multiple of the page size. Run in a process of its own (scripts/bench).
// Measured with the preview pane hidden (the document load alone) and with the settings of a
// first start, where the preview pane shows the page too. Also the resident size after closing
// ten pages, against the idle window.

#include "app/main.h"
#include "bench/BenchPage.h"
#include "bench/QuietStart.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

// A value in kB from /proc/self/status ("VmRSS", "VmHWM").
long statusKb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::stol(line.substr(key.size() + 1));
    return 0;
}

// Starts the peak resident size afresh from the present size, so that earlier peaks of the
// process do not count.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void Memory_PageOpen(benchmark::State& state, bool preview) {
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(benchPage().data(), static_cast<qint64>(benchPage().size()));
    }
    for (auto _ : state) {
        auto settings = quietFirstStart(dir.filePath("settings.ini"));
        settings->setValue("Editor/InternalViewer", preview ? "1" : "0");
        auto window = std::make_unique<TMainForm>(std::move(settings));
        window->startUp({});
        const long empty = statusKb("VmRSS");
        resetPeak();
        window->docs().OpenDocumentFile(path);
        const long peak = statusKb("VmHWM");
        state.counters["page_MB"] = static_cast<double>(benchPage().size()) / (1 << 20);
        state.counters["peak_above_empty_MB"] = static_cast<double>(peak - empty) / 1024;
        state.counters["times_page"] =
            static_cast<double>(peak - empty) * 1024 / static_cast<double>(benchPage().size());
    }
}

// Resident size after ten 5 MB pages were opened and closed again, against the idle window
// before them: what the closed pages took is handed back.
void Memory_AfterClosingTenPages(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string page = benchPagePrefix(5u << 20);
    QStringList paths;
    for (int i = 0; i < 10; ++i) {
        paths << dir.filePath(QString("page%1.html").arg(i));
        QFile file(paths.back());
        file.open(QIODevice::WriteOnly);
        file.write(page.data(), static_cast<qint64>(page.size()));
    }
    for (auto _ : state) {
        auto settings =
            std::make_unique<QSettings>(dir.filePath("settings.ini"), QSettings::IniFormat);
        settings->setValue("Editor/InternalViewer", "0");
        settings->setValue("Quillmark/About", "0");
        settings->setValue("Quillmark/Tips", "0");
        auto window = std::make_unique<TMainForm>(std::move(settings));
        window->startUp({});
        const long idle = statusKb("VmRSS");
        for (const QString& path : paths)
            window->docs().OpenDocumentFile(path);
        const long open = statusKb("VmRSS");
        while (window->ActiveDocument() && window->docs().closeActiveDocument()) {
        }
        // Back in the event loop, as after the user's Close All.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        const long closed = statusKb("VmRSS");
        state.counters["idle_MB"] = static_cast<double>(idle) / 1024;
        state.counters["open_MB"] = static_cast<double>(open) / 1024;
        state.counters["closed_MB"] = static_cast<double>(closed) / 1024;
        state.counters["closed_per_idle"] = static_cast<double>(closed) / static_cast<double>(idle);
    }
}

} // namespace

BENCHMARK(Memory_AfterClosingTenPages)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Memory_PageOpen, preview_hidden, false)
    ->Iterations(iterations(1))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Memory_PageOpen, preview_shown, true)
    ->Iterations(iterations(1))
    ->Unit(benchmark::kMillisecond);
