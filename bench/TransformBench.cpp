// The whole-document transforms on pages rich in 8-bit characters and references: Convert
// Characters, Return to Characters and Compress Tags on 2 MB and 20 MB, against LoadColoured of
// each result. Both sizes have the same make-up, so a linear transform takes about ten times as
// long on 20 MB as on 2 MB.

#include "bench/BenchPage.h"
#include "editor/Colouring.h"
#include "editor/DocumentEditor.h"
#include "markup/CharacterConversion.h"
#include "markup/TagCompression.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr std::size_t kMB = 1 << 20;

// The bench page with a line of accented words, references (with and without their semicolon)
// and a protected comment after every third line, cut to 20 MB.
const std::string& richPage() {
    static const std::string page = [] {
        static const std::string extra =
            "<P>Caf\xe9 na\xefve \xc0 la cr\xe8me &eacute; &copy &#146; "
            "&Ccedil; \xa9 \xae \x99 \xbd <!-- \xe9t\xe9 --> &amp;</P>\r\n";
        const std::string source = benchPagePrefix(20 * kMB);
        std::string rich;
        rich.reserve(source.size() + source.size() / 2);
        int lines = 0;
        for (std::size_t start = 0; start < source.size() && rich.size() < 20 * kMB;) {
            std::size_t end = source.find('\n', start);
            end = end == std::string::npos ? source.size() : end + 1;
            rich.append(source, start, end - start);
            if (++lines % 3 == 0)
                rich += extra;
            start = end;
        }
        rich.resize(std::min(rich.size(), 20 * kMB));
        return rich;
    }();
    return page;
}

// The rich page as documents of about `megabytes` each, cut at line ends.
const std::vector<std::string>& richDocuments(std::size_t megabytes) {
    static std::map<std::size_t, std::vector<std::string>> split;
    std::vector<std::string>& documents = split[megabytes];
    if (!documents.empty())
        return documents;
    const std::string& page = richPage();
    const std::size_t count = std::max<std::size_t>(1, page.size() / (megabytes * kMB));
    const std::size_t size = page.size() / count;
    for (std::size_t start = 0; start < page.size();) {
        std::size_t end = page.find("\r\n", std::min(start + size, page.size()));
        end = documents.size() + 1 == count || end == std::string::npos ? page.size() : end + 2;
        documents.push_back(page.substr(start, end - start));
        start = end;
    }
    return documents;
}

const std::vector<std::string>& documentsOf(const benchmark::State& state) {
    return richDocuments(static_cast<std::size_t>(state.range(0)));
}

// Every iteration transforms the whole page and keeps every result until it ends, as one 20 MB
// document or as ten 2 MB ones, the way the open documents of a project are done one after the
// other. Both sizes then read and write the same text and the same amount of memory, and differ
// only in document size: a linear transform takes the same time per iteration at both.
// "per_document" is the time of one document of the benchmark's size.
template <typename Transform>
void transformEach(benchmark::State& state, const std::vector<std::string>& documents,
                   Transform transform) {
    using Result = decltype(transform(documents.front()));
    std::vector<Result> results;
    results.reserve(documents.size());
    std::size_t bytes = 0;
    for (const std::string& document : documents)
        bytes += document.size();
    for (auto _ : state) {
        for (const std::string& document : documents)
            results.push_back(transform(document));
        benchmark::DoNotOptimize(results.data());
        results.clear();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["per_document"] = benchmark::Counter(
        static_cast<double>(documents.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ConvertCharacters(benchmark::State& state) {
    transformEach(state, documentsOf(state),
                  [](const std::string& text) { return markup::ConvertCharacters(text); });
}

void BM_ReturnToCharacters(benchmark::State& state) {
    std::vector<std::string> converted;
    for (const std::string& document : documentsOf(state))
        converted.push_back(markup::ConvertCharacters(document).text);
    transformEach(state, converted,
                  [](const std::string& text) { return markup::ReturnToCharacters(text); });
}

void BM_CompressTags(benchmark::State& state) {
    transformEach(state, documentsOf(state),
                  [](const std::string& text) { return markup::CompressTags(text); });
}

// Each transform is measured against colouring its result into an editor.
void BM_LoadColouredConverted(benchmark::State& state) {
    measureLoadColoured(state, markup::ConvertCharacters(richPage()).text);
}

void BM_LoadColouredReturned(benchmark::State& state) {
    const std::string converted = markup::ConvertCharacters(richPage()).text;
    measureLoadColoured(state, markup::ReturnToCharacters(converted).text);
}

void BM_LoadColouredCompressed(benchmark::State& state) {
    measureLoadColoured(state, markup::CompressTags(richPage()));
}

// The host's noise only ever adds time, so the least of the repetitions is the figure to compare
// between sizes (run with --benchmark_repetitions and --benchmark_enable_random_interleaving).
double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

#define TRANSFORM_BENCHMARK(name)                                                                  \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest)

TRANSFORM_BENCHMARK(BM_ConvertCharacters)->Arg(2)->Arg(20);
TRANSFORM_BENCHMARK(BM_ReturnToCharacters)->Arg(2)->Arg(20);
TRANSFORM_BENCHMARK(BM_CompressTags)->Arg(2)->Arg(20);
TRANSFORM_BENCHMARK(BM_LoadColouredConverted);
TRANSFORM_BENCHMARK(BM_LoadColouredReturned);
TRANSFORM_BENCHMARK(BM_LoadColouredCompressed);

} // namespace
