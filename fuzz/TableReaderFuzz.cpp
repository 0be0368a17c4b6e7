// Any captured text through the table reader: it never reads outside the text, the grid keeps
// its invariant whatever it reads, and a table it read writes text that reads again.

#include "designers/TableReader.h"
#include "designers/TableWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace designers;

namespace {

void check(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string captured(reinterpret_cast<const char*>(data), size);
    TableProperties table;
    TableGrid grid;
    grid.resetToNewTable();
    const TableReading reading = readTable(captured, table, grid);
    check(grid.invariantHolds());
    check(reading.ok == (reading.message == 0));
    if (!reading.ok)
        return 0;
    const std::string written = tableText(table, grid);
    TableProperties again;
    TableGrid regrid;
    const TableReading second = readTable(written, again, regrid);
    check(second.ok && regrid.invariantHolds());
    return 0;
}
