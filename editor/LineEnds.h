#pragma once
// Document text as the editor keeps it: every line end is CR LF; every other byte, NUL included,
// is kept.

#include <string>
#include <string_view>
#include <vector>

// CR LF, a lone LF and a lone CR each become CR LF.
std::string documentTextFromFile(std::string_view bytes);

// The lines of a text whose lines end in CR LF, LF or CR, without their ends. A last line without
// a line end counts only when it is not empty.
std::vector<std::string_view> splitLinesAnyEnd(std::string_view bytes);
