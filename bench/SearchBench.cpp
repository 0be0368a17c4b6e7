// Replace All on the bench page: the one-pass replacement itself with each option, and the whole
// command through the search window (replacement, undo record and colouring of the new text).

#include "app/RecoveryCopies.h"
#include "app/main.h"
#include "bench/BenchPage.h"
#include "bench/QuietStart.h"
#include "editor/Childwin.h"
#include "markup/TRechercheFrm.h"
#include "markup/TextSearch.h"
#include "platform/MessageSeam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Each iteration runs replaceAll on the same constant page from offset 0, so every iteration does
// the same work; the count reported is the one from the last iteration.
void BM_ReplaceAllText(benchmark::State& state) {
    const std::string& page = benchPage();
    // The fields are set by position, case sensitivity first and whole word second, in the order
    // ArgNames gives them.
    const markup::SearchOptions options{state.range(0) != 0, state.range(1) != 0};
    int count = 0;
    for (auto _ : state) {
        markup::ReplaceAllResult result = markup::replaceAll(page, 0, "with", "WITH", options);
        count = result.count;
        benchmark::DoNotOptimize(result.text.data());
    }
    state.counters["replacements"] = count;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

// Writes the bench page to a temporary file, opens it in a main window with quiet first-start
// settings and opens the search window for replacing. Only the clicks inside the loop are timed.
void BM_ReplaceAllCommand(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(benchPage().data(), static_cast<qint64>(benchPage().size()));
    file.close();
    TMainForm window(quietFirstStart(dir.filePath("settings.ini")));
    window.startUp({});
    window.docs().OpenDocumentFile(path);
    window.runCommand(cmd::Replace);
    TRechercheFrm& search = *window.search().searchWindow();
    // With case sensitivity on, each click changes only the current spelling, so the next click
    // exactly undoes it, even on a page that has other spellings such as "With".
    search.CaseCb->setChecked(true);
    // Every message the command raises is answered Ok with no person involved; the previous
    // handler is kept so it can be put back after the loop.
    const msg::Handler previous =
        msg::setHandler([](const msg::Request&) { return msg::Answer::Ok; });
    bool upper = false;
    for (auto _ : state) {
        // Alternating the two spellings keeps the page the same size from run to run.
        search.SearchCb->setEditText(upper ? "WITH" : "with");
        search.ReplaceCb->setEditText(upper ? "with" : "WITH");
        search.ReplaceAllBtn->click();
        upper = !upper;
    }
    msg::setHandler(previous);
    // The changed page leaves no recovery copy behind.
    window.docs().recoveryCopies().discard(*window.ActiveDocument());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * benchPage().size()));
}

} // namespace

// The three runs are case only, neither option, and whole word only.
BENCHMARK(BM_ReplaceAllText)
    ->ArgNames({"case", "word"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceAllCommand)->Unit(benchmark::kMillisecond)->Iterations(iterations(4));
