// Whole-document colouring against QScintilla's own HTML lexer and the raw cost of handing
// styled text to the control.

#include "bench/BenchPage.h"
#include "editor/ColourScan.h"
#include "editor/Colouring.h"
#include "editor/DocumentEditor.h"
#include "editor/RtfReader.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>
#include <memory>

void measureLoadColoured(benchmark::State& state, const std::string& text, TextEncoding encoding) {
    const ColourScheme scheme;
    TextClass context = TextClass::Text;
    for (auto _ : state) {
        state.PauseTiming();
        auto memo = std::make_unique<DocumentEditor>();
        // The encoding is set while timing is paused, so the load runs in the requested mode and
        // setting it costs nothing.
        memo->setEncoding(encoding);
        state.ResumeTiming();
        LoadColoured(*memo, text, scheme, context);
        // Reading the length after the load stops the compiler from dropping the load as unused.
        benchmark::DoNotOptimize(memo->TextLength());
        state.PauseTiming();
        memo.reset();
        state.ResumeTiming();
    }
    // Throughput is measured against the input text's size, whatever the editor ends up holding.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

namespace {

// SCI_ALLOCATE reserves size + 1 bytes first, so SCI_SETTEXT copies into room that is already
// there; the text goes over as a C string and ends at its first NUL byte.
void setBytes(QsciScintilla& editor, const std::string& text) {
    editor.SendScintilla(QsciScintilla::SCI_ALLOCATE, static_cast<unsigned long>(text.size() + 1));
    editor.SendScintilla(QsciScintilla::SCI_SETTEXT, text.c_str());
}

void BM_LoadColoured(benchmark::State& state) {
    measureLoadColoured(state, benchPage());
}

// The page written in UTF-8, in an editor in its UTF-8 mode.
void BM_LoadColouredUtf8(benchmark::State& state) {
    measureLoadColoured(state, benchPageUtf8(), TextEncoding::Utf8);
}

// The same bytes on one line, as minified pages come: each line end becomes two spaces.
void BM_LoadColouredOneLine(benchmark::State& state) {
    // Converted once and kept for later runs; it has the same byte count as benchPage, so its
    // figures compare directly with BM_LoadColoured.
    static const std::string oneLine = [] {
        std::string page = benchPage();
        for (char& c : page)
            if (c == '\r' || c == '\n')
                c = ' ';
        return page;
    }();
    measureLoadColoured(state, oneLine);
}

void BM_QsciHtmlLexer(benchmark::State& state) {
    const std::string& page = benchPage();
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<QsciScintilla>();
        // Code page 0 makes the control treat the text as single bytes, like the Windows-1252
        // page, not UTF-8.
        editor->SendScintilla(QsciScintilla::SCI_SETCODEPAGE, 0L);
        // The editor is the lexer's parent, so editor.reset() deletes the lexer as well.
        auto* lexer = new QsciLexerHTML(editor.get());
        editor->setLexer(lexer);
        state.ResumeTiming();
        setBytes(*editor, page);
        // Styles from 0 to the end in one call, so the timed part covers the lexer's full pass.
        editor->SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, -1L);
        state.PauseTiming();
        editor.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

// The parts of LoadColoured before the editor: the scan writing RTF pieces, and the scan with
// the reader taking each piece in.
void BM_ScanToRtfPieces(benchmark::State& state) {
    const std::string& page = benchPage();
    const ColourScheme scheme;
    std::size_t bytes = 0;
    // No editor here, only the scan; bytes adds up the RTF piece sizes over all iterations.
    for (auto _ : state)
        ColourScan(page, TextClass::Text, scheme,
                   [&](std::string_view piece) { bytes += piece.size(); });
    // Average RTF output per iteration in MiB: total bytes / iterations / 1048576, so 40 MiB over
    // 4 iterations reports 10.
    state.counters["rtf_MB"] =
        static_cast<double>(bytes) / static_cast<double>(state.iterations()) / (1 << 20);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

void BM_ScanAndReadRtfPieces(benchmark::State& state) {
    const std::string& page = benchPage();
    const ColourScheme scheme;
    std::size_t characters = 0;
    for (auto _ : state) {
        // A fresh reader for each iteration, so no state carries over from the previous pass.
        ColouredRtfReader reader;
        ColourScan(page, TextClass::Text, scheme, [&](std::string_view piece) {
            reader.feed(piece);
            characters += reader.text().size();
            // Clearing after each piece stops the output from growing to the whole page, so
            // characters counts each piece's text once.
            reader.clearOutput();
        });
        benchmark::DoNotOptimize(reader.finish());
    }
    benchmark::DoNotOptimize(characters);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

// The least any coloured load can cost: the bytes and precomputed style bytes handed over.
void BM_RawFloor(benchmark::State& state) {
    const std::string& page = benchPage();
    // The style bytes are worked out once, outside the loop, so only handing them over is timed.
    std::vector<std::uint8_t> classes;
    scanClasses(page, TextClass::Text, classes);
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<QsciScintilla>();
        editor->SendScintilla(QsciScintilla::SCI_SETCODEPAGE, 0L);
        state.ResumeTiming();
        setBytes(*editor, page);
        // Styling starts at position 0; SCI_SETSTYLINGEX then gives one style byte to each text
        // byte, taken in order.
        editor->SendScintilla(QsciScintilla::SCI_STARTSTYLING, 0L);
        editor->SendScintilla(QsciScintilla::SCI_SETSTYLINGEX,
                              static_cast<unsigned long>(classes.size()),
                              reinterpret_cast<const char*>(classes.data()));
        state.PauseTiming();
        editor.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

} // namespace

// The registrations run during static initialisation, before main, so minTime reads QM_BENCH_SMOKE
// then; it must be set at launch. In a smoke run the 2 and 1 second minimums become 1e-9.
BENCHMARK(BM_LoadColoured)->Unit(benchmark::kMillisecond)->MinTime(minTime(2.0));
BENCHMARK(BM_LoadColouredUtf8)->Unit(benchmark::kMillisecond)->MinTime(minTime(2.0));
BENCHMARK(BM_LoadColouredOneLine)->Unit(benchmark::kMillisecond)->MinTime(minTime(2.0));
BENCHMARK(BM_QsciHtmlLexer)->Unit(benchmark::kMillisecond)->MinTime(minTime(2.0));
BENCHMARK(BM_ScanToRtfPieces)->Unit(benchmark::kMillisecond)->MinTime(minTime(1.0));
BENCHMARK(BM_ScanAndReadRtfPieces)->Unit(benchmark::kMillisecond)->MinTime(minTime(1.0));
BENCHMARK(BM_RawFloor)->Unit(benchmark::kMillisecond)->MinTime(minTime(2.0));
