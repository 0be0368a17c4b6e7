#pragma once
// The realistic page the benchmarks work on: the file named by QM_BENCH_PAGE (scripts/bench
// builds about 20 MB of real HTML with CR LF line ends), or a generated page when it is unset.
//
// With QM_BENCH_SMOKE set (the test build's run) every benchmark runs once, on a small generated
// page when no page is named: that proves each still works, and its figures mean nothing.

#include "platform/TextEncoding.h"

#include <string>

namespace benchmark {
class State;
}

bool smokeRun();
// The least run time or the iteration count a benchmark asks for; the least there is in a smoke
// run.
double minTime(double seconds);
int iterations(int count);

const std::string& benchPage();
// The same page in UTF-8.
const std::string& benchPageUtf8();
// The first bytes of the page (or of another), cut at a line end.
std::string benchPagePrefix(std::size_t bytes);
std::string benchPagePrefix(std::size_t bytes, const std::string& page);

// Times LoadColoured of text into a fresh editor per iteration (the editor's creation and
// destruction are not timed).
void measureLoadColoured(benchmark::State& state, const std::string& text,
                         TextEncoding encoding = TextEncoding::Windows1252);
