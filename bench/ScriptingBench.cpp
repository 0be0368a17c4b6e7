// The names and the library check of the JavaScript wizards on the bench page, beside one
// DocumentContains: both walk the whole text once each, however many names are taken.

#include "bench/BenchPage.h"
#include "markup/DocumentQueries.h"
#include "scripting/ScriptText.h"
#include "scripting/WizardSteps.h"

#include <benchmark/benchmark.h>

namespace {

// The bench page as the wizards see their document. It stays as it is: a piece inserted into it
// is only counted, which tells a run whose helper check wrote into the page.
class PageUnderWizard : public scripting::WizardDocument {
public:
    explicit PageUnderWizard(const std::string& page) : m_page(page) {}

    std::string text() const override { return m_page; }
    int selStart() const override { return m_start; }
    int selLength() const override { return m_length; }
    void select(int start, int length) override {
        m_start = start;
        m_length = length;
    }
    void insert(std::string_view, std::string_view, scripting::PieceKind, bool) override {
        ++inserted;
    }
    void reportUnterminatedBody() override {}

    int inserted = 0;

private:
    const std::string& m_page;
    int m_start = 0;
    int m_length = 0;
};

void BM_DocumentContains(benchmark::State& state) {
    const std::string& page = benchPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(markup::DocumentContains(page, "VersionNavigateur(Netscape"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

// FirstFreeName with a prefix the page holds often ("img" in every picture), then EnsureHelper
// with the browser-version signature as the wizards call it, reading the page through the
// document interface. Its library is empty, so nothing is written and every iteration sees the
// same page.
void BM_FirstFreeNameAndEnsureHelper(benchmark::State& state) {
    const std::string& page = benchPage();
    PageUnderWizard document(page);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scripting::FirstFreeName(document.text(), "img"));
        scripting::EnsureHelper(document, scripting::kVersionSignature, "", true);
    }
    if (document.inserted != 0)
        state.SkipWithError("the helper check wrote into the page");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

} // namespace

BENCHMARK(BM_DocumentContains)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFreeNameAndEnsureHelper)->Unit(benchmark::kMillisecond);
