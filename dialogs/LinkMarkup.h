#pragma once
// What the link dialogs read and write: the destinations a page offers, the start tag of a link,
// the address of an e-mail link, and the line of a page wrapped into a new destination. Texts
// are Windows-1252 bytes; line ends are kept exactly as the page has them.

#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// The kinds of link of the external link dialog, in the order of its choices.
enum class LinkType { Direct, Http, Ftp, Email, News };

// The destination names of a page, in order, as the external link dialog lists them: each
// <A NAME="..."> written with any spacing outside the quotes (an unquoted name is not one).
std::vector<std::string> ExternalDestinations(std::string_view page);

// The destination names of the active document, as the internal link dialog lists them: spaces
// after "<A" count as one, other spacing does not match.
std::vector<std::string> InternalDestinations(std::string_view document);

// The parts of an A start tag. name and target are free text: they are written as identifiers
// and only when something is left of them. The handlers are written as typed, through
// quotedValue.
struct LinkTagFields {
    std::string href;
    std::string name;
    std::string target;
    std::string onMouseOver;
    std::string onMouseOut;
    std::string onClick;
};

// <A HREF="href" NAME="..." TARGET="..." onMouseOver="..." onMouseOut="..." onClick="...">
// with the empty parts left out; every value written by quotedValue.
std::string LinkStartTag(const LinkTagFields& fields);

// The address of a link to a destination of another page: link, then "#" and the destination
// when there is one.
std::string LinkWithDestination(std::string_view link, std::string_view destination);

// The address of an e-mail link: the mailto text, then "?subject=" and the subject when there is
// one. The characters of the subject that would end the attribute or change the address
// (" # % & < >) are percent-encoded.
std::string EmailLink(std::string_view mailto, std::string_view subject);

// What browsing for a file makes of the link text: the file reference itself for a direct link;
// for a web or FTP address the reference after the server part of what was typed (the scheme
// and host up to the first "/" after "://"), or after "http://" or "ftp://" when nothing usable
// was typed.
std::string BrowsedLinkText(LinkType type, std::string_view typed, std::string_view reference);

// The line as the content of a new destination: <A NAME="name">line</A>.
std::string WrapInDestination(std::string_view name, std::string_view line);

// Whether a typed destination name can be written between double quotes as it is.
bool IsWritableDestinationName(std::string_view name);

// A text cut into lines, each with the line end that followed it (CR LF, CR, LF, or nothing on
// the last line), so that the lines can be changed one by one and written back unchanged
// elsewhere.
struct TextLine {
    std::string text;
    std::string end;
};
std::vector<TextLine> SplitTextLines(std::string_view text);
std::string JoinTextLines(const std::vector<TextLine>& lines);

// Where a selection stands after a text was inserted at a position: text inserted at or before
// its start moves it on, text inserted inside it lengthens it, text inserted at or after its end
// leaves it.
struct Span {
    int start = 0;
    int length = 0;
    bool operator==(const Span& other) const {
        return start == other.start && length == other.length;
    }
};
Span SpanAfterInsertion(Span span, int at, int inserted);

} // namespace dialogs
