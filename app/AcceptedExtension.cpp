#include "app/AcceptedExtension.h"

#include <cctype>
#include <string>

namespace {

// True when the file name's lower-case extension followed by one space occurs in `list`, or
// when the name has no extension at all.
bool extensionIn(std::string_view path, std::string_view list) {
    std::size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos)
        return true; // README, Makefile: plain text files

    std::string probe(name.substr(dot));
    for (char& c : probe)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    probe += ' ';
    return list.find(probe) != std::string_view::npos;
}

} // namespace

bool isAcceptedDocument(std::string_view path) {
    return extensionIn(path, ".html .htm .shtml .asp .cfm .txt .css ");
}

bool isLaunchedDocument(std::string_view path) {
    return extensionIn(path, ".html .htm .shtml .asp .cfm .txt .css .js .xhtml .xht ");
}
