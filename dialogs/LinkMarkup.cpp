/*
 * Pure string functions behind the link dialogs: finding the destination names a page or document
 * offers, writing an A start tag, an address with a destination or an e-mail subject, the text a
 * browsed file gives, and a line wrapped into a new destination. SplitTextLines and JoinTextLines
 * undo each other, cutting text into lines that keep their own line ends so a page can be rebuilt
 * byte for byte. SpanAfterInsertion moves a selection past an insertion. Nothing here keeps state
 * between calls.
 */
#include "dialogs/LinkMarkup.h"

#include "markup/IdentifierText.h"
#include "markup/MarkupText.h"
#include "markup/QuotedValue.h"

namespace dialogs {
namespace {

// Each name that follows marker (searched in the upper-cased text) up to the next double quote,
// as written in text. A name without its closing quote runs into the rest of the page and is
// not one.
std::vector<std::string> namesAfter(const std::string& text, std::string_view marker) {
    // The marker is matched in an upper-cased copy but names are cut from text at the same
    // positions, so matching ignores letter case while names keep theirs; this needs upperCase1252
    // to keep the length of the text.
    const std::string upper = markup::upperCase1252(text);
    std::vector<std::string> names;
    std::size_t at = upper.find(marker);
    while (at != std::string::npos) {
        const std::size_t start = at + marker.size();
        // The name ends at the next double quote of the original text: for <A NAME="Top"> this
        // gives Top.
        const std::size_t end = text.find('"', start);
        // A name whose quote never closes ends the search, so no later marker is looked for.
        if (end == std::string::npos)
            break;
        names.push_back(text.substr(start, end - start));
        at = upper.find(marker, end + 1);
    }
    return names;
}

void attribute(std::string& tag, std::string_view name, std::string_view value) {
    // An empty value writes nothing, so an empty field leaves its attribute out.
    if (value.empty())
        return;
    tag += ' ';
    tag += name;
    tag += '=';
    tag += markup::quotedValue(value);
}

} // namespace

std::vector<std::string> ExternalDestinations(std::string_view page) {
    // With every space outside quotes removed, < A  NAME = "x" reads as <ANAME="x", so one marker
    // covers any spacing.
    return namesAfter(markup::RemoveSpacesOutsideQuotes(page), "<ANAME=\"");
}

std::vector<std::string> InternalDestinations(std::string_view document) {
    std::string reduced;
    reduced.reserve(document.size());
    // Only a run of spaces right after a capital A that follows < becomes one space; all other
    // text is copied as it is, so <A   NAME="x" matches but <A NAME = "x" does not.
    for (std::size_t i = 0; i < document.size(); ++i) {
        reduced += document[i];
        if (document[i] == 'A' && i > 0 && document[i - 1] == '<' && i + 1 < document.size() &&
            document[i + 1] == ' ') {
            reduced += ' ';
            while (i + 1 < document.size() && document[i + 1] == ' ')
                ++i;
        }
    }
    return namesAfter(reduced, "<A NAME=\"");
}

std::string LinkStartTag(const LinkTagFields& fields) {
    // HREF is written even when href is empty; only the attributes after it are left out when
    // empty.
    std::string tag = "<A HREF=" + markup::quotedValue(fields.href);
    // Name and target pass through MakeIdentifier first and are left out when it leaves nothing.
    attribute(tag, "NAME", markup::MakeIdentifier(fields.name));
    attribute(tag, "TARGET", markup::MakeIdentifier(fields.target));
    attribute(tag, "onMouseOver", fields.onMouseOver);
    attribute(tag, "onMouseOut", fields.onMouseOut);
    attribute(tag, "onClick", fields.onClick);
    return tag + ">";
}

std::string LinkWithDestination(std::string_view link, std::string_view destination) {
    std::string address(link);
    if (!destination.empty()) {
        address += '#';
        address += destination;
    }
    return address;
}

std::string EmailLink(std::string_view mailto, std::string_view subject) {
    std::string address(mailto);
    if (subject.empty())
        return address;
    address += "?subject=";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : subject) {
        // Each listed character becomes % and its two hex digits: a subject of a#b gives a%23b.
        if (std::string_view("\"#%&<>").find(c) != std::string_view::npos) {
            const auto byte = static_cast<unsigned char>(c);
            address += '%';
            address += kHex[byte >> 4];
            address += kHex[byte & 15];
        } else {
            address += c;
        }
    }
    return address;
}

std::string BrowsedLinkText(LinkType type, std::string_view typed, std::string_view reference) {
    if (type != LinkType::Http && type != LinkType::Ftp)
        return std::string(reference);
    const std::size_t scheme = typed.find("://");
    if (scheme != std::string_view::npos) {
        const std::size_t hostEnd = typed.find('/', scheme + 3);
        if (hostEnd != std::string_view::npos && hostEnd > scheme + 3)
            return std::string(typed.substr(0, hostEnd + 1)) + std::string(reference);
    }
    return (type == LinkType::Http ? "http://" : "ftp://") + std::string(reference);
}

std::string WrapInDestination(std::string_view name, std::string_view line) {
    return "<A NAME=" + markup::quotedValue(name) + ">" + std::string(line) + "</A>";
}

bool IsWritableDestinationName(std::string_view name) {
    return name.find_first_of("\"<>\r\n") == std::string_view::npos;
}

std::vector<TextLine> SplitTextLines(std::string_view text) {
    std::vector<TextLine> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        // A CR directly followed by LF is one line end of two bytes; a lone CR or LF is one byte.
        // For a CR LF b LF this gives a with CR LF, b with LF, then an empty last line.
        const std::size_t endLength =
            text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
        lines.push_back(
            {std::string(text.substr(start, i - start)), std::string(text.substr(i, endLength))});
        // Skipping the LF of a CR LF keeps it from ending another, empty line.
        i += endLength - 1;
        start = i + 1;
    }
    // The text after the last line end is always added, so empty text gives one empty line and the
    // result is never empty.
    lines.push_back({std::string(text.substr(start)), ""});
    return lines;
}

std::string JoinTextLines(const std::vector<TextLine>& lines) {
    std::string text;
    for (const TextLine& line : lines) {
        text += line.text;
        text += line.end;
    }
    return text;
}

Span SpanAfterInsertion(Span span, int at, int inserted) {
    const int end = span.start + span.length;
    // For a span at 5 of length 3: inserting 2 at 5 gives start 7; at 6 gives length 5; at 8, its
    // end, leaves it unchanged.
    if (at <= span.start)
        span.start += inserted;
    else if (at < end)
        span.length += inserted;
    return span;
}

} // namespace dialogs
