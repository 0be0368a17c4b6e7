// The file manager on a folder of 20,000 files: the listing filter over every name, the text
// search of the document files, and the dialog listing the folder, with the longest time the
// event loop was kept waiting while it did.

#include "bench/BenchPage.h"
#include "filemanager/FileListFilter.h"
#include "filemanager/FileTypes.h"
#include "filemanager/TFileManFrm.h"
#include "filemanager/TextSearchJob.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A smoke run lists a small folder.
const int kFiles = smokeRun() ? 1000 : 20000;
const int kPages = kFiles / 10; // every tenth file is a page with content

// The temporary folder is built once and kept for the process; names keeps every file name in
// creation order, and gifs counts the .gif names so the dialog benchmark knows when its listing is
// complete.
struct BigFolder {
    QTemporaryDir dir;
    QStringList names;
    int gifs = 0;

    BigFolder() {
        const char* extensions[] = {".gif", ".jpg", ".txt", ".dat", ".png",
                                    ".css", ".js",  ".bmp", ".wav"};
        QByteArray page;
        for (int line = 0; line < 60; ++line)
            page += "<P>Some ordinary paragraph text of a generated page, line " +
                    QByteArray::number(line) + ".</P>\r\n";
        // Every tenth index is an HTML page and the rest are empty files whose extension is
        // extensions[i % 9]; i = 9 gives file9.gif, but i = 90 is page90.html, so with 20,000
        // files 2,000 are gifs.
        for (int i = 0; i < kFiles; ++i) {
            QString name;
            QByteArray content;
            if (i % 10 == 0) {
                name = QString("page%1.html").arg(i);
                content = page;
                // Only every hundredth index (0, 100, 200 and so on) gets the needle, so kFiles /
                // 100 pages hold it: 200 of 20,000.
                if (i % 100 == 0)
                    content += "<P>the needle is here</P>\r\n";
            } else {
                const char* extension = extensions[i % 9];
                name = QString("file%1%2").arg(i).arg(extension);
                gifs += QString(extension) == ".gif";
            }
            // Files other than pages are written with empty content, so the page files are the
            // only ones with text to search.
            QFile file(dir.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(content);
            names << name;
        }
    }
};

// The function-local static builds the folder on first use, and all benchmarks share it.
BigFolder& bigFolder() {
    static BigFolder folder;
    return folder;
}

void FileManager_NameMatching(benchmark::State& state) {
    // The names are converted outside the timed loop, so only the pattern matching is measured.
    std::vector<std::string> names;
    for (const QString& name : bigFolder().names)
        names.push_back(name.toStdString());
    const auto patterns = filemanager::patternList("*.html;*.htm;*.shtml;*.gif;*.asp");
    for (auto _ : state) {
        int shown = 0;
        for (const std::string& name : names)
            shown += filemanager::matchesAny(name, patterns);
        benchmark::DoNotOptimize(shown);
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(FileManager_NameMatching)->Unit(benchmark::kMillisecond);

// The filter's per-item rule as the list applies it: Qt name, pattern list and a period.
void FileManager_ListingFilterWithPeriod(benchmark::State& state) {
    QFileSystemModel model;
    FileListFilter filter(&model);
    filter.setPatterns(filemanager::patternList("*.html;*.htm;*.shtml;*.gif"));
    // The period is taken from a fixed local time, so the range it gives does not depend on when
    // the benchmark runs.
    filter.setPeriod(filemanager::periodRange(filemanager::Period::ThisMonth,
                                              filemanager::LocalTime{2024, 3, 13, 12, 0, 0, 0}));
    const QDateTime modified = QDateTime::currentDateTime();
    for (auto _ : state) {
        int shown = 0;
        for (const QString& name : bigFolder().names)
            shown += filter.passesNameAndPeriod(name, modified);
        benchmark::DoNotOptimize(shown);
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(FileManager_ListingFilterWithPeriod)->Unit(benchmark::kMillisecond);

void FileManager_TextSearch(benchmark::State& state) {
    const QString folder = bigFolder().dir.path();
    int hits = 0;
    for (auto _ : state) {
        // A new job is made in each iteration, and hits is reset so the counter shows the totals
        // of the last run only.
        TextSearchJob job;
        hits = 0;
        QObject::connect(&job, &TextSearchJob::found,
                         [&](const QSet<QString>& paths) { hits += paths.size(); });
        // The filter given here accepts every path and modified time, so the search is not
        // narrowed by it.
        job.start(folder, "NEEDLE", [](const QString&, const QDateTime&) { return true; });
        job.finish();
    }
    state.counters["hits"] = hits;
    state.SetItemsProcessed(state.iterations() * kPages);
}
BENCHMARK(FileManager_TextSearch)->Unit(benchmark::kMillisecond);

// Runs the event loop until the condition holds and returns the longest gap between two turns
// of a zero-interval timer: how long the window would not have answered.
template <typename Condition> qint64 longestStall(Condition condition) {
    QElapsedTimer clock;
    clock.start();
    // last starts at zero, so the first gap is measured from when the clock started.
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&]() {
        const qint64 now = clock.elapsed();
        longest = qMax(longest, now - last);
        last = now;
    });
    tick.start();
    // The two-minute deadline ends the wait even if the condition never holds, and the longest gap
    // seen by then is still returned.
    QDeadlineTimer deadline(120000);
    while (!condition() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return longest;
}

void FileManager_DialogListsFolder(benchmark::State& state) {
    BigFolder& big = bigFolder();
    // The listing is done once it holds as many names as the folder has gifs, 2,000 on the full
    // folder.
    const int expected = big.gifs;
    qint64 stall = 0;
    for (auto _ : state) {
        FileManagerFolders folders;
        folders.lastUsed = big.dir.path() + "/";
        TFileManFrm dialog(1, folders);
        dialog.show();
        dialog.fileNameBox()->setEditText("*.gif");
        dialog.search();
        // stall keeps the worst gap over all iterations, not the last one.
        stall = qMax(stall, longestStall([&] { return dialog.listedNames().size() == expected; }));
    }
    state.counters["longest_stall_ms"] = static_cast<double>(stall);
}
BENCHMARK(FileManager_DialogListsFolder)->Unit(benchmark::kMillisecond)->Iterations(iterations(3));

void FileManager_DialogTextSearch(benchmark::State& state) {
    BigFolder& big = bigFolder();
    qint64 stall = 0;
    for (auto _ : state) {
        FileManagerFolders folders;
        folders.lastUsed = big.dir.path() + "/";
        TFileManFrm dialog(1, folders);
        dialog.show();
        dialog.textBox()->setEditText("needle");
        dialog.search();
        stall =
            qMax(stall, longestStall([&] {
                     // This waits for both the end of the search and the kFiles / 100 pages that
                     // hold the needle.
                     return !dialog.isSearching() && dialog.listedNames().size() == kFiles / 100;
                 }));
    }
    state.counters["longest_stall_ms"] = static_cast<double>(stall);
}
BENCHMARK(FileManager_DialogTextSearch)->Unit(benchmark::kMillisecond)->Iterations(iterations(3));

} // namespace
