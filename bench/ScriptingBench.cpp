// The names and the library check of the JavaScript wizards on the bench page, beside one
// DocumentContains: both walk the whole text once each, however many names are taken.

#include "bench/BenchPage.h"
#include "markup/DocumentQueries.h"
#include "scripting/ScriptText.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DocumentContains(benchmark::State& state) {
    const std::string& page = benchPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(markup::DocumentContains(page, "VersionNavigateur(Netscape"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

// FirstFreeName with a prefix the page holds often ("img" in every picture), then the library
// check that EnsureHelper makes.
void BM_FirstFreeNameAndEnsureHelper(benchmark::State& state) {
    const std::string& page = benchPage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(scripting::FirstFreeName(page, "img"));
        benchmark::DoNotOptimize(markup::DocumentContains(page, "VersionNavigateur(Netscape"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

} // namespace

BENCHMARK(BM_DocumentContains)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFreeNameAndEnsureHelper)->Unit(benchmark::kMillisecond);
