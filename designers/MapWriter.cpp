/*
 * Assembles the MAP element and the IMG tag that refers to it from a name, zone texts and a
 * picture tag; mapText is simply the concatenation of mapInsertions.
 */
#include "designers/MapWriter.h"

#include "markup/IdentifierText.h"

namespace designers {

std::string mapIdentifier(std::string_view nameBox) {
    return markup::MakeIdentifier(nameBox);
}

std::vector<std::string> mapInsertions(const std::string& name,
                                       const std::vector<std::string>& zones,
                                       std::string_view imageTag) {
    std::vector<std::string> pieces = {"<MAP NAME=\"" + name + "\">", "\r\n"};
    if (!zones.empty()) {
        std::string lines;
        for (const std::string& zone : zones)
            lines += "  " + zone + "\r\n";
        pieces.push_back(std::move(lines));
    }
    pieces.emplace_back("</MAP>\r\n");
    if (!imageTag.empty()) {
        // find returns npos without a ">", and substr then keeps the whole tag. For <IMG
        // SRC="a.gif"> and the name m, the piece is <IMG SRC="a.gif" USEMAP="#m">.
        const std::string_view opening = imageTag.substr(0, imageTag.find('>'));
        pieces.push_back(std::string(opening) + " USEMAP=\"#" + name + "\">");
    }
    return pieces;
}

std::string mapText(const std::string& name, const std::vector<std::string>& zones,
                    std::string_view imageTag) {
    std::string text;
    for (const std::string& piece : mapInsertions(name, zones, imageTag))
        text += piece;
    return text;
}

} // namespace designers
