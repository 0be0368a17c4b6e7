#pragma once
// The markup the table designer writes: the table start tag, the title, each row with its cells
// indented, and the end tag. Cell content is written flush left, exactly as typed.

#include "designers/TableGrid.h"

#include <string>
#include <vector>

namespace designers {

// The table as lines, each ending with CR LF; the first replaces the selection, the rest follow.
std::vector<std::string> writeTable(const TableProperties& table, const TableGrid& grid);

// The same lines joined.
std::string tableText(const TableProperties& table, const TableGrid& grid);

} // namespace designers
