#pragma once
// What the user filled in on each page of the JavaScript wizards dialog.

#include <cstdint>
#include <string>
#include <vector>

namespace scripting {

enum class Wizard {
    Banner,
    TimeDate,
    UrlList,
    TextGradation,
    SelectImages,
    AlternativeImages,
    ExplanationWindow,
    NewsBox,
    RotatingImages,
    ScreenFlash,
};

enum class BannerBehaviour { Scroll, DragLetters, Typewriter };

struct BannerFields {
    std::string text;
    bool statusBar = false;
    BannerBehaviour behaviour = BannerBehaviour::Scroll;
    int width = 40;
    int delay = 100;
};

struct TimeDateFields {
    bool date = false;
    int style = 0;         // position in the style list, from 0
    std::string styleText; // as the list shows it: its length decides the field's size
};

struct LinkItem {
    std::string target; // the URL, or the image of a picture item
    std::string text;   // the menu text, or the URL an image leads to
};

struct UrlListFields {
    std::vector<LinkItem> items; // URL and menu text
    bool listBox = false;
    std::string title;
    int shown = 3;
    std::string target;
    std::string alert; // the alert's argument when nothing is chosen, quotes included
};

enum class Gradation { Red, Green, Blue };

struct TextGradationFields {
    std::string text;
    Gradation colour = Gradation::Red;
    std::string font = "Times New Roman";
    int size = 3;
};

struct SelectImagesFields {
    std::vector<LinkItem> items; // image reference and text
    bool asList = false;
    int width = 320;
    int height = 240;
};

struct AlternativeImagesFields {
    std::string outImage;
    std::string overImage;
    std::string linkTag; // the opening anchor tag the link dialog built
    std::string target;
    int width = 0; // the out image as the preview shows it
    int height = 0;
};

struct ExplanationFields {
    std::string message;
    std::string link;
    std::string font = "Times New Roman";
    int size = 3;
    std::string textColour = "#000000";
    std::string backgroundColour = "#FAF7C0";
    std::string backgroundImage;
    std::string linkText; // the anchor's text when nothing is selected
};

struct NewsBoxFields {
    std::string messages;
    int columns = 40;
    int rows = 8;
};

struct RotatingImagesFields {
    std::vector<LinkItem> items; // image reference and URL
    int width = 320;
    int height = 240;
    int delay = 10; // seconds
};

struct ScreenFlashFields {
    std::uint32_t start = 0x000000; // colour values: red in the lowest byte
    std::uint32_t end = 0xFFFFFF;
    int gradations = 64;
};

// Every page's fields; the wizard says which one runs.
struct WizardInput {
    Wizard wizard = Wizard::Banner;
    BannerFields banner;
    TimeDateFields timeDate;
    UrlListFields urlList;
    TextGradationFields gradation;
    SelectImagesFields selectImages;
    AlternativeImagesFields alternativeImages;
    ExplanationFields explanation;
    NewsBoxFields newsBox;
    RotatingImagesFields rotatingImages;
    ScreenFlashFields screenFlash;
};

} // namespace scripting
