// The table reader on a captured 12 x 40 table of 200 KB and of 2 MB: it reads by index in one
// pass, so the cost per byte stays the same as the table grows.

#include "designers/TableReader.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// A full grid whose cells share the content needed to reach about `bytes`.
std::string capturedTable(std::size_t bytes) {
    const std::size_t perCell = bytes / (designers::kMaxColumns * designers::kMaxRows);
    const std::string line = "Some <B>cell</B> text with\tone tab\r\n";
    std::string content;
    while (content.size() + line.size() <= perCell)
        content += line;
    std::string table = "<TABLE BORDER=1 WIDTH=100%>\r\n";
    for (int r = 0; r < designers::kMaxRows; ++r) {
        table += "  <TR>\r\n";
        for (int c = 0; c < designers::kMaxColumns; ++c)
            table += "    <TD WIDTH=40>\r\n" + content + "    </TD>\r\n";
        table += "  </TR>\r\n";
    }
    return table + "</TABLE>";
}

void BM_TableReader(benchmark::State& state) {
    const std::string captured = capturedTable(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        designers::TableProperties table;
        designers::TableGrid grid;
        const designers::TableReading reading = designers::readTable(captured, table, grid);
        benchmark::DoNotOptimize(reading.ok);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * captured.size()));
}

} // namespace

BENCHMARK(BM_TableReader)->Arg(200 * 1024)->Arg(2 * 1024 * 1024)->Unit(benchmark::kMillisecond);
