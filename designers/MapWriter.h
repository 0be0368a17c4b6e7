#pragma once
// The text the image map designer writes: the MAP element with its zones and the IMG tag of
// the picture that uses it.

#include <string>
#include <string_view>
#include <vector>

namespace designers {

// The name a map is written with: the name box's text through MakeIdentifier (which may leave
// it empty).
std::string mapIdentifier(std::string_view nameBox);

// The pieces inserted one after the other, in order: <MAP NAME="name">; CR LF; the zones, each
// after two blanks and followed by CR LF (only when there are zones); "</MAP>" CR LF; the
// image tag up to its first ">" followed by USEMAP="#name"> (only when there is an image tag).
// name is written as given (see mapIdentifier).
std::vector<std::string> mapInsertions(const std::string& name,
                                       const std::vector<std::string>& zones,
                                       std::string_view imageTag);

// The pieces joined: the whole map as one text.
std::string mapText(const std::string& name, const std::vector<std::string>& zones,
                    std::string_view imageTag);

} // namespace designers
