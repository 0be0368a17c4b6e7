#pragma once
// How a page refers to a file it links to: a path relative to the page's folder.

#include <string>

// The reference from a page in documentFolder to filePath; both are absolute POSIX paths and
// documentFolder ends with "/". Climbs with "../" until the page's folder is a leading part of the
// file's folder. A filePath that is not absolute (a URL, say) comes back unchanged.
std::string relativeReference(const std::string& documentFolder, const std::string& filePath);

// The folder part of a path with its final "/", or empty when it has none.
std::string folderOf(const std::string& path);
// The file name part of a path.
std::string fileNameOf(const std::string& path);
