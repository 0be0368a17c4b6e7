#pragma once
// How the file preview shows a file, decided from its extension alone.

#include <string>

namespace preview {

enum class Kind { None, Gif, Picture, Sound, Document };

// The extension of a path with its dot, lower-cased (".gif"); empty when the name has none.
std::string lowerExtension(const std::string& path);

Kind kindForPath(const std::string& path);

// The picture size as the properties panel shows it, such as "320x240".
std::string dimensionsText(int width, int height);

} // namespace preview
