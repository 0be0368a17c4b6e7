#pragma once
// Document text as the editor keeps it: every line end is CR LF, and the text ends at the first
// NUL byte of a file.

#include <string>
#include <string_view>

// CR LF, a lone LF and a lone CR each become CR LF; the text stops at the first NUL.
std::string documentTextFromFile(std::string_view bytes);
