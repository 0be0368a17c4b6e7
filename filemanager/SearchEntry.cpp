/*
 * Turns paths into absolute, cleaned form and decides where a search from the file name box leads.
 * cleanPath is a pure string routine. searchTarget uses it together with the injected folderExists
 * check and tries its cases in order: the parent shortcuts, then a subfolder name, then a folder
 * part. It returns the first case that applies and sets folderChanged by comparing with the
 * cleaned list folder.
 */
#include "filemanager/SearchEntry.h"

#include <vector>

namespace filemanager {

std::string cleanPath(const std::string& path, const std::string& base) {
    // A relative path is joined to base: "../b" with base "/x/y" gives "/x/y/../b", which the
    // steps below reduce to "/x/b".
    const std::string full = !path.empty() && path[0] == '/' ? path : base + "/" + path;
    std::vector<std::string> steps;
    std::size_t start = 0;
    // The loop runs once past the last "/" so that a final step without one is still read; empty
    // steps from "//" or a trailing "/" are dropped.
    while (start <= full.size()) {
        std::size_t slash = full.find('/', start);
        if (slash == std::string::npos)
            slash = full.size();
        const std::string step = full.substr(start, slash - start);
        if (step == "..") {
            // A ".." at the root is ignored, so "/.." stays "/".
            if (!steps.empty())
                steps.pop_back();
        } else if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
        start = slash + 1;
    }
    std::string result;
    for (const std::string& step : steps)
        result += "/" + step;
    return result.empty() ? "/" : result;
}

namespace {

std::string withSlash(const std::string& folder) {
    return !folder.empty() && folder.back() == '/' ? folder : folder + "/";
}

} // namespace

SearchTarget searchTarget(const std::string& listFolder, const std::string& name,
                          const FolderExists& folderExists) {
    const std::string current = cleanPath(listFolder);
    SearchTarget result{current, name, false};
    auto finish = [&]() {
        result.folderChanged = result.folder != current;
        return result;
    };
    const bool relative = !name.empty() && name[0] != '/';
    // Both shortcuts are handled before any folder check, so a folder literally named ".." or
    // "..." is never entered by its name.
    if (relative && (name == ".." || name == "...")) {
        result.folder = cleanPath(name == ".." ? ".." : "../..", current);
        result.nameBox.clear();
        return finish();
    }
    if (relative && folderExists(withSlash(current) + name)) {
        result.folder = cleanPath(name, current);
        result.nameBox.clear();
        return finish();
    }
    // An existing folder's path, mostly an absolute one since relative subfolders were taken
    // above, gets a final "/" so the split below takes all of it as the folder: "/tmp" gives
    // folder "/tmp" and an empty box.
    if (!name.empty() && name.back() != '/' && folderExists(cleanPath(name, current)))
        result.nameBox += '/';
    const std::size_t slash = result.nameBox.find_last_of('/');
    if (slash != std::string::npos) {
        const std::string folder = cleanPath(result.nameBox.substr(0, slash + 1), current);
        if (folderExists(folder)) {
            result.folder = folder;
            result.nameBox = result.nameBox.substr(slash + 1);
        }
    }
    return finish();
}

} // namespace filemanager
