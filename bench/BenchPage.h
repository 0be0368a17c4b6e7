#pragma once
// The realistic page the benchmarks work on: the file named by QM_BENCH_PAGE (scripts/bench
// builds about 20 MB of real HTML with CR LF line ends), or a generated page when it is unset.

#include <string>

namespace benchmark {
class State;
}

const std::string& benchPage();
// The first bytes of the page, cut at a line end.
std::string benchPagePrefix(std::size_t bytes);

// Times LoadColoured of text into a fresh editor per iteration (the editor's creation and
// destruction are not timed).
void measureLoadColoured(benchmark::State& state, const std::string& text);
