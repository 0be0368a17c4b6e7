#include "dialogs/AppletMarkup.h"

#include "dialogs/AttributeReader.h"
#include "markup/IdentifierText.h"
#include "markup/MarkupText.h"
#include "markup/QuotedValue.h"

#include <algorithm>

namespace dialogs {
namespace {

// A value written bare (HSPACE=4) unless it holds what would end or break the attribute.
std::string bare(std::string_view value) {
    for (const char c : value)
        if (c == ' ' || c == '"' || c == '\'' || c == '<' || c == '>' || c == '=' ||
            static_cast<unsigned char>(c) < ' ')
            return markup::quotedValue(value);
    return std::string(value);
}

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        result.push_back(text.substr(pos, end - pos));
        if (end < text.size() && text[end] == '\r')
            ++end;
        if (end < text.size() && text[end] == '\n')
            ++end;
        pos = end;
    }
    return result;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

int decimal(std::string_view text) {
    text = trimmed(text);
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(std::string(text));
}

} // namespace

AppletFields readApplet(std::string_view element, const AppletFields& current) {
    const std::size_t close = element.find('>');
    std::string tag(
        element.substr(0, close == std::string_view::npos ? element.size() : close + 1));
    std::replace_if(
        tag.begin(), tag.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
    AppletFields fields;
    fields.codeBase = readQuotable("CODEBASE=", tag);
    fields.code = readQuotable(" CODE=", tag);
    fields.alt = readQuotable("ALT=", tag);
    fields.name = readQuotable(" NAME=", tag);
    fields.width = ReadAttrValue("WIDTH=", tag, false);
    fields.height = ReadAttrValue("HEIGHT=", tag, false);
    fields.vspace = ReadAttrValue("VSPACE=", tag, false);
    fields.hspace = ReadAttrValue("HSPACE=", tag, false);
    fields.mayScript = markup::upperCase1252(tag).find("MAYSCRIPT") != std::string::npos;
    fields.align = alignmentIndex(ReadAttrValue("ALIGN=", tag, false)).value_or(current.align);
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
    if (const std::string name = markup::MakeIdentifier(fields.name); !name.empty())
        tag += " NAME=\"" + name + "\"";
    if (const std::string_view align = alignmentKeyword(fields.align); !align.empty())
        tag.append(" ALIGN=").append(align);
    if (const auto width = boxNumber(fields.width))
        tag += " WIDTH=" + *width;
    if (const auto height = boxNumber(fields.height))
        tag += " HEIGHT=" + *height;
    if (!fields.hspace.empty())
        tag += " HSPACE=" + bare(fields.hspace);
    if (!fields.vspace.empty())
        tag += " VSPACE=" + bare(fields.vspace);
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

std::vector<AppletNode> readAppletTree(std::string_view fileText) {
    std::vector<AppletNode> nodes;
    for (const std::string_view line : lines(fileText)) {
        const std::size_t indent = std::min(line.find_first_not_of(" \t"), line.size());
        const std::string_view text = trimmed(line);
        if (text.empty())
            continue;
        const int deepest = nodes.empty() ? 0 : nodes.back().depth + 1;
        nodes.push_back({std::string(text), std::min(static_cast<int>(indent), deepest), false});
    }
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i].applet = i + 1 == nodes.size() || nodes[i + 1].depth <= nodes[i].depth;
    return nodes;
}

AppletScript readAppletScript(std::string_view fileText) {
    const std::vector<std::string_view> all = lines(fileText);
    AppletScript script;
    if (all.empty())
        return script;
    script.helpContext = decimal(all[0]);
    if (all.size() < 2)
        return script;
    std::string list(trimmed(all[1]));
    std::replace(list.begin(), list.end(), '\\', '/');
    std::size_t pos = 0;
    while (pos <= list.size()) {
        std::size_t end = list.find(';', pos);
        if (end == std::string::npos)
            end = list.size();
        std::string name(trimmed(std::string_view(list).substr(pos, end - pos)));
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
