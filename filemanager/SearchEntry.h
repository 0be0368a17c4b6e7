#pragma once
// The file name box as a path and pattern entry: where "&Search" goes and what stays in the box.
// Paths are "/"-separated byte strings in the file system's encoding.

#include <functional>
#include <string>

namespace filemanager {

// Whether a path names an existing folder.
using FolderExists = std::function<bool(const std::string& path)>;

// An absolute path with "." and ".." steps and repeated "/" removed; no trailing "/" except for
// the root. A relative path is taken relative to `base`.
std::string cleanPath(const std::string& path, const std::string& base = "/");

struct SearchTarget {
    std::string folder;  // the folder to show, cleaned
    std::string nameBox; // the file name box's text afterwards
    bool folderChanged;  // the folder differs from the list's folder
};

// Where a search from the list's folder with this file name box text leads.
// "..": the parent folder, "...": two levels up, a subfolder's name: that subfolder (the box is
// emptied); an existing folder's path gets a final "/"; a name with a folder part whose folder
// exists opens that folder and keeps only the file part in the box.
SearchTarget searchTarget(const std::string& listFolder, const std::string& name,
                          const FolderExists& folderExists);

} // namespace filemanager
