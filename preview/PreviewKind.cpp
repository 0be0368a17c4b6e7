/*
 * Maps a path's lower-cased extension to a preview kind, and formats picture sizes as text. The
 * extension counts only when its dot follows the last slash or backslash.
 */
#include "preview/PreviewKind.h"

#include <cstdio>

namespace preview {
namespace {

constexpr const char* DocumentExtensions = ".html .htm .shtml .asp .cfm .txt .css ";

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string lowerExtension(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    const auto dot = path.rfind('.');
    // A dot in a folder name, as in dir.d/file, gives no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot);
    for (char& c : ext)
        c = lower(c);
    return ext;
}

Kind kindForPath(const std::string& path) {
    const std::string ext = lowerExtension(path);
    // A name ending in a bare dot yields ".", which is too short to match any kind.
    if (ext.size() < 2)
        return Kind::None;
    if (ext == ".gif")
        return Kind::Gif;
    if (ext == ".jpg" || ext == ".png" || ext == ".bmp")
        return Kind::Picture;
    if (ext == ".mid" || ext == ".wav")
        return Kind::Sound;
    // Every entry in the list starts with a dot and ends in a space, and ext holds a single dot,
    // so only a whole entry can match: ".htm" matches, ".ht" does not.
    if (std::string(DocumentExtensions).find(ext + " ") != std::string::npos)
        return Kind::Document;
    return Kind::None;
}

std::string dimensionsText(int width, int height) {
    char text[32];
    std::snprintf(text, sizeof text, "%dx%d", width, height);
    return text;
}

} // namespace preview
