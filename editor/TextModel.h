#pragma once
// Pure text queries shared by the editor: Windows-1252 bytes, CR LF line ends counting as two
// positions.

#include <string>
#include <string_view>
