/*
 * Turns a typed save name into a full path and folder, adjusts a name's extension to a chosen
 * type, picks chosen files from a list selection, and formats sizes in kilobytes. Extensions are
 * taken after the last dot of the final path part, dot included.
 */
#include "filemanager/SaveNames.h"

#include "filemanager/SearchEntry.h"

namespace filemanager {

namespace {

std::string firstPattern(const std::string& patterns) {
    return patterns.substr(0, patterns.find(';'));
}

std::string withoutStars(const std::string& pattern) {
    std::string result;
    for (char c : pattern)
        if (c != '*')
            result += c;
    return result;
}

std::string withoutExtension(const std::string& path) {
    // Cuts off exactly the extension extensionOf finds, dot included.
    return path.substr(0, path.size() - extensionOf(path).size());
}

std::string fileBase(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return withoutExtension(slash == std::string::npos ? path : path.substr(slash + 1));
}

} // namespace

std::string extensionOf(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    // A dot in a folder name is no extension: "/a.b/c" gives an empty one.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return path.substr(dot);
}

std::string nameForType(const std::string& name, const std::string& patterns) {
    if (name.empty())
        return name;
    const bool single = patterns.find(';') == std::string::npos;
    // A single pattern with ".*", such as "*.*", leaves the name as typed.
    if (single && patterns.find(".*") != std::string::npos)
        return name;
    const std::string pattern = firstPattern(patterns);
    // One pattern gives its extension; several give the first without stars: "a.txt" with
    // "*.html;*.htm" becomes "a.html".
    const std::string extension = single ? extensionOf(pattern) : withoutStars(pattern);
    return withoutExtension(name) + extension;
}

std::string typeExtension(const std::string& patterns) {
    const std::string extension = withoutStars(firstPattern(patterns));
    // "." and ".*" fix no extension, so the result is empty.
    return extension == "." || extension == ".*" ? std::string() : extension;
}

SaveChoice saveChoice(const std::string& listFolder, const std::string& name,
                      const std::string& defaultExtension) {
    SaveChoice choice;
    std::string folder = cleanPath(listFolder);
    if (folder.back() != '/')
        folder += '/';
    choice.folder = folder;
    const std::string base = fileBase(name);
    // A name such as ".htm" has an empty base, so the choice stays invalid but carries the list
    // folder.
    if (base.empty() || base == ".")
        return choice;
    std::string path = name;
    // A bare name goes into the list folder; a name with a slash is resolved against it.
    if (path.find('/') == std::string::npos)
        path = folder + path;
    else
        path = cleanPath(path, folder);
    // The default extension is added only when the name has none.
    if (extensionOf(path).empty())
        path += defaultExtension;
    choice.valid = true;
    choice.path = path;
    // The folder becomes that of the saved path, trailing slash kept.
    choice.folder = path.substr(0, path.find_last_of('/') + 1);
    return choice;
}

std::vector<std::string> chosenFiles(const std::vector<ListItem>& selectedInListOrder,
                                     bool several) {
    std::vector<std::string> files;
    // Items that are not existing files are skipped; without several, the first file ends the
    // loop.
    for (const ListItem& item : selectedInListOrder) {
        if (!item.existingFile)
            continue;
        files.push_back(item.path);
        if (!several)
            break;
    }
    return files;
}

std::string sizeText(unsigned long long bytes, const std::string& separator,
                     const std::string& unit) {
    // Rounds up to whole kilobytes: 0 bytes gives 0, 1 byte gives 1, and 1234567 gives 1206.
    const std::string digits = std::to_string((bytes + 1023) / 1024);
    std::string result;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The separator goes before each group of three digits counted from the right: 1206 with
        // "," gives "1,206".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result += separator;
        result += digits[i];
    }
    return result + unit;
}

} // namespace filemanager
