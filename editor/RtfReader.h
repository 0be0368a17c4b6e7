#pragma once
// Reads the RTF subset that ColourScan writes into text with per-character formats.

#include "editor/CharFormat.h"

#include <string_view>

// Returns false (leaving out unspecified) when the stream is not RTF of that subset.
bool readColouredRtf(std::string_view rtf, StyledText& out);
