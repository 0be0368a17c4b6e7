#include "dialogs/FileReference.h"

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string relativeReference(const std::string& documentFolder, const std::string& filePath) {
    const std::string fileFolder = folderOf(filePath);
    if (fileFolder.empty() || fileFolder.front() != '/')
        return filePath;
    std::string folder = documentFolder;
    std::string climb;
    // The page's folder must lead the file's folder; a mere occurrence elsewhere in it would
    // give a wrong reference.
    while (folder.size() > 1 && fileFolder.compare(0, folder.size(), folder) != 0) {
        climb += "../";
        folder = folder.substr(0, folder.rfind('/', folder.size() - 2) + 1);
    }
    return climb + fileFolder.substr(folder.size()) + fileNameOf(filePath);
}
