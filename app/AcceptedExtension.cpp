#include "app/AcceptedExtension.h"

#include <cctype>
#include <string>

bool isAcceptedDocument(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos)
        return true; // README, Makefile: plain text files

    std::string probe(name.substr(dot));
    for (char& c : probe)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    probe += ' ';
    static const std::string accepted = ".html .htm .shtml .asp .cfm .txt .css ";
    return accepted.find(probe) != std::string::npos;
}
