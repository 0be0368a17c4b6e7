#pragma once
// Reading back an image map the designer re-edits: its name, the picture tag that uses it and
// its zones; and which picture file to show at which size.

#include <string>
#include <string_view>
#include <vector>

namespace designers {

struct MapReading {
    std::string name;     // the MAP's NAME value, without blanks; empty: nothing else was read
    std::string imageTag; // the IMG start tag through its ">", without its USEMAP attribute
    std::vector<std::string> zones; // each text before "</MAP>" through a ">", trimmed
};

// Reads captured text that starts with a MAP element. Without a NAME value nothing is read;
// without an "<IMG " after the MAP start tag neither the picture nor the zones are read; without
// "</MAP>" the zones are not read. The zones are the pieces of the text between the MAP start
// tag and "</MAP>", each through its first ">" and trimmed of blanks and line breaks, for as
// long as an "<AREA " remains (a last piece without ">" is kept whole).
MapReading readMap(std::string_view captured);

// The tag without its USEMAP attribute: the blank before it, its name, its value and the
// value's quotes. A tag without one is returned as it is.
std::string withoutUsemap(std::string_view imageTag);

// The picture file the tag names: LOWSRC when it is not empty, else SRC; as written.
std::string mapPictureFile(std::string_view imageTag);

struct MapPictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const MapPictureSize& other) const {
        return width == other.width && height == other.height;
    }
};

// The size the picture is shown at: the tag's WIDTH and HEIGHT, or the picture's own size for
// each one the tag does not give as a number above 0. Held at kMapBoxMaximum on both sides.
MapPictureSize mapDisplaySize(std::string_view imageTag, MapPictureSize own);

} // namespace designers
