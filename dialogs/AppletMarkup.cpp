#include "dialogs/AppletMarkup.h"

#include "dialogs/AttributeReader.h"
#include "dialogs/ObjectMarkup.h"
#include "dialogs/WholeNumber.h"
#include "editor/LineEnds.h"
#include "markup/IdentifierText.h"
#include "markup/MarkupText.h"
#include "markup/QuotedValue.h"

#include <algorithm>

namespace dialogs {

// Only the start tag is read: the element up to and including its first ">", or all of it if there
// is none. CR, LF and tab become spaces, so the value readers, which stop at spaces and line ends,
// also stop where a tab separated attributes.
AppletFields readApplet(std::string_view element, const AppletFields& current) {
    const std::size_t close = element.find('>');
    std::string tag(
        element.substr(0, close == std::string_view::npos ? element.size() : close + 1));
    std::replace_if(
        tag.begin(), tag.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
    AppletFields fields;
    fields.codeBase = readQuotable("CODEBASE=", tag);
    // The leading space requires a blank before the name, so an attribute whose longer name ends
    // in "CODE=" or "NAME=" is not taken for this one.
    fields.code = readQuotable(" CODE=", tag);
    fields.alt = readQuotable("ALT=", tag);
    fields.name = readQuotable(" NAME=", tag);
    fields.width = ReadAttrValue("WIDTH=", tag, false);
    fields.height = ReadAttrValue("HEIGHT=", tag, false);
    fields.vspace = ReadAttrValue("VSPACE=", tag, false);
    fields.hspace = ReadAttrValue("HSPACE=", tag, false);
    // MAYSCRIPT is found anywhere in the upper-cased start tag, inside another attribute's value
    // as well.
    fields.mayScript = markup::upperCase1252(tag).find("MAYSCRIPT") != std::string::npos;
    fields.align = alignmentIndex(ReadAttrValue("ALIGN=", tag, false)).value_or(current.align);
    // The parameters are read from the whole element, not only from its start tag.
    fields.params = readParams(element);
    return fields;
}

std::string buildAppletTag(const AppletFields& fields) {
    std::string tag = "<APPLET";
    if (!fields.codeBase.empty())
        tag += " CODEBASE=" + markup::quotedValue(fields.codeBase);
    tag += " CODE=" + markup::quotedValue(fields.code);
    if (!fields.alt.empty())
        tag += " ALT=" + markup::quotedValue(fields.alt);
    // The name is written only when MakeIdentifier leaves something of it.
    if (const std::string name = markup::MakeIdentifier(fields.name); !name.empty())
        tag += " NAME=\"" + name + "\"";
    tag += placementAttributes(
        {fields.align, fields.width, fields.height, fields.hspace, fields.vspace});
    if (fields.mayScript)
        tag += " MAYSCRIPT";
    return tag + ">";
}

std::vector<std::string> buildApplet(const AppletFields& fields) {
    std::vector<std::string> pieces = {buildAppletTag(fields), "\r\n"};
    if (!fields.params.empty())
        pieces.push_back(paramLines(fields.params));
    pieces.emplace_back("</APPLET>\r\n");
    return pieces;
}

const std::vector<std::string_view>& appletAttributes() {
    static const std::vector<std::string_view> names = {"CODEBASE", "CODE",     "ALT",    "NAME",
                                                        "ALIGN",    "WIDTH",    "HEIGHT", "HSPACE",
                                                        "VSPACE",   "MAYSCRIPT"};
    return names;
}

// Each non-blank line becomes a node. Its depth is its count of leading spaces and tabs, but never
// more than one past the node before it, and the first node's depth is 0. Lines at depths 0, 3 and
// 0 thus get depths 0, 1 and 0.
std::vector<AppletNode> readAppletTree(std::string_view fileText) {
    std::vector<AppletNode> nodes;
    for (const std::string_view line : splitLinesAnyEnd(fileText)) {
        const std::size_t indent = std::min(line.find_first_not_of(" \t"), line.size());
        const std::string_view text = markup::trimmed(line);
        if (text.empty())
            continue;
        const int deepest = nodes.empty() ? 0 : nodes.back().depth + 1;
        nodes.push_back({std::string(text), std::min(static_cast<int>(indent), deepest), false});
    }
    // A node is an applet when it is the last one or the next is not deeper. For "Clocks", then
    // tab "Analog", then "Tools", Clocks is a group and the other two are applets.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i].applet = i + 1 == nodes.size() || nodes[i + 1].depth <= nodes[i].depth;
    return nodes;
}

AppletScript readAppletScript(std::string_view fileText) {
    const std::vector<std::string_view> all = splitLinesAnyEnd(fileText);
    AppletScript script;
    if (all.empty())
        return script;
    // A first line that is negative or does not read as a number gives help context 0.
    script.helpContext = std::max(0, readWholeNumber(markup::trimmed(all[0])).value_or(0));
    if (all.size() < 2)
        return script;
    std::string list(markup::trimmed(all[1]));
    std::replace(list.begin(), list.end(), '\\', '/');
    std::size_t pos = 0;
    // The <= lets the segment after the last ";" be read, and empty segments from ";;" or a
    // trailing ";" are skipped. For "lib\a.class; b.class" the result is sub-folder "lib/" with
    // files "a.class" and "b.class".
    while (pos <= list.size()) {
        std::size_t end = list.find(';', pos);
        if (end == std::string::npos)
            end = list.size();
        std::string name(markup::trimmed(std::string_view(list).substr(pos, end - pos)));
        // The sub-folder comes only from a name read while no class file and no sub-folder are
        // held yet. Slashes in later names stay in them.
        if (script.classFiles.empty() && script.subFolder.empty()) {
            const std::size_t slash = name.rfind('/');
            if (slash != std::string::npos) {
                script.subFolder = name.substr(0, slash + 1);
                name.erase(0, slash + 1);
            }
        }
        if (!name.empty())
            script.classFiles.push_back(name);
        pos = end + 1;
    }
    return script;
}

} // namespace dialogs
