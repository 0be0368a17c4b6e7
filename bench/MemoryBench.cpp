// Memory the program needs for a page: peak resident size with the page open, above the empty
// main window, as a multiple of the page size. Runs first, in a process of its own.

#include "app/main.h"
#include "bench/BenchPage.h"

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

void Memory_PageOpen(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("page.html");
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(benchPage().data(), static_cast<qint64>(benchPage().size()));
    }
    for (auto _ : state) {
        auto window = std::make_unique<TMainForm>(
            std::make_unique<QSettings>(dir.filePath("settings.ini"), QSettings::IniFormat));
        window->startUp({});
        const long empty = statusKb("VmRSS");
        window->OpenDocumentFile(path);
        const long peak = statusKb("VmHWM");
        state.counters["page_MB"] = static_cast<double>(benchPage().size()) / (1 << 20);
        state.counters["peak_above_empty_MB"] = static_cast<double>(peak - empty) / 1024;
        state.counters["times_page"] =
            static_cast<double>(peak - empty) * 1024 / static_cast<double>(benchPage().size());
    }
}

} // namespace

BENCHMARK(Memory_PageOpen)->Iterations(1)->Unit(benchmark::kMillisecond);
