#pragma once
// The picture an image dialog edits: its fields, read back from a captured IMG or form-image
// tag and written as one, the rules of its number boxes, and where its preview puts the picture.

#include "dialogs/MediaMarkup.h"
#include "dialogs/TagCapture.h"

#include <optional>
#include <string>
#include <string_view>

namespace designers {

// In the order of the alignment menu; Bottom writes nothing.
enum class ImageAlign { Bottom, Middle, Top, Left, Right, TextTop, AbsMiddle, AbsBottom, Baseline };

struct ImageFields {
    std::string source;
    std::string lowSource;
    std::string alt;
    std::string name; // written through MakeIdentifier
    std::string border = "0";
    std::string width = "0"; // "0" or empty: no WIDTH
    std::string height = "0";
    std::string vspace; // empty or "1": no VSPACE
    std::string hspace;
    ImageAlign align = ImageAlign::Bottom;
    bool ismap = false;
    dialogs::VideoExtensions video; // written for an image with a video source only
    std::string onLoad;
    std::string onAbort;
    std::string onError;
};

// The video extensions a new picture starts with: no source, one loop, no controls, started as
// soon as read.
dialogs::VideoExtensions defaultVideo();

// The fields of a captured IMG or form-image tag; nothing when the text holds neither. An ALIGN
// value naming no alignment keeps current.
std::optional<ImageFields> readImage(std::string_view tag, ImageAlign current = ImageAlign::Bottom);

// <IMG SRC="..." BORDER=0 WIDTH=.. ...>, or <INPUT TYPE="image" ...> for a form image (which has
// no video extensions and no ISMAP). Re-editing captured keeps the attributes of its tag that the
// dialog does not own, after these.
std::string buildImage(const ImageFields& fields, bool formImage, std::string_view captured = {});

// The image tag in a selection: "<IMG " (or a form image's INPUT of type IMAGE) up to its first
// ">". A selection without one captures nothing and collapses to its start.
dialogs::Capture captureImage(std::string_view selection, int selectionStart, bool formImage);

// What a width or height box keeps: an empty box stays empty; a text that is not a number of 0
// or more becomes the preview's current size; above 9999 becomes "9999".
std::string sizeBoxText(const std::string& text, int previewSize);
// What the border box keeps: a number of 0 or more, else "0".
std::string borderBoxText(const std::string& text);

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Box& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

// Where the preview shows a picture and the border frame behind it. The picture takes the size
// in the width and height boxes when they hold a number, else its own; spacing and border that
// are not numbers count as 0.
struct PreviewLayout {
    Box picture;
    Box frame;
};
PreviewLayout layoutPreview(int ownWidth, int ownHeight, const ImageFields& fields);

} // namespace designers
