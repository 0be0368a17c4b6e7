/*
 * Reads an IMG or INPUT TYPE=image tag from captured text into ImageFields, writes ImageFields
 * back as such a tag, and lays out the image preview. Reading upper-cases the tag once and finds
 * attribute names in that copy, taking the values from the original text at the same offsets.
 * Writing leaves out values that count as empty and passes the finished tag, the captured text and
 * kImageAttributes to dialogs::WithKeptAttributes. captureImage finds the tag around the
 * selection, and the box rules clamp what the size and border boxes hold.
 */
#include "designers/ImageMarkup.h"

#include "dialogs/AttributeReader.h"
#include "dialogs/KeptAttributes.h"
#include "dialogs/WholeNumber.h"
#include "markup/IdentifierText.h"
#include "markup/MarkupText.h"
#include "markup/QuotedValue.h"

#include <algorithm>
#include <array>
#include <optional>

namespace designers {
namespace {

const std::vector<std::string_view> kImageAttributes = {
    "TYPE",     "SRC",    "LOWSRC", "BORDER",  "WIDTH",  "HEIGHT", "NAME",
    "ALT",      "HSPACE", "VSPACE", "ALIGN",   "DYNSRC", "LOOP",   "START",
    "CONTROLS", "ISMAP",  "ONLOAD", "ONABORT", "ONERROR"};

// Indexed by the ImageAlign value in buildImage, so its order has to follow that enum's order.
const std::array<const char*, 9> kAlignWords = {
    "", "middle", "top", "left", "right", "texttop", "absmiddle", "absbottom", "baseline"};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The text from the first name that stands as an attribute of its own (after a blank, tab or line
// break), so that SRC= is not found inside LOWSRC= or DYNSRC=; empty when there is none.
std::string_view fromOwnAttribute(std::string_view tag, const std::string& upper,
                                  std::string_view name) {
    // Each hit must follow a blank, tab or line break, so a hit at offset 0 is never taken; the
    // tag text starts just after "<IMG" or "<INPUT TYPE=".
    for (std::size_t at = upper.find(name); at != std::string::npos; at = upper.find(name, at + 1))
        if (at > 0 && isBlank(upper[at - 1]))
            return tag.substr(at);
    return {};
}

std::string value(std::string_view tag, const std::string& upper, std::string_view name,
                  bool spacesAllowed) {
    const std::string_view from = fromOwnAttribute(tag, upper, name);
    return from.empty() ? std::string() : dialogs::ReadAttrValue(name, from, spacesAllowed);
}

int numberOr0(const std::string& text) {
    return dialogs::readUnsignedNumber(text).value_or(0);
}

ImageAlign alignOf(const std::string& written, ImageAlign current) {
    // Matching is by substring, so longer words come before the words they contain: ABSMIDDLE
    // before MIDDLE and TEXTTOP before TOP, so that "absmiddle" is not read as Middle.
    static const std::pair<const char*, ImageAlign> words[] = {
        {"ABSMIDDLE", ImageAlign::AbsMiddle}, {"MIDDLE", ImageAlign::Middle},
        {"TEXTTOP", ImageAlign::TextTop},     {"TOP", ImageAlign::Top},
        {"LEFT", ImageAlign::Left},           {"RIGHT", ImageAlign::Right},
        {"ABSBOTTOM", ImageAlign::AbsBottom}, {"BASELINE", ImageAlign::Baseline}};
    const std::string upper = markup::upperCase1252(written);
    for (const auto& [word, align] : words)
        if (upper.find(word) != std::string::npos)
            return align;
    return current;
}

std::string handler(std::string_view tag, const std::string& upper, std::string_view name) {
    std::string text = value(tag, upper, name, true);
    if (text.size() > 255)
        text.resize(255);
    return text;
}

std::string orZero(std::string text) {
    return text.empty() ? "0" : text;
}

} // namespace

dialogs::VideoExtensions defaultVideo() {
    dialogs::VideoExtensions video;
    video.loop = "1";
    return video;
}

std::optional<ImageFields> readImage(std::string_view captured, ImageAlign current) {
    const std::string upperCaptured = markup::upperCase1252(captured);
    // Reading starts after the element name; text with neither "<IMG" nor "<INPUT TYPE=" gives no
    // fields.
    std::size_t start = upperCaptured.find("<IMG");
    if (start != std::string::npos)
        start += 4;
    else if ((start = upperCaptured.find("<INPUT TYPE=")) != std::string::npos)
        start += 12;
    else
        return std::nullopt;
    std::string_view tag = captured.substr(start);
    tag = tag.substr(0, std::min(tag.size(), tag.find('>') + 1));
    const std::string upper = markup::upperCase1252(tag);
    const auto contains = [&upper](std::string_view word) {
        return upper.find(word) != std::string::npos;
    };

    ImageFields fields;
    // An empty border, width or height reads as "0", and buildImage then leaves out a width or
    // height of 0.
    fields.border = orZero(value(tag, upper, "BORDER=", false));
    fields.vspace = value(tag, upper, "VSPACE=", false);
    fields.hspace = value(tag, upper, "HSPACE=", false);
    fields.source = value(tag, upper, "SRC=", true);
    fields.lowSource = value(tag, upper, "LOWSRC=", true);
    fields.video.source = value(tag, upper, "DYNSRC=", true);
    // LOOP=-1 is matched as text first, since numberOr0 reads through dialogs::readUnsignedNumber;
    // any other loop becomes its number, or 0.
    if (contains("LOOP=-1"))
        fields.video.loop = "-1";
    else
        fields.video.loop = std::to_string(numberOr0(value(tag, upper, "LOOP=", false)));
    fields.video.controls = contains("CONTROLS");
    fields.video.startEvent = contains("START=MOUSEOVER") ? 1 : 0;
    fields.width = orZero(value(tag, upper, "WIDTH=", false));
    fields.height = orZero(value(tag, upper, "HEIGHT=", false));
    fields.name = value(tag, upper, "NAME=", false);
    fields.alt = value(tag, upper, "ALT=", true);
    // A tag with no ALIGN attribute means Bottom; an ALIGN word that is not recognised keeps the
    // alignment passed in.
    fields.align = fromOwnAttribute(tag, upper, "ALIGN=").empty()
                       ? ImageAlign::Bottom
                       : alignOf(value(tag, upper, "ALIGN=", false), current);
    fields.ismap = contains("ISMAP");
    fields.onLoad = handler(tag, upper, "ONLOAD=");
    fields.onAbort = handler(tag, upper, "ONABORT=");
    fields.onError = handler(tag, upper, "ONERROR=");
    return fields;
}

std::string buildImage(const ImageFields& fields, bool formImage, std::string_view captured) {
    std::string tag = formImage ? "<INPUT TYPE=\"image\"" : "<IMG";
    const auto quoted = [&tag](const char* name, const std::string& text) {
        if (!text.empty())
            tag += std::string(" ") + name + "=" + markup::quotedValue(text);
    };
    const auto number = [&tag](const char* name, const std::string& text, const char* none) {
        if (!text.empty() && text != none)
            tag += std::string(" ") + name + "=" + text;
    };
    quoted("SRC", fields.source);
    quoted("LOWSRC", fields.lowSource);
    tag += " BORDER=" + orZero(fields.border);
    number("WIDTH", fields.width, "0");
    number("HEIGHT", fields.height, "0");
    quoted("NAME", markup::MakeIdentifier(fields.name));
    quoted("ALT", fields.alt);
    // A space of 1, like a size of 0, counts as no value and is not written.
    number("HSPACE", fields.hspace, "1");
    number("VSPACE", fields.vspace, "1");
    if (fields.align != ImageAlign::Bottom)
        tag += std::string(" ALIGN=") + kAlignWords[static_cast<std::size_t>(fields.align)];
    // Video attributes go only on IMG and only with a DYNSRC; a loop that is neither "-1" nor a
    // number is written as 1.
    if (!formImage && !fields.video.source.empty()) {
        quoted("DYNSRC", fields.video.source);
        const std::optional<int> loop =
            fields.video.loop == "-1" ? -1 : dialogs::readUnsignedNumber(fields.video.loop);
        tag += " LOOP=" + std::to_string(loop.value_or(1));
        if (fields.video.startEvent == 1)
            tag += " START=MOUSEOVER";
        if (fields.video.controls)
            tag += " CONTROLS";
    }
    if (!formImage && fields.ismap)
        tag += " ISMAP";
    quoted("onLoad", fields.onLoad);
    quoted("onAbort", fields.onAbort);
    quoted("onError", fields.onError);
    return dialogs::WithKeptAttributes(tag + ">", captured, kImageAttributes);
}

dialogs::Capture captureImage(std::string_view selection, int selectionStart, bool formImage) {
    dialogs::Capture capture =
        dialogs::CaptureElement(selection, selectionStart,
                                {formImage ? dialogs::ElementMarkers{"<INPUT TYPE=\"IMAGE\"", ">"}
                                           : dialogs::ElementMarkers{"<IMG ", ">"}});
    // A form image is looked for with the quoted TYPE first, then with TYPE=IMAGE unquoted.
    if (formImage && capture.captured.empty())
        capture = dialogs::CaptureElement(selection, selectionStart, {{"<INPUT TYPE=IMAGE", ">"}});
    // When nothing is found, the capture becomes empty at the selection start.
    if (capture.captured.empty()) {
        capture.start = selectionStart;
        capture.length = 0;
    }
    return capture;
}

// An empty box stays empty; text that is not a number becomes the given preview size, and anything
// above 9999 becomes 9999, so "12000" becomes "9999".
std::string sizeBoxText(const std::string& text, int previewSize) {
    if (text.empty())
        return text;
    const std::optional<int> number = dialogs::readUnsignedNumber(text);
    if (!number)
        return std::to_string(previewSize);
    return *number > 9999 ? "9999" : text;
}

std::string borderBoxText(const std::string& text) {
    return dialogs::readUnsignedNumber(text) ? text : "0";
}

PreviewLayout layoutPreview(int ownWidth, int ownHeight, const ImageFields& fields) {
    PreviewLayout layout;
    // A picture with no size of its own gives an empty layout.
    if (ownWidth <= 0 || ownHeight <= 0)
        return layout;
    // A read tag may hold any number; the boxes hold at most 9999.
    const auto boxNumber = [](const std::string& text) { return std::min(numberOr0(text), 9999); };
    const int border = boxNumber(fields.border);
    const int hspace = boxNumber(fields.hspace);
    const int vspace = boxNumber(fields.vspace);
    // A box of 0 writes no size, so the picture keeps its own there too.
    const int width = boxNumber(fields.width) > 0 ? boxNumber(fields.width) : ownWidth;
    const int height = boxNumber(fields.height) > 0 ? boxNumber(fields.height) : ownHeight;
    // The picture sits inside its border, the border inside the spaces, plus one pixel: with
    // border 2, hspace 5, vspace 3 and a 40 by 30 picture, the picture is at (8, 6) and the frame
    // is at (6, 4), sized 44 by 34.
    layout.picture = {hspace + border + 1, vspace + border + 1, width, height};
    layout.frame = {hspace + 1, vspace + 1, width + 2 * border, height + 2 * border};
    return layout;
}

} // namespace designers
