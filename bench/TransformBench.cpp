// The whole-document transforms on pages rich in 8-bit characters and references: Convert
// Characters, Return to Characters and Compress Tags on 2 MB and 20 MB, against LoadColoured of
// each result. A linear transform takes about ten times as long on 20 MB as on 2 MB.

#include "bench/BenchPage.h"
#include "editor/Colouring.h"
#include "editor/DocumentEditor.h"
#include "markup/CharacterConversion.h"
#include "markup/TagCompression.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

constexpr std::size_t kMB = 1 << 20;

// The bench page's first bytes with a line of accented words, references (with and without
// their semicolon) and a protected comment after every third line.
const std::string& richPage(std::size_t bytes) {
    static std::map<std::size_t, std::string> pages;
    auto found = pages.find(bytes);
    if (found != pages.end())
        return found->second;
    static const std::string extra =
        "<P>Caf\xe9 na\xefve \xc0 la cr\xe8me &eacute; &copy &#146; "
        "&Ccedil; \xa9 \xae \x99 \xbd <!-- \xe9t\xe9 --> &amp;</P>\r\n";
    const std::string source = benchPagePrefix(bytes);
    std::string page;
    page.reserve(source.size() + source.size() / 2);
    int lines = 0;
    for (std::size_t start = 0; start < source.size() && page.size() < bytes;) {
        std::size_t end = source.find('\n', start);
        end = end == std::string::npos ? source.size() : end + 1;
        page.append(source, start, end - start);
        if (++lines % 3 == 0)
            page += extra;
        start = end;
    }
    page.resize(std::min(page.size(), bytes));
    return pages.emplace(bytes, std::move(page)).first->second;
}

std::size_t pageBytes(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0)) * kMB;
}

void BM_ConvertCharacters(benchmark::State& state) {
    const std::string& page = richPage(pageBytes(state));
    int count = 0;
    for (auto _ : state)
        count = markup::ConvertCharacters(page).count;
    state.counters["conversions"] = count;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

void BM_ReturnToCharacters(benchmark::State& state) {
    const std::string converted = markup::ConvertCharacters(richPage(pageBytes(state))).text;
    int count = 0;
    for (auto _ : state)
        count = markup::ReturnToCharacters(converted).count;
    state.counters["returns"] = count;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * converted.size()));
}

void BM_CompressTags(benchmark::State& state) {
    const std::string& page = richPage(pageBytes(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(markup::CompressTags(page).size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

// Each transform is measured against colouring its result into an editor.
void BM_LoadColouredConverted(benchmark::State& state) {
    measureLoadColoured(state, markup::ConvertCharacters(richPage(pageBytes(state))).text);
}

void BM_LoadColouredReturned(benchmark::State& state) {
    const std::string converted = markup::ConvertCharacters(richPage(pageBytes(state))).text;
    measureLoadColoured(state, markup::ReturnToCharacters(converted).text);
}

void BM_LoadColouredCompressed(benchmark::State& state) {
    measureLoadColoured(state, markup::CompressTags(richPage(pageBytes(state))));
}

} // namespace

BENCHMARK(BM_ConvertCharacters)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReturnToCharacters)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompressTags)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadColouredConverted)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadColouredReturned)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadColouredCompressed)->Arg(20)->Unit(benchmark::kMillisecond);
