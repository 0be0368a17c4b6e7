/*
 * Turns the header dialogs' fields into HEAD markup and reads that markup back.
 * buildHeaderElements makes one tag per filled page, and buildMeta chooses the META attributes by
 * form. readPageHeader finds the title and three named META values through elementFrom and
 * metaContent. pageHeaderEdits plans a replacement or an insertion for each one, working out every
 * edit on the text the earlier edits leave. applyEdits must therefore apply them in that order,
 * and selectionAfterEdits walks them in the same order.
 */
#include "dialogs/HeaderMarkup.h"

#include "dialogs/KeptAttributes.h"
#include "markup/DocumentQueries.h"
#include "markup/IdentifierText.h"
#include "markup/MarkupText.h"
#include "markup/QuotedValue.h"

#include <algorithm>
#include <optional>

namespace dialogs {
namespace {

// The form decides the attributes. Free and ExtCache put metaInfo in HTTP-EQUIV, ReplyTo and
// Expires put it in NAME, and Refresh ignores metaInfo and writes HTTP-EQUIV "Refresh".
std::string buildMeta(const HeaderElements& f) {
    std::string tag = "<META";
    switch (f.form) {
    case MetaForm::Free:
        tag += " HTTP-EQUIV=" + markup::quotedValue(f.metaInfo);
        if (!f.name.empty())
            tag += " NAME=" + markup::quotedValue(f.name);
        // A content without a name is still written: leaving it out would drop what the user
        // typed.
        if (!f.name.empty() || !f.content.empty())
            tag += " CONTENT=" + markup::quotedValue(f.content);
        break;
    case MetaForm::Refresh: {
        // A delay below 1 is written as 1. Delay 20 with content next.htm gives CONTENT
        // "20;URL=next.htm": the URL is joined unquoted and the whole value is quoted once.
        std::string content = std::to_string(std::max(1, f.delay));
        if (!f.content.empty())
            content += ";URL=" + f.content;
        tag += " HTTP-EQUIV=" + markup::quotedValue("Refresh") +
               " CONTENT=" + markup::quotedValue(content);
        break;
    }
    case MetaForm::ExtCache:
        // name goes after ";instructions=" inside the one CONTENT value, so content "a" and name
        // "b" give "a;instructions=b".
        tag += " HTTP-EQUIV=" + markup::quotedValue(f.metaInfo) +
               " CONTENT=" + markup::quotedValue(f.content + ";instructions=" + f.name);
        break;
    case MetaForm::ReplyTo:
    case MetaForm::Expires:
        tag += " NAME=" + markup::quotedValue(f.metaInfo) +
               " CONTENT=" + markup::quotedValue(f.content);
        break;
    }
    return tag + ">";
}

// The element that starts with the first startMarker (any letter case) and ends with the first
// ">" that stands outside double quotes, so that a ">" inside a value does not cut it short. An
// unbalanced quote falls back to the first ">".
std::optional<markup::TextRange> elementFrom(std::string_view document,
                                             std::string_view startMarker) {
    const auto found = markup::SelectBetween(document, startMarker, ">", true);
    if (!found)
        return std::nullopt;
    // The scan starts at the element's own start, so the paired quotes in a marker such as <META
    // NAME="Author" leave the count even. <META NAME="A" CONTENT="x>y"> skips the > inside "x>y"
    // and ends at the last >.
    const std::size_t start = static_cast<std::size_t>(found->start);
    bool inside = false;
    for (std::size_t pos = start; pos < document.size(); ++pos) {
        if (document[pos] == '"')
            inside = !inside;
        else if (document[pos] == '>' && !inside)
            return markup::TextRange{found->start, static_cast<int>(pos + 1 - start)};
    }
    return found;
}

// "a\r\nb" gives "a b". A lone CR or LF is kept as it is.
std::string joinedLines(std::string_view text) {
    std::string joined;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (text.substr(pos, 2) == "\r\n") {
            joined += ' ';
            ++pos;
        } else {
            joined += text[pos];
        }
    }
    return joined;
}

// The CONTENT value of a META element, or its whole text when it has no quoted CONTENT.
std::string metaContent(std::string_view document, std::string_view startMarker) {
    const auto range = elementFrom(document, startMarker);
    if (!range)
        return {};
    const std::string element = joinedLines(document.substr(
        static_cast<std::size_t>(range->start), static_cast<std::size_t>(range->length)));
    const std::size_t content = markup::upperCase1252(element).find("CONTENT=\"");
    if (content == std::string::npos)
        return element;
    // 9 is the length of CONTENT=", so from lands on the value's first character. The end search
    // prefers the quote that closes the element, falls back to the next quote when other
    // attributes follow, and takes the rest of the element when there is no quote.
    const std::size_t from = content + 9;
    std::size_t end = element.find("\">", from);
    if (end == std::string::npos)
        end = element.find('"', from);
    return markup::valueFromQuoted(
        element.substr(from, end == std::string::npos ? end : end - from));
}

// readMarker finds the element whose value is read, and replaceMarker the one an edit overwrites.
// For Description, <META NAME="Description" LANG="en" CONTENT=...> matches the read marker but not
// the replace marker, so a new element is added instead.
struct MetaRule {
    std::string_view readMarker;
    std::string_view replaceMarker; // the form an element must have to be replaced
    std::string_view name;
};

constexpr MetaRule kAuthor{"<META NAME=\"Author\"", "<META NAME=\"Author\"", "Author"};
constexpr MetaRule kDescription{"<META NAME=\"Description\"",
                                "<META NAME=\"Description\" CONTENT=\"", "Description"};
constexpr MetaRule kKeywords{"<META NAME=\"Keywords\"", "<META NAME=\"Keywords\"", "Keywords"};

TextEdit metaEdit(std::string_view document, const MetaRule& rule, const std::string& value) {
    const std::string element =
        "<META NAME=\"" + std::string(rule.name) + "\" CONTENT=" + markup::quotedValue(value) + ">";
    // A replaced element keeps its attributes other than the two written here (lang, id, ...).
    if (const auto old = elementFrom(document, rule.replaceMarker))
        return {old->start, old->length,
                WithKeptAttributes(element,
                                   document.substr(static_cast<std::size_t>(old->start),
                                                   static_cast<std::size_t>(old->length)),
                                   {"NAME", "CONTENT"})};
    // The title was written just before, so </TITLE> is there.
    const int after = markup::CaretToLineOf(document, "</TITLE>", false).value_or(0);
    return {after, 0, "\r\n" + element};
}

} // namespace

MetaPreset metaPreset(MetaForm form) {
    switch (form) {
    case MetaForm::Free:
        return {};
    case MetaForm::Refresh:
        return {"Refresh", ""};
    case MetaForm::ExtCache:
        return {"Ext-cache", "name="};
    case MetaForm::ReplyTo:
        return {"Reply-to", ""};
    case MetaForm::Expires:
        return {"Expires", ""};
    }
    return {};
}

bool nothingToWrite(const HeaderElements& f) {
    return f.url.empty() && f.metaInfo.empty() && f.link.empty() && f.action.empty();
}

std::vector<std::string> buildHeaderElements(const HeaderElements& f) {
    std::vector<std::string> tags;
    if (!f.url.empty()) {
        std::string tag = "<BASE HREF=" + markup::quotedValue(f.url);
        // Only the target goes through MakeIdentifier before quoting; the other values are quoted
        // as typed.
        if (!f.target.empty())
            tag += " TARGET=" + markup::quotedValue(markup::MakeIdentifier(f.target));
        tags.push_back(tag + ">");
    }
    if (!f.metaInfo.empty())
        tags.push_back(buildMeta(f));
    if (!f.action.empty()) {
        std::string tag = "<ISINDEX ACTION=" + markup::quotedValue(f.action);
        if (!f.prompt.empty())
            tag += " PROMPT=" + markup::quotedValue(f.prompt);
        tags.push_back(tag + ">");
    }
    if (!f.link.empty()) {
        std::string tag = "<LINK";
        // A style sheet link writes a fixed REL and TYPE and ignores the relation fields.
        // Otherwise REL and REV carry the typed text without quotes.
        if (f.styleSheet) {
            tag += " REL=\"stylesheet\" TYPE=\"text/css\"";
        } else {
            if (!f.relation.empty())
                tag += " REL=" + f.relation;
            if (!f.reverseRelation.empty())
                tag += " REV=" + f.reverseRelation;
        }
        tags.push_back(tag + " HREF=" + markup::quotedValue(f.link) + ">");
    }
    return tags;
}

PageHeader readPageHeader(std::string_view document) {
    PageHeader header;
    const std::string title = markup::ExtractBetween(document, "<TITLE>", "</TITLE>");
    // The substr removes the 7 characters of <TITLE> and the 8 of </TITLE>, so
    // "<TITLE>Home</TITLE>" (19 characters) gives "Home". A shorter result leaves the title empty.
    if (title.size() >= 15)
        header.title = title.substr(7, title.size() - 15);
    header.keywords = metaContent(document, kKeywords.readMarker);
    header.description = metaContent(document, kDescription.readMarker);
    header.author = metaContent(document, kAuthor.readMarker);
    return header;
}

std::vector<TextEdit> pageHeaderEdits(std::string_view document, const PageHeader& header,
                                      int caret) {
    std::vector<TextEdit> edits;
    std::string text(document);
    // Each planned edit is applied to text at once, so the next lookup sees what was already
    // written. Without this, an inserted title would shift the offsets the META edits compute.
    auto plan = [&](TextEdit edit) {
        text = applyEdits(std::move(text), {edit});
        edits.push_back(std::move(edit));
    };
    const std::string title = "<TITLE>" + header.title + "</TITLE>";
    if (const auto old = markup::SelectBetween(text, "<TITLE>", "</TITLE>", true))
        plan({old->start, old->length, title});
    else
        plan({markup::CaretToLineOf(text, "<HEAD>", false).value_or(caret), 0, "\r\n" + title});
    plan(metaEdit(text, kAuthor, header.author));
    plan(metaEdit(text, kDescription, header.description));
    plan(metaEdit(text, kKeywords, header.keywords));
    return edits;
}

std::string applyEdits(std::string document, const std::vector<TextEdit>& edits) {
    // Each edit's offsets refer to the text the earlier edits leave, so the edits must be applied
    // in their given order.
    for (const TextEdit& edit : edits)
        document.replace(static_cast<std::size_t>(edit.start),
                         static_cast<std::size_t>(edit.length), edit.text);
    return document;
}

Selection selectionAfterEdits(Selection selection, const std::vector<TextEdit>& edits) {
    for (const TextEdit& edit : edits) {
        // Take selection {50, 10}. Edit {10, 5, 8 chars} ends before it and moves start to 53.
        // Edit {45, 10, ...} overlaps the start and pulls it to 45. Edit {55, 2, "abcd"} lies
        // inside and grows the length to 12. An edit that starts inside but runs past the end
        // changes nothing.
        const int gained = static_cast<int>(edit.text.size()) - edit.length;
        const int end = selection.start + selection.length;
        if (edit.start + edit.length <= selection.start)
            selection.start += gained;
        else if (edit.start < selection.start)
            selection.start = edit.start; // the selection started inside a replaced element
        else if (edit.start + edit.length <= end)
            selection.length += gained;
        // A shrinking edit inside the selection cannot make the length negative.
        selection.length = std::max(0, selection.length);
    }
    return selection;
}

} // namespace dialogs
