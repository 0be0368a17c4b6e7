/*
 * Turns the designer's records into markup text: frameLine and floatingFrameTag build single tags,
 * writeNode walks the tree into indented FRAMESET lines, and placeFrameset picks where in the page
 * those lines go. Attributes whose value equals the record's default are left out: margins of 10
 * and 16, spacing 2, border 8, automatic scrolling, no colour and sizes of 0. The events and the
 * NOFRAMES ending are passed only to the root's call of writeNode.
 */
#include "designers/FrameWriter.h"

#include "markup/DocumentQueries.h"
#include "markup/QuotedValue.h"

namespace designers {

namespace {

using markup::quotedValue;

std::string scrollingAttribute(FrameScrolling scrolling) {
    if (scrolling == FrameScrolling::Yes)
        return " SCROLLING=\"Yes\"";
    if (scrolling == FrameScrolling::No)
        return " SCROLLING=\"No\"";
    return {};
}

std::string marginAttributes(const FrameProperties& frame) {
    std::string text;
    if (frame.marginWidth != 10)
        text += " MARGINWIDTH=" + std::to_string(frame.marginWidth);
    if (frame.marginHeight != 16)
        text += " MARGINHEIGHT=" + std::to_string(frame.marginHeight);
    return text;
}

std::string borderColourAttribute(Colour colour) {
    if (colour == dialogs::kNoColour)
        return {};
    // Only a set colour is written, as a quoted hex value from dialogs::ColourToHex.
    return " BORDERCOLOR=\"" + dialogs::ColourToHex(colour) + "\"";
}

std::string alignAttribute(FrameAlignment alignment) {
    static const char* const words[] = {"top", "middle", "bottom", "left", "right"};
    const int index = static_cast<int>(alignment);
    // Only the five named alignments have words; None (255) and any other value write no ALIGN.
    if (index < 0 || index > 4)
        return {};
    return std::string(" ALIGN=") + words[index];
}

std::string sizeAttribute(const char* name, int value, bool percent) {
    if (value == 0)
        return {};
    // With the percent flag, a width of 50 writes WIDTH=50%; without it, WIDTH=50.
    return std::string(" ") + name + "=" + std::to_string(value) + (percent ? "%" : "");
}

std::string numberAttribute(const char* name, int value) {
    if (value == 0)
        return {};
    return std::string(" ") + name + "=" + std::to_string(value);
}

// ROWS="..." or COLS="...": a fixed first size, else a fixed second size, else a percentage.
std::string splitAttribute(const FrameNode& node) {
    const bool rows = node.split == FrameSplit::Rows;
    auto fixed = [rows](const FrameNode& child) {
        return rows ? child.properties.fixedHeight : child.properties.fixedWidth;
    };
    std::string value;
    // A fixed pixel size of either child wins over the percentage, and the first child is checked
    // first, so when both are fixed only the first's size is written. For example, rows whose
    // first child has fixedHeight 80 give ROWS="80,*", while a first child at 48 of 97 pixels with
    // no fixed sizes gives ROWS="49%,*".
    if (fixed(*node.first) != 0)
        value = std::to_string(fixed(*node.first)) + ",*";
    else if (fixed(*node.second) != 0)
        value = "*," + std::to_string(fixed(*node.second));
    else
        value = std::to_string(firstChildPercent(node)) + "%,*";
    return std::string(rows ? " ROWS=\"" : " COLS=\"") + value + "\"";
}

std::string framesetAttributes(const FrameProperties& set) {
    std::string text;
    if (set.frameSpacing != 2)
        text += " FRAMESPACING=" + std::to_string(set.frameSpacing);
    if (set.framesetBorder != 8)
        text += " BORDER=" + std::to_string(set.framesetBorder);
    if (!set.frameBorder)
        text += " FRAMEBORDER=\"No\"";
    return text + borderColourAttribute(set.borderColour);
}

std::string eventAttributes(const FramesetEvents& events) {
    std::string text;
    if (!events.onLoad.empty())
        text += " onLoad=" + quotedValue(events.onLoad);
    if (!events.onUnload.empty())
        text += " onUnload=" + quotedValue(events.onUnload);
    return text;
}

std::string frameLine(const FrameProperties& frame) {
    std::string line = "<FRAME NAME=" + quotedValue(frame.name) +
                       " SRC=" + quotedValue(frame.source) + scrollingAttribute(frame.scrolling) +
                       marginAttributes(frame);
    if (frame.noResize)
        line += " NORESIZE";
    if (!frame.frameBorder)
        line += " FRAMEBORDER=\"No\"";
    return line + borderColourAttribute(frame.borderColour) + ">";
}

void writeNode(const FrameNode& node, const FramesetEvents* events, bool noFrames, int indent,
               std::vector<std::string>& lines) {
    const std::string blanks(static_cast<size_t>(indent), ' ');
    if (node.isLeaf()) {
        lines.push_back(blanks + frameLine(node.properties) + "\r\n");
        return;
    }
    lines.push_back(blanks + "<FRAMESET" + splitAttribute(node) +
                    framesetAttributes(node.properties) +
                    (events ? eventAttributes(*events) : std::string()) + ">\r\n");
    // Children get no events and no NOFRAMES flag, so only the outermost FRAMESET line carries the
    // scripts and only it may end in <NOFRAMES>.
    writeNode(*node.first, nullptr, false, indent + 2, lines);
    writeNode(*node.second, nullptr, false, indent + 2, lines);
    // In NOFRAMES mode the root's </FRAMESET> is not written here; kNoFramesClosing carries it.
    lines.push_back(blanks + (noFrames ? "<NOFRAMES>" : "</FRAMESET>") + "\r\n");
}

// The start of the line after the one holding position, or the document's end.
FramesetPlacement lineAfter(std::string_view document, int position) {
    // The search starts at the position itself, so a position on a line end yields the next
    // character; with no line end left, the document's end is returned with lineBreakFirst set.
    const size_t end = document.find('\n', static_cast<size_t>(position));
    if (end == std::string_view::npos)
        return {static_cast<int>(document.size()), false, true};
    return {static_cast<int>(end + 1), false, false};
}

} // namespace

std::string floatingFrameTag(const FrameProperties& frame) {
    return "<IFRAME SRC=" + quotedValue(frame.source) + " NAME=" + quotedValue(frame.name) +
           scrollingAttribute(frame.scrolling) + marginAttributes(frame) +
           (frame.frameBorder ? "" : " FRAMEBORDER=\"No\"") + alignAttribute(frame.alignment) +
           sizeAttribute("WIDTH", frame.width, frame.widthInPercent) +
           sizeAttribute("HEIGHT", frame.height, frame.heightInPercent) +
           numberAttribute("VSPACE", frame.verticalSpace) +
           numberAttribute("HSPACE", frame.horizontalSpace) + ">";
}

bool everyFrameNamed(const FrameNode& node) {
    // A leaf passes only with both a name and a source; an inner node passes only when every leaf
    // below it does.
    if (node.isLeaf())
        return !node.properties.name.empty() && !node.properties.source.empty();
    return everyFrameNamed(*node.first) && everyFrameNamed(*node.second);
}

std::vector<std::string> framesetLines(const FrameNode& root, const FramesetEvents& events,
                                       bool noFrames) {
    std::vector<std::string> lines;
    writeNode(root, &events, noFrames, 0, lines);
    return lines;
}

FramesetPlacement placeFrameset(std::string_view document, int caret) {
    // Both the opening and the closing body tag must be present before the frameset goes in front
    // of the body and the body becomes NOFRAMES content.
    if (markup::DocumentContains(document, "<BODY") &&
        markup::DocumentContains(document, "</BODY>")) {
        if (auto body = markup::CaretToLineOf(document, "<BODY", true))
            return {*body, true, false};
    }
    if (auto headEnd = markup::CaretToLineOf(document, "</HEAD>", false))
        return lineAfter(document, *headEnd);
    if (auto head = markup::CaretToLineOf(document, "<HEAD", false))
        return lineAfter(document, *head);
    // With no HEAD either, the lines go at the caret and no line break is written first.
    return {caret, false, false};
}

std::optional<int> noFramesClosingPosition(std::string_view document) {
    return markup::CaretToLineOf(document, "</BODY>", false);
}

} // namespace designers
