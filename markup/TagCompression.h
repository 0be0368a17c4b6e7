#pragma once
// Tag compression: white space between tags squeezed out of a page, white space inside tags and
// braces kept. Text is Windows-1252 or UTF-8 bytes: only ASCII white space is ever removed.

#include "markup/CharacterConversion.h"

#include <string>
#include <string_view>

namespace markup {

std::string CompressTags(std::string_view text, const TransformProgress& progress = {});

} // namespace markup
