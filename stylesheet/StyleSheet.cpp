/*
 * Turns the style records into CSS text. Eight line writers gather a record's declarations, always
 * in the same order, each through a Line that skips unset values and writes nothing when empty.
 * Rules wraps the lines of each named record in a selector block. BuildStyleSheet puts those rules
 * into a STYLE element, StyleSheetFile puts them into .css content, and PlanStyleInsertion decides
 * what OK inserts: a block, a SPAN around the selection, or nothing.
 */
#include "stylesheet/StyleSheet.h"

#include <vector>

namespace stylesheet {

namespace {

const char* const kCrLf = "\r\n";

// Collects the declarations of one line: "name" + value + "; " each.
class Line {
public:
    // The name carries its own colon and the value follows with no blank; add("width:", "10px")
    // appends "width:10px; ".
    void add(const char* name, const std::string& value) {
        m_text += name;
        m_text += value;
        m_text += "; ";
    }
    // N comes from the array type, so the bounds check fits each list. For example, fontStyle
    // index 2 appends "font-style:oblique; ", and -1 appends nothing.
    template <std::size_t N>
    void keyword(const char* name, const std::array<const char*, N>& list, int index) {
        if (index >= 0 && index < static_cast<int>(N))
            add(name, list[index]);
    }
    void text(const char* name, const std::string& value) {
        if (!value.empty())
            add(name, value);
    }
    // The typed text is written as it stands, followed by the unit text; "1.5" with unit 6 gives
    // "1.5em".
    void length(const char* name, const TextLength& value) {
        if (value.set)
            add(name, value.text + unitText(value.unit));
    }
    // The number is written in decimal followed by its unit; 20 with kNoUnit gives just "20".
    void length(const char* name, const NumberLength& value) {
        if (value.set)
            add(name, std::to_string(value.value) + unitText(value.unit));
    }
    void number(const char* name, const OptionalNumber& value) {
        if (value.set)
            add(name, std::to_string(value.value));
    }
    // kNoColour marks a colour as not set. Any other value is written in the form ColourToHex
    // gives it.
    void colour(const char* name, Colour value) {
        if (value != dialogs::kNoColour)
            add(name, dialogs::ColourToHex(value));
    }
    // The reference goes inside "URL(...)" unchanged, without quotes.
    void url(const char* name, const std::string& reference) {
        if (!reference.empty())
            add(name, "URL(" + reference + ")");
    }
    // Four blanks, the declarations and a line end; nothing for a line without declarations.
    void writeTo(std::string& out) const {
        if (!m_text.empty())
            out += "    " + m_text + kCrLf;
    }

private:
    std::string m_text;
};

// The sides loop in Side enum order (top, bottom, left, right). The name arrays must keep that
// same order, or a name would be paired with another side's value.
void boxLine(const RBalise& r, std::string& out) {
    Line line;
    const char* const margins[] = {
        "margin-top:", "margin-bottom:", "margin-left:", "margin-right:"};
    const char* const paddings[] = {
        "padding-top:", "padding-bottom:", "padding-left:", "padding-right:"};
    for (int side = Top; side <= Right; ++side)
        line.length(margins[side], r.margin[side]);
    for (int side = Top; side <= Right; ++side)
        line.length(paddings[side], r.padding[side]);
    line.length("height:", r.height);
    line.length("width:", r.width);
    // kSideNotSet (-2) is out of range, so an unset float or clear writes nothing.
    line.keyword("float:", keywords::side, r.floatSide);
    line.keyword("clear:", keywords::side, r.clearSide);
    line.writeTo(out);
}

void fontLine(const RBalise& r, std::string& out) {
    Line line;
    line.text("font-family:", r.fontFamily);
    line.keyword("font-style:", keywords::fontStyle, r.fontStyle);
    line.keyword("font-variant:", keywords::fontVariant, r.fontVariant);
    line.keyword("font-weight:", keywords::fontWeight, r.fontWeight);
    // A chosen keyword wins over a typed size: when both are set, only the keyword is written.
    if (r.fontSizeKeyword >= 0)
        line.keyword("font-size:", keywords::fontSize, r.fontSizeKeyword);
    else
        line.length("font-size:", r.fontSize);
    line.writeTo(out);
}

void classificationLine(const RBalise& r, std::string& out) {
    Line line;
    line.keyword("display:", keywords::display, r.display);
    line.keyword("white-space:", keywords::whiteSpace, r.whiteSpace);
    line.keyword("list-style-type:", keywords::listStyleType, r.listStyleType);
    line.url("list-style-image:", r.listStyleImage);
    line.keyword("list-style-position:", keywords::listStylePosition, r.listStylePosition);
    line.writeTo(out);
}

void backgroundLine(const RBalise& r, std::string& out) {
    Line line;
    line.url("background-image:", r.backgroundImage);
    line.keyword("background-repeat:", keywords::backgroundRepeat, r.backgroundRepeat);
    line.keyword("background-attachment:", keywords::backgroundAttachment, r.backgroundAttachment);
    // The position is written only when both coordinates are set; with just one set, neither
    // appears.
    if (r.positionX.set && r.positionY.set)
        line.add("background-position:", " {" + std::to_string(r.positionX.value) + "," +
                                             std::to_string(r.positionY.value) + "} ");
    line.colour("background-color:", r.backgroundColour);
    line.colour("color:", r.colour);
    line.writeTo(out);
}

void textLine(const RBalise& r, std::string& out) {
    Line line;
    line.keyword("text-decoration:", keywords::textDecoration, r.textDecoration);
    line.keyword("text-transform:", keywords::textTransform, r.textTransform);
    line.keyword("vertical-align:", keywords::verticalAlign, r.verticalAlign);
    line.keyword("text-align:", keywords::textAlign, r.textAlign);
    line.length("text-indent:", r.textIndent);
    line.length("letter-spacing:", r.letterSpacing);
    line.length("line-height:", r.lineHeight);
    line.writeTo(out);
}

void borderLine(const RBalise& r, std::string& out) {
    Line line;
    const char* const borders[] = {
        "border-top:", "border-bottom:", "border-left:", "border-right:"};
    const char* const widths[] = {
        "border-top-width:", "border-bottom-width:", "border-left-width:", "border-right-width:"};
    for (int side = Top; side <= Right; ++side) {
        const BorderSide& border = r.border[side];
        // The value is written in decimal, with "%" when percent is set; 5 with percent gives
        // "border-top:5%; ".
        if (border.set)
            line.add(borders[side], std::to_string(border.value) + (border.percent ? "%" : ""));
    }
    for (int side = Top; side <= Right; ++side)
        line.length(widths[side], r.borderWidth[side]);
    line.keyword("border-style:", keywords::borderStyle, r.borderStyle);
    line.colour("border-color:", r.borderColour);
    line.writeTo(out);
}

void positioningLine(const RBalise& r, std::string& out) {
    Line line;
    line.text("clip:", r.clip);
    line.keyword("position:", keywords::position, r.position);
    line.keyword("visibility:", keywords::visibility, r.visibility);
    line.keyword("overflow:", keywords::overflow, r.overflow);
    line.length("top:", r.top);
    line.length("left:", r.left);
    line.number("z-index:", r.zIndex);
    line.writeTo(out);
}

void cursorLine(const RBalise& r, std::string& out) {
    Line line;
    line.keyword("cursor:", keywords::cursor, r.cursor);
    line.writeTo(out);
}

// The rules of every record that has a tag name and something set, in record order.
std::string Rules(const StyleRecords& records) {
    std::string out;
    // A record with no tag name, or with no declaration set, adds nothing, so empty records leave
    // no empty braces.
    const auto rule = [&out](const RBalise& record) {
        if (record.tagName.empty())
            return;
        const std::string lines = DeclarationLines(record);
        if (lines.empty())
            return;
        // For tag "P" with class "note", this writes "P.note {", CR LF, the indented lines, then
        // "}" and CR LF.
        out += record.tagName;
        if (!record.className.empty())
            out += "." + record.className;
        out += std::string(" {") + kCrLf + lines + "}" + kCrLf;
    };
    // The inline record comes first, then every tag record in list order, including the last one.
    rule(records.inlineRecord);
    for (const RBalise& record : records.tags)
        rule(record);
    return out;
}

} // namespace

// The order of these calls is the order of the lines in the output. The result is empty exactly
// when no line has a declaration, and Rules and PlanStyleInsertion rely on that to mean nothing is
// set.
std::string DeclarationLines(const RBalise& record) {
    std::string out;
    boxLine(record, out);
    fontLine(record, out);
    classificationLine(record, out);
    backgroundLine(record, out);
    textLine(record, out);
    borderLine(record, out);
    positioningLine(record, out);
    cursorLine(record, out);
    return out;
}

std::string BuildStyleSheet(const StyleRecords& records, bool inlineOnly,
                            const std::string& source) {
    // This returns only the inline record's declarations, with no selector or STYLE element;
    // source plays no part in it.
    if (inlineOnly)
        return DeclarationLines(records.inlineRecord);
    std::string out;
    // The linking block names source twice: as the SRC of a STYLE element and in an @import inside
    // comment marks.
    if (!source.empty()) {
        out += "<STYLE TYPE=\"text/css\" SRC=\"" + source + "\">" + kCrLf;
        out += std::string("<!--") + kCrLf;
        out += "@import url(" + source + ");" + kCrLf;
        out += std::string("-->") + kCrLf + "</STYLE>" + kCrLf;
    }
    const std::string rules = Rules(records);
    // A STYLE element is written only when some rule exists, so a source alone yields just the
    // linking block.
    if (!rules.empty())
        out += std::string("<STYLE TYPE=\"text/css\">") + kCrLf + "<!--" + kCrLf + rules + "-->" +
               kCrLf + "</STYLE>" + kCrLf;
    return out;
}

// Unlike BuildStyleSheet, no markup is written, only the @import line and the bare rules.
std::string StyleSheetFile(const StyleRecords& records, const std::string& source) {
    std::string out;
    if (!source.empty())
        out += "@import url(" + source + ");" + kCrLf;
    return out + Rules(records);
}

// Traced: "    top:1px; \r\n    left:2px; \r\n" becomes " top:1px; left:2px; ". The first blank is
// kept because out is still empty, and the blanks after "; " fold into the one already there.
std::string CompactInline(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\r' || c == '\n')
            continue;
        if (c == ' ' && !out.empty() && out.back() == ' ')
            continue;
        out += c;
    }
    return out;
}

StyleInsertion PlanStyleInsertion(const StyleRecords& records, bool inlineBox,
                                  const std::string& source) {
    // With inlineBox set, text holds only the inline declarations; otherwise it holds the full
    // STYLE markup.
    const std::string text = BuildStyleSheet(records, inlineBox, source);
    const std::string& className = records.inlineRecord.className;
    const std::string classAttribute =
        className.empty() ? std::string() : " CLASS=\"" + className + "\"";
    // Whole sheet, not inline: it is inserted as it is, with no closing text.
    if (!text.empty() && !inlineBox)
        return {StyleInsertion::Kind::Block, text, ""};
    // Inline declarations become a STYLE attribute on one line, with the CLASS attribute before it
    // when the inline record has a class.
    if (!text.empty())
        return {StyleInsertion::Kind::Span,
                "<SPAN" + classAttribute + " STYLE=\"" + CompactInline(text) + "\">", "</SPAN>"};
    // A class with no declarations still gets a SPAN that carries only the CLASS attribute.
    if (inlineBox && !className.empty())
        return {StyleInsertion::Kind::Span, "<SPAN" + classAttribute + ">", "</SPAN>"};
    // Nothing to write. This covers a whole sheet that came out empty, and an inline box with
    // neither declarations nor a class.
    return {};
}

} // namespace stylesheet
