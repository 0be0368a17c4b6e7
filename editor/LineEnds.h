#pragma once
// Document text as the editor keeps it: every line end is CR LF; every other byte, NUL included,
// is kept.

#include <string>
#include <string_view>
#include <vector>

// How a file ends its lines. The editor always holds CR LF; a file is written back in its own
// style.
enum class LineEndStyle { CrLf, Lf, Cr };

// The most frequent line end of a file's bytes; on a tie CR LF before LF before CR, and CR LF
// for a file without any.
LineEndStyle lineEndStyleOf(std::string_view bytes);

// The editor's text with each line end (CR LF, or a lone CR or LF) written in the given style.
std::string textWithLineEnds(std::string_view text, LineEndStyle style);

// The style's name as the status bar shows it: "CRLF", "LF" or "CR".
const char* lineEndStyleName(LineEndStyle style);

// CR LF, a lone LF and a lone CR each become CR LF.
std::string documentTextFromFile(std::string_view bytes);

// The lines of a text whose lines end in CR LF, LF or CR, without their ends. A last line without
// a line end counts only when it is not empty.
std::vector<std::string_view> splitLinesAnyEnd(std::string_view bytes);
