/*
 * Reads and writes the BODY start tag of a page's body dialog. pageBodyTag pulls the tag's text
 * out of a page, and readBody turns it into fields, starting from the BodyFields defaults for
 * anything the tag does not name. defaultBody and switchBodyColours move between the two default
 * colour sets, which differ only in background and link. buildBody always writes the five colours
 * and writes other fields only when they are set or differ from their default. WithKeptAttributes
 * then adds the captured tag's attributes that are not in kBodyAttributes.
 */
#include "dialogs/BodyMarkup.h"

#include "dialogs/AttributeReader.h"
#include "dialogs/ColourHex.h"
#include "dialogs/KeptAttributes.h"
#include "markup/DocumentQueries.h"
#include "markup/MarkupText.h"
#include "markup/QuotedValue.h"

#include <algorithm>

namespace dialogs {
namespace {

// Navigator's defaults are the BodyFields initial values, white background and navy links.
// Explorer's are silver and blue.
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kSilver = rgb(192, 192, 192);
constexpr Colour kNavy = rgb(0, 0, 128);
constexpr Colour kBlue = rgb(0, 0, 255);

// The attribute names the dialog owns. WithKeptAttributes keeps the captured tag's others when the
// tag is rebuilt.
const std::vector<std::string_view> kBodyAttributes = {
    "BACKGROUND",   "BGCOLOR", "TEXT",       "LINK",      "VLINK",  "ALINK",
    "BGPROPERTIES", "SCROLL",  "LEFTMARGIN", "TOPMARGIN", "ONLOAD", "ONUNLOAD"};

// The value after name, or otherwise when the tag does not name it.
std::string valueOr(std::string_view name, std::string_view tag, const std::string& otherwise) {
    // ReadAttrValue returns empty both for an absent name and for an empty value. Checking for the
    // name first lets an absent attribute keep otherwise while a present but empty one reads as
    // empty.
    if (markup::upperCase1252(tag).find(name) == std::string::npos)
        return otherwise;
    return ReadAttrValue(name, tag, false);
}

Colour colourOr(std::string_view name, std::string_view tag, Colour otherwise) {
    if (markup::upperCase1252(tag).find(name) == std::string::npos)
        return otherwise;
    return HexToColour(ReadAttrValue(name, tag, false));
}

// The handler named name (upper case) as the user typed it: one written name="..." up to the
// closing quote or ">"; one in single quotes, bare, or with blanks around "=", as the start tag
// has it.
std::string handlerOf(std::string_view name, std::string_view tag) {
    // The fast path reads a name="..." value up to the first double quote or ">" and decodes it.
    // Any other spelling, such as single quotes, no quotes or blanks around "=", goes through the
    // parsed attribute list below.
    const std::string doubleQuoted = std::string(name) + "=\"";
    const std::size_t at = markup::upperCase1252(tag).find(doubleQuoted);
    if (at != std::string::npos) {
        const std::string_view rest = tag.substr(at + doubleQuoted.size());
        return markup::valueFromQuoted(rest.substr(0, rest.find_first_of("\">")));
    }
    for (const WrittenAttribute& attribute : StartTagAttributes(tag)) {
        if (markup::upperCase1252(attribute.name) != name)
            continue;
        const std::size_t equals = attribute.text.find('=');
        // A handler written without "=" reads as empty.
        if (equals == std::string::npos)
            return {};
        std::string_view value = std::string_view(attribute.text).substr(equals + 1);
        value.remove_prefix(std::min(value.find_first_not_of(" \t\r\n"), value.size()));
        // A value counts as quoted only when it starts and ends with the same quote character.
        // Double-quoted values are decoded, single-quoted ones are kept as written, so
        // onLoad='init()' gives init(). Unquoted text is returned as it stands.
        const bool quoted = value.size() >= 2 && (value.front() == '\'' || value.front() == '"') &&
                            value.back() == value.front();
        if (!quoted)
            return std::string(value);
        const std::string_view inner = value.substr(1, value.size() - 2);
        return value.front() == '"' ? markup::valueFromQuoted(inner) : std::string(inner);
    }
    return {};
}

std::string quotedColour(std::string_view name, Colour colour) {
    return " " + std::string(name) + "=\"" + ColourToHex(colour) + "\"";
}

} // namespace

BodyFields defaultBody(BodyColours colours) {
    BodyFields fields;
    // Navigator needs no change, because the BodyFields initial values are its set.
    if (colours == BodyColours::Explorer) {
        fields.background = kSilver;
        fields.link = kBlue;
    }
    return fields;
}

void switchBodyColours(BodyFields& fields, BodyColours to) {
    const bool explorer = to == BodyColours::Explorer;
    // Only a colour still equal to the other set's default is moved. Switching to Explorer turns a
    // white background silver but leaves a chosen #FFFF00 as it is.
    if (fields.background == (explorer ? kWhite : kSilver))
        fields.background = explorer ? kSilver : kWhite;
    if (fields.link == (explorer ? kNavy : kBlue))
        fields.link = explorer ? kBlue : kNavy;
}

std::string pageBodyTag(std::string_view page) {
    // A bare "<BODY>" anywhere in the page gives empty even when a BODY tag with attributes is
    // also there.
    if (!markup::DocumentContains(page, "<BODY") || markup::DocumentContains(page, "<BODY>"))
        return {};
    return markup::ExtractBetween(page, "<BODY", ">");
}

BodyFields readBody(std::string_view tag) {
    BodyFields fields;
    const std::string upper = markup::upperCase1252(tag);
    fields.image = valueOr("BACKGROUND=", tag, "");
    // Each fallback is the BodyFields default just set, not the dialog's current colours.
    fields.background = colourOr("BGCOLOR=", tag, fields.background);
    fields.text = colourOr("TEXT=", tag, fields.text);
    // The leading space keeps " LINK=" from matching inside VLINK= or ALINK=.
    fields.link = colourOr(" LINK=", tag, fields.link);
    fields.visitedLink = colourOr("VLINK=", tag, fields.visitedLink);
    fields.activeLink = colourOr("ALINK=", tag, fields.activeLink);
    fields.topMargin = valueOr("TOPMARGIN=", tag, fields.topMargin);
    fields.leftMargin = valueOr("LEFTMARGIN=", tag, fields.leftMargin);
    // Only these exact unspaced spellings count: BGPROPERTIES=FIXED sets a fixed background, and
    // SCROLL=NO or SCROLL="NO" turns the scroll bar off. Any other SCROLL value leaves it on.
    fields.fixedBackground = upper.find("BGPROPERTIES=FIXED") != std::string::npos;
    fields.scrollBar = upper.find("SCROLL=NO") == std::string::npos &&
                       upper.find("SCROLL=\"NO\"") == std::string::npos;
    fields.onLoad = handlerOf("ONLOAD", tag);
    fields.onUnload = handlerOf("ONUNLOAD", tag);
    return fields;
}

std::string buildBody(const BodyFields& fields, std::string_view captured) {
    std::string body = "<BODY";
    if (!fields.image.empty())
        body += " BACKGROUND=" + markup::quotedValue(fields.image);
    // All five colours are written even when they equal the defaults.
    body += quotedColour("BGCOLOR", fields.background) + quotedColour("TEXT", fields.text) +
            quotedColour("LINK", fields.link) + quotedColour("VLINK", fields.visitedLink) +
            quotedColour("ALINK", fields.activeLink);
    if (fields.fixedBackground)
        body += " BGPROPERTIES=FIXED";
    if (!fields.scrollBar)
        body += " SCROLL=no";
    // Margins equal to the BodyFields defaults "10" and "20" are left out, so a default margin
    // read back and written again disappears from the tag.
    if (!fields.leftMargin.empty() && fields.leftMargin != "10")
        body += " LEFTMARGIN=" + fields.leftMargin;
    if (!fields.topMargin.empty() && fields.topMargin != "20")
        body += " TOPMARGIN=" + fields.topMargin;
    // The handlers are written as onLoad and onUnload, quoted by quotedValue.
    if (!fields.onLoad.empty())
        body += " onLoad=" + markup::quotedValue(fields.onLoad);
    if (!fields.onUnload.empty())
        body += " onUnload=" + markup::quotedValue(fields.onUnload);
    // The captured tag's attributes that the dialog does not own are kept after the generated
    // ones.
    return WithKeptAttributes(body + ">", captured, kBodyAttributes);
}

std::string bodyPreviewPage(const BodyFields& fields, std::string_view normalText,
                            std::string_view link, std::string_view activeLink,
                            std::string_view visitedLink) {
    // The preview centres the normal text, then puts the link text underlined in the link colour,
    // the active link text and the visited link text on lines of their own. Each coloured text
    // sits inside a FONT of its colour, and the image is put into BACKGROUND as stored.
    auto font = [](Colour colour) { return "<FONT COLOR=\"" + ColourToHex(colour) + "\">"; };
    return "<HTML><BODY BACKGROUND=\"" + fields.image + "\" BGCOLOR=\"" +
           ColourToHex(fields.background) + "\" TEXT=\"" + ColourToHex(fields.text) +
           "\"><CENTER>" + std::string(normalText) + "<BR><U>" + font(fields.link) +
           std::string(link) + "</FONT></U><BR>" + font(fields.activeLink) +
           std::string(activeLink) + "</FONT><BR>" + font(fields.visitedLink) +
           std::string(visitedLink);
}

} // namespace dialogs
