/*
 * Splits a captured MAP element into three parts: its name, the IMG tag that uses it (with USEMAP
 * removed) and its AREA texts. mapPictureFile and mapDisplaySize then derive the picture file and
 * its display size from that tag. Searches run on an upper-case copy while cuts are taken from the
 * original text, so the two must line up character for character.
 */
#include "designers/MapReader.h"

#include "designers/MapRecords.h"
#include "designers/MapZone.h"
#include "dialogs/AttributeReader.h"
#include "markup/MarkupText.h"

#include <algorithm>

namespace designers {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmedBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The text after the first ">" (empty without one).
std::string_view afterFirstTagEnd(std::string_view text) {
    const std::size_t end = text.find('>');
    return end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
}

// Each piece starts where the previous one ended, not at the "<AREA " that was found, so anything
// before the tag belongs to the piece and is trimmed only at its edges. For "\r\n<AREA A>\r\n<AREA
// B>\r\n" the pieces are "<AREA A>" and "<AREA B>". The trailing "\r\n" is not taken because no
// "<AREA " follows it.
std::vector<std::string> zonesOf(std::string_view text) {
    std::vector<std::string> zones;
    std::string upper = markup::upperCase1252(text);
    std::size_t from = 0;
    while (upper.find("<AREA ", from) != std::string::npos) {
        const std::size_t end = text.find('>', from);
        // Without a ">", the rest of the text becomes the last piece and from reaches the end,
        // which stops the loop.
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        zones.emplace_back(trimmedBlanks(text.substr(from, next - from)));
        from = next;
    }
    return zones;
}

// For example, written 0 with own 12000 gives 9999, and written 300 gives 300 whatever own is.
int sizeOr(int written, int own) {
    return std::clamp(written > 0 ? written : own, 0, kMapBoxMaximum);
}

} // namespace

MapReading readMap(std::string_view captured) {
    MapReading reading;
    reading.name = dialogs::ReadAttrValue("NAME=", captured, false);
    if (reading.name.empty())
        return reading;
    const std::string_view rest = afterFirstTagEnd(captured);
    const std::string upper = markup::upperCase1252(rest);
    const std::size_t image = upper.find("<IMG ");
    if (image == std::string::npos)
        return reading;
    const std::size_t imageEnd = rest.find('>', image);
    // Without a closing ">", the length stays npos, so the tag runs to the end of rest.
    const std::size_t imageLength =
        imageEnd == std::string_view::npos ? std::string_view::npos : imageEnd + 1 - image;
    reading.imageTag = withoutUsemap(rest.substr(image, imageLength));
    const std::size_t mapEnd = upper.find("</MAP>");
    if (mapEnd != std::string::npos)
        reading.zones = zonesOf(rest.substr(0, mapEnd));
    return reading;
}

std::string withoutUsemap(std::string_view imageTag) {
    const std::size_t name = markup::upperCase1252(imageTag).find("USEMAP=");
    if (name == std::string::npos)
        return std::string(imageTag);
    // One blank before the name goes with it, so <IMG SRC="a.gif" USEMAP="#m"> becomes <IMG
    // SRC="a.gif"> with no blank left before the ">".
    const std::size_t start = name > 0 && isBlank(imageTag[name - 1]) ? name - 1 : name;
    // 7 is the length of "USEMAP=", so end starts at the first character of the value.
    std::size_t end = name + 7;
    if (end < imageTag.size() && imageTag[end] == '"') {
        // An unclosed value ends before the tag's ">", which stays.
        const std::size_t close = imageTag.find_first_of("\">", end + 1);
        if (close == std::string_view::npos)
            end = imageTag.size();
        else
            end = imageTag[close] == '"' ? close + 1 : close;
    } else {
        while (end < imageTag.size() && !isBlank(imageTag[end]) && imageTag[end] != '>')
            ++end;
    }
    std::string tag(imageTag);
    tag.erase(start, end - start);
    return tag;
}

std::string mapPictureFile(std::string_view imageTag) {
    const std::string low = readMapAttribute("LOWSRC=", imageTag);
    return low.empty() ? readMapAttribute("SRC=", imageTag) : low;
}

MapPictureSize mapDisplaySize(std::string_view imageTag, MapPictureSize own) {
    return {sizeOr(dialogs::ReadAttrNumber("WIDTH=", imageTag), own.width),
            sizeOr(dialogs::ReadAttrNumber("HEIGHT=", imageTag), own.height)};
}

} // namespace designers
