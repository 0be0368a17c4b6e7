// Whether a field written at the caret stands inside a form, on the bench page, against one
// search of the whole page: the check walks back from the caret and forward to the first form
// end, so it never costs more than one pass.

#include "bench/BenchPage.h"
#include "dialogs/FormMarkup.h"
#include "markup/DocumentQueries.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DocumentContainsPass(benchmark::State& state) {
    const std::string& page = benchPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(markup::DocumentContains(page, "<FORMULA"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

// Caret in the middle of the page, which holds no form: the worst case walks the whole page.
void BM_CaretInsideForm(benchmark::State& state) {
    const std::string& page = benchPage();
    const int caret = static_cast<int>(page.size() / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(dialogs::caretInsideForm(page, caret));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

} // namespace

BENCHMARK(BM_DocumentContainsPass)->Unit(benchmark::kMillisecond)->MinTime(minTime(1.0));
BENCHMARK(BM_CaretInsideForm)->Unit(benchmark::kMillisecond)->MinTime(minTime(1.0));
